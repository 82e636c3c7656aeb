#pragma once

#include <cstdint>

namespace Kstr
{

/** The three per-step scatter kinds, in the order the views list them. */
enum ScatterKind { velocityScatter = 0, gateScatter = 1, probabilityScatter = 2, numScatterKinds = 3 };

/** The colour of each scatter kind: its knob and its preview ticks on the rings. */
inline constexpr uint32_t scatterKindColours[numScatterKinds] = { 0xffffaa44, 0xffaa55ff, 0xff44ddff };

} // namespace Kstr
