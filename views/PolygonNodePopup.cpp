/*
 * Places a polygon display beside an inspector and links them through the display's callbacks, so
 * a change made in the display reaches the editor.
 */
#include "views/PolygonNodePopup.h"

#include "engine/KstrProcessor.h"
#include "nodes/ui/Palette.h"

namespace Kstr
{

PolygonNodePopup::PolygonNodePopup (KstrProcessor& processor, const juce::String& caption) : display (processor, 0), inspector (processor, &display.canvas)
{
    display.setCaption (caption);
    addAndMakeVisible (display);
    addAndMakeVisible (inspector);

    display.selectionChanged = [this] (int layer, int vertex) { inspector.setSelection (layer, vertex); };
    display.curveModeChanged = [this] (bool on)
    {
        inspector.setCurveMode (on);
        if (on)
            inspector.refreshFromNode();
    };

    // No callback was set while the display was being constructed, so the starting layer is read
    // from the processor.
    inspector.setSelection (processor.selectedLayer.load(), -1);
}

PolygonNodePopup::~PolygonNodePopup() = default;

void PolygonNodePopup::resized()
{
    const int w = getWidth();
    // A third of the width, at least 220 but never more than there is: 900 gives 300, 600 gives
    // 220, and 200 gives 200, leaving the display no width.
    const int c = juce::jmin (juce::jmax (minimumInspectorWidth, w / 3), w);
    inspector.setBounds (w - c, 0, c, getHeight());
    display.setBounds (0, 0, w - c, getHeight());
}

void PolygonNodePopup::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::background));
}

std::unique_ptr<PolygonNodePopup> makePolygonNodePopup (KstrProcessor& processor, const juce::String& caption)
{
    return std::make_unique<PolygonNodePopup> (processor, caption);
}

} // namespace Kstr
