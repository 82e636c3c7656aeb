/*
 * Carries out what the canvas, header buttons and layer column listeners ask of the display. Edits
 * go to the engine through the processor or the host parameter, and the buttons and canvas are
 * then set to match. Menu and dialog calls pass straight on to the dialogs member, which holds
 * their logic. The toggle handlers read the button's state, so they must run after the click has
 * flipped it.
 */
#include "views/PolygonNodeDisplay.h"

#include "engine/KstrProcessor.h"

namespace Kstr
{

void PolygonNodeDisplay::onCanvasSelection (int layer, int vertex)
{
    // The canvas has already taken the selection itself.
    currentLayer = layer;
    processor.selectedLayer = layer;
    columns.setTabsLit (layer);
    // The callback is optional, and runs last so that its receiver finds the engine's selected
    // layer already changed.
    if (selectionChanged)
        selectionChanged (layer, vertex);
}

void PolygonNodeDisplay::setCycleChoice (int choice)
{
    if (cycleParameter != nullptr)
    {
        // A host-visible edit: the host and the parameter's listeners hear it.
        const int index = juce::jlimit (0, cycleParameter->choices.size() - 1, choice);
        // The gesture pair lets a host record the change as one edit. The parameter takes a
        // normalised value, hence the conversion: with five choices, index 2 becomes 0.5, and a
        // choice of 7 is first limited to 4.
        cycleParameter->beginChangeGesture();
        cycleParameter->setValueNotifyingHost (cycleParameter->convertTo0to1 ((float) index));
        cycleParameter->endChangeGesture();
    }

    setCycleButtonsLit (choice);
}

void PolygonNodeDisplay::toggleCurveMode()
{
    const bool on = curveButton.getToggleState();
    // Turning the mode on also enables the current layer's curve; turning it off leaves that
    // layer's curve enabled.
    if (on)
        processor.setCurveEnabled (currentLayer, true);
    canvas.setCurveMode (on);
    if (curveModeChanged)
        curveModeChanged (on);
}

void PolygonNodeDisplay::onSeqModeToggled()
{
    const bool polymeter = seqModeToggle.getToggleState();
    processor.setSeqMode (polymeter ? 1 : 0);

    // The cycle length does not apply to polymeter mode.
    for (auto& b : cycleButtons)
        b.setEnabled (! polymeter);

    resized();
}

void PolygonNodeDisplay::openSequencerWindow()
{
    // Built on the first click, then shown again as it was left.
    showSequencerWindow (seqWindow, processor);
}

//==============================================================================
void PolygonNodeDisplay::handleTabMenuResult (int layer, bool wasLocked, int result)
{
    dialogs.handleTabMenuResult (layer, wasLocked, result);
}

void PolygonNodeDisplay::showColourMenu (int layer)
{
    dialogs.showColourMenu (layer);
}

void PolygonNodeDisplay::applyColourMenuResult (int layer, int result)
{
    dialogs.applyColourMenuResult (layer, result);
}

void PolygonNodeDisplay::showRenameDialog (int layer)
{
    dialogs.showRenameDialog (layer);
}

void PolygonNodeDisplay::handleRenameResult (int layer, juce::AlertWindow* dialog, int result)
{
    dialogs.handleRenameResult (layer, dialog, result);
}

void PolygonNodeDisplay::showCycleRatioDialog()
{
    dialogs.showCycleRatioDialog();
}

void PolygonNodeDisplay::handleCycleRatioResult (juce::AlertWindow* dialog, int result)
{
    dialogs.handleCycleRatioResult (dialog, result);
}

//==============================================================================
PolygonNodeDisplay::TabMouseListener::TabMouseListener (PolygonNodeDisplay& d, int l) : display (d), layer (l) {}

void PolygonNodeDisplay::TabMouseListener::mouseDown (const juce::MouseEvent& e)
{
    if (! e.mods.isRightButtonDown())
        return;

    display.dialogs.showTabMenu (layer);
}

void PolygonNodeDisplay::TabMouseListener::mouseDoubleClick (const juce::MouseEvent&)
{
    display.showRenameDialog (layer);
}

PolygonNodeDisplay::SoloRightClick::SoloRightClick (PolygonNodeDisplay& d) : display (d) {}

void PolygonNodeDisplay::SoloRightClick::mouseDown (const juce::MouseEvent& e)
{
    // The press is not consumed: its release still reaches the button as a click.
    if (! e.mods.isRightButtonDown())
        return;

    // One engine call clears all layers, so the buttons are only redrawn to match, without
    // notifications that would run their click handlers.
    display.processor.clearAllSolos();
    for (auto& b : display.soloButtons)
        b.setToggleState (false, juce::dontSendNotification);
}

} // namespace Kstr
