/*
 * Checks the editor's geometry and look: where the children lie when it opens, how the columns
 * follow two split fractions, how the dividers change those fractions, and which colours each view
 * mode paints. Tests that need a window use the shared fixture, which supplies an open editor 1000
 * wide and 640 high with splits at 0.4 and 0.8. The column arithmetic is tested apart, on
 * computeColumns alone, and its results then serve as the expected layout after a drag. A split
 * written straight into the editor takes effect at the next resized().
 */
#include "tests/support/PixelChecks.h"
#include "tests/support/PngSnapshot.h"
#include "tests/ui/EditorFixture.h"

namespace Kstr::TestTools
{

using EditorLayoutTest = EditorFixture;

TEST_F (EditorLayoutTest, OpensAt1000x640WithThePolygonNodeInDisplay1AndTheInspector)
{
    EXPECT_EQ (editor->getWidth(), 1000);
    EXPECT_EQ (editor->getHeight(), 640);
    EXPECT_EQ (mode(), ViewMode::normal);
    EXPECT_FALSE (canvas().isVisible());

    auto* display = Access::display1 (*editor);
    ASSERT_NE (display, nullptr);
    EXPECT_EQ (display->caption, "POLYGON");
    EXPECT_TRUE (display->active);
    // The height is what the bars leave: 640 less 56 above and 28 for the status bar gives 556.
    // The inspector below loses a further 28 to its column's header, so it starts at 84 and is 528
    // high.
    EXPECT_EQ (display->getBounds(), juce::Rectangle<int> (6, 56, 392, 556));

    ASSERT_NE (Access::inspector (*editor), nullptr);
    EXPECT_TRUE (Access::inspector (*editor)->isVisible());
    EXPECT_EQ (Access::inspector (*editor)->getBounds(), juce::Rectangle<int> (798, 84, 196, 528));

    EXPECT_EQ (Access::display2 (*editor), nullptr);
    EXPECT_TRUE (Access::infoMode (*editor));
    EXPECT_TRUE (Access::infoButton (*editor).getToggleState());
    EXPECT_EQ (editor->getTimerInterval(), KstrEditor::framePeriodPlayingMs);
    // The processor holds a plain pointer to the graph inside the editor's canvas, so it has to be
    // cleared when the editor goes.
    EXPECT_EQ (processor.patchGraph, &canvas().graph);
}

TEST_F (EditorLayoutTest, ClosingTheEditorClearsThePatchGraph)
{
    // Closes early so the processor can be examined afterwards; the fixture's destructor calls
    // this again and returns at once because the editor is null.
    closeEditor();
    EXPECT_EQ (processor.patchGraph, nullptr);
}

TEST_F (EditorLayoutTest, TitleButtonsShareOneInvisibleLookThatGoesWithTheLastEditor)
{
    // The test takes a reference of its own, which keeps the look alive past the editor and lets
    // its count be read at the end.
    juce::SharedResourcePointer<TransparentButtonLF> look;
    for (auto* button : { &Access::fileButton (*editor), &Access::infoButton (*editor), &Access::patchEditButton (*editor), &Access::overviewButton (*editor) })
        EXPECT_EQ (&button->getLookAndFeel(), &look.get());
    // One reference is the test's and one the editor's; the four buttons add none.
    EXPECT_EQ (look.getReferenceCount(), 2);

    closeEditor();
    EXPECT_EQ (look.getReferenceCount(), 1);
}

TEST_F (EditorLayoutTest, ChildrenFollowTheColumns)
{
    struct Case
    {
        int w, h;
        float s1, s2;
        juce::Rectangle<int> display1, divider1, divider2, inspector, overview;
    };
    // Divider bars are 6 wide and start 3 before their column's right edge: a left column from 6
    // to 398 puts the first bar at 395. The overview button sits 8 inside the right column.
    const Case cases[] = {
        { 1000, 640, 0.4f, 0.8f, { 6, 56, 392, 556 }, { 395, 56, 6, 556 }, { 791, 56, 6, 556 }, { 798, 84, 196, 528 }, { 806, 56, 44, 28 } },
        { 1800, 1100, 0.4f, 0.8f, { 6, 56, 712, 1016 }, { 715, 56, 6, 1016 }, { 1431, 56, 6, 1016 }, { 1438, 84, 356, 988 }, { 1446, 56, 44, 28 } },
        // The left column gives way so the right one ends inside the window.
        { 1000, 640, 0.78f, 0.88f, { 6, 56, 740, 556 }, { 743, 56, 6, 556 }, { 827, 56, 6, 556 }, { 834, 84, 160, 528 }, { 842, 56, 44, 28 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.w) + " x " + juce::String (c.h) + " at " + juce::String (c.s1) + " / " + juce::String (c.s2));
        Access::split1 (*editor) = c.s1;
        Access::split2 (*editor) = c.s2;
        // JUCE calls resized() from setSize only when the size changes. The first case passes
        // because its splits are those already laid out; a new case with other splits needs a size
        // different from the case before it, or an explicit resized().
        editor->setSize (c.w, c.h);

        EXPECT_EQ (Access::display1 (*editor)->getBounds(), c.display1);
        EXPECT_EQ (Access::divider1 (*editor).getBounds(), c.divider1);
        EXPECT_EQ (Access::divider2 (*editor).getBounds(), c.divider2);
        EXPECT_EQ (Access::inspector (*editor)->getBounds(), c.inspector);
        EXPECT_EQ (Access::overviewButton (*editor).getBounds(), c.overview);
        EXPECT_LE (Access::inspector (*editor)->getRight(), c.w - 6);
    }
}

TEST (ColumnLayoutTest, ColumnsFromTheSplits)
{
    struct Case
    {
        int w;
        float s1, s2;
        int leftW, midW, rightW, midX, rightX;
    };
    // Margins of 6 and two gaps of 4 take 20, so a 1000 wide window shares out 980: 0.4 of it is
    // 392, and the middle column gets the same. At 0.78 and 0.88 the minimums 160 and 80 leave 980
    // - 240 = 740 for the left column, less than the 764 its split asks for.
    const Case cases[] = {
        { 1000, 0.4f, 0.8f, 392, 392, 196, 402, 798 },  { 1000, 0.12f, 0.22f, 117, 98, 765, 127, 229 },
        { 1000, 0.4f, 0.88f, 392, 428, 160, 402, 834 }, // the right column keeps 160
        { 1000, 0.78f, 0.88f, 740, 80, 160, 750, 834 }, // both minimums: the left column gives way
        { 1800, 0.4f, 0.8f, 712, 712, 356, 722, 1438 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.w) + " at " + juce::String (c.s1) + " / " + juce::String (c.s2));
        const auto cols = computeColumns (c.w, c.s1, c.s2);
        EXPECT_EQ (cols.leftX, 6);
        EXPECT_EQ (cols.leftW, c.leftW);
        EXPECT_EQ (cols.midW, c.midW);
        EXPECT_EQ (cols.rightW, c.rightW);
        EXPECT_EQ (cols.midX, c.midX);
        EXPECT_EQ (cols.rightX, c.rightX);
    }
}

