// Curve-mode gestures on the selected layer's curve, checked on the
// processor: adding points (only to a curve that is on and not full),
// dragging free and linked points, removing free ones, the wheel's tension,
// and the curve put back in order when a drag ends however it ends.
#include "tests/views/PolygonCanvasFixture.h"

namespace Kstr
{
namespace
{

using Access = PolygonCanvasAccess;
using CurveGestures = TestTools::PolygonCanvasFixture;
constexpr auto rightButton = juce::ModifierKeys::rightButtonModifier;

/** Layer 0's curve switched on: one linked point (its vertex) at phase 0, level 1. */
class CanvasCurve : public CurveGestures
{
protected:
    CanvasCurve()
    {
        processor.setCurveEnabled (0, true);
        canvas.setCurveMode (true);
    }

    LayerCurve curve() const { return processor.getLayerCurve (0); }

    // Positions derived from pixels carry small float errors, so each phase is rounded to
    // thousandths, which lets the tests compare whole lists exactly. The points stay in stored
    // index order, so a list also shows whether the curve is sorted.
    std::vector<float> phases() const
    {
        const auto c = curve();
        std::vector<float> xs;
        for (int i = 0; i < c.count; ++i)
            xs.push_back (std::round (c.points[i].x * 1000.0f) / 1000.0f);
        return xs;
    }
};

TEST_F (CanvasCurve, PressOffEveryPointAddsOneThereAndDragsIt)
{
    // A level is the press radius divided by the outer radius and capped at 1: with an outer
    // radius of 251, 20 gives about 0.08, and 290 would give 1.16 but yields 1.
    const struct
    {
        float phase, radius, level;
    } cases[] = {
        { 0.3f, 0.5f * outer, 0.5f }, { 0.7f, 20.0f, 20.0f / outer }, { 0.6f, 290.0f, 1.0f }, // beyond the outer circle: full level
    };
    for (const auto& c : cases)
    {
        const int before = curve().count;
        mouse.press (at (c.phase, c.radius));
        const auto added = curve();
        ASSERT_EQ (added.count, before + 1);
        // The index is read while the button is still down, because the release sets it back to -1
        // and may reorder the points.
        const int index = Access::curveDragPoint (canvas);
        ASSERT_GE (index, 0);
        EXPECT_NEAR (added.points[index].x, c.phase, 1.0e-4f);
        EXPECT_NEAR (added.points[index].y, c.level, 1.0e-4f);
        EXPECT_EQ (added.points[index].linked, 0);
        EXPECT_FALSE (Access::curveDragLinked (canvas));
        mouse.release (at (c.phase, c.radius));
    }
    // The point at 0.6 was added after the one at 0.7, yet it is listed before it.
    EXPECT_EQ (phases(), (std::vector<float> { 0.0f, 0.3f, 0.6f, 0.7f }));
}

TEST_F (CanvasCurve, CurveThatIsOffTakesNoPoints)
{
    processor.setCurveEnabled (0, false);
    const auto before = curve();
    // Read after the curve is switched off, so that the fixture's own edit is not counted as one
    // made by a gesture.
    const int revision = processor.stateRevision.load();

    mouse.press (at (0.3f, 100.0f));
    mouse.drag (at (0.4f, 120.0f));
    mouse.release (at (0.4f, 120.0f));
    mouse.click (at (0.0f, outer)); // where its linked point would be
    mouse.click (at (0.0f, outer), rightButton);

    EXPECT_EQ (curve().count, before.count);
    EXPECT_EQ (processor.stateRevision.load(), revision);
    EXPECT_EQ (Access::curveDragPoint (canvas), -1);
}

TEST_F (CanvasCurve, FullCurveTakesNoMorePointsAndStartsNoDrag)
{
    // The free points all get level 0.2, about 50 px from the centre, so the press at radius 200
    // below cannot land on one of them and really asks for a new point.
    while (curve().count < maxCurvePoints)
        processor.addCurvePoint (0, (float) curve().count / (float) maxCurvePoints + 0.004f, 0.2f);
    const auto before = curve();

    mouse.press (at (0.5f, 200.0f));
    EXPECT_EQ (curve().count, maxCurvePoints);
    EXPECT_EQ (Access::curveDragPoint (canvas), -1);
    EXPECT_FALSE (Access::dragging (canvas));
    mouse.drag (at (0.52f, 210.0f));
    mouse.release (at (0.52f, 210.0f));
    const auto after = curve();
    for (int i = 0; i < maxCurvePoints; ++i)
        EXPECT_EQ (juce::Point<float> (after.points[i].x, after.points[i].y), juce::Point<float> (before.points[i].x, before.points[i].y)) << i;
}

TEST_F (CanvasCurve, FreePointDragKeepsItsIndexUntilTheRelease)
{
    processor.addCurvePoint (0, 0.2f, 0.5f);
    processor.addCurvePoint (0, 0.4f, 0.5f);
    ASSERT_EQ (phases(), (std::vector<float> { 0.0f, 0.2f, 0.4f }));

    mouse.press (curvePoint (0, 1));
    EXPECT_EQ (Access::curveDragPoint (canvas), 1);
    // The drag passes the point at 0.4. Sorting at this moment would give index 1 to that
    // neighbour, and the rest of the drag would move the wrong point.
    mouse.drag (at (0.6f, 0.25f * outer));
    EXPECT_EQ (phases(), (std::vector<float> { 0.0f, 0.6f, 0.4f })); // in index order while dragged
    EXPECT_NEAR (curve().points[1].y, 0.25f, 1.0e-4f);

    mouse.release (at (0.6f, 0.25f * outer));
    EXPECT_EQ (phases(), (std::vector<float> { 0.0f, 0.4f, 0.6f }));
    EXPECT_EQ (Access::curveDragPoint (canvas), -1);
}

TEST_F (CanvasCurve, DragEndedByTheOwnerLeavesTheCurveInOrder)
{
    processor.addCurvePoint (0, 0.2f, 0.5f);
    processor.addCurvePoint (0, 0.4f, 0.5f);

    // The owner leaves curve mode, or a press arrives without a release, in mid-drag.
    for (int way = 0; way < 2; ++way)
    {
        // The first round ends with curve mode off, so the second has to turn it on again before
        // its press.
        canvas.setCurveMode (true);
        mouse.press (curvePoint (0, 1));
        ASSERT_EQ (Access::curveDragPoint (canvas), 1);
        // Index 1 is a different point in each round. Round 0 takes 0.2 to 0.8, and sorting leaves
        // 0, 0.4, 0.8; round 1 then picks up 0.4 and takes it to 0.95, leaving 0, 0.8, 0.95.
        mouse.drag (at (way == 0 ? 0.8f : 0.95f, 0.5f * outer));
        if (way == 0)
            canvas.setCurveMode (false);
        else
            mouse.press ({ 300.0f, 300.0f }, rightButton);
        // Read before the release, so the order has to come from the interruption itself.
        const auto after = curve();
        for (int i = 1; i < after.count; ++i)
            EXPECT_LE (after.points[i - 1].x, after.points[i].x) << "way " << way << " point " << i;
        mouse.release ({ 300.0f, 300.0f });
    }
    EXPECT_EQ (phases(), (std::vector<float> { 0.0f, 0.8f, 0.95f }));
}

TEST_F (CanvasCurve, LinkedPointDragChangesOnlyItsVertexLevel)
{
    // The target is off in phase as well as level, so the test also shows that a linked point
    // ignores the sideways part of the drag.
    const auto target = at (0.3f, 0.4f * outer);
    mouse.press (curvePoint (0, 0));
    EXPECT_TRUE (Access::curveDragLinked (canvas));
    mouse.drag (target);
    mouse.release (target);

    const auto c = curve();
    ASSERT_EQ (c.count, 1);
    EXPECT_FLOAT_EQ (c.points[0].x, 0.0f);
    EXPECT_NEAR (c.points[0].y, 0.4f, 1.0e-4f);
    // The new level has to reach the polygon's own step too, not just the curve's copy of it.
    EXPECT_NEAR (processor.getLayerPolygon (0).steps[0].level, 0.4f, 1.0e-4f);
}

TEST_F (CanvasCurve, RightClickRemovesOnlyFreePoints)
{
    const int free = processor.addCurvePoint (0, 0.5f, 0.5f);
    const int revision = processor.stateRevision.load();

    mouse.click (curvePoint (0, 0), rightButton);  // linked
    mouse.click (at (0.25f, 100.0f), rightButton); // nothing
    EXPECT_EQ (curve().count, 2);
    // An unchanged revision shows that the two clicks did not even register as edits.
    EXPECT_EQ (processor.stateRevision.load(), revision);

    mouse.click (curvePoint (0, free), rightButton);
    EXPECT_EQ (phases(), std::vector<float> { 0.0f });
}

TEST_F (CanvasCurve, WheelOverAPointBendsItsTension)
{
    const int free = processor.addCurvePoint (0, 0.5f, 0.5f);
    // The result is start + 2 x delta held within -1 to 5: 1 - 0.5 gives 0.5, 4.5 + 2 stops at 5,
    // and 0 - 4 stops at -1.
    const struct
    {
        float start, delta, tension;
    } cases[] = {
        { 0.0f, 0.5f, 1.0f },
        { 1.0f, -0.25f, 0.5f },
        { 4.5f, 1.0f, 5.0f }, // the engine's limits
        { 0.0f, -2.0f, -1.0f },
    };
    for (const auto& c : cases)
    {
        processor.setCurvePointTension (0, free, c.start);
        // The move comes first because the wheel acts on the point already hovered.
        mouse.move (curvePoint (0, free));
        mouse.wheel (curvePoint (0, free), c.delta);
        EXPECT_FLOAT_EQ (curve().points[free].tension, c.tension) << c.start << " + 2 x " << c.delta;
        EXPECT_FLOAT_EQ (Access::zoom (canvas), 1.0f);
    }

    // A hovered point that has gone since changes nothing.
    mouse.move (curvePoint (0, free));
    // Removed through the processor with no mouse move after it, so the canvas has had no new
    // hover position when the wheel turns.
    processor.removeCurvePoint (0, free);
    const int revision = processor.stateRevision.load();
    mouse.wheel (curvePoint (0, 0), 1.0f);
    EXPECT_EQ (processor.stateRevision.load(), revision);
    EXPECT_FLOAT_EQ (Access::zoom (canvas), 1.0f);

    // Away from every point the wheel zooms.
    mouse.move ({ 300.0f, 300.0f });
    mouse.wheel ({ 300.0f, 300.0f }, 1.0f);
    EXPECT_FLOAT_EQ (Access::zoom (canvas), 1.15f);
}

TEST_F (CanvasCurve, PointRangeStaysTwelvePixelsAtAnyZoom)
{
    for (int i = 0; i < 10; ++i)
        mouse.wheel ({ 300.0f, 300.0f }, -1.0f);
    // The coordinates below assume this exact zoom.
    ASSERT_FLOAT_EQ (Access::zoom (canvas), 0.25f);

    // The linked point sits at level 1 on the outer circle, now 62.75 px out.
    const auto point = at (0.0f, 0.25f * outer);
    // The offsets are screen pixels. Measured at zoom 1, 11.5 px would count as 46 and miss the
    // point.
    mouse.move (point + juce::Point<float> (11.5f, 0.0f));
    EXPECT_EQ (Access::hoveredCurvePoint (canvas), 0);
    mouse.move (point + juce::Point<float> (12.5f, 0.0f));
    EXPECT_EQ (Access::hoveredCurvePoint (canvas), -1);
}

TEST_F (CanvasCurve, EveryGestureEditsTheSelectedLayersCurve)
{
    // Layer 3 needs its own curve on, since a curve that is off takes no points. It starts with
    // one linked point, so a single click makes two.
    processor.setCurveEnabled (3, true);
    canvas.setSelectedLayer (3);
    mouse.click (at (0.4f, 100.0f));
    EXPECT_EQ (processor.getLayerCurve (3).count, 2);
    EXPECT_EQ (curve().count, 1);
}

} // namespace
} // namespace Kstr
