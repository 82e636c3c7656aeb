#pragma once

#include "engine/KstrProcessor.h"
#include "tests/support/MouseDriver.h"
#include "tests/views/PolygonNodeDisplayAccess.h"

#include <gtest/gtest.h>

#include <memory>

namespace Kstr::TestTools
{

/** A polygon display on a real processor, driven through its controls' own
    mouse handlers. */
class PolygonDisplayFixture : public ::testing::Test
{
protected:
    using Access = PolygonNodeDisplayAccess;

    void makeDisplay (int width = 700, int height = 600, int variant = 0)
    {
        display = std::make_unique<PolygonNodeDisplay> (processor, variant);
        display->setSize (width, height);
    }

    static juce::Point<float> centreOf (juce::Component& c) { return c.getLocalBounds().getCentre().toFloat(); }

    /** A left click, or another button's click, through the button's own handlers. */
    static void click (juce::Button& button, juce::ModifierKeys::Flags which = juce::ModifierKeys::leftButtonModifier)
    {
        MouseDriver (button).click (centreOf (button), which);
    }

    /** A vertical drag on a knob; upwards (negative dy) raises it. */
    static void drag (juce::Slider& knob, float dy)
    {
        const auto from = centreOf (knob);
        MouseDriver (knob).dragFromTo (from, from + juce::Point<float> (0.0f, dy));
    }

    /** One tick of the display's timer. */
    void tick() { display->timerCallback(); }

    KstrProcessor processor;
    std::unique_ptr<PolygonNodeDisplay> display;
};

} // namespace Kstr::TestTools
