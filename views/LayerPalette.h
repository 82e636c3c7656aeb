#pragma once

#include "nodes/ui/SharedColours.h"
#include "views/ViewColours.h"

#include <juce_graphics/juce_graphics.h>

#include <cstdint>

namespace Kstr
{

/** The sixteen layer colours: layer i (0..7) has entry i as its standard
    colour, and the colour menu offers all sixteen. An entry that other marks
    are painted in as well is named where those colours live. */
inline constexpr uint32_t layerPalette[16] = {
    SharedColours::brightGreen, 0xffff7f00, 0xffffd700, 0xffa040ff, 0xffff3030, ViewColours::skyBlue, 0xffff60b0, 0xff00cfcf,
    0xffffffff, SharedColours::labelGrey, 0xffff8080, 0xff80ff80, 0xff8080ff, 0xffffff00, 0xffff4080, 0xff40ffff
};

/** The standard colour of a layer (entry `layer` of the palette; the first
    entry for an index outside it). */
inline juce::Colour layerDefaultColour (int layer) noexcept
{
    return juce::Colour (layerPalette[static_cast<unsigned> (layer) < 16u ? layer : 0]);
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
