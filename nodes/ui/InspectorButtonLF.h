#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Kstr
{

/** The look of the node inspectors' controls: the framework's, except that a
    text button's text always stays on one line. It keeps the framework's size
    where it fits the button, gets smaller where it does not (not below 9
    pixels), then narrower, and only a text that fits in none of these ways is
    shortened. One instance, shared process-wide through
    juce::SharedResourcePointer, exists while an inspector uses it. */
class InspectorButtonLF : public juce::LookAndFeel_V4
{
public:
    static constexpr float minimumTextHeight = 9.0f;
    static constexpr int textInset = 3;

    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool) override
    {
        const auto text = button.getButtonText();
        const auto area = button.getLocalBounds().reduced (textInset, 0);
        auto font = getTextButtonFont (button, button.getHeight());
        if (const float width = font.getStringWidthFloat (text); width > (float) area.getWidth() && width > 0.0f)
            font.setHeight (juce::jmax (minimumTextHeight, font.getHeight() * (float) area.getWidth() / width));

        const auto colourId = button.getToggleState() ? juce::TextButton::textColourOnId : juce::TextButton::textColourOffId;
        g.setColour (button.findColour (colourId).withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f));
        g.setFont (font);
        g.drawFittedText (text, area, juce::Justification::centred, 1, 0.7f);
    }
};

} // namespace Kstr
