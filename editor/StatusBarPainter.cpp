/*
 * Draws the status bar as a strip along the window's bottom edge, with fixed positions at the left
 * and the play-state box measured back from the right edge. paint lays the ground over the whole
 * strip first, then the marks and texts on top of it. It takes the place of each changing text
 * from textBox, so the drawn place and the area to repaint cannot drift apart. No state is kept
 * between calls.
 */
#include "editor/StatusBarPainter.h"

#include "editor/ColumnLayout.h"
#include "nodes/ui/Palette.h"

namespace Kstr
{

using namespace EditorGeometry;

juce::Rectangle<int> StatusBarPainter::textBox (Text text, int height)
{
    const int top = height - statusBarHeight;
    switch (text)
    {
        // Each box starts where its label in paint ends, so the two move together: "BPM" covers x
        // 74 to 102, the tempo 102 to 148, and the next divider stands at 154.
        case Text::tempo: return { 102, top, 46, statusBarHeight };
        case Text::signature: return { 188, top, 34, statusBarHeight };
        case Text::position: return { 262, top, 64, statusBarHeight };
    }
    // Reached only by a value outside the enum, which gets an empty area.
    return {};
}

void StatusBarPainter::paint (juce::Graphics& g, int width, int height, const TransportReadout& readout)
{
    const int w = width, h = height, top = h - statusBarHeight;
    const bool playing = readout.playing;

    g.setGradientFill (juce::ColourGradient::vertical (juce::Colour (Palette::background), (float) top, juce::Colour (Palette::statusBarBottom), (float) h));
    g.fillRect (0, top, w, statusBarHeight);
    g.setColour (juce::Colour (Palette::faintSlate));
    g.fillRect (0, top, w, 1);

    // The dots and the play-state box only where the clip reaches them: most
    // repaints of the bar are of a text of it.
    if (g.clipRegionIntersects ({ 12, top, 50, statusBarHeight }))
    {
        // The dot spans x 14 to 22 and the text 25 to 61, so the clip test's 12 to 62 holds both
        // and has to grow with them.
        g.setColour (playing ? juce::Colour (Palette::softGreen) : juce::Colour (Palette::idleDot));
        g.fillEllipse (14.0f, (float) top + 10.0f, 8.0f, 8.0f);
        g.setColour (playing ? juce::Colour (Palette::softGreen) : juce::Colour (Palette::dimSlate));
        g.setFont (juce::Font (8.5f, juce::Font::bold));
        g.drawText ("SYNC", 25, top, 36, statusBarHeight, juce::Justification::centredLeft, false);
    }

    g.setColour (juce::Colour (Palette::headerLine));
    for (int x : { 66, 154, 228 })
        g.fillRect (x, top + 6, 1, 16);

    g.setColour (juce::Colour (Palette::labelSlate));
    g.setFont (juce::Font (7.5f, juce::Font::bold));
    g.drawText ("BPM", 74, top, 28, statusBarHeight, juce::Justification::centredLeft, false);
    g.drawText ("SIG", 162, top, 26, statusBarHeight, juce::Justification::centredLeft, false);
    g.drawText ("POS", 236, top, 26, statusBarHeight, juce::Justification::centredLeft, false);

    g.setColour (juce::Colour (Palette::readoutText));
    g.setFont (juce::Font (juce::Font::getDefaultMonospacedFontName(), 12.0f, juce::Font::plain));
    g.drawText (readout.tempo, textBox (Text::tempo, h), juce::Justification::centredLeft, false);
    g.drawText (readout.signature, textBox (Text::signature, h), juce::Justification::centredLeft, false);
    g.drawText (readout.position, textBox (Text::position, h), juce::Justification::centredLeft, false);

    // The tested area, w - 76 to w - 8, encloses the badge at w - 74 to w - 10. Because this
    // returns, whatever is painted below it is skipped when only the left part is being repainted.
    if (! g.clipRegionIntersects ({ w - 76, top, 68, statusBarHeight }))
        return;

    const auto stateColour = playing ? juce::Colour (Palette::softGreen) : juce::Colour (Palette::stoppedRed);
    g.setColour (playing ? juce::Colour (Palette::playingBadge) : juce::Colour (Palette::stoppedBadge));
    g.fillRoundedRectangle ((float) (w - 74), (float) (top + 4), 64.0f, 20.0f, 4.0f);
    g.setColour (stateColour);
    g.fillEllipse ((float) (w - 68), (float) top + 10.5f, 7.0f, 7.0f);
    g.setFont (juce::Font (9.5f, juce::Font::bold));
    g.drawText (readout.playState, w - 58, top + 4, 44, 20, juce::Justification::centredLeft, false);
}

} // namespace Kstr
