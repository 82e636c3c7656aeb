#include "views/PolyEditor.h"

#include "engine/KstrProcessor.h"
#include "views/HeldSlider.h"

// The 33-ms refresh: one copy of the layer under the sequencer lock, then the
// header, the readout values and the shown view's controls written from it
// without change notification, so a refresh never calls back into the engine.
// A slider held with the mouse keeps the value the user is dragging.
namespace Kstr
{

void PolyEditor::refreshTexts()
{
    const auto before = paintedReadouts();
    processor.copyLayer (layerIndex, shown);

    const bool valid = isValidLayer (layerIndex);
    firedLamp = valid && processor.hasLayerFired (layerIndex);
    nextHitDistance = valid ? processor.getDistanceToNextHit (layerIndex) : 0.0f;
    shownPhase = processor.transport.warpedPhase.load();

    const auto base = shown.label.name.isNotEmpty() ? shown.label.name.toUpperCase()
                                                    : "LAYER " + juce::String (layerIndex + 1);
    switch (shownView())
    {
        case View::curve:
            headerLabel.setText (base + "   -  CURVE", juce::dontSendNotification);
            refreshCurveView();
            break;
        case View::layer:
            headerLabel.setText (base + "   -  POLYGON", juce::dontSendNotification);
            refreshLayerView();
            break;
        case View::vertex:
            headerLabel.setText (base + "   -  VERTEX " + juce::String (vertexIndex + 1), juce::dontSendNotification);
            vertexView.refresh (shown.polygon);
            break;
    }

    repaintReadouts (before);
}

void PolyEditor::refreshCurveView()
{
    const auto& curve = shown.curve;
    const bool on = curve.enabled != 0;
    curveOnButton.setToggleState (on, juce::dontSendNotification);
    curveOnButton.setButtonText (on ? "ON" : "OFF");
    invertButton.setToggleState (curve.invert != 0, juce::dontSendNotification);
    if (! isHeld (rangeSlider))
        rangeSlider.setMinAndMaxValues (curve.rangeMin, curve.rangeMax, juce::dontSendNotification);
    ccBox.setSelectedId (curve.outputChannel == 255 ? 1 : curve.outputChannel + 2, juce::dontSendNotification);

    // The current style's button is lit; the look draws a button from its toggle state.
    for (int i = 0; i < 5; ++i)
        styleButtons[i].setToggleState (curve.style == i, juce::dontSendNotification);
}

void PolyEditor::refreshLayerView()
{
    const auto& polygon = shown.polygon;
    showUnlessHeld (rotSlider, polygon.rotation);
    noteBox.setSelectedId (polygon.note + 1, juce::dontSendNotification);
    channelBox.setSelectedId (polygon.channel, juce::dontSendNotification);
    showUnlessHeld (velocitySlider, polygon.velocity);
    showUnlessHeld (gateSlider, polygon.gate);
    if (polygon.count > 0)
        showUnlessHeld (jitterSlider, polygon.steps[0].jitter);
}

} // namespace Kstr
