#include "views/LayerDialogs.h"

#include "engine/KstrProcessor.h"
#include "views/PolygonNodeDisplay.h"
#include "views/CycleRatio.h"
#include "views/LayerMenus.h"
#include "views/LayerPalette.h"
#include "nodes/ui/Palette.h"

// The layer tab menu, the colour menu, the rename dialog and the custom cycle
// ratio dialog. Menus open at the layer's tab; dialogs are modal alert
// windows. Every result goes through the display's whileAlive, so a result
// that arrives after the display has gone does nothing.
namespace Kstr
{
namespace
{
/** A text dialog centred over the window the display sits in. */
juce::AlertWindow* makeTextDialog (juce::Component& display, const juce::String& title, const juce::String& message)
{
    return new juce::AlertWindow (title, message, juce::MessageBoxIconType::NoIcon, display.getTopLevelComponent());
}

/** Opens a modal text dialog that deletes itself once its handler has run.
    Its text field comes first in its focus order (the buttons share the
    first place but lie below it), so whenever the dialog takes the keyboard
    focus the field gets it and selects its text: typing replaces the text
    and Return applies what was typed. */
void openModal (juce::AlertWindow* dialog, const juce::String& fieldName, DialogHandle& handle, std::function<void (int)> onResult)
{
    if (auto* field = dialog->getTextEditor (fieldName))
        field->setExplicitFocusOrder (1);
    handle.hold (dialog);
    dialog->enterModalState (true, juce::ModalCallbackFunction::create (std::move (onResult)), true);
}
} // namespace

LayerDialogs::LayerDialogs (PolygonNodeDisplay& d, KstrProcessor& p) : display (d), processor (p) {}

void LayerDialogs::showTabMenu (int layer)
{
    const bool wasLocked = processor.isLayerLocked (layer);
    const int l = layer;
    buildLayerTabMenu (wasLocked).showMenuAsync (
        juce::PopupMenu::Options().withTargetComponent (&display.layerTabs[(size_t) layer]),
        display.whileAlive ([l, wasLocked] (PolygonNodeDisplay& d, int result) { d.handleTabMenuResult (l, wasLocked, result); }));
}

void LayerDialogs::handleTabMenuResult (int layer, bool wasLocked, int result)
{
    switch (result)
    {
        case LayerMenuIds::toggleLock:
            // The opposite of what the menu showed, whatever happened meanwhile.
            processor.setLayerLocked (layer, ! wasLocked);
            display.repaintWhole();
            break;
        case LayerMenuIds::colour: display.showColourMenu (layer); break;
        case LayerMenuIds::rename: display.showRenameDialog (layer); break;
        default: break;
    }
}

void LayerDialogs::showColourMenu (int layer)
{
    if (! isValidLayer (layer))
        return;

    buildLayerColourMenu().showMenuAsync (juce::PopupMenu::Options().withTargetComponent (&display.layerTabs[(size_t) layer]),
                                          display.whileAlive ([layer] (PolygonNodeDisplay& d, int result) { d.applyColourMenuResult (layer, result); }));
}

void LayerDialogs::applyColourMenuResult (int layer, int result)
{
    if (result >= LayerMenuIds::firstSwatch && result < LayerMenuIds::firstSwatch + 16)
        processor.setLayerColour (layer, (int) Palette::layerColours[result - LayerMenuIds::firstSwatch]);
    else if (result == LayerMenuIds::standardColour)
        processor.setLayerColour (layer, 0);
    else
        return;

    display.canvas.refresh();
    display.repaintWhole();
}

void LayerDialogs::showRenameDialog (int layer)
{
    const auto name = processor.getLayerName (layer);

    auto* dialog = makeTextDialog (display, "Layer umbenennen", juce::String::fromUTF8 ("Neuen Namen eingeben:"));
    dialog->addTextEditor ("name", name.isEmpty() ? juce::String (layer + 1) : name, {}, false);
    dialog->addButton ("OK", 1, juce::KeyPress (juce::KeyPress::returnKey));
    dialog->addButton ("Reset", 2);
    dialog->addButton ("Abbruch", 0, juce::KeyPress (juce::KeyPress::escapeKey));

    juce::Component::SafePointer<juce::AlertWindow> window (dialog);
    openModal (dialog, "name", openDialog,
               display.whileAlive ([layer, window] (PolygonNodeDisplay& d, int result) { d.handleRenameResult (layer, window.getComponent(), result); }));
}

void LayerDialogs::handleRenameResult (int layer, juce::AlertWindow* dialog, int result)
{
    if (result == 1 && dialog != nullptr)
        processor.setLayerName (layer, dialog->getTextEditorContents ("name").trim());
    else if (result == 2)
        processor.setLayerName (layer, {});
}

void LayerDialogs::showCycleRatioDialog()
{
    auto* dialog = makeTextDialog (display, "Custom Cycle Length", juce::String::fromUTF8 ("Verh\xc3\xa4ltnis eingeben (z.B. 3:4 oder 1.5):"));
    dialog->addTextEditor ("ratio", formatCycleRatio (processor.getCustomMultiplier()), {}, false);
    dialog->addButton ("OK", 1, juce::KeyPress (juce::KeyPress::returnKey));
    dialog->addButton ("Abbruch", 0, juce::KeyPress (juce::KeyPress::escapeKey));

    juce::Component::SafePointer<juce::AlertWindow> window (dialog);
    openModal (dialog, "ratio", openDialog,
               display.whileAlive ([window] (PolygonNodeDisplay& d, int result) { d.handleCycleRatioResult (window.getComponent(), result); }));
}

void LayerDialogs::handleCycleRatioResult (juce::AlertWindow* dialog, int result)
{
    if (result != 1 || dialog == nullptr)
        return;

    const auto ratio = parseCycleRatio (dialog->getTextEditorContents ("ratio"));
    if (! ratio)
        return;

    processor.setCustomMultiplier (*ratio);
    display.setCycleChoice (CycleChoices::custom); // told to the host
}

} // namespace Kstr
