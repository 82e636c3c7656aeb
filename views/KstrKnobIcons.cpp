/*
 * Draws the two small knob icons inside a given box, with the value moving the pendulum or setting
 * the star's opacity.
 */
#include "views/KstrLookAndFeel.h"
#include "nodes/ui/Palette.h"

namespace Kstr
{

void KstrLookAndFeel::drawSwingIcon (juce::Graphics& g, juce::Rectangle<float> box, float value)
{
    const float x = box.getX(), y = box.getY(), w = box.getWidth(), h = box.getHeight();
    g.setColour (juce::Colour (Palette::mutedText));

    g.fillEllipse (x + w / 2.0f - 1.2f, y, 2.4f, 2.4f);

    // Zero at value 0.5, where the bob hangs straight down. Value 0 gives sin(-0.45), about -0.43,
    // and moves the bob left by about 0.3 of the height.
    const float s = std::sin ((value - 0.5f) * 2.0f * 0.45f);
    const juce::Point<float> bob (x + w / 2.0f + s * h * 0.7f, y + h * 0.85f);
    g.drawLine (x + w / 2.0f, y + 1.2f, bob.x, bob.y, 0.8f);
    g.fillEllipse (bob.x - 2.0f, bob.y - 2.0f, 4.0f, 4.0f);
}

void KstrLookAndFeel::drawRepulsorIcon (juce::Graphics& g, juce::Rectangle<float> box, float value)
{
    // Opacity runs from 0.25 at value 0 to 0.8 at value 1, so the star stays visible at zero.
    g.setColour (juce::Colour (Palette::repulsorOrange).withAlpha (juce::jlimit (0.0f, 1.0f, value * 0.55f + 0.25f)));

    const auto c = box.getCentre();
    g.fillEllipse (c.x - 1.5f, c.y - 1.5f, 3.0f, 3.0f);

    const float w = box.getWidth();
    for (int i = 0; i < 4; ++i)
    {
        const float t = (float) i * juce::MathConstants<float>::halfPi;
        g.drawLine (c.x + std::cos (t) * 2.5f, c.y + std::sin (t) * 2.5f, c.x + std::cos (t) * w * 0.38f, c.y + std::sin (t) * w * 0.38f, 0.7f);
    }
}

} // namespace Kstr
