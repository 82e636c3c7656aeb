/*
 * Paints buttons, horizontal sliders and rotary knobs from the palette and the state the framework
 * passes in. The button methods choose colours from the toggle, pressed and hover states, while
 * the slider methods also look up colours set on the slider. A knob is built in layers, from track
 * and value arc to pointer, hub and icon, so the order of drawing matters. The component ID
 * decides which icon a knob gets.
 */
#include "views/KstrLookAndFeel.h"
#include "nodes/ui/Palette.h"

namespace Kstr
{

namespace
{

// Angles are in radians, clockwise from the top, as addCentredArc() takes them. The final true
// starts a new sub-path, so no line is drawn to the arc from elsewhere.
void strokeArc (juce::Graphics& g, float cx, float cy, float r, float from, float to, float width)
{
    juce::Path arc;
    arc.addCentredArc (cx, cy, r, r, 0.0f, from, to, true);
    g.strokePath (arc, juce::PathStrokeType (width, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}
} // namespace

KstrLookAndFeel::KstrLookAndFeel()
{
    // drawButtonText() reads the palette itself, so changing these two colours does not change the
    // text it draws.
    setColour (juce::TextButton::textColourOffId, juce::Colour (Palette::mutedText));
    setColour (juce::TextButton::textColourOnId, juce::Colour (Palette::amberText));
}

//==============================================================================
// The look depends only on the toggle, pressed and hover states; the colours
// set on the button are not used.
void KstrLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&, bool highlighted, bool down)
{
    const bool on = button.getToggleState();
    // The half-pixel offset puts the thin outline on pixel centres. The clamp keeps the size from
    // going negative on a button with no area yet.
    const juce::Rectangle<float> r (0.5f, 0.5f, (float) juce::jmax (0, button.getWidth() - 1), (float) juce::jmax (0, button.getHeight() - 1));

    juce::Colour fill = juce::Colour (Palette::slate), outline = juce::Colour (Palette::slateLine);
    // Tested before hover, because a pressed button is usually under the mouse as well and should
    // show the pressed colours.
    if (on || down)
    {
        fill = juce::Colour (Palette::amber).withAlpha ((juce::uint8) 0x2e);
        outline = juce::Colour (Palette::amber).withAlpha ((juce::uint8) 0xcc);
    }
    else if (highlighted)
    {
        fill = juce::Colour (Palette::lightSlate);
        outline = juce::Colour (Palette::labelSlate);
    }

    g.setColour (fill);
    g.fillRoundedRectangle (r, 3.0f);
    g.setColour (outline);
    g.drawRoundedRectangle (r, 3.0f, on ? 1.2f : 0.8f);
}

void KstrLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const bool on = button.getToggleState();
    g.setColour (on ? juce::Colour (Palette::amberText) : juce::Colour (Palette::mutedText));
    g.setFont (juce::Font (8.0f, on ? juce::Font::bold : juce::Font::plain));
    g.drawText (button.getButtonText(), 0, 0, button.getWidth(), button.getHeight(), juce::Justification::centred, false);
}

//==============================================================================
void KstrLookAndFeel::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos, float minSliderPos, float maxSliderPos,
                                        juce::Slider::SliderStyle style, juce::Slider& slider)
{
    // Other styles, such as vertical or two-value sliders, need a different track or more thumbs
    // and keep the framework's drawing.
    if (style != juce::Slider::LinearHorizontal && style != juce::Slider::LinearBar)
    {
        juce::LookAndFeel_V4::drawLinearSlider (g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style, slider);
        return;
    }

    const auto track = slider.findColour (juce::Slider::trackColourId);
    const auto background = slider.findColour (juce::Slider::backgroundColourId);
    const float left = (float) x;
    const float m = (float) y + (float) height * 0.5f;

    g.setColour (background.withAlpha ((juce::uint8) 0x99));
    g.drawLine (left, m, left + (float) width, m, 1.5f);
    g.setColour (track.withAlpha ((juce::uint8) 0xbf));
    // sliderPos is already a pixel position, not a proportion, so the filled part ends there
    // directly.
    g.drawLine (left, m, sliderPos, m, 1.5f);
    g.setColour (juce::Colour (Palette::white).withAlpha ((juce::uint8) 0xd9));
    g.fillEllipse (sliderPos - 3.5f, m - 3.5f, 7.0f, 7.0f);
}

int KstrLookAndFeel::getSliderThumbRadius (juce::Slider&)
{
    // The framework's slider layout insets a horizontal track by this radius, which leaves room
    // for the 3.5 pixel thumb at both ends.
    return 4;
}

void KstrLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float proportion, float startAngle, float endAngle,
                                        juce::Slider& slider)
{
    // Leaves 3 pixels around the arc: a 28 by 28 knob gets radius 11. If the shorter side is under
    // 14, the radius falls below 4 and nothing is drawn.
    const float r = (float) juce::jmin (width, height) * 0.5f - 3.0f;
    if (r < 4.0f)
        return;

    const float cx = (float) x + (float) width * 0.5f;
    const float cy = (float) y + (float) height * 0.5f;
    const float a = startAngle + proportion * (endAngle - startAngle);

    g.setColour (juce::Colour (Palette::knobTrack));
    strokeArc (g, cx, cy, r, startAngle, endAngle, 1.5f);

    // At the very start there is no value arc, as its rounded ends would otherwise leave a dot on
    // the track.
    if (proportion > 0.001f)
    {
        g.setColour (slider.findColour (juce::Slider::rotarySliderFillColourId).withAlpha ((juce::uint8) 0xd9));
        strokeArc (g, cx, cy, r, startAngle, a, 1.8f);
    }

    // The angle counts clockwise from the top and y grows downwards, hence sine for x and minus
    // cosine for y.
    const float sinA = std::sin (a), cosA = std::cos (a);
    const juce::Point<float> tip (cx + sinA * (r - 2.5f), cy - cosA * (r - 2.5f));
    g.setColour (juce::Colour (Palette::white).withAlpha ((juce::uint8) 0xcc));
    g.drawLine (cx + sinA * 0.38f * r, cy - cosA * 0.38f * r, tip.x, tip.y, 0.9f);
    g.fillEllipse (tip.x - 1.8f, tip.y - 1.8f, 3.6f, 3.6f);

    // The hub is the ground for the icon, so it has to be painted before it. The pointer starts at
    // 0.38 r, just outside the hub's 0.32 r.
    g.setColour (juce::Colour (Palette::background));
    g.fillEllipse (cx - 0.32f * r, cy - 0.32f * r, 0.64f * r, 0.64f * r);

    const juce::Rectangle<float> iconBox (cx - 0.28f * r, cy - 0.28f * r, 0.56f * r, 0.56f * r);
    const auto id = slider.getComponentID();
    if (id == "swing")
        drawSwingIcon (g, iconBox, proportion);
    else if (id == "repulsor")
        drawRepulsorIcon (g, iconBox, proportion);
}

} // namespace Kstr
