#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Kstr
{

/** The sequencer views' look for text buttons, linear sliders and rotary knobs:
    dark slate buttons that glow amber when on, hairline sliders, thin-arc knobs
    with a pointer and two knob icons. Stateless apart from two text colours.

    One instance is shared by every component that uses it: hold a
    juce::SharedResourcePointer<KstrLookAndFeel> for as long as the component
    points at it. */
class KstrLookAndFeel : public juce::LookAndFeel_V4
{
public:
    KstrLookAndFeel();

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour, bool shouldDrawButtonAsHighlighted,
                               bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos, float minSliderPos, float maxSliderPos,
                           juce::Slider::SliderStyle, juce::Slider&) override;
    int getSliderThumbRadius (juce::Slider&) override;
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPosProportional, float rotaryStartAngle, float rotaryEndAngle,
                           juce::Slider&) override;

    /** A pendulum that swings left below 0.5 and right above it. */
    void drawSwingIcon (juce::Graphics&, juce::Rectangle<float> box, float value);
    /** A four-spoke star that brightens with the value. */
    void drawRepulsorIcon (juce::Graphics&, juce::Rectangle<float> box, float value);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KstrLookAndFeel)
};

} // namespace Kstr
