#pragma once

#include "nodes/ui/Palette.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdint>

namespace Kstr
{

/** The control styles that the node inspectors and displays share; their
    colours come from the palette. */
namespace NodeLook
{
/** The four colours of a text button: background, background when on,
    text when off, text when on. */
struct ButtonColours
{
    uint32_t button, buttonOn, textOff, textOn;
};

inline void setButtonColours (juce::TextButton& b, const ButtonColours& c)
{
    b.setColour (juce::TextButton::buttonColourId, juce::Colour (c.button));
    b.setColour (juce::TextButton::buttonOnColourId, juce::Colour (c.buttonOn));
    b.setColour (juce::TextButton::textColourOffId, juce::Colour (c.textOff));
    b.setColour (juce::TextButton::textColourOnId, juce::Colour (c.textOn));
}

/** A label in the default sans-serif font, left-aligned and vertically centred. */
inline void styleLabel (juce::Label& label, float height, bool bold, uint32_t colour)
{
    label.setFont (juce::Font (height, bold ? juce::Font::bold : juce::Font::plain));
    label.setColour (juce::Label::textColourId, juce::Colour (colour));
    label.setJustificationType (juce::Justification::centredLeft);
}

/** A horizontal slider without a text box: dark background, the track colour, white thumb. */
inline void styleSlider (juce::Slider& slider, juce::Colour track)
{
    slider.setSliderStyle (juce::Slider::LinearHorizontal);
    slider.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    slider.setColour (juce::Slider::backgroundColourId, juce::Colour (Palette::ruleGrey));
    slider.setColour (juce::Slider::trackColourId, track);
    slider.setColour (juce::Slider::thumbColourId, juce::Colour (Palette::white));
}

/** An inspector's background: the fill and a one-pixel line under the title at y 28. */
inline void paintInspectorBackground (juce::Graphics& g, int width)
{
    g.fillAll (juce::Colour (Palette::inspectorBackground));
    if (width > 0)
    {
        g.setColour (juce::Colour (Palette::ruleGrey));
        g.fillRect (0, 28, width, 1);
    }
}
} // namespace NodeLook

} // namespace Kstr
