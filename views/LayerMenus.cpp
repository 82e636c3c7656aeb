/*
 * Builds the popup menus and their swatches but neither opens them nor acts on a choice;
 * LayerDialogs shows them and maps the returned id to an engine call.
 */
#include "views/LayerMenus.h"

#include "views/LayerPalette.h"
#include "nodes/ui/Palette.h"

namespace Kstr
{

juce::PopupMenu buildLayerTabMenu (bool layerLocked)
{
    juce::PopupMenu menu;
    // Both captions share one id, so the result handler needs the lock state the menu was built
    // with.
    menu.addItem (LayerMenuIds::toggleLock, layerLocked ? "Entsperren" : "Layer sperren");
    menu.addSeparator();
    menu.addItem (LayerMenuIds::colour, "Farbe...");
    menu.addItem (LayerMenuIds::rename, "Umbenennen...");
    return menu;
}

juce::Image makeColourSwatch (juce::Colour colour)
{
    juce::Image swatch (juce::Image::ARGB, 16, 16, true);
    juce::Graphics g (swatch);
    g.setColour (colour);
    g.fillAll();
    // Drawn after the fill, which would otherwise cover the frame.
    g.setColour (juce::Colour (Palette::menuSwatchEdge));
    g.drawRect (swatch.getBounds(), 1);
    return swatch;
}

juce::PopupMenu buildLayerColourMenu()
{
    juce::PopupMenu menu;
    menu.addSectionHeader ("COLOR");
    // Id 5 comes back as palette entry 4.
    for (int k = 0; k < 16; ++k)
        menu.addItem (LayerMenuIds::firstSwatch + k, {}, true, false, makeColourSwatch (juce::Colour (Palette::layerColours[k])));
    menu.addSeparator();
    menu.addItem (LayerMenuIds::standardColour, "Standard-Farbe");
    return menu;
}

} // namespace Kstr
