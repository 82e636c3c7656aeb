// The grid's presses, drags and double clicks in every lane, and Q, on a real processor.

#include "tests/engine/ModelCompare.h"
#include "tests/views/SequencerGridFixture.h"

#include <functional>

namespace Kstr
{
namespace
{

using Access = SequencerGridAccess;
using GridGestures = TestTools::GridFixture;

using Testing::ModelCopy;

// A drag adds -dy / 44 to the value the step had when pressed, clamps the sum to 0..1 and converts
// it to the lane's unit. Jitter spans 0 to 0.5, so 22 pixels up give 0.25. Nudge has its zero in
// the middle, so 66 pixels down clamp to -0.5. A lock refuses the nudge but lets velocity and
// probability through.
TEST_F (GridGestures, ValueDragsSetTheStepThroughTheEngine)
{
    // Step 1 of layer 2 (four steps, at phase 0.25) dragged vertically; 44 pixels span the whole range.
    using Read = std::function<float (const PolygonStep&)>;
    // These readers bring the fields to float, so one table and one comparison serve every lane.
    const Read velocity = [] (const PolygonStep& s) { return (float) s.velocityOverride; };
    const Read gate = [] (const PolygonStep& s) { return s.gateOverride; };
    const Read probability = [] (const PolygonStep& s) { return s.prob; };
    const Read jitter = [] (const PolygonStep& s) { return s.jitter; };
    const Read offset = [] (const PolygonStep& s) { return s.offset; };

    struct Case
    {
        const char* what;
        int lane;
        bool locked;
        float dy;
        Read read;
        float expected;
    };
    const Case cases[] = {
        { "velocity up to the top", laneVelocity, false, -11.0f, velocity, 127.0f },
        { "velocity down, truncated", laneVelocity, false, 22.0f, velocity, 36.0f }, // (100/127 - 0.5) x 127 = 36.5
        { "velocity to the bottom: the layer's own again", laneVelocity, false, 44.0f, velocity, 0.0f },
        { "velocity on a locked layer", laneVelocity, true, 22.0f, velocity, 36.0f },
        { "gate from half the layer gate up", laneGate, false, -11.0f, gate, 1.0f }, // 0.25 + 0.25 -> override 2 x 0.5
        { "gate to the top: an override of 2", laneGate, false, -44.0f, gate, 2.0f },
        { "gate to the bottom: the layer's own again", laneGate, false, 30.0f, gate, 0.0f },
        { "probability down", laneProbability, false, 11.0f, probability, 0.75f },
        { "probability on a locked layer", laneProbability, true, 33.0f, probability, 0.25f },
        { "jitter up", laneJitter, false, -22.0f, jitter, 0.25f },
        { "jitter to the top", laneJitter, false, -88.0f, jitter, 0.5f },
        { "nudge up", laneNudge, false, -11.0f, offset, 0.25f },
        { "nudge down, clamped", laneNudge, false, 66.0f, offset, -0.5f },
        { "nudge on a locked layer is refused", laneNudge, true, -11.0f, offset, 0.0f },
    };

    for (const auto& c : cases)
    {
        // A new processor and grid for each case, so neither an edit nor a lock carries over into
        // the next one.
        KstrProcessor p;
        SequencerGrid g (p);
        g.setSize (SequencerGrid::defaultWidth, SequencerGrid::defaultHeight);
        TestTools::MouseDriver m (g);
        p.setLayerStepCount (2, 4);
        p.setLayerPulses (2, 4);
        p.setLayerLocked (2, c.locked);
        // The real tabs are 106 wide, slightly less than this, but the centres still fall inside:
        // lane 5 is pressed 587.7 pixels in, and its tab covers 530 to 636.
        const float tab = 748.0f / 7.0f;
        m.click ({ 152.0f + tab * ((float) c.lane + 0.5f), 10.0f });

        // Pressed at half height whatever the step's value is. The velocity starts at 100/127,
        // about 0.79, so a grid that jumped to the pointer would fail.
        const auto start = at (2, 0.25f, 0.5f);
        m.press (start);
        ASSERT_EQ (Access::dragStep (g), 1) << c.what;
        // Distances count from the press, so the second drag replaces the first: the result is
        // that of dy, not of dy / 2 plus dy.
        m.drag (start + juce::Point<float> (3.0f, c.dy * 0.5f));
        m.drag (start + juce::Point<float> (7.0f, c.dy)); // sideways motion does not matter
        m.release (start + juce::Point<float> (7.0f, c.dy));

        const auto layer = p.getLayerPolygon (2);
        EXPECT_NEAR (c.read (layer.steps[1]), c.expected, 1e-5f) << c.what;
        // Seven pixels sideways would be about 0.02 of a cycle, so an unwanted move in time would
        // show here.
        EXPECT_EQ (layer.steps[1].phase, 0.25f) << c.what;
    }
}

// The drag adds dx / 320 to the effective phase, snaps that sum and wraps it; the base phase then
// takes whatever rotation and offset leave. Rotated and snapped: 0.5 + 0.1 + 0.05 + 40 / 320 =
// 0.775, which snaps to 0.75 on quarters. Without snapping, 0 - 32 / 320 wraps to 0.9.
TEST_F (GridGestures, PositionDragPutsTheEffectivePositionUnderThePointer)
{
    struct Case
    {
        const char* what;
        bool snap;
        int dawIndex;
        bool locked;
        float rotation, offset;
        int step;
        float dx;
        float effective;
    };
    const Case cases[] = {
        { "free", false, 3, false, 0.0f, 0.0f, 1, 20.0f, 0.3125f },
        { "onto the 1/8 grid", true, 2, false, 0.0f, 0.0f, 1, 20.0f, 0.375f },
        { "onto the 1/4T grid", true, 5, false, 0.0f, 0.0f, 2, -35.0f, 1.0f / 3.0f },
        { "rotated and offset", false, 3, false, 0.1f, 0.05f, 1, 16.0f, 0.45f },
        { "rotated, snapped", true, 1, false, 0.1f, 0.05f, 2, 40.0f, 0.75f },
        { "wrapping left past zero", false, 3, false, 0.0f, 0.0f, 0, -32.0f, 0.9f },
        { "wrapping right past one", false, 3, false, 0.0f, 0.0f, 3, 112.0f, 0.1f },
        { "locked: nothing moves", false, 3, true, 0.0f, 0.0f, 1, 20.0f, 0.25f },
    };

    for (const auto& c : cases)
    {
        KstrProcessor p;
        SequencerGrid g (p);
        g.setSize (SequencerGrid::defaultWidth, SequencerGrid::defaultHeight);
        TestTools::MouseDriver m (g);
        p.setLayerStepCount (4, 4);
        p.setLayerPulses (4, 4);
        p.setLayerRotation (4, c.rotation);
        p.setStepOffset (4, c.step, c.offset);
        p.setLayerLocked (4, c.locked);
        m.click ({ 160.0f, 10.0f }); // POS
        ASSERT_EQ (g.getLane(), lanePosition);
        if (c.snap)
            m.click (inLabel (4, 15.0f));
        // Done with SN off as well, so that the free cases show a chosen setting has no effect
        // until snapping is on.
        while (g.getRowSnap (4).dawIndex != c.dawIndex)
            m.click (inLabel (4, 110.0f));

        // The step is drawn and hit at its effective phase, so with rotation or offset a press at
        // the base phase could miss it.
        const float from = p.getLayerPolygon (4).effectivePhase (c.step);
        const auto start = at (4, from, 0.5f);
        m.press (start);
        ASSERT_EQ (Access::dragStep (g), c.step) << c.what;
        // The 9 pixels down must not matter in this lane, where only the horizontal distance
        // counts.
        m.drag (start + juce::Point<float> (c.dx, 9.0f));
        m.release (start + juce::Point<float> (c.dx, 9.0f));

        const auto layer = p.getLayerPolygon (4);
        EXPECT_NEAR (wrapPhase (layer.effectivePhase (c.step) + 1e-6f), c.effective + 1e-6f, 1e-5f) << c.what;
        // A drag must write the base phase alone. Moving the offset as well could give the same
        // effective position and pass the check above.
        EXPECT_EQ (layer.steps[c.step].offset, c.offset) << c.what << ": the offset stays";
    }
}

// The nearest step counts only if it is less than 10 pixels away: 161.9 still hits step 0 and 162
// does not. The next cycle is not searched: 475 is 3 pixels from where step 0 would repeat, yet it
// hits nothing.
TEST_F (GridGestures, PressesPickTheNearestStepWithinTenPixels)
{
    spreadSteps (1, 8); // steps every 40 pixels from x 152
    struct Case
    {
        float x;
        int step;
    };
    const Case cases[] = { { 152.0f, 0 }, { 161.9f, 0 }, { 162.0f, -1 }, { 172.1f, -1 }, { 182.5f, 1 }, { 187.0f, 1 }, { 430.0f, 7 }, { 475.0f, -1 } };
    for (const auto& c : cases)
    {
        mouse.press ({ c.x, 120.0f });
        // A press within a row starts a drag even when it hits no step; dragStep is then -1 and
        // tells the drag to edit nothing.
        EXPECT_TRUE (Access::dragging (grid));
        EXPECT_EQ (Access::dragStep (grid), c.step) << c.x;
        EXPECT_EQ (grid.hitStep (1, c.x), c.step) << c.x;
        mouse.release ({ c.x, 120.0f });
        EXPECT_FALSE (Access::dragging (grid));
        EXPECT_EQ (Access::dragStep (grid), -1);
        EXPECT_EQ (Access::dragRow (grid), -1);
    }

    // A drag that hit nothing edits nothing.
    const ModelCopy before (processor);
    // x 167 is 15 pixels from step 0 and 25 from step 1. The path goes sideways and up, so an edit
    // in either direction would show.
    mouse.dragFromTo ({ 167.0f, 120.0f }, { 200.0f, 60.0f });
    EXPECT_EQ (ModelCopy (processor).differencesFrom (before), "");
}

TEST_F (GridGestures, DoubleClicksResetTheLanesValue)
{
    using Read = std::function<float (const PolygonStep&)>;
    struct Case
    {
        int lane;
        std::function<void (KstrProcessor&)> set;
        Read read;
        float expected;
    };
    // The expected values are the neutral ones: 0 hands velocity and gate back to the layer, and 1
    // means the step is sure to play. The position lane has nothing to reset, so its phase stays
    // at 0.51.
    const Case cases[] = {
        { laneVelocity, [] (auto& p) { p.setStepVelocity (3, 2, 40); }, [] (auto& s) { return (float) s.velocityOverride; }, 0.0f },
        { laneGate, [] (auto& p) { p.setStepGate (3, 2, 1.5f); }, [] (auto& s) { return s.gateOverride; }, 0.0f },
        { laneProbability, [] (auto& p) { p.setStepProbability (3, 2, 0.3f); }, [] (auto& s) { return s.prob; }, 1.0f },
        { laneJitter, [] (auto& p) { p.setStepJitter (3, 2, 0.4f); }, [] (auto& s) { return s.jitter; }, 0.0f },
        { laneNudge, [] (auto& p) { p.setStepOffset (3, 2, 0.01f); }, [] (auto& s) { return s.offset; }, 0.0f },
        { lanePosition, [] (auto& p) { p.setStepPosition (3, 2, 0.51f); }, [] (auto& s) { return s.phase; }, 0.51f },
    };
    spreadSteps (3, 4);
    for (const auto& c : cases)
    {
        showLane (c.lane);
        c.set (processor);
        const ModelCopy before (processor);
        // The press has to stay within 10 pixels of the step in every lane. In the position case
        // the step is at 0.51, which is 0.03 of a cycle or 9.6 pixels away.
        doubleClick (at (3, 0.48f, 0.5f)); // 7 pixels left of step 2
        EXPECT_NEAR (c.read (layer (3).steps[2]), c.expected, 1e-6f) << "lane " << c.lane;

        // Set again, since the first double click reset it; otherwise a wrong reset would change
        // nothing and go unnoticed. Phase 0.4 is 32 pixels from step 2 and 48 from step 1.
        c.set (processor);
        const ModelCopy set (processor);
        doubleClick (at (3, 0.4f, 0.5f)); // between steps
        EXPECT_EQ (ModelCopy (processor).differencesFrom (set), "") << "lane " << c.lane << ": off a step nothing changes";
    }
}

TEST_F (GridGestures, DoubleClickOnAHeaderTabChangesTheLaneOnly)
{
    spreadSteps (0, 4);
    const ModelCopy before (processor);
    // 523 is the middle of tab 3. All presses of the double click land on the header, so none may
    // reach a row.
    doubleClick ({ 152.0f + 106.0f * 3.5f, 12.0f });
    EXPECT_EQ (grid.getLane(), laneProbability);
    EXPECT_EQ (ModelCopy (processor).differencesFrom (before), "");
}

//==============================================================================
struct GridCurveGestures : TestTools::GridFixture
{
    // The steps must be there before the curve is switched on, as the linked points are made from
    // the vertices.
    void SetUp() override
    {
        spreadSteps (1, 4);
        processor.setCurveEnabled (1, true); // linked points at 0, 0.25, 0.5, 0.75 with levels 1, 0.3, 1, 0.3
        showLane (laneCurve);
    }

