#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace Kstr
{

/** A rotary knob that also reports a click: a press and release that moves
    the mouse vertically by at most 4 pixels calls onClick; a larger vertical
    movement is an ordinary drag that changes the value and fires no click.
    The slider already carries a settable tooltip; a second tooltip base would
    make the knob's tooltip ambiguous to the hover help. */
class ReseedKnob : public juce::Slider
{
public:
    ReseedKnob() = default;

    /** Called after a press and release without a drag; may be empty. */
    std::function<void()> onClick;

    /** The vertical distance a press may travel and still be a click. */
    static constexpr int clickSlop = 4;

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;

private:
    int pressY = 0;
    bool dragged = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ReseedKnob)
};

} // namespace Kstr
