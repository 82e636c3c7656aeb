#pragma once

#include "engine/LayerRecords.h"
#include "views/KstrLookAndFeel.h"

namespace Kstr
{

class KstrProcessor;
class PolyEditor;

/** The inspector's layer view: rotation with its reset, note, channel,
    velocity, gate and jitter of the selected layer. The controls are the
    editor's own members; this sets them up with their actions, adds them to
    the editor, shows or hides them together, places them and writes them from
    a copy of the layer. The live readouts under it are the editor's painting. */
class LayerView
{
public:
    explicit LayerView (PolyEditor& editor);

    void build();
    void setVisible (bool shown);
    void layOut (int width);
    /** The layer's values, without notification; a slider held with the mouse
        keeps the value the user is dragging. */
    void refresh (const LayerPolygon& polygon);

private:
    // Outlives every button that points at it, shared with the editor.
    juce::SharedResourcePointer<KstrLookAndFeel> look;

    PolyEditor& editor;
    KstrProcessor& processor;
    const int& layerIndex;   // the editor's selection

    // The editor's controls.
    juce::Label& rotLabel;
    juce::Slider& rotSlider;
    juce::TextButton& rotResetButton;
    juce::Label& noteLabel;
    juce::ComboBox& noteBox;
    juce::Label& channelLabel;
    juce::ComboBox& channelBox;
    juce::Label& velocityLabel;
    juce::Slider& velocitySlider;
    juce::Label& gateLabel;
    juce::Slider& gateSlider;
    juce::Label& jitterLabel;
    juce::Slider& jitterSlider;

    JUCE_DECLARE_NON_COPYABLE (LayerView)
};

} // namespace Kstr
