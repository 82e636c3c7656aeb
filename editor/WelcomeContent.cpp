/*
 * Lays out and paints the welcome dialog's content and routes both buttons through dismiss, which
 * differs only in the flag it passes on. The texts are painted directly, while the buttons are
 * child components placed by resized.
 */
#include "editor/WelcomeContent.h"

#include "nodes/ui/Palette.h"

namespace Kstr
{

namespace
{
const char* const bodyLines[] = {
    "INFO mode is active - hover over any control to see",
    "what it does.",
    "",
    "The INFO button in the title bar toggles hover help",
    "on and off at any time.",
    "",
    "Try hovering over the polygon rings, the layer strip",
    "at the bottom, or the knobs in the inspector.",
};
}

WelcomeContent::WelcomeContent()
{
    closeButton.setColour (juce::TextButton::buttonColourId, juce::Colour (Palette::nightSlate));
    closeButton.setColour (juce::TextButton::textColourOffId, juce::Colour (Palette::welcomeCloseText));
    closeButton.onClick = [this] { dismiss (false); };

    dontShowButton.setColour (juce::TextButton::buttonColourId, juce::Colour (Palette::welcomeOptionGround));
    dontShowButton.setColour (juce::TextButton::textColourOffId, juce::Colour (Palette::welcomeOptionText));
    dontShowButton.onClick = [this] { dismiss (true); };

    addAndMakeVisible (closeButton);
    addAndMakeVisible (dontShowButton);
    // Setting the size calls resized, which places both buttons.
    setSize (width, height);
}

void WelcomeContent::dismiss (bool dontShowAgain)
{
    // Only the two buttons lead here, so a dialog closed by its title bar or the escape key
    // reports no choice. The choice is reported before the dialog is told to close.
    if (onDismiss)
        onDismiss (dontShowAgain);

    if (auto* dialog = findParentComponentOfClass<juce::DialogWindow>())
        dialog->exitModalState (0);
}

void WelcomeContent::resized()
{
    const int w = getWidth(), h = getHeight();
    dontShowButton.setBounds (20, h - 48, 150, 28);
    closeButton.setBounds (w - 140, h - 48, 120, 28);
}

void WelcomeContent::paint (juce::Graphics& g)
{
    const int w = getWidth();
    g.fillAll (juce::Colour (Palette::background));

    g.setColour (juce::Colour (Palette::amber));
    g.setFont (juce::Font (17.0f, juce::Font::bold));
    g.drawText ("KESTRUNE", 28, 22, w - 56, 24, juce::Justification::left, false);

    // The badge is fixed text: nothing here reads whether INFO mode is on.
    const juce::Rectangle<float> badge ((float) (w - 80), 18.0f, 52.0f, 22.0f);
    g.setColour (juce::Colour (Palette::titleBoxFill));
    g.fillRoundedRectangle (badge, 4.0f);
    g.setColour (juce::Colour (Palette::infoBlue));
    g.setFont (juce::Font (11.0f, juce::Font::bold));
    g.drawText ("INFO ON", badge, juce::Justification::centred, false);

    g.setColour (juce::Colour (Palette::welcomeRule));
    g.fillRect (28, 52, w - 56, 1);

    g.setColour (juce::Colour (Palette::readoutText));
    g.setFont (juce::Font (12.5f, juce::Font::plain));
    // Eight lines of 20 pixels fill y 64 to 224, and the buttons start at 290 - 48 = 242. A ninth
    // line would end at 244 and run into them, so a longer text needs a greater height.
    for (int i = 0; i < (int) std::size (bodyLines); ++i)
        g.drawText (bodyLines[i], 28, 64 + 20 * i, w - 56, 20, juce::Justification::left, false);
}

} // namespace Kstr
