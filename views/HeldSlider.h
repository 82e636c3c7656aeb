#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Kstr
{

/** Whether the user holds a slider (or one of its thumbs) with the mouse;
    a refresh from the engine leaves such a slider alone. */
inline bool isHeld (const juce::Slider& slider)
{
    return slider.getThumbBeingDragged() >= 0 || slider.isMouseButtonDown();
}

/** Shows an engine value on a slider without sending a change, unless the
    user holds it. */
inline void showUnlessHeld (juce::Slider& slider, double value)
{
    if (! isHeld (slider))
        slider.setValue (value, juce::dontSendNotification);
}

} // namespace Kstr
