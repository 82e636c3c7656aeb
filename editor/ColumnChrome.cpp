/*
 * Draws the header bands above the three editor columns and the frames around them from the State
 * it is handed, keeping nothing between paints. paintHeaders has to run before paintFrames: the
 * headers fill their columns' full width from y 56, so painted later they would cover the frames'
 * upper parts. Both place everything by the ColumnLayout in State and the fixed heights of
 * EditorGeometry. The view mode switches them between two display columns, one wide patch frame
 * and the blue overview look of the right column.
 */
#include "editor/ColumnChrome.h"

#include "nodes/ui/Palette.h"
#include "editor/EditorFonts.h"

namespace Kstr
{

using namespace EditorGeometry;
using namespace EditorFonts;

namespace
{

/** An empty display column's header: its ground, the line under it, the
    dot and the caption. */
void drawEmptyHeader (juce::Graphics& g, int x, int w, juce::Colour fill, juce::Colour line, juce::Colour dot, float dotY, float dotSize, juce::Colour caption,
                      const char* text)
{
    const auto headerTop = titleBarHeight, headerH = statusBarHeight, headerBottom = columnContentTop;
    g.setColour (fill);
    g.fillRect (x, headerTop, w, headerH);
    g.setColour (line);
    g.fillRect (x, headerBottom, w, 1);
    g.setColour (dot);
    // Callers choose dotY so that the dot centres on the header's middle, y 70: 66 for size 8,
    // 66.5 for size 7.
    g.fillEllipse ((float) x + 10.0f, dotY, dotSize, dotSize);
    g.setColour (caption);
    g.setFont (bold (9.0f));
    g.drawText (text, x + 24, headerTop, 100, headerH, juce::Justification::centredLeft, false);
}

/** A column's frame from y 56 to the status bar, with its glow. */
void drawFrame (juce::Graphics& g, int columnX, int columnW, int colH, juce::Colour glow, juce::Colour frame)
{
    const float x = (float) columnX + 0.5f, w = (float) columnW - 1.0f, h = (float) colH - 1.0f;

    // A repaint elsewhere (another column's tick) leaves the frame alone: the
    // renderer would build the whole stroke only to clip it all away.
    const auto glowBounds = juce::Rectangle<float> (x - 3.0f, 53.5f, std::max (0.0f, w + 6.0f), std::max (0.0f, h + 6.0f));
    // The bounds follow the middle of the glow's 6-pixel stroke, which reaches 3 pixels further
    // out; 4 covers that with a pixel to spare. The frame lies inside the glow, so one test serves
    // both.
    if (! g.clipRegionIntersects (glowBounds.expanded (4.0f).getSmallestIntegerContainer()))
        return;

    g.setColour (glow);
    g.drawRoundedRectangle (x - 3.0f, 53.5f, std::max (0.0f, w + 6.0f), std::max (0.0f, h + 6.0f), 11.0f, 6.0f);
    // The frame goes on second because the two strokes overlap by a pixel, and the frame's edge
    // has to stay on top.
    g.setColour (frame);
    g.drawRoundedRectangle (x, 56.5f, w, h, 8.0f, 2.0f);
}

void drawFrame (juce::Graphics& g, int columnX, int columnW, int colH, bool lit)
{
    if (lit)
        drawFrame (g, columnX, columnW, colH, juce::Colour (Palette::amber).withAlpha (0.18f), juce::Colour (Palette::amber));
    else
        drawFrame (g, columnX, columnW, colH, juce::Colour (Palette::idleColumnFrame).withAlpha (0.5f), juce::Colour (Palette::idleColumnFrame));
}
} // namespace

void ColumnChrome::paintHeaders (juce::Graphics& g, const State& state)
{
    const int h = state.height;
    const auto viewMode = state.viewMode;
    // The names bind by position, so they must keep the order in which ColumnLayout declares its
    // fields; swapping two ints there would still compile.
    const auto& [leftX, leftW, midX, midW, rightX, rightW] = state.columns;
    const bool patchEdit = viewMode == ViewMode::patchEdit;
    const auto headerTop = titleBarHeight, headerH = statusBarHeight, headerBottom = columnContentTop;

    // In patch edit the canvas lies over both display columns, headers and all.
    if (! state.display1Shown && ! patchEdit)
        drawEmptyHeader (g, leftX, leftW, juce::Colour (Palette::headerFill), juce::Colour (Palette::headerLine), juce::Colour (Palette::dimSlate), 66.0f, 8.0f,
                         juce::Colour (Palette::mutedText), "DISPLAY 1");

    if (! state.display2Shown && ! patchEdit)
    {
        drawEmptyHeader (g, midX, midW, juce::Colour (Palette::emptyHeaderFill), juce::Colour (Palette::faintSlate), juce::Colour (Palette::idleDot), 66.5f,
                         7.0f, juce::Colour (Palette::labelSlate), "DISPLAY 2");

        if (viewMode == ViewMode::normal)
        {
            // The centre of the area between the header (ending at 84) and the 28-pixel status
            // bar: with h = 600, cy = 488 / 2 + 84 = 328, which puts the caption at y 310 and the
            // hint at y 332.
            const float cx = (float) (midX + midW / 2), cy = (float) (h - 112) * 0.5f + 84.0f;
            g.setColour (juce::Colour (Palette::nightSlate));
            g.setFont (bold (10.0f));
            g.drawText ("DISPLAY 2", (int) (cx - 60.0f), (int) (cy - 18.0f), 120, 16, juce::Justification::centred, false);
            g.setColour (juce::Colour (Palette::emptyHintText));
            g.setFont (juce::Font (8.0f));
            g.drawText (juce::String::fromUTF8 ("Click \xe2\x91\xa1 on a node to load"), (int) (cx - 90.0f), (int) (cy + 4.0f), 180, 12,
                        juce::Justification::centred, false);
        }
    }

    const bool overview = viewMode == ViewMode::overview;
    g.setColour (juce::Colour (Palette::headerFill));
    g.fillRect (rightX, headerTop, rightW, headerH);
    g.setColour (juce::Colour (Palette::headerLine));
    g.fillRect (rightX, headerBottom, rightW, 1);

    const auto b = state.overviewButton.toFloat();
    if (overview)
    {
        g.setColour (juce::Colour (Palette::overviewButtonFill));
        g.fillRoundedRectangle (b, 3.0f);
        g.setColour (juce::Colour (Palette::focusBlue));
        g.drawRoundedRectangle (b.reduced (0.5f), 3.0f, 1.2f);
    }
    g.setColour (overview ? juce::Colour (Palette::paleBlue) : juce::Colour (Palette::labelSlate));
    g.setFont (bold (9.0f));
    g.drawText ("PATCH", b, juce::Justification::centred, false);
    if (overview)
    {
        g.setColour (juce::Colour (Palette::focusBlue));
        // withTop keeps the bottom edge in place, leaving a 2-pixel strip along the button's lower
        // edge.
        g.fillRect (b.withTop (b.getBottom() - 2.0f));
    }

    g.setColour (overview ? juce::Colour (Palette::mutedText) : juce::Colour (Palette::amberText));
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // the B and E would become part of \x9c.
    const auto title = overview ? juce::String::fromUTF8 ("\xc3\x9c"
                                                          "BERSICHT")
                                : juce::String ("INSPEKTOR");
    g.drawText (title, rightX + 60, headerTop, 80, headerH, juce::Justification::centredLeft, false);
    if (! overview)
    {
        g.setColour (juce::Colour (Palette::amber));
        g.fillRect (rightX + 60, 82, 68, 2);
    }

    if (state.nodeSelected)
    {
        // In a narrow column the node's tag keeps clear of the title: its name
        // is narrowed to the room that is left and, where that is too little,
        // takes the dot's room as well.
        const auto& name = state.selectedNodeName;
        const juce::Font font (8.0f);
        // Measures the title in the bold 9 font still set from the PATCH caption, so this has to
        // come before setFont (font) below.
        const int titleEnd = rightX + 60 + (int) std::ceil (g.getCurrentFont().getStringWidthFloat (title));
        const int right = rightX + rightW - 4;
        const int dotX = juce::jmax (rightX + rightW - 80, titleEnd + 5);
        // The dot stays only if the name fits beside it at 0.7 of its width, the same limit
        // drawFittedText gets below. With rightW = 160 and a title 52 wide, dotX is rightX + 117
        // and 29 pixels remain, enough for a name up to 41 wide; a longer one drops the dot and
        // starts at rightX + 118.
        const bool dot = (float) (right - (dotX + 10)) >= 0.7f * font.getStringWidthFloat (name);
        if (dot)
        {
            g.setColour (juce::Colour (Palette::amber).withAlpha (0.7f));
            g.fillEllipse ((float) dotX, 66.5f, 7.0f, 7.0f);
        }
        const int nameX = dot ? dotX + 10 : titleEnd + 6;
        g.setColour (juce::Colour (Palette::amberText));
        g.setFont (font);
        g.drawFittedText (name, { nameX, headerTop, right - nameX, headerH }, juce::Justification::centredLeft, 1, 0.7f);
    }
}

void ColumnChrome::paintFrames (juce::Graphics& g, const State& state)
{
    const auto viewMode = state.viewMode;
    const auto& [leftX, leftW, midX, midW, rightX, rightW] = state.columns;
    // Counted from y 84 although the frame starts at 56, which leaves out the status bar's equal
    // 28 pixels: a height of 600 gives 516, and 56 + 516 = 572 is the bar's top.
    const int colH = state.height - columnContentTop;

    if (viewMode == ViewMode::patchEdit)
    {
        // The 4 is the gap computeColumns leaves between the left and middle columns, so this
        // single frame ends at midX + midW.
        drawFrame (g, leftX, leftW + midW + 4, colH, juce::Colour (Palette::amber).withAlpha (0.25f), juce::Colour (Palette::amber));
    }
    else
    {
        drawFrame (g, leftX, leftW, colH, state.display1Lit);
        drawFrame (g, midX, midW, colH, state.display2Lit);
    }

    if (viewMode == ViewMode::overview)
        drawFrame (g, rightX, rightW, colH, juce::Colour (Palette::focusBlue).withAlpha (0.18f), juce::Colour (Palette::focusBlue));
    else
        drawFrame (g, rightX, rightW, colH, juce::Colour (Palette::amber).withAlpha (0.18f), juce::Colour (Palette::amber));
}

} // namespace Kstr
