/*
 * Turns pointer movement into horizontal steps for onDrag and shows hover and press through its
 * tint; it never moves itself, leaving that to the owner.
 */
#include "editor/DividerBar.h"

#include "nodes/ui/Palette.h"

namespace Kstr
{

void DividerBar::paint (juce::Graphics& g)
{
    const auto& lit = juce::Colour (Palette::amber);
    const auto& idle = juce::Colour (Palette::labelSlate);
    const int w = getWidth(), h = getHeight();

    // The casts pick the withAlpha overload that takes 0 to 255 rather than a 0 to 1 fraction.
    if (pressed)
        g.fillAll (lit.withAlpha ((juce::uint8) 0xb2));
    else if (hovered)
        g.fillAll (lit.withAlpha ((juce::uint8) 0x40));

    const auto line = hovered ? lit : idle;
    g.setColour (line);
    g.fillRect ((w - 2) / 2, 0, 2, h);

    if (pressed)
        return;

    g.setColour (line.withAlpha ((juce::uint8) 0x99));
    for (int i = -2; i <= 2; ++i)
        g.fillEllipse ((float) w * 0.5f - 1.5f, (float) h * 0.5f + 7.0f * (float) i - 1.5f, 3.0f, 3.0f);
}

void DividerBar::mouseEnter (const juce::MouseEvent&)
{
    hovered = true;
    setMouseCursor (juce::MouseCursor::LeftRightResizeCursor);
    repaint();
}

void DividerBar::mouseExit (const juce::MouseEvent&)
{
    hovered = false;
    repaint();
}

void DividerBar::mouseDown (const juce::MouseEvent& e)
{
    pressed = true;
    lastX = e.getScreenX();
    repaint();
}

void DividerBar::mouseDrag (const juce::MouseEvent& e)
{
    // Screen coordinates keep the distance right even if the owner moves the bar during the drag.
    // Pointer positions 100, 104, 101 report 4, then -3.
    const int x = e.getScreenX();
    const int dx = x - lastX;
    lastX = x;
    if (onDrag)
        onDrag (dx);
}

void DividerBar::mouseUp (const juce::MouseEvent&)
{
    pressed = false;
    repaint();
}

} // namespace Kstr