TEST (ColumnLayoutTest, EverySplitTheDividersAllowFitsInTheWindow)
{
    // The ranges mirror the drag limits: 0.12 to 0.88 overall, with the splits at least 0.1 apart.
    // If those limits change, this sweep has to change too.
    for (int w = 1000; w <= 1800; w += 50)
        for (float s1 = 0.12f; s1 <= 0.78f; s1 += 0.01f)
            for (float s2 = s1 + 0.1f; s2 <= 0.88f; s2 += 0.01f)
            {
                const auto c = computeColumns (w, s1, s2);
                // Assertions end the sweep at its first bad combination rather than reporting
                // thousands.
                ASSERT_GE (c.leftW, 0);
                ASSERT_GE (c.midW, 80);
                ASSERT_GE (c.rightW, 160);
                ASSERT_EQ (c.midX, c.leftX + c.leftW + 4);
                ASSERT_EQ (c.rightX, c.midX + c.midW + 4);
                ASSERT_LE (c.rightX + c.rightW, w - 6) << w << " " << s1 << " " << s2;
            }
}

TEST_F (EditorLayoutTest, DividerDragsStopAtTheirLimits)
{
    struct Case
    {
        int divider;
        int dx;
        float split1, split2;
    };
    // A drag counts against the full window width, not the 980 the columns share: 98 / 1000 moves
    // the split from 0.4 to 0.498. The 2000 pixel drags overshoot on purpose and must end on the
    // limit.
    const Case cases[] = {
        { 1, +98, 0.498f, 0.8f },  { 1, +2000, 0.7f, 0.8f },                            // split2 - 0.1
        { 1, -2000, 0.12f, 0.8f }, { 2, +2000, 0.4f, 0.88f }, { 2, -2000, 0.4f, 0.5f }, // split1 + 0.1
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("divider " + juce::String (c.divider) + " by " + juce::String (c.dx));
        Access::split1 (*editor) = 0.4f;
        Access::split2 (*editor) = 0.8f;
        // The size stays the same from case to case, so the reset splits need this direct call to
        // move the bars back before the press.
        editor->resized();

        // Each event's position is the screen x it stands for, seen from where the bar is now.
        auto& bar = c.divider == 1 ? Access::divider1 (*editor) : Access::divider2 (*editor);
        MouseDriver mouse (bar);
        const int startX = bar.getScreenX() + 3;
        const auto local = [&bar] (int screenX) { return juce::Point<float> ((float) (screenX - bar.getScreenX()), 100.0f); };
        mouse.press (local (startX));
        // Two steps, because the bar may already have moved when the second arrives; an offset
        // taken from a stale bar position would show as a wrong final split.
        mouse.drag (local (startX + c.dx / 2));
        mouse.drag (local (startX + c.dx));
        mouse.release (local (startX + c.dx));

        EXPECT_NEAR (Access::split1 (*editor), c.split1, 1e-5f);
        EXPECT_NEAR (Access::split2 (*editor), c.split2, 1e-5f);
        // The children must match the splits the drag stored, so the layout has to have followed
        // without a further call to resized().
        const auto cols = computeColumns (1000, Access::split1 (*editor), Access::split2 (*editor));
        EXPECT_EQ (Access::display1 (*editor)->getWidth(), cols.leftW);
        EXPECT_EQ (Access::divider2 (*editor).getX(), cols.midX + cols.midW - 3);
    }
}

