#pragma once

#include "nodes/ui/HarmonyNodeDisplay.h"
#include "nodes/ui/HarmonyNodeInspector.h"

namespace Kstr
{

/** The content of the harmony node's editor window: its display on the left
    and its inspector on the right, 640 x 400 to begin with. The inspector
    follows the node at the display's pace, as the editor's own does at its
    tick. */
class HarmonyNodePopup : public juce::Component, private juce::Timer
{
public:
    HarmonyNodePopup (NodeUIContext& context, int nodeId);
    ~HarmonyNodePopup() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    friend struct HarmonyNodePopupAccess; // test access to the parts

    void timerCallback() override;

    HarmonyNodeDisplay display;
    HarmonyNodeInspector inspector;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HarmonyNodePopup)
};

} // namespace Kstr
