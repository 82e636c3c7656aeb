#include "tests/support/PaintedLayout.h"
#include "tests/support/PixelChecks.h"
#include "tests/support/PngSnapshot.h"
#include "tests/ui/EditorFixture.h"

namespace Kstr::TestTools
{

namespace
{
const juce::Colour amber (0xffc95500), overviewBlue (0xff4488bb), green (0xff5ecc80), infoBlue (0xff44aaff);
const juce::Colour headerFill (0xff141c22), middleHeaderFill (0xff10181e), idleFrame (0xff1e2d3a);
} // namespace

using ChromeRenderingTest = EditorFixture;

TEST_F (ChromeRenderingTest, WholeWindowInEveryModePlayingAndStopped)
{
    struct Case
    {
        ViewMode mode;
        bool playing;
        const char* name;
    };
    const Case cases[] = {
        { ViewMode::normal, false, "editor-normal-stopped" },
        { ViewMode::normal, true, "editor-normal-playing" },
        { ViewMode::overview, false, "editor-overview-stopped" },
        { ViewMode::overview, true, "editor-overview-playing" },
        { ViewMode::patchEdit, false, "editor-patch-edit-stopped" },
        // The frame between the host's start and the tick that leaves patch edit.
        { ViewMode::patchEdit, true, "editor-patch-edit-playing" },
    };

    const int w = editor->getWidth(), h = editor->getHeight(), statusTop = h - 28;
    const auto cols = Access::columns (*editor);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        setPlaying (false);
        transport.ppq = 5.5;
        editor->setViewMode (c.mode);
        setPlaying (c.playing);
        const auto image = snapshotToPng (*editor, pngFolder(), c.name);
        const auto at = [&image] (int x, int y) { return image.getPixelAt (x, y); };

        // Status bar: the sync dot and the play-state box.
        EXPECT_TRUE (coloursClose (at (18, statusTop + 14), c.playing ? green : juce::Colour (0xff2a3a4a)));
        EXPECT_TRUE (coloursClose (at (w - 71, statusTop + 14), c.playing ? juce::Colour (0xff0a2010) : juce::Colour (0xff200a0a)));

        // INFO is on in a new editor: lit and underlined.
        EXPECT_TRUE (coloursClose (at (290, 41), infoBlue));

        // The PATCH EDIT box, lit in patch edit, faded while the host plays.
        const bool patchEdit = c.mode == ViewMode::patchEdit;
        const auto boxFill = patchEdit ? juce::Colour (0xff2a1000) : juce::Colour (0xff0f1820);
        const auto barBehind = at (702, 16);
        EXPECT_TRUE (coloursClose (at (545, 16), c.playing ? over (barBehind, boxFill.withAlpha (0.35f)) : boxFill, 3));
        // Its lit outline, 1.4 wide about x 530.5, reaches a fifth into the column left of the box.
        if (patchEdit && ! c.playing)
        {
            EXPECT_TRUE (coloursClose (at (529, 28), over (at (528, 28), amber.withAlpha (0.2f)), 6));
        }

        // Frames: patch edit puts one around the canvas, the overview's right one is blue.
        EXPECT_TRUE (coloursClose (at (cols.leftX, 300), amber, 4));
        EXPECT_TRUE (coloursClose (at (cols.rightX, 300), c.mode == ViewMode::overview ? overviewBlue : amber, 4));
        EXPECT_EQ (coloursClose (at (cols.midX, 300), idleFrame, 4), ! patchEdit);

        // The middle header shows while display 2 is empty, except over the patch-edit canvas.
        EXPECT_EQ (coloursClose (at (cols.midX + 150, 70), middleHeaderFill), ! patchEdit);

        // The right header: INSPEKTOR underlined in amber, or the lit PATCH toggle in the overview.
        if (c.mode == ViewMode::overview)
        {
            EXPECT_TRUE (coloursClose (at (cols.rightX + 20, 83), overviewBlue));
        }
        else
        {
            EXPECT_TRUE (coloursClose (at (cols.rightX + 90, 83), amber));
        }
    }
}

