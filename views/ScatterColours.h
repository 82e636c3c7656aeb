#pragma once

#include "nodes/ui/Palette.h"

namespace Kstr
{

/** The three per-step scatter kinds, in the order the views list them. */
enum ScatterKind
{
    velocityScatter = 0,
    gateScatter = 1,
    probabilityScatter = 2,
    numScatterKinds = 3
};

// The palette lists a colour for each scatter kind, in this order.
static_assert (sizeof (Palette::scatterKindColours) / sizeof (Palette::scatterKindColours[0]) == numScatterKinds);

} // namespace Kstr
