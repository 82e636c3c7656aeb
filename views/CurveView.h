#pragma once

#include "engine/LayerCurve.h"
#include "views/PolyEditorView.h"

namespace Kstr
{

class KstrProcessor;

/** The inspector's curve view: the five style buttons, on/off, invert, the
    output range and controller and the reset of the selected layer's curve.
    The controls are the editor's own members; this sets them up with their
    actions, adds them to the editor, shows or hides them together, places them
    and writes them from a copy of the curve. */
class CurveView : public PolyEditorView
{
public:
    explicit CurveView (PolyEditor& editor);

    void build();
    void layOut (int width);
    /** The curve's settings, without notification; the range slider held with
        the mouse keeps the values the user is dragging. */
    void refresh (const LayerCurve& curve);

private:
    // The editor's controls.
    juce::TextButton (&styleButtons)[5];
    juce::TextButton& curveOnButton;
    juce::TextButton& invertButton;
    juce::Label& rangeLabel;
    juce::Slider& rangeSlider;
    juce::Label& ccLabel;
    juce::ComboBox& ccBox;
    juce::TextButton& resetCurveButton;
    juce::Label& tensionHint;
};

} // namespace Kstr