TEST_F (ChromeRenderingTest, NoDisplayHeaderOverThePatchEditCanvas)
{
    editor->clearNodeSelection();
    const auto cols = Access::columns (*editor);
    const juce::Point<int> header { cols.leftX + 150, 70 };

    // With display 1 empty its column shows a header of its own...
    auto normal = snapshotToPng (*editor, pngFolder(), "editor-normal-no-display");
    EXPECT_TRUE (coloursClose (normal.getPixelAt (header.x, header.y), headerFill));

    // ...which patch edit's canvas, lying over the column, does not get painted over with.
    click (Access::patchEditButton (*editor));
    ASSERT_EQ (mode(), ViewMode::patchEdit);
    auto patchEdit = snapshotToPng (*editor, pngFolder(), "editor-patch-edit-no-display");
    const auto canvasOnly = canvas().createComponentSnapshot (canvas().getLocalBounds(), true, 1.0f);
    const auto inCanvas = header - canvas().getPosition();
    EXPECT_TRUE (coloursClose (patchEdit.getPixelAt (header.x, header.y), canvasOnly.getPixelAt (inCanvas.x, inCanvas.y)));
    EXPECT_FALSE (coloursClose (patchEdit.getPixelAt (header.x, header.y), headerFill));
}

TEST_F (ChromeRenderingTest, InspectorHeaderNamesTheSelectedNode)
{
    // Something of the name is drawn at the header's right end, and nothing once no node is selected.
    const auto cols = Access::columns (*editor);
    const juce::Rectangle<int> nameArea (cols.rightX + cols.rightW - 78, 60, 64, 20); // clear of the frame's corner
    const auto drawnIn = [&nameArea] (const juce::Image& image)
    {
        int n = 0;
        for (int y = nameArea.getY(); y < nameArea.getBottom(); ++y)
            for (int x = nameArea.getX(); x < nameArea.getRight(); ++x)
                n += coloursClose (image.getPixelAt (x, y), headerFill) ? 0 : 1;
        return n;
    };

    const auto named = editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f);
    EXPECT_GT (drawnIn (named), 20);

    ASSERT_EQ (Access::selectedNodeId (*editor), (int) polygonNode);
    canvas().graph.removeNode (polygonNode);
    const auto unnamed = editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f);
    EXPECT_EQ (drawnIn (unnamed), 0);
}

TEST_F (ChromeRenderingTest, TheNodesTagKeepsClearOfTheColumnTitleDownToTheNarrowestColumn)
{
    // The right column at its default width and at its narrowest (160), naming
    // nodes of short and long names, under INSPEKTOR and under the overview's title.
    for (const float split2 : { 0.8f, 0.88f })
        for (const int node : { (int) polygonNode, (int) clockInNode, (int) midiOutNode })
            for (const auto mode : { ViewMode::normal, ViewMode::overview })
            {
                Access::split2 (*editor) = split2;
                editor->setViewMode (mode);
                canvas().onNodeSelected (node);
                const auto cols = Access::columns (*editor);
                SCOPED_TRACE (juce::String (cols.rightW) + " wide, node " + juce::String (node) + (mode == ViewMode::overview ? ", overview" : ""));

                const auto record = recordPaint (*editor);
                PaintRecord header;
                header.components = record.components;
                for (const auto& t : record.texts)
                    if (t.painter == editor.get() && t.ink.getY() > 56.0f && t.ink.getBottom() < 84.0f && t.ink.getX() > (float) cols.rightX)
                        header.texts.push_back (t);
                for (const auto& m : record.marks)
                    if (m.painter == editor.get() && m.isSmall() && m.bounds.getY() > 56.0f && m.bounds.getBottom() < 84.0f
                        && m.bounds.getX() > (float) cols.rightX)
                        header.marks.push_back (m);

                ASSERT_GE (header.texts.size(), 3u); // PATCH, the title and the node's name
                const auto& name = header.texts.back();
                EXPECT_EQ (name.text.removeCharacters (" "), canvas().graph.findNode (node)->getDisplayName().removeCharacters (" "));
                EXPECT_LE (name.ink.getRight(), (float) (cols.rightX + cols.rightW - 4) + 0.5f);
                EXPECT_TRUE (layoutFaults (header).isEmpty()) << layoutFaults (header).joinIntoString ("\n");
            }
}

} // namespace Kstr::TestTools
