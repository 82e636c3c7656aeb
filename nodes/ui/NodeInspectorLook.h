#pragma once

#include "nodes/ui/SharedColours.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdint>

namespace Kstr
{

/** The colours and control styles that the node inspectors and displays
    share. A colour used by more than one of their files is named here; one
    the sequencer views or the window paint with as well is defined from the
    shared colours. */
namespace NodeLook
{
    inline constexpr uint32_t displayBackground   = SharedColours::background;      // displays, the tone circle, the harmony popup
    inline constexpr uint32_t inspectorBackground = 0xff0e1418;
    inline constexpr uint32_t inspectorRule       = SharedColours::ruleGrey;        // the line under the title; slider backgrounds
    inline constexpr uint32_t titleText           = SharedColours::brightGrey;
    inline constexpr uint32_t captionText         = SharedColours::labelGrey;
    inline constexpr uint32_t sliderTrack         = 0xb24488ff;
    inline constexpr uint32_t warmText            = SharedColours::amberText;       // lit FORMEL; the active display's caption
    inline constexpr uint32_t buttonDark          = SharedColours::groundGrey;
    inline constexpr uint32_t buttonSlate         = SharedColours::slateButton;
    inline constexpr uint32_t buttonLitBlue       = SharedColours::litBlueButton;
    inline constexpr uint32_t textLitBlue         = 0xff88aaff;
    inline constexpr uint32_t textOff             = SharedColours::offGrey;
    inline constexpr uint32_t textOffDark         = SharedColours::faintGrey;
    inline constexpr uint32_t harmonyCyan         = 0xff44cccc;
    inline constexpr uint32_t buttonLitCyan       = 0xff0a4040;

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
        slider.setColour (juce::Slider::backgroundColourId, juce::Colour (inspectorRule));
        slider.setColour (juce::Slider::trackColourId, track);
        slider.setColour (juce::Slider::thumbColourId, juce::Colours::white);
    }

    /** An inspector's background: the fill and a one-pixel line under the title at y 28. */
    inline void paintInspectorBackground (juce::Graphics& g, int width)
    {
        g.fillAll (juce::Colour (inspectorBackground));
        if (width > 0)
        {
            g.setColour (juce::Colour (inspectorRule));
            g.fillRect (0, 28, width, 1);
        }
    }
}

} // namespace Kstr
