/*
 * Lays the display and the inspector side by side and, at each timer tick, has the inspector read
 * the node again.
 */
#include "nodes/ui/HarmonyNodePopup.h"

#include "nodes/ui/Palette.h"

namespace Kstr
{

HarmonyNodePopup::HarmonyNodePopup (NodeUIContext& context, int nodeId) : display (context, nodeId, 0), inspector (context, nodeId)
{
    addAndMakeVisible (display);
    addAndMakeVisible (inspector);
    setSize (640, 400);
    startTimer (HarmonyNodeDisplay::tickMs);
}

HarmonyNodePopup::~HarmonyNodePopup()
{
    stopTimer();
}

void HarmonyNodePopup::timerCallback()
{
    inspector.refreshFromNode();
}

void HarmonyNodePopup::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::background));
}

void HarmonyNodePopup::resized()
{
    const int w = getWidth(), h = getHeight();
    display.setBounds (0, 0, w / 2, h);
    // The inspector takes what integer division leaves, so odd widths show no gap: 641 gives 320
    // and 321.
    inspector.setBounds (w / 2, 0, w - w / 2, h);
}

} // namespace Kstr
