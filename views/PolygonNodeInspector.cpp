/*
 * Fills its area with one PolyEditor and passes selection and curve mode on to it, while a timer
 * keeps rewriting the editor's texts.
 */
#include "views/PolygonNodeInspector.h"

#include "nodes/ui/Palette.h"

namespace Kstr
{

PolygonNodeInspector::PolygonNodeInspector (KstrProcessor& p, juce::Component* canvas) : processor (p), editor (p, canvas)
{
    addAndMakeVisible (editor);
    startTimer (refreshPeriodMs);
}

PolygonNodeInspector::~PolygonNodeInspector()
{
    // The editor is destroyed before the Timer base, so ticks must end here.
    stopTimer();
}

void PolygonNodeInspector::setSelection (int layer, int vertex)
{
    editor.setSelection (layer, vertex);
}

void PolygonNodeInspector::setCurveMode (bool on)
{
    editor.setCurveMode (on);
    // Switching on refreshes at once instead of waiting up to 33 ms for the next tick.
    if (on)
        editor.refreshTexts();
}

void PolygonNodeInspector::refreshFromNode()
{
    editor.refreshTexts();
}

void PolygonNodeInspector::timerCallback()
{
    editor.refreshTexts();
}

void PolygonNodeInspector::resized()
{
    editor.setBounds (getLocalBounds());
}

void PolygonNodeInspector::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::background));
}

} // namespace Kstr
