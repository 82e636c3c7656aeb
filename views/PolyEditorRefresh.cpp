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
            curveView.refresh (shown.curve);
            break;
        case View::layer:
            headerLabel.setText (base + "   -  POLYGON", juce::dontSendNotification);
            layerView.refresh (shown.polygon);
            break;
        case View::vertex:
            headerLabel.setText (base + "   -  VERTEX " + juce::String (vertexIndex + 1), juce::dontSendNotification);
            vertexView.refresh (shown.polygon);
            break;
    }

    repaintReadouts (before);
}

} // namespace Kstr
