#include "views/PolygonCanvas.h"

#include "engine/KstrProcessor.h"
#include "views/LayerPalette.h"

namespace Kstr
{

PolygonCanvas::PolygonCanvas (KstrProcessor& p) : processor (p)
{
    setMouseCursor (juce::MouseCursor::NormalCursor);
}

PolygonCanvas::~PolygonCanvas() = default;

void PolygonCanvas::setCurveMode (bool on)
{
    curveMode = on;
    repaint();
}

bool PolygonCanvas::isCurveMode() const noexcept { return curveMode; }

void PolygonCanvas::setSelectedLayer (int layer)
{
    if (layer < 0 || layer > 7 || layer == selectedLayer)
        return;
    selectedLayer = layer;
    selectedVertex = -1;
}

int PolygonCanvas::getSelectedLayer() const noexcept { return selectedLayer; }
int PolygonCanvas::getSelectedVertex() const noexcept { return selectedVertex; }

juce::Colour PolygonCanvas::getLayerColour (int layer) const
{
    return layerDisplayColour (layer, processor.getLayerColour (layer));
}

void PolygonCanvas::paint (juce::Graphics& g) { g.fillAll (juce::Colour (0xff111111)); }
void PolygonCanvas::resized() {}
void PolygonCanvas::mouseMove (const juce::MouseEvent&) {}
void PolygonCanvas::mouseDown (const juce::MouseEvent&) {}
void PolygonCanvas::mouseDrag (const juce::MouseEvent&) {}
void PolygonCanvas::mouseUp (const juce::MouseEvent&) {}
void PolygonCanvas::mouseDoubleClick (const juce::MouseEvent&) {}
void PolygonCanvas::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) {}

} // namespace Kstr
