#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Kstr
{

class KstrProcessor;

/** The editing panel of the polygon inspector: the layer view (rotation, note,
    channel, velocity, gate, jitter and live readouts), the vertex view (offset,
    probability, jitter, reset) or the curve view (style, on/off, invert, range,
    controller, reset) of the selected layer and vertex. It holds no model data:
    it copies what it shows from the engine and edits only through the engine's
    operations. */
class PolyEditor : public juce::Component
{
public:
    /** `canvas` is repainted after the vertex and curve resets; it may be null. */
    PolyEditor (KstrProcessor& processor, juce::Component* canvas);
    ~PolyEditor() override;

    void setSelection (int layer, int vertex);
    void setCurveMode (bool on);
    /** Reloads the header, readouts and the shown view's controls from the engine. */
    void refreshTexts();

    void resized() override;
    void paint (juce::Graphics&) override;

private:
    KstrProcessor& processor;
    juce::Component* canvasToRepaint = nullptr;
    int layerIndex = 0;
    int vertexIndex = -1;
    bool curveMode = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PolyEditor)
};

} // namespace Kstr
