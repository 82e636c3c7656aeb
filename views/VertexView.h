#pragma once

#include "engine/LayerRecords.h"
#include "views/PolyEditorView.h"

namespace Kstr
{

class KstrProcessor;

/** The inspector's vertex view: the position offset, probability and jitter
    of the selected vertex, each with its reset, the vertex heading and the
    reset of the whole vertex. The controls are the editor's own members; this
    sets them up with their actions, adds them to the editor, shows or hides
    them together, places them and writes them from a copy of the layer. */
class VertexView : public PolyEditorView
{
public:
    explicit VertexView (PolyEditor& editor);

    void build();
    void layOut (int width);
    /** The heading and the values of the selected vertex, without notification;
        a slider held with the mouse keeps the value the user is dragging. */
    void refresh (const LayerPolygon& polygon);

private:
    /** A value's slider edits it on the selected vertex through `set`; its
        reset button sets it back to `standard`. */
    void editsVertex (juce::Slider& slider, juce::TextButton& resetButton, void (KstrProcessor::*set) (int layer, int step, float value), float standard);

    // The editor's controls.
    juce::Label& vertexHeading;
    juce::Label& offsetLabel;
    juce::Slider& offsetSlider;
    juce::TextButton& offsetResetButton;
    juce::Label& probLabel;
    juce::Slider& probSlider;
    juce::TextButton& probResetButton;
    juce::Label& vertexJitterLabel;
    juce::Slider& vertexJitterSlider;
    juce::TextButton& vertexJitterResetButton;
    juce::TextButton& resetVertexButton;
};

} // namespace Kstr
