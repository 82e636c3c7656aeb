#pragma once

#include "nodes/ui/NodeInspectorLook.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The set-up the polygon display's strip controls share: the header's and
    the knob row's and those of the layer columns. */
namespace Kstr::StripControls
{
inline juce::String utf8 (const char* text)
{
    return juce::String::fromUTF8 (text);
}

/** A button drawn by the display's own painting: every colour of it clear. */
inline void makeTransparent (juce::TextButton& button)
{
    const auto clear = juce::Colours::transparentBlack.getARGB();
    NodeLook::setButtonColours (button, { clear, clear, clear, clear });
}

/** A rotary knob of the strip, 0..1, dragged vertically, without a text box. */
inline void setUpKnob (juce::Slider& knob, juce::LookAndFeel& look, juce::uint32 fill)
{
    knob.setSliderStyle (juce::Slider::RotaryVerticalDrag);
    knob.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    knob.setRange (0.0, 1.0, 0.0);
    knob.setLookAndFeel (&look);
    knob.setColour (juce::Slider::rotarySliderFillColourId, juce::Colour (fill));
}
} // namespace Kstr::StripControls
