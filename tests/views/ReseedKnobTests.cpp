#include "tests/support/MouseDriver.h"
#include "views/ReseedKnob.h"

#include <gtest/gtest.h>

namespace Kstr::TestTools
{

// A press and release is a click while the mouse has moved at most 4 pixels
// vertically; only the vertical distance counts, and once a press has become
// a drag it stays one until the next press.
TEST (ReseedKnobTest, SmallVerticalMovesAreClicksAndLargerOnesAreDrags)
{
    ReseedKnob knob;
    knob.setSliderStyle (juce::Slider::RotaryVerticalDrag);
    knob.setRange (0.0, 1.0, 0.0);
    knob.setBounds (0, 0, 36, 36);
    int clicks = 0;
    knob.onClick = [&] { ++clicks; };

    struct Move
    {
        const char* name;
        std::vector<juce::Point<float>> path;
        bool click;
    };
    const Move moves[] = {
        { "no movement", {}, true },
        { "4 px up", { { 18, 14 } }, true },
        { "4 px down", { { 18, 22 } }, true },
        { "5 px up", { { 18, 13 } }, false },
        { "5 px down", { { 18, 23 } }, false },
        { "30 px sideways", { { 48, 18 } }, true },
        { "out 10 px and back", { { 18, 8 }, { 18, 18 } }, false },
    };

    for (const auto& m : moves)
    {
        clicks = 0;
        MouseDriver driver (knob);
        const juce::Point<float> at { 18, 18 };
        driver.press (at);
        for (auto p : m.path)
            driver.drag (p);
        driver.release (m.path.empty() ? at : m.path.back());
        EXPECT_EQ (clicks, m.click ? 1 : 0) << m.name;
    }

    // A drag changes the value like any vertical rotary drag; a knob without a handler is fine.
    knob.setValue (0.5, juce::dontSendNotification);
    knob.onClick = nullptr;
    MouseDriver (knob).dragFromTo ({ 18, 18 }, { 18, 0 });
    EXPECT_GT (knob.getValue(), 0.5);
}

} // namespace Kstr::TestTools
