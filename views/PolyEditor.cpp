#include "views/PolyEditor.h"

#include "engine/KstrProcessor.h"

namespace Kstr
{

PolyEditor::PolyEditor (KstrProcessor& p, juce::Component* canvas) : processor (p), canvasToRepaint (canvas)
{
    setSelection (0, -1);
}

PolyEditor::~PolyEditor() = default;

void PolyEditor::setSelection (int layer, int vertex)
{
    layerIndex = layer;
    vertexIndex = vertex;
    refreshTexts();
    resized();
    repaint();
}

void PolyEditor::setCurveMode (bool on)
{
    curveMode = on;
    resized();
    repaint();
}

void PolyEditor::refreshTexts() { repaint(); }
void PolyEditor::resized() {}
void PolyEditor::paint (juce::Graphics& g) { g.fillAll (juce::Colour (0xff161616)); }

} // namespace Kstr
