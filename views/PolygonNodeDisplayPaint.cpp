#include "views/PolygonNodeDisplay.h"

#include "engine/KstrProcessor.h"

namespace Kstr
{

void PolygonNodeDisplay::paint (juce::Graphics&) {}
void PolygonNodeDisplay::paintOverContent (juce::Graphics&) {}
void PolygonNodeDisplay::paintHeaderControls (juce::Graphics&, juce::Rectangle<int>) {}
void PolygonNodeDisplay::paintKnobRow (juce::Graphics&) {}
void PolygonNodeDisplay::paintLayerColumns (juce::Graphics&) {}

} // namespace Kstr
