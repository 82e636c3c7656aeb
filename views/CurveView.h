#pragma once

#include "engine/LayerCurve.h"
#include "views/KstrLookAndFeel.h"

namespace Kstr
{

class KstrProcessor;
class PolyEditor;

/** The inspector's curve view: the five style buttons, on/off, invert, the
    output range and controller and the reset of the selected layer's curve.
    The controls are the editor's own members; this sets them up with their
    actions, adds them to the editor, shows or hides them together, places them
    and writes them from a copy of the curve. */
class CurveView
{
public:
    explicit CurveView (PolyEditor& editor);

    void build();
    void setVisible (bool shown);
    void layOut (int width);
    /** The curve's settings, without notification; the range slider held with
        the mouse keeps the values the user is dragging. */
    void refresh (const LayerCurve& curve);

private:
    // Outlives every button that points at it, shared with the editor.
    juce::SharedResourcePointer<KstrLookAndFeel> look;

    PolyEditor& editor;
    KstrProcessor& processor;
    const int& layerIndex;   // the editor's selection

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

    JUCE_DECLARE_NON_COPYABLE (CurveView)
};

} // namespace Kstr
