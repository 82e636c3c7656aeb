#pragma once

#include <juce_graphics/juce_graphics.h>

namespace Kstr
{

/** The background of the sequencer views: the polygon display, its strip
    cells, the inspector and the popup. */
inline const juce::Colour viewBackground { 0xff0c1318 };

} // namespace Kstr
