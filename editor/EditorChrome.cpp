#include "editor/KstrEditor.h"

#include "editor/ColumnLayout.h"
#include "editor/EditorColours.h"
#include "editor/TitleBarPainter.h"

namespace Kstr
{

// Everything of the window that is no component of its own, painted over the
// children: the title bar, the column headers and frames, the status bar and
// last the hover-help box.

using namespace EditorGeometry;
using namespace EditorColours;

namespace
{
    const juce::Colour idleFrame { 0xff1e2d3a };

    juce::Font bold (float height) { return juce::Font (height, juce::Font::bold); }

    /** A column's frame from y 56 to the status bar, with its glow. */
    void drawFrame (juce::Graphics& g, int columnX, int columnW, int colH, juce::Colour glow, juce::Colour frame)
    {
        const float x = (float) columnX + 0.5f, w = (float) columnW - 1.0f, h = (float) colH - 1.0f;
        g.setColour (glow);
        g.drawRoundedRectangle (x - 3.0f, 53.5f, std::max (0.0f, w + 6.0f), std::max (0.0f, h + 6.0f), 11.0f, 6.0f);
        g.setColour (frame);
        g.drawRoundedRectangle (x, 56.5f, w, h, 8.0f, 2.0f);
    }

    void drawFrame (juce::Graphics& g, int columnX, int columnW, int colH, bool lit)
    {
        if (lit)
            drawFrame (g, columnX, columnW, colH, amber.withAlpha (0.18f), amber);
        else
            drawFrame (g, columnX, columnW, colH, idleFrame.withAlpha (0.5f), idleFrame);
    }
}

void KstrEditor::paintOverChildren (juce::Graphics& g)
{
    // The bars only where the clip reaches them: most repaints are of a part.
    // Every one holds the window's top row (PartialRepaints), where the title
    // bar shows only its ground.
    if (g.clipRegionIntersects ({ 0, 1, getWidth(), titleBarHeight }))
        TitleBarPainter::paint (g, { getWidth(), infoMode, viewMode == ViewMode::patchEdit, readoutForPaint().playing });
    else if (g.clipRegionIntersects ({ 0, 0, getWidth(), 1 }))
        TitleBarPainter::paintGround (g, getWidth());

    // Below the title bar only once the columns have been laid out.
    if (leftW <= 0)
        return;

    // The headers, and the empty middle column's words below its header.
    const bool middleWords = secondDisplay == nullptr && viewMode == ViewMode::normal;
    if (g.clipRegionIntersects ({ 0, titleBarHeight, getWidth(), statusBarHeight + 1 })
        || (middleWords && g.clipRegionIntersects ({ midX, columnContentTop, midW, getHeight() - columnContentTop })))
        paintColumnHeaders (g);
    paintColumnFrames (g);
    if (g.clipRegionIntersects ({ 0, getHeight() - statusBarHeight, getWidth(), statusBarHeight }))
        paintStatusBar (g);
    paintHelpBox (g);
}

void KstrEditor::paintColumnHeaders (juce::Graphics& g)
{
    const int h = getHeight();
    const bool patchEdit = viewMode == ViewMode::patchEdit;
    const auto headerTop = titleBarHeight, headerH = statusBarHeight, headerBottom = columnContentTop;

    // In patch edit the canvas lies over both display columns, headers and all.
    if (nodeDisplay == nullptr && ! patchEdit)
    {
        g.setColour (headerFill);
        g.fillRect (leftX, headerTop, leftW, headerH);
        g.setColour (separator);
        g.fillRect (leftX, headerBottom, leftW, 1);
        g.setColour (dimText);
        g.fillEllipse ((float) leftX + 10.0f, 66.0f, 8.0f, 8.0f);
        g.setColour (mutedText);
        g.setFont (bold (9.0f));
        g.drawText ("DISPLAY 1", leftX + 24, headerTop, 100, headerH, juce::Justification::centredLeft, false);
    }

    if (secondDisplay == nullptr && ! patchEdit)
    {
        g.setColour (juce::Colour (0xff10181e));
        g.fillRect (midX, headerTop, midW, headerH);
        g.setColour (faintLine);
        g.fillRect (midX, headerBottom, midW, 1);
        g.setColour (idleDot);
        g.fillEllipse ((float) midX + 10.0f, 66.5f, 7.0f, 7.0f);
        g.setColour (labelSlate);
        g.setFont (bold (9.0f));
        g.drawText ("DISPLAY 2", midX + 24, headerTop, 100, headerH, juce::Justification::centredLeft, false);

        if (viewMode == ViewMode::normal)
        {
            const float cx = (float) (midX + midW / 2), cy = (float) (h - 112) * 0.5f + 84.0f;
            g.setColour (nightSlate);
            g.setFont (bold (10.0f));
            g.drawText ("DISPLAY 2", (int) (cx - 60.0f), (int) (cy - 18.0f), 120, 16, juce::Justification::centred, false);
            g.setColour (juce::Colour (0xff18242e));
            g.setFont (juce::Font (8.0f));
            g.drawText (juce::String::fromUTF8 ("Click \xe2\x91\xa1 on a node to load"),
                        (int) (cx - 90.0f), (int) (cy + 4.0f), 180, 12, juce::Justification::centred, false);
        }
    }

    const bool overview = viewMode == ViewMode::overview;
    g.setColour (headerFill);
    g.fillRect (rightX, headerTop, rightW, headerH);
    g.setColour (separator);
    g.fillRect (rightX, headerBottom, rightW, 1);

    const auto b = overviewButton.getBounds().toFloat();
    if (overview)
    {
        g.setColour (juce::Colour (0xff0f2030));
        g.fillRoundedRectangle (b, 3.0f);
        g.setColour (overviewBlue);
        g.drawRoundedRectangle (b.reduced (0.5f), 3.0f, 1.2f);
    }
    g.setColour (overview ? overviewText : labelSlate);
    g.setFont (bold (9.0f));
    g.drawText ("PATCH", b, juce::Justification::centred, false);
    if (overview)
    {
        g.setColour (overviewBlue);
        g.fillRect (b.withTop (b.getBottom() - 2.0f));
    }

    g.setColour (overview ? mutedText : amberText);
    const auto title = overview ? juce::String::fromUTF8 ("\xc3\x9c" "BERSICHT") : juce::String ("INSPEKTOR");
    g.drawText (title, rightX + 60, headerTop, 80, headerH, juce::Justification::centredLeft, false);
    if (! overview)
    {
        g.setColour (amber);
        g.fillRect (rightX + 60, 82, 68, 2);
    }

    if (auto* node = patchCanvas.graph.findNode (selectedNodeId))
    {
        // In a narrow column the node's tag keeps clear of the title: its name
        // is narrowed to the room that is left and, where that is too little,
        // takes the dot's room as well.
        const auto name = node->getDisplayName();
        const juce::Font font (8.0f);
        const int titleEnd = rightX + 60 + (int) std::ceil (g.getCurrentFont().getStringWidthFloat (title));
        const int right = rightX + rightW - 4;
        const int dotX = juce::jmax (rightX + rightW - 80, titleEnd + 5);
        const bool dot = (float) (right - (dotX + 10)) >= 0.7f * font.getStringWidthFloat (name);
        if (dot)
        {
            g.setColour (amber.withAlpha (0.7f));
            g.fillEllipse ((float) dotX, 66.5f, 7.0f, 7.0f);
        }
        const int nameX = dot ? dotX + 10 : titleEnd + 6;
        g.setColour (amberText);
        g.setFont (font);
        g.drawFittedText (name, { nameX, headerTop, right - nameX, headerH }, juce::Justification::centredLeft, 1, 0.7f);
    }
}

void KstrEditor::paintColumnFrames (juce::Graphics& g)
{
    const int colH = getHeight() - columnContentTop;

    if (viewMode == ViewMode::patchEdit)
    {
        drawFrame (g, leftX, leftW + midW + 4, colH, amber.withAlpha (0.25f), amber);
    }
    else
    {
        drawFrame (g, leftX, leftW, colH, selectedNodeId >= 0 && selectedNodeId == patchCanvas.display1NodeId);
        drawFrame (g, midX, midW, colH, selectedNodeId >= 0 && selectedNodeId == patchCanvas.display2NodeId);
    }

    if (viewMode == ViewMode::overview)
        drawFrame (g, rightX, rightW, colH, overviewBlue.withAlpha (0.18f), overviewBlue);
    else
        drawFrame (g, rightX, rightW, colH, amber.withAlpha (0.18f), amber);
}

} // namespace Kstr