    // Points are found by position because their indices shift when the curve is sorted or gains a
    // point. Returns -1 when none lies there.
    int pointAt (float x) const
    {
        const auto c = processor.getLayerCurve (1);
        for (int i = 0; i < c.count; ++i)
            if (std::abs (c.points[i].x - x) < 1e-5f)
                return i;
        return -1;
    }
};

// A linked point belongs to its vertex, so the 90 pixels sideways are ignored and 22 pixels up
// raise the level from 0.3 to 0.8. The level has to be written to the step too: a re-link takes it
// from there, and one stored only in the curve would be lost.
TEST_F (GridCurveGestures, ALinkedPointChangesItsLevelOnlyAndKeepsItThroughARelink)
{
    const auto start = at (1, 0.25f, 0.3f);
    mouse.press (start);
    ASSERT_EQ (Access::dragPoint (grid), pointAt (0.25f));
    mouse.drag (start + juce::Point<float> (60.0f, -11.0f));
    mouse.drag (start + juce::Point<float> (90.0f, -22.0f));
    mouse.release (start + juce::Point<float> (90.0f, -22.0f));

    ASSERT_GE (pointAt (0.25f), 0) << "the linked point stays at its vertex";
    const auto moved = curve (1).points[pointAt (0.25f)];
    EXPECT_EQ (moved.linked, 1);
    EXPECT_NEAR (moved.y, 0.8f, 1e-6f);
    EXPECT_NEAR (layer (1).steps[1].level, 0.8f, 1e-6f) << "the level belongs to the vertex";

    // The next re-link rebuilds the linked points from the vertices: the drag survives it.
    processor.setLayerRotation (1, 0.0f);
    processor.setCurveEnabled (1, true);
    // Looked up again, since the linked points have been rebuilt and an old index need not fit.
    const int after = pointAt (0.25f);
    ASSERT_GE (after, 0);
    EXPECT_NEAR (curve (1).points[after].y, 0.8f, 1e-6f);
    EXPECT_EQ (layer (1).steps[1].phase, 0.25f);
}

TEST_F (GridCurveGestures, AFreePointWrapsRoundTheCycleAndStaysTheDraggedOne)
{
    ASSERT_GE (processor.addCurvePoint (1, 0.9f, 0.5f), 0);
    // Together with the four linked points this makes six, the count expected after each move
    // below.
    ASSERT_GE (processor.addCurvePoint (1, 0.125f, 0.6f), 0); // a neighbour it passes
    const auto start = at (1, 0.9f, 0.5f);
    mouse.press (start);
    ASSERT_EQ (Access::dragPoint (grid), pointAt (0.9f));

    struct Step
    {
        float dx, dy;
        float phase, level;
    };
    // Each entry is an offset from the press, not from the entry before. 40 pixels are 0.125 of a
    // cycle, so 0.9 becomes 1.025 and wraps to 0.025; -300 pixels give -0.0375, which wraps to
    // 0.9625.
    const Step steps[] = {
        { 40.0f, -11.0f, 0.025f, 0.75f },                                  // past phase 1
        { 64.0f, 0.0f, 0.1f, 0.5f },                                       // wrapped, not clamped at 1
        { 80.0f, 11.0f, 0.15f, 0.25f },                                    // past the neighbour at 0.125
        { 96.0f, 44.0f, 0.2f, 0.0f },     { -320.0f, -44.0f, 0.9f, 1.0f }, // a whole cycle back
        { -300.0f, 0.0f, 0.9625f, 0.5f },
    };
    for (const auto& s : steps)
    {
        mouse.drag (start + juce::Point<float> (s.dx, s.dy));
        const auto c = curve (1);
        // The index is read again after each move, because sorting changes it: at 0.1 the point
        // comes before the neighbour at 0.125, at 0.15 after it. With an old index the drag would
        // go on with the wrong point.
        const int dragged = Access::dragPoint (grid);
        ASSERT_GE (dragged, 0);
        EXPECT_NEAR (c.points[dragged].x, s.phase, 1e-5f) << s.dx;
        EXPECT_NEAR (c.points[dragged].y, s.level, 1e-5f) << s.dx;
        EXPECT_EQ (c.points[dragged].linked, 0);
        // A move must neither add a point nor drop one, also when it wraps or passes another.
        EXPECT_EQ (c.count, 6);
        for (int i = 1; i < c.count; ++i)
            EXPECT_LE (c.points[i - 1].x, c.points[i].x) << "kept sorted";
        // The unchanged neighbour shows that the edits went to the dragged point and not to the
        // one now at its old index.
        const int neighbour = pointAt (0.125f);
        ASSERT_GE (neighbour, 0) << "the neighbour stays where it was";
        EXPECT_EQ (c.points[neighbour].y, 0.6f);
    }
    mouse.release (start);
    EXPECT_EQ (Access::dragPoint (grid), -1);
}

TEST_F (GridCurveGestures, DoubleClicksAddAndRemoveFreePoints)
{
    // Phase 0.15 is 32 pixels from the linked point at 0.25 and 48 from the one at 0, so nothing
    // is hit and a point is added.
    doubleClick (at (1, 0.15f, 0.75f));
    const int added = pointAt (0.15f);
    ASSERT_GE (added, 0);
    EXPECT_NEAR (curve (1).points[added].y, 0.75f, 1e-6f);
    EXPECT_EQ (curve (1).count, 5);

    // Five pixels off in both directions is still on the point, so this removes it instead of
    // adding a second one beside it.
    doubleClick (at (1, 0.15f, 0.75f) + juce::Point<float> (5.0f, 5.0f)); // on it: removed
    EXPECT_EQ (pointAt (0.15f), -1);
    EXPECT_EQ (curve (1).count, 4);

    doubleClick (at (1, 0.5f, 1.0f)); // a linked point stays
    EXPECT_EQ (curve (1).count, 4);

    // Ten pixels below the top of row 1 lies over the value area. The level there would exceed 1
    // and is clamped, and the point is still added.
    doubleClick ({ 152.0f + 320.0f * 0.6f, 26.0f + 72.0f + 10.0f }); // above the value area: level 1
    ASSERT_GE (pointAt (0.6f), 0);
    EXPECT_EQ (curve (1).points[pointAt (0.6f)].y, 1.0f);
}

TEST_F (GridCurveGestures, ACurveThatIsOffIsNeitherHitNorAddedTo)
{
    // Added while the curve is on, so that there is a free point which a wrong hit could remove or
    // drag.
    ASSERT_GE (processor.addCurvePoint (1, 0.6f, 0.5f), 0);
    processor.setCurveEnabled (1, false); // keeps the free point, shows "CTRL disabled"
    const auto before = curve (1);
    // The revision catches edits that the count would miss, such as a point moved or one added and
    // removed again.
    const auto revision = processor.stateRevision.load();

    doubleClick (at (1, 0.15f, 0.75f)); // would add
    doubleClick (at (1, 0.6f, 0.5f));   // would remove the free point
    mouse.press (at (1, 0.6f, 0.5f));
    EXPECT_EQ (Access::dragPoint (grid), -1);
    mouse.drag (at (1, 0.6f, 0.5f) + juce::Point<float> (30.0f, -10.0f));
    mouse.release (at (1, 0.6f, 0.5f) + juce::Point<float> (30.0f, -10.0f));

    EXPECT_EQ (curve (1).count, before.count);
    EXPECT_EQ (pointAt (0.6f) >= 0, true);
    EXPECT_EQ (processor.stateRevision.load(), revision);
}

//==============================================================================
TEST_F (GridGestures, QMovesTheBasePhasesOntoTheGridUnlessTheLayerIsLocked)
{
    struct Case
    {
        const char* what;
        bool locked;
        bool curve;
        int dawIndex;
        float expected[4];
    };
    const Case cases[] = {
        { "1/4", false, false, 1, { 0.0f, 0.25f, 0.5f, 0.0f } }, // 0.875 rounds half up to 1 = 0
        { "1/16, curve re-linked", false, true, 3, { 0.125f, 0.3125f, 0.625f, 0.875f } },
        { "Auto: 74.8 / 320 of a cycle", false, false, 0, { 0.0f, 0.23375f, 0.7012499f, 0.9349999f } },
        { "locked: refused", true, true, 1, { 0.1f, 0.3f, 0.62f, 0.875f } },
    };

    for (const auto& c : cases)
    {
        KstrProcessor p;
        SequencerGrid g (p);
        g.setSize (SequencerGrid::defaultWidth, SequencerGrid::defaultHeight);
        TestTools::MouseDriver m (g);
        p.setLayerStepCount (6, 4);
        p.setLayerPulses (6, 4);
        const float phases[] = { 0.1f, 0.3f, 0.62f, 0.875f };
        for (int k = 0; k < 4; ++k)
            p.setStepPosition (6, k, phases[k]);
        // Given to one step to show that Q moves the base phase and leaves the offset added on
        // top.
        p.setStepOffset (6, 1, 0.04f);
        p.setCurveEnabled (6, c.curve);
        p.setLayerLocked (6, c.locked);
        while (g.getRowSnap (6).dawIndex != c.dawIndex)
            m.click (inLabel (6, 110.0f));
        const int revision = p.stateRevision.load();
        const auto before = p.getLayerCurve (6);

        m.click (inLabel (6, 140.0f)); // Q

        const auto layer = p.getLayerPolygon (6);
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR (layer.steps[k].phase, c.expected[k], 1e-6f) << c.what << ", step " << k;
        EXPECT_EQ (layer.steps[1].offset, 0.04f) << c.what << ": offsets stay";
        // Four steps move but the revision rises by one, so Q is a single edit; a refused one must
        // not count at all.
        EXPECT_EQ (p.stateRevision.load() - revision, c.locked ? 0 : 1) << c.what;

        const auto after = p.getLayerCurve (6);
        // The linked points must follow to the effective phases, offset included: step 1 ends at
        // 0.3125 + 0.04 = 0.3525.
        if (c.curve && ! c.locked)
        {
            for (int i = 0; i < after.count; ++i)
                EXPECT_NEAR (after.points[i].x, layer.effectivePhase (after.points[i].vertexIndex), 1e-6f) << c.what;
        }
        if (c.locked)
        {
            // Compares the whole array byte by byte, entries past the count included.
            EXPECT_EQ (std::memcmp (before.points, after.points, sizeof (before.points)), 0) << c.what;
        }
    }
}

TEST_F (GridGestures, ThePolyGridHasNoQ)
{
    spreadSteps (0, 3);
    // Off the 1/16 grid on purpose: Q would move 0.4 to 0.375, so an unchanged phase proves that
    // it did not run.
    processor.setStepPosition (0, 1, 0.4f);
    mouse.click (inLabel (0, 70.0f));  // POLY
    mouse.click (inLabel (0, 140.0f)); // "+" where Q stands in the DAW setting
    // The press did reach a button: the division went from 1 to 2, so the unchanged phase below is
    // not due to a miss.
    EXPECT_EQ (grid.getRowSnap (0).polyDivision, 2);
    EXPECT_EQ (layer (0).steps[1].phase, 0.4f);
}

} // namespace
} // namespace Kstr
