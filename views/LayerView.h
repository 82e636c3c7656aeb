#pragma once

#include "engine/LayerRecords.h"
#include "views/PolyEditorView.h"

namespace Kstr
{

class KstrProcessor;

/** The inspector's layer view: rotation with its reset, note, channel,
    velocity, gate and jitter of the selected layer. The controls are the
    editor's own members; this sets them up with their actions, adds them to
    the editor, shows or hides them together, places them and writes them from
    a copy of the layer. The live readouts under it are the editor's painting. */
class LayerView : public PolyEditorView
{
public:
    explicit LayerView (PolyEditor& editor);

    void build();
    void layOut (int width);
    /** The layer's values, without notification; a slider held with the mouse
        keeps the value the user is dragging. */
    void refresh (const LayerPolygon& polygon);

private:
    /** A caption over a menu whose items 1..lastId set the layer's value
        through `set`, to the item's id plus `idToValue`. */
    void addMenuRow (juce::Label& label, const char* caption, juce::ComboBox& box, const char* tip, void (KstrProcessor::*set) (int layer, int value),
                     int lastId, int idToValue);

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
};

} // namespace Kstr
