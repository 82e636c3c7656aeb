/*
 * Works out the hover-help box and paints it with its shadow. area() and paint() both get the box
 * from boxFor() with the same font height, so the area repainted covers what is drawn; a change to
 * the shadow's offset or the font must be made in both.
 */
#include "editor/HelpBoxPainter.h"

#include "editor/HoverHelp.h"
#include "nodes/ui/Palette.h"

namespace Kstr
{

namespace
{
juce::Rectangle<float> boxFor (const HelpBoxPainter::State& state, const juce::Font& font)
{
    return HoverHelp::boxBounds (font.getStringWidthFloat (state.text), state.hover, state.width, state.height);
}
} // namespace

juce::Rectangle<int> HelpBoxPainter::area (const State& state)
{
    if (state.text.isEmpty())
        return {};

    const auto box = boxFor (state, juce::Font (HoverHelp::fontHeight));
    // The shadow is the box moved by 2, 2. A box at 100, 50 of 200 x 30 unites with it to 202 x
    // 32, and the margin of 2 makes that 206 x 36 at 98, 48.
    return box.getUnion (box.translated (2.0f, 2.0f)).getSmallestIntegerContainer().expanded (2);
}

void HelpBoxPainter::paint (juce::Graphics& g, const State& state)
{
    if (state.text.isEmpty())
        return;

    const juce::Font font (HoverHelp::fontHeight);
    const auto box = boxFor (state, font);

    g.setColour (juce::Colours::black.withAlpha (0.55f));
    g.fillRoundedRectangle (box.translated (2.0f, 2.0f), 5.0f);
    g.setColour (juce::Colour (Palette::helpBoxFill));
    g.fillRoundedRectangle (box, 5.0f);
    g.setColour (juce::Colour (Palette::helpBoxOutline));
    // Half a pixel inwards keeps the 1-pixel line within the box.
    g.drawRoundedRectangle (box.reduced (0.5f), 5.0f, 1.0f);

    g.setColour (juce::Colour (Palette::helpText));
    g.setFont (font);
    g.drawText (state.text, box.withTrimmedLeft (14.0f).withTrimmedRight (14.0f), juce::Justification::centredLeft, false);
}

} // namespace Kstr
