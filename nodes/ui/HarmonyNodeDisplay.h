#pragma once

#include "nodes/ui/NodeDisplayBase.h"
#include "nodes/ui/ToneCircleCanvas.h"

namespace Kstr
{

class HarmonyNode;
class NodeUIContext;

/** The harmony node's display: the tone circle under the common header, and
    in variant 0 the model buttons "POLYGON" and "COLTRANE" in the header and
    dragging on the circle to rotate. Every 66 ms it copies the node's
    settings into the circle and sets the model buttons from the node. It
    keeps the node's id and finds the node at each use; once the node is gone
    it keeps showing what it last copied and changes nothing. */
class HarmonyNodeDisplay : public NodeDisplayBase, private juce::Timer
{
public:
    static constexpr int tickMs = 66;

    HarmonyNodeDisplay (NodeUIContext& context, int nodeId, int variant);
    ~HarmonyNodeDisplay() override;

    /** Copies the node's settings into the circle and the model into the buttons. */
    void refreshFromModel() override;

    void layoutHeaderControls (juce::Rectangle<int> area) override;
    void paintHeaderControls (juce::Graphics& g, juce::Rectangle<int> area) override;
    void layoutContent (juce::Rectangle<int> area) override;

private:
    friend struct HarmonyNodeDisplayAccess; // test access to the parts

    void timerCallback() override;
    HarmonyNode* findNode() const;
    void setModel (int model);
    void rotationChanged (float value);
    void showModel (int model);

    NodeUIContext& context;
    const int nodeId;
    ToneCircleCanvas toneCircle;
    juce::TextButton polygonButton { "POLYGON" };
    juce::TextButton coltraneButton { "COLTRANE" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HarmonyNodeDisplay)
};

} // namespace Kstr