TEST_F (EditorLayoutTest, DividerPaintsItsHoverAndPressedStates)
{
    auto& bar = Access::divider1 (*editor);
    MouseDriver mouse (bar);
    const juce::Point<float> middle (3.0f, 200.0f);
    // Each call takes a new snapshot, so it shows the bar's state at that moment. Column 2 lies on
    // the centre line, column 0 on the edge that is clear when idle.
    const auto centreLine = [&bar] { return bar.createComponentSnapshot (bar.getLocalBounds()).getPixelAt (2, 10); };
    const auto edge = [&bar] { return bar.createComponentSnapshot (bar.getLocalBounds()).getPixelAt (0, 10); };

    EXPECT_TRUE (coloursClose (centreLine(), juce::Colour (0xff3a5060)));
    EXPECT_EQ (edge().getAlpha(), 0);

    bar.mouseEnter (mouse.event (middle, {}, middle, false));
    EXPECT_TRUE (coloursClose (centreLine(), juce::Colour (0xffc95500)));
    // Pixels are stored premultiplied: at alpha 0x40, which is 64, one stored step is about four
    // steps of the colour read back, hence the margin of 4.
    EXPECT_TRUE (coloursClose (edge(), juce::Colour (0x40c95500), 4));

    mouse.press (middle);
    EXPECT_TRUE (coloursClose (edge(), juce::Colour (0xb2c95500), 4));

    mouse.release (middle);
    bar.mouseExit (mouse.event (middle, {}, middle, false));
    EXPECT_TRUE (coloursClose (centreLine(), juce::Colour (0xff3a5060)));
    EXPECT_EQ (bar.getMouseCursor(), juce::MouseCursor (juce::MouseCursor::LeftRightResizeCursor));
}

TEST_F (EditorLayoutTest, RendersEachViewMode)
{
    const juce::Colour windowBackground (0xff0c1318), canvasBackground (0xff0d0d0d), displayHeader (0xff141c22);

    // Normal: the display's header in the left column, the empty middle column shows the window.
    auto normal = snapshotToPng (*editor, pngFolder(), "editor-normal");
    // Points are written as column origin plus offset. This one is 14 down, in the middle of the
    // 28 high header strip.
    EXPECT_TRUE (coloursClose (normal.getPixelAt (6 + 250, 56 + 14), displayHeader));
    EXPECT_TRUE (coloursClose (normal.getPixelAt (600, 300), windowBackground));

    // Overview: the canvas takes the inspector's place.
    click (Access::overviewButton (*editor));
    ASSERT_EQ (mode(), ViewMode::overview);
    auto overview = snapshotToPng (*editor, pngFolder(), "editor-overview");
    EXPECT_TRUE (coloursClose (overview.getPixelAt (798 + 10, 84 + 450), canvasBackground));
    EXPECT_TRUE (coloursClose (overview.getPixelAt (600, 300), windowBackground));

    // Patch edit: the canvas spans the left and middle columns.
    click (Access::patchEditButton (*editor));
    // Patch edit is entered straight from the overview, so the canvas must also move out of the
    // right column.
    ASSERT_EQ (mode(), ViewMode::patchEdit);
    auto patchEdit = snapshotToPng (*editor, pngFolder(), "editor-patch-edit");
    // The first point, x 616, falls in the middle column; the second lies in the strip where the
    // left display's header was, which the canvas must now cover.
    EXPECT_TRUE (coloursClose (patchEdit.getPixelAt (6 + 610, 56 + 510), canvasBackground));
    EXPECT_TRUE (coloursClose (patchEdit.getPixelAt (6 + 150, 56 + 5), canvasBackground));
}

} // namespace Kstr::TestTools
