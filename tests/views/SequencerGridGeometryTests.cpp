// The grid's geometry, snapping settings, label buttons, lane tabs, zoom and scroll.

#include "tests/views/SequencerGridFixture.h"

namespace Kstr
{
namespace
{

using Access = SequencerGridAccess;
using GridGeometry = TestTools::GridFixture;

// In mode 0 a row is 320 pixels times the zoom, whatever its step count; in mode 1 it is 20 pixels
// per step times the zoom. The scroll range is the widest row less the 748 visible pixels, and at
// least 0: 12 steps at zoom 8 give 20 x 12 x 8 = 1920, so 1172 to scroll, for the short rows too.
TEST_F (GridGeometry, RowWidthsFollowTheModeTheVertexCountAndTheZoom)
{
    spreadSteps (2, 12);
    struct Case
    {
        int mode;
        float zoom;
        int row;
        float width;
        float maxScroll;
    };
    const Case cases[] = {
        { 0, 1.0f, 2, 320.0f, 0.0f },                                                                 // 320 pixels per cycle: fits the 748 visible
        { 0, 4.0f, 0, 1280.0f, 532.0f },  { 0, 0.25f, 5, 80.0f, 0.0f }, { 1, 1.0f, 2, 240.0f, 0.0f }, // 20 pixels per step
        { 1, 1.0f, 0, 20.0f, 0.0f },                                                                  // the default layer has one step
        { 1, 8.0f, 2, 1920.0f, 1172.0f },                                                             // the widest row sets the scroll range
        { 1, 8.0f, 0, 160.0f, 1172.0f },
    };
    for (const auto& c : cases)
    {
        // Width and scroll range are worked out when asked for, so setting the mode directly is
        // enough before reading them.
        processor.seqMode = c.mode;
        Access::setView (grid, c.zoom, 0.0f);
        SCOPED_TRACE (juce::String ("mode ") + juce::String (c.mode) + ", zoom " + juce::String (c.zoom) + ", row " + juce::String (c.row));
        EXPECT_FLOAT_EQ (grid.getRowWidth (c.row), c.width);
        EXPECT_FLOAT_EQ (grid.getMaxScroll(), c.maxScroll);
    }
}

// x is 152 + phase x 640 - 100, so phase 0.25 lands on 212. Neither direction clamps: phase 0 lies
// at 52, under the labels, and phase 1.5 at 1012, past the right edge.
TEST_F (GridGeometry, PhasesMapToPixelsAndBack)
{
    Access::setView (grid, 2.0f, 100.0f); // 640 pixels per cycle, scrolled by 100
    struct Case
    {
        float phase;
        float x;
    };
    const Case cases[] = { { 0.0f, 52.0f }, { 0.25f, 212.0f }, { 0.5f, 372.0f }, { 1.0f, 692.0f }, { 1.5f, 1012.0f } };
    for (const auto& c : cases)
    {
        EXPECT_FLOAT_EQ (grid.phaseToX (c.phase, 3), c.x) << c.phase;
        EXPECT_FLOAT_EQ (grid.xToPhase (c.x, 3), c.phase) << c.phase;
    }
}

// A DAW setting is a fixed fraction of the cycle. Auto is 74.8 pixels divided by the row's width,
// held between 1/64 and 1/2: at zoom 0.25 the row is 80 wide and 0.935 becomes 0.5. POLY is 1 over
// active steps times divisions, so five steps in three divisions give 1/15.
TEST_F (GridGeometry, SnapGridBySourceSettingAndZoom)
{
    spreadSteps (1, 6);
    // One step is switched off so that the active count, 5, differs from the step count, 6;
    // otherwise 0.2 could not be told from a grid made of all steps.
    processor.setStepActive (1, 1, false); // five active steps of six
    processor.setLayerPulses (4, 0);       // layer 4: no active step

    struct Case
    {
        const char* what;
        int row;
        RowSnap snap;
        int mode;
        float zoom;
        float grid;
    };
    const Case cases[] = {
        { "1/4", 1, { 0, 1, 1, false }, 0, 1.0f, 0.25f },
        { "1/8", 1, { 0, 2, 1, false }, 0, 1.0f, 0.125f },
        { "1/16", 1, { 0, 3, 1, false }, 0, 1.0f, 0.0625f },
        { "1/32", 1, { 0, 4, 1, false }, 0, 1.0f, 0.03125f },
        { "1/4T", 1, { 0, 5, 1, false }, 0, 1.0f, 1.0f / 6.0f },
        { "1/8T", 1, { 0, 6, 1, false }, 0, 1.0f, 1.0f / 12.0f },
        { "1/16T", 1, { 0, 7, 1, false }, 0, 1.0f, 1.0f / 24.0f },
        { "Auto: a tenth of the visible width", 1, { 0, 0, 1, false }, 0, 1.0f, 74.8f / 320.0f },
        { "Auto zoomed in", 1, { 0, 0, 1, false }, 0, 8.0f, 74.8f / 2560.0f },
        { "Auto zoomed out: at most half a cycle", 1, { 0, 0, 1, false }, 0, 0.25f, 0.5f },
        { "Auto on a long polymeter row: at least 1/64", 3, { 0, 0, 1, false }, 1, 8.0f, 1.0f / 64.0f },
        { "POLY: five active steps", 1, { 1, 3, 1, false }, 0, 1.0f, 0.2f },
        { "POLY: five active steps, three divisions", 1, { 1, 3, 3, false }, 0, 1.0f, 1.0f / 15.0f },
        { "POLY without an active step counts one", 4, { 1, 3, 2, false }, 0, 1.0f, 0.5f },
    };
    // Makes row 3 long for the polymeter case: 64 x 20 x 8 is 10240 pixels, and 74.8 / 10240 is
    // about 0.007, below the limit of 1/64.
    spreadSteps (3, 64);

    for (const auto& c : cases)
    {
        // A new grid for each case, its row's buttons clicked into the setting.
        SequencerGrid g (processor);
        g.setSize (SequencerGrid::defaultWidth, SequencerGrid::defaultHeight);
        TestTools::MouseDriver m (g);
        // In the label, x 70 hits POLY and x 40 hits DAW. The source has to be chosen first,
        // because it decides what the buttons further right do.
        m.click (inLabel (c.row, c.snap.snapSource == 1 ? 70.0f : 40.0f));
        // A click moves the setting on by one and wraps after the last, so the loop ends for every
        // index in the table. From the initial 3, Auto at index 0 takes five clicks.
        if (c.snap.snapSource == 0)
            while (g.getRowSnap (c.row).dawIndex != c.snap.dawIndex)
                m.click (inLabel (c.row, 110.0f));
        else
            for (int i = 1; i < c.snap.polyDivision; ++i)
                m.click (inLabel (c.row, 140.0f));
        processor.seqMode = c.mode;
        Access::setView (g, c.zoom, 0.0f);

        EXPECT_NEAR (g.getSnapGrid (c.row), c.grid, 1e-6f) << c.what;
    }
}

TEST_F (GridGeometry, SnappingRoundsToTheGridOnlyWhileSnIsOn)
{
    struct Case
    {
        bool on;
        float phase;
        float snapped;
    };
    const Case cases[] = {
        { false, 0.03f, 0.03f }, { true, 0.03f, 0.0f },         { true, 0.03125f, 0.0625f }, // halves round away from zero
        { true, 0.97f, 1.0f },   { true, -0.03125f, -0.0625f }, { true, 0.5f, 0.5f },
    };
    for (const auto& c : cases)
    {
        // SN is a toggle and the grid is kept between cases, so it is pressed only when the state
        // has to change.
        if (grid.getRowSnap (0).snapOn != c.on)
            mouse.click (inLabel (0, 15.0f)); // SN
        EXPECT_FLOAT_EQ (grid.snapPhase (c.phase, 0), c.snapped) << c.phase << (c.on ? " on" : " off");
    }
}

TEST_F (GridGeometry, LabelButtonsChangeTheRowsSettings)
{
    // Each press in row 5's label, and the row's settings after it.
    struct Case
    {
        const char* what;
        float x, y;
        int source, dawIndex, division;
        bool snapOn;
    };
    // The cases build on one another and their order matters. The x values sit on the button
    // edges: 28.9 is still SN and 29 is DAW, 61.9 is DAW and 62 is POLY. With POLY chosen, the
    // place of the grid setting holds the division's minus, value and plus. Going back to DAW
    // keeps the division, and going to POLY keeps the DAW index.
    const Case cases[] = {
        { "SN", 15.0f, 14.0f, 0, 3, 1, true },
        { "SN again", 28.9f, 1.0f, 0, 3, 1, false },
        { "below the buttons", 15.0f, 28.0f, 0, 3, 1, false },
        { "left of the buttons", 8.5f, 14.0f, 0, 3, 1, false },
        { "grid setting", 92.0f, 14.0f, 0, 4, 1, false },
        { "Q leaves the setting", 140.0f, 14.0f, 0, 4, 1, false },
        { "POLY", 62.0f, 14.0f, 1, 4, 1, false },
        { "- stops at 1", 100.0f, 14.0f, 1, 4, 1, false },
        { "+", 115.0f, 14.0f, 1, 4, 2, false },
        { "+", 151.0f, 27.0f, 1, 4, 3, false },
        { "the division value does nothing", 112.0f, 14.0f, 1, 4, 3, false },
        { "-", 92.0f, 14.0f, 1, 4, 2, false },
        { "DAW", 61.9f, 14.0f, 0, 4, 2, false },
        { "DAW again", 29.0f, 14.0f, 0, 4, 2, false },
    };
    for (const auto& c : cases)
    {
        mouse.click (inLabel (5, c.x, c.y));
        const auto& rs = grid.getRowSnap (5);
        EXPECT_EQ (rs.snapSource, c.source) << c.what;
        EXPECT_EQ (rs.dawIndex, c.dawIndex) << c.what;
        EXPECT_EQ (rs.polyDivision, c.division) << c.what;
        EXPECT_EQ (rs.snapOn, c.snapOn) << c.what;
    }

    // Index 3 is what a new row starts with, so seven rows must be untouched and only row 5 has
    // moved on to 4.
    for (int r = 0; r < 8; ++r)
        EXPECT_EQ (grid.getRowSnap (r).dawIndex, r == 5 ? 4 : 3) << "row " << r << " keeps its own settings";
}

TEST_F (GridGeometry, DivisionStopsAtEightAndTheDawSettingCyclesThroughAll)
{
    mouse.click (inLabel (0, 70.0f)); // POLY
    // The division starts at 1, so twelve presses would reach 13 without the limit.
    for (int i = 0; i < 12; ++i)
        mouse.click (inLabel (0, 130.0f));
    EXPECT_EQ (grid.getRowSnap (0).polyDivision, 8);

    mouse.click (inLabel (0, 40.0f)); // DAW
    juce::StringArray labels;
    // Eight clicks go once round the table: from 1/16 through the triplets and Auto and back to
    // 1/16.
    for (int i = 0; i < 8; ++i)
    {
        mouse.click (inLabel (0, 110.0f));
        labels.add (dawGridTable[grid.getRowSnap (0).dawIndex].label);
    }
    EXPECT_EQ (labels.joinIntoString (" "), "1/32 1/4T 1/8T 1/16T Auto 1/4 1/8 1/16");
}

// The same spot in the label acts on different owners: here it flips a curve setting kept in the
// processor, while the grid's own snapOn must stay false.
TEST_F (GridGeometry, TheSmoothLoopButtonReplacesSnInTheCurveLane)
{
    showLane (laneCurve);
    mouse.click (inLabel (6, 15.0f));
    EXPECT_TRUE (processor.getCurveSmoothLoop (6));
    EXPECT_FALSE (grid.getRowSnap (6).snapOn);
    mouse.click (inLabel (6, 15.0f));
    EXPECT_FALSE (processor.getCurveSmoothLoop (6));
}

TEST_F (GridGeometry, HeaderTabsAreSevenSlicesRightOfTheLabels)
{
    // 748 pixels right of the labels: tabs of 106, the last one taking the remainder.
    struct Case
    {
        float x;
        int lane;
    };
    // 748 / 7 is 106 in whole pixels, which leaves 6 over for the last tab: it starts at 152 + 6 x
    // 106 = 788 and runs to the right edge. The case at x 100 comes after lane 6, so reaching lane
    // 0 is a real change.
    const Case cases[] = {
        { 152.0f, 0 }, { 257.9f, 0 }, { 258.0f, 1 }, { 500.0f, 3 },
        { 788.0f, 6 }, { 899.0f, 6 }, { 100.0f, 0 }, // over the label column's header: the first tab
    };
    for (const auto& c : cases)
    {
        mouse.click ({ c.x, 25.0f });
        EXPECT_EQ (grid.getLane(), c.lane) << c.x;
    }
}

TEST_F (GridGeometry, PressesOutsideTheRowsDoNothing)
{
    // The rows cover y 26 up to 602, which is 26 + 8 x 72. The points are just above that range,
    // on its lower end, far below it and above the grid.
    const juce::Point<float> outside[] = { { 400.0f, 25.5f }, { 400.0f, 602.0f }, { 400.0f, 1000.0f }, { 400.0f, -3.0f } };
    for (const auto where : outside)
    {
        mouse.press (where);
        // Checked while the button is still down, because a release ends a drag anyway and would
        // hide one that had started.
        EXPECT_FALSE (Access::dragging (grid)) << where.toString();
        mouse.release (where);
    }
}

TEST_F (GridGeometry, WheelZoomsAboutThePointer)
{
    spreadSteps (0, 8);
    // Row 3 is longer than row 0, so in polymeter the row that anchors the zoom is not the one
    // that sets the scroll range.
    spreadSteps (3, 40);
    struct Case
    {
        int mode;
        float x;
        float delta;
        int times;
    };
    const Case cases[] = {
        { 0, 500.0f, 1.0f, 6 },  { 0, 800.0f, 0.5f, 4 }, { 0, 300.0f, -1.0f, 2 }, { 1, 600.0f, 1.0f, 5 }, // polymeter: row 0's phase stays under the pointer
        { 1, 200.0f, -0.5f, 3 },
    };
    for (const auto& c : cases)
    {
        processor.seqMode = c.mode;
        // The view is put back for each case, but the turns within a case add up: six full turns
        // from 2 would reach 9.65 and stop at 8.
        Access::setView (grid, 2.0f, 300.0f);
        for (int i = 0; i < c.times; ++i)
        {
            const float phase = grid.xToPhase (c.x, 0);
            const float zoom = grid.getZoom();
            mouse.wheel ({ c.x, 300.0f }, c.delta);
            SCOPED_TRACE (juce::String ("mode ") + juce::String (c.mode) + " at " + juce::String (c.x) + " step " + juce::String (i));
            EXPECT_FLOAT_EQ (grid.getZoom(), juce::jlimit (0.25f, 8.0f, zoom * (1.0f + 0.3f * c.delta)));
            // The scroll that would keep the phase in place. Outside the range the grid has to
            // stop at the nearer end, and then the phase is allowed to shift.
            const float wanted = 152.0f + phase * grid.getRowWidth (0) - c.x;
            if (wanted >= 0.0f && wanted <= grid.getMaxScroll())
                EXPECT_NEAR (grid.xToPhase (c.x, 0), phase, 1e-5f);
            else
                EXPECT_FLOAT_EQ (grid.getScroll(), juce::jlimit (0.0f, grid.getMaxScroll(), wanted));
        }
    }
}

// A full turn up multiplies by 1.3 and one down by 0.7, so about 8 turns reach the top and 10 more
// the bottom; the loops go well past both. At 0.25 a cycle is 80 pixels wide and fits, so no
// scroll is left.
TEST_F (GridGeometry, ZoomStopsAtAQuarterAndEight)
{
    for (int i = 0; i < 20; ++i)
        mouse.wheel ({ 400.0f, 100.0f }, 1.0f);
    EXPECT_EQ (grid.getZoom(), 8.0f);
    for (int i = 0; i < 40; ++i)
        mouse.wheel ({ 400.0f, 100.0f }, -1.0f);
    EXPECT_EQ (grid.getZoom(), 0.25f);
    EXPECT_EQ (grid.getScroll(), 0.0f);
}

TEST_F (GridGeometry, TheScrollBarScrollsAllRowsAndFollowsTheRowWidths)
{
    auto& bar = Access::scrollBar (grid);
    EXPECT_EQ (bar.getBounds(), juce::Rectangle<int> (152, 602, 748, 14));

    Access::setView (grid, 4.0f, 0.0f); // 1280 pixels per cycle: 532 to scroll
    EXPECT_EQ (bar.getRangeLimit(), juce::Range<double> (0.0, 1280.0));
    // The scroll bar tells its listeners asynchronously by default, so messages must be pumped
    // before the grid's scroll is read.
    bar.setCurrentRangeStart (200.0);
    TestTools::pumpMessages (20);
    EXPECT_EQ (grid.getScroll(), 200.0f);
    EXPECT_FLOAT_EQ (grid.phaseToX (0.5f, 6), 152.0f + 640.0f - 200.0f);

    // The visible part is 748 of 1280, so the furthest start is 532.
    bar.setCurrentRangeStart (5000.0); // past the end: the bar keeps it in range
    TestTools::pumpMessages (20);
    EXPECT_EQ (grid.getScroll(), 532.0f);

    // Another view switches to polymeter with a long layer: the range follows within a tick.
    spreadSteps (2, 64);
    processor.setSeqMode (1);
    ASSERT_GT (grid.getMaxScroll(), 532.0f);
    // getMaxScroll already gives the new value, but the bar's range is only brought up to date
    // while messages run. Row 2 is now 64 x 20 x 4 = 5120 wide, which is also the new limit.
    TestTools::pumpMessages (120);
    EXPECT_EQ (bar.getRangeLimit(), juce::Range<double> (0.0, 748.0 + grid.getMaxScroll()));
}

TEST_F (GridGeometry, ResizingKeepsTheScrollBarUnderTheRows)
{
    grid.setSize (1200, 700);
    // The bar starts right of the labels and keeps its 14 pixels at the bottom edge: 1200 - 152 =
    // 1048 wide, at y 700 - 14 = 686.
    EXPECT_EQ (Access::scrollBar (grid).getBounds(), juce::Rectangle<int> (152, 686, 1048, 14));
}

} // namespace
} // namespace Kstr
