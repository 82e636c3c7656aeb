#pragma once

#include "nodes/ui/NodeInspectorBase.h"
#include "views/PolyEditor.h"

namespace Kstr
{

class KstrProcessor;

/** The polygon node's inspector: the layer, vertex and curve editor of the
    selection made in a polygon display, refreshed every 33 ms whatever the
    transport does. */
class PolygonNodeInspector : public NodeInspectorBase, public juce::Timer
{
public:
    /** `canvas` is the ring canvas the editor repaints after its resets; it may be null. */
    PolygonNodeInspector (KstrProcessor& processor, juce::Component* canvas);
    ~PolygonNodeInspector() override;

    static constexpr int refreshPeriodMs = 1000 / 30;

    void setSelection (int layer, int vertex) override;
    void setCurveMode (bool on) override;
    void refreshFromNode() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void timerCallback() override;

private:
    KstrProcessor& processor;

public:
    PolyEditor editor;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PolygonNodeInspector)
};

} // namespace Kstr
