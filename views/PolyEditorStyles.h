#pragma once

#include "nodes/ui/Palette.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The looks the inspector's three views give their labels, sliders and menus. */
namespace Kstr::PolyEditorStyles
{
/** The caption of the buttons that set a value back to its standard. */
inline const juce::String resetArrow = juce::String::fromUTF8 ("\xe2\x86\xba");

inline void styleLabel (juce::Label& label, const juce::String& text, float height, juce::Justification justification,
                        juce::Colour colour = juce::Colour (Palette::labelGrey), int fontStyle = juce::Font::plain)
{
    label.setText (text, juce::dontSendNotification);
    label.setFont (juce::Font (height, fontStyle));
    label.setColour (juce::Label::textColourId, colour);
    label.setJustificationType (justification);
}

/** A ROT slider: a hairline without a text box, double-click back to 0. */
inline void styleRotSlider (juce::Slider& slider, juce::Colour track)
{
    slider.setSliderStyle (juce::Slider::LinearHorizontal);
    slider.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    slider.setRange (-0.5, 0.5, 0.0);
    slider.setValue (0.0, juce::dontSendNotification);
    slider.setDoubleClickReturnValue (true, 0.0);
    slider.setColour (juce::Slider::backgroundColourId, juce::Colour (Palette::ruleGrey));
    slider.setColour (juce::Slider::trackColourId, track.withAlpha ((juce::uint8) 0x99));
    slider.setColour (juce::Slider::thumbColourId, juce::Colour (Palette::white));
}

inline void styleComboBox (juce::ComboBox& box)
{
    box.setColour (juce::ComboBox::backgroundColourId, juce::Colour (Palette::wellGrey));
    box.setColour (juce::ComboBox::textColourId, juce::Colour (Palette::brightGrey));
    box.setColour (juce::ComboBox::outlineColourId, juce::Colour (Palette::outlineGrey));
    box.setColour (juce::ComboBox::arrowColourId, juce::Colour (Palette::labelGrey));
}
} // namespace Kstr::PolyEditorStyles
