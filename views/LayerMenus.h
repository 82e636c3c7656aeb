#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Kstr
{

/** The ids of the layer tab menu and the colour menu. */
namespace LayerMenuIds
{
enum : int
{
    toggleLock = 1,
    colour = 2,
    rename = 3
};
/** Colour menu: ids 1..16 are the palette entries 0..15, 17 the standard colour. */
enum : int
{
    firstSwatch = 1,
    standardColour = 17
};
} // namespace LayerMenuIds

/** A layer tab's right-button menu: lock or unlock, colour, rename. */
juce::PopupMenu buildLayerTabMenu (bool layerLocked);

/** The colour menu: a "COLOR" header, the sixteen palette swatches and "Standard-Farbe". */
juce::PopupMenu buildLayerColourMenu();

/** A 16 x 16 swatch of a colour, framed by a faint black line. */
juce::Image makeColourSwatch (juce::Colour colour);

} // namespace Kstr
