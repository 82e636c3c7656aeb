/*
 * Calls a component's mouse handlers directly with events built here, so no message loop or hit
 * test takes part and a child under the point gets nothing. A press stores its position and button
 * for the drags and release that follow, so it must come first. The component is held by reference
 * and must outlive the driver.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Kstr::TestTools
{

/** Mouse events for a component, delivered through its own handlers. */
struct MouseDriver
{
    explicit MouseDriver (juce::Component& c) : component (c) {}

    void move (juce::Point<float> at) { component.mouseMove (event (at, {}, at, false)); }
    void press (juce::Point<float> at, juce::ModifierKeys::Flags button = juce::ModifierKeys::leftButtonModifier)
    {
        downAt = at;
        buttons = button;
        component.mouseDown (event (at, button, at, false));
    }
    void drag (juce::Point<float> to) { component.mouseDrag (event (to, buttons, downAt, true)); }
    // Counts as dragged only if it ends away from the press, whatever drags came between.
    void release (juce::Point<float> at) { component.mouseUp (event (at, {}, downAt, at != downAt)); }
    void click (juce::Point<float> at, juce::ModifierKeys::Flags button = juce::ModifierKeys::leftButtonModifier)
    {
        press (at, button);
        release (at);
    }
    void dragFromTo (juce::Point<float> from, juce::Point<float> to)
    {
        press (from);
        // Two drag events, the first halfway: from (0, 0) to (10, 20) it passes (5, 10).
        drag ((from + to) * 0.5f);
        drag (to);
        release (to);
    }
    void wheel (juce::Point<float> at, float deltaY)
    {
        juce::MouseWheelDetails details { 0.0f, deltaY, false, false, false };
        component.mouseWheelMove (event (at, {}, at, false), details);
    }

    juce::MouseEvent event (juce::Point<float> at, juce::ModifierKeys mods, juce::Point<float> down, bool dragged) const
    {
        // One time serves for both event and press, with a click count of 1.
        const auto now = juce::Time::getCurrentTime();
        return {
            juce::Desktop::getInstance().getMainMouseSource(), at, mods, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, &component, &component, now, down, now, 1, dragged
        };
    }

    juce::Component& component;
    juce::Point<float> downAt;
    juce::ModifierKeys buttons;
};

} // namespace Kstr::TestTools
