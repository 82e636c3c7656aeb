#pragma once

#include "nodes/ui/Palette.h"

#include <juce_graphics/juce_graphics.h>

#include <cstdint>

namespace Kstr
{

/** The standard colour of a layer (entry `layer` of the palette's sixteen
    layer colours, which the colour menu offers; the first entry for an index
    outside them). */
inline juce::Colour layerDefaultColour (int layer) noexcept
{
    return juce::Colour (Palette::layerColours[static_cast<unsigned> (layer) < 16u ? layer : 0]);
}

/** The colour every view draws a layer in: its own colour (the label's ARGB
    value) when that is not 0, else its standard colour. */
inline juce::Colour layerDisplayColour (int layer, int labelColour) noexcept
{
    return labelColour != 0 ? juce::Colour (static_cast<juce::uint32> (labelColour)) : layerDefaultColour (layer);
}

/** The lighter tint of a layer colour for small marks on dark ground (the
    curve badges, lit lamps): each of red, green and blue moves to
    255 - (255 - c) / 1.3, truncated; alpha unchanged. */
inline juce::Colour layerHighlight (juce::Colour colour) noexcept
{
    return colour.brighter (0.3f);
}

} // namespace Kstr
