// Polygon-mode gestures, driven through the canvas's own mouse handlers and
// checked on the processor: vertex drags set offsets, ring drags rotate,
// right-clicks switch vertices on and off, double-clicks reset them, and a
// locked layer refuses all of it while the canvas still selects it.
#include "tests/views/PolygonCanvasFixture.h"

namespace Kstr
{
namespace
{

using Access = PolygonCanvasAccess;
using CanvasGestures = TestTools::PolygonCanvasFixture;
using TestTools::Selection;
using TestTools::just;
constexpr auto rightButton = juce::ModifierKeys::rightButtonModifier;

TEST_F (CanvasGestures, VertexDragSetsTheOffsetFromThePointerPhase)
{
    processor.setLayerStepCount (0, 4);
    for (int k = 0; k < 4; ++k)
        ASSERT_FLOAT_EQ (processor.getLayerPolygon (0).steps[k].phase, (float) k / 4.0f);

    const struct
    {
        int vertex;
        float rotation, pointer, offset;
    } cases[] = {
        { 1, 0.0f, 0.3f, 0.05f },  { 1, 0.0f, 0.0f, -0.25f }, { 0, 0.1f, 0.9f, -0.2f }, // 0.8 brought back by a turn
        { 3, 0.0f, 0.2f, 0.45f },                                                       // -0.55 brought forward by a turn
        { 2, -0.3f, 0.1f, -0.1f },
    };
    for (const auto& c : cases)
    {
        // Rotation and offset are set before the drag because vertex() works out the press point
        // from the processor's current state. Vertex 1 appears twice, so its earlier offset has to
        // be cleared.
        processor.setLayerRotation (0, c.rotation);
        processor.setStepOffset (0, c.vertex, 0.0f);
        selections.clear();
        const int before = processor.stateRevision.load();

        // Radius 150 is far from layer 0's ring at 55: only the pointer's angle counts once the
        // drag has begun.
        mouse.dragFromTo (vertex (0, c.vertex), at (c.pointer, 150.0f));

        const auto polygon = processor.getLayerPolygon (0);
        EXPECT_NEAR (polygon.steps[c.vertex].offset, c.offset, 1.0e-4f) << "vertex " << c.vertex << " to " << c.pointer;
        EXPECT_NEAR (polygon.rotation, c.rotation, 1.0e-6f);
        // Exactly one report for the whole gesture: the press selects, and the drag and release
        // add nothing.
        EXPECT_EQ (selections, just (0, c.vertex));
        EXPECT_GT (processor.stateRevision.load(), before);
        EXPECT_FALSE (Access::dragging (canvas));
    }
}

// The rotation is the starting one plus the shortest turn from press to pointer, wrapped to half a
// turn either way. From -0.4, going 0.7 to 0.5 gives -0.6, which becomes 0.4.
TEST_F (CanvasGestures, RingDragRotatesByThePointerTurnSinceThePress)
{
    const struct
    {
        float startRotation, from, to, rotation;
    } cases[] = {
        { 0.0f, 0.1f, 0.3f, 0.2f },    { 0.0f, 0.95f, 0.05f, 0.1f }, // across 12 o'clock, clockwise
        { 0.0f, 0.05f, 0.95f, -0.1f },                               // and back
        { 0.45f, 0.2f, 0.3f, -0.45f },                               // 0.55 is a turn too far
        { -0.4f, 0.7f, 0.5f, 0.4f },
    };
    for (const auto& c : cases)
    {
        processor.setLayerRotation (2, c.startRotation);
        selections.clear();

        mouse.press (at (c.from, ring (2)));
        EXPECT_TRUE (Access::rotatingLayer (canvas));
        // The halfway point must lie on the short way round. Between 0.95 and 0.05 the plain mean
        // is 0.5, the far side of the ring, so half a turn is added to give 1.0, which is 12
        // o'clock.
        mouse.drag (at ((c.from + c.to) / 2.0f + (std::abs (c.to - c.from) > 0.5f ? 0.5f : 0.0f), ring (2)));
        mouse.drag (at (c.to, 20.0f)); // the pointer may leave the ring
        mouse.release (at (c.to, 20.0f));

        EXPECT_NEAR (processor.getLayerRotation (2), c.rotation, 1.0e-4f) << c.from << " to " << c.to;
        EXPECT_EQ (selections, just (2, -1));
        EXPECT_EQ (canvas.getSelectedVertex(), -1);
    }
}

TEST_F (CanvasGestures, RightClickSwitchesAVertexUnlessItsLayerIsLocked)
{
    const struct
    {
        bool locked, activeBefore, activeAfter;
    } cases[] = {
        { false, true, false },
        { false, false, true },
        { true, true, true },
        { true, false, false },
    };
    for (const auto& c : cases)
    {
        // The lock left by the previous case comes off first, so the starting state is set on an
        // unlocked layer.
        processor.setLayerLocked (4, false);
        processor.setStepActive (4, 0, c.activeBefore);
        processor.setLayerLocked (4, c.locked);
        // Selecting another layer clears the vertex without a report, so the selection checked
        // below can only come from this click.
        canvas.setSelectedLayer (0);
        selections.clear();
        const int before = processor.stateRevision.load();

        mouse.click (vertex (4, 0), rightButton);

        const auto polygon = processor.getLayerPolygon (4);
        EXPECT_EQ (polygon.steps[0].active != 0, c.activeAfter) << "locked " << c.locked;
        EXPECT_EQ (polygon.pulses, c.activeAfter ? 1 : 0);
        // The revision must move exactly when the layer is unlocked. A refused click still selects
        // the vertex but leaves the state untouched.
        EXPECT_EQ (processor.stateRevision.load() != before, ! c.locked);
        EXPECT_EQ (selections, just (4, 0));
        EXPECT_EQ (Selection (canvas.getSelectedLayer(), canvas.getSelectedVertex()), Selection (4, 0));
        EXPECT_FALSE (Access::dragging (canvas));
    }

    // Off every vertex a right press only ends a drag.
    mouse.press (at (0.5f, ring (6)));
    // Without a drag in progress here, the check after the right press would pass for nothing.
    ASSERT_TRUE (Access::dragging (canvas));
    selections.clear();
    // The same spot takes a left press as a hit on ring 6, but a right press there neither selects
    // nor reports.
    mouse.press (at (0.5f, ring (6)), rightButton);
    EXPECT_FALSE (Access::dragging (canvas));
    EXPECT_TRUE (selections.empty());
}

TEST_F (CanvasGestures, DoubleClickResetsAVertexAndLeavesItsLayerSelected)
{
    for (bool locked : { false, true })
    {
        processor.setLayerLocked (1, false);
        processor.setStepOffset (1, 0, 0.1f);
        processor.setStepProbability (1, 0, 0.3f);
        processor.setLayerLocked (1, locked);
        selections.clear();

        // The two clicks inside doubleClick() each report the vertex as (1, 0) before the
        // double-click reports (1, -1), which is why only the last entry is compared.
        doubleClick (vertex (1, 0));

        const auto step = processor.getLayerPolygon (1).steps[0];
        EXPECT_FLOAT_EQ (step.offset, locked ? 0.1f : 0.0f) << "locked " << locked;
        EXPECT_FLOAT_EQ (step.prob, locked ? 0.3f : 1.0f);
        ASSERT_FALSE (selections.empty());
        EXPECT_EQ (selections.back(), Selection (1, -1));
        EXPECT_EQ (Selection (canvas.getSelectedLayer(), canvas.getSelectedVertex()), Selection (1, -1));
    }

    // Curve mode ignores it.
    processor.setLayerLocked (1, false);
    // The layer is unlocked and the offset is nonzero, so if the value survives, curve mode is the
    // reason and not the lock.
    processor.setStepOffset (1, 0, 0.1f);
    canvas.setCurveMode (true);
    canvas.mouseDoubleClick (mouse.event (vertex (1, 0), {}, vertex (1, 0), false));
    EXPECT_FLOAT_EQ (processor.getLayerPolygon (1).steps[0].offset, 0.1f);
}

TEST_F (CanvasGestures, LockedLayerIsSelectedButNotMoved)
{
    processor.setLayerStepCount (5, 3);
    processor.setLayerLocked (5, true);
    const auto before = processor.getLayerPolygon (5);
    const int revision = processor.stateRevision.load();

    mouse.dragFromTo (vertex (5, 1), at (0.9f, 150.0f));
    EXPECT_EQ (selections.back(), Selection (5, 1));
    // With three steps the vertices sit at 0, 1/3 and 2/3, so a press at 0.1 lands on the ring and
    // tries a rotation.
    mouse.dragFromTo (at (0.1f, ring (5)), at (0.4f, ring (5)));
    EXPECT_EQ (selections.back(), Selection (5, -1));

    const auto after = processor.getLayerPolygon (5);
    EXPECT_FLOAT_EQ (after.steps[1].offset, before.steps[1].offset);
    EXPECT_FLOAT_EQ (after.rotation, before.rotation);
    EXPECT_EQ (processor.stateRevision.load(), revision);
}

TEST_F (CanvasGestures, DragOfAVertexThatHasGoneChangesNothing)
{
    processor.setLayerStepCount (0, 4);
    mouse.press (vertex (0, 3));
    ASSERT_EQ (canvas.getSelectedVertex(), 3);

    processor.setLayerStepCount (0, 2); // another view takes the vertex away
    // Both snapshots are taken after the step count shrinks, so they measure the drag alone.
    const auto before = processor.getLayerPolygon (0);
    const int revision = processor.stateRevision.load();
    // The drag still holds vertex 3 while the layer now has only vertices 0 and 1.
    mouse.drag (at (0.6f, 150.0f));
    mouse.release (at (0.6f, 150.0f));

    const auto after = processor.getLayerPolygon (0);
    EXPECT_EQ (after.count, 2);
    for (int k = 0; k < 2; ++k)
        EXPECT_FLOAT_EQ (after.steps[k].offset, before.steps[k].offset);
    // The loop sees just the two remaining steps; the revision also covers a write to a step past
    // the count.
    EXPECT_EQ (processor.stateRevision.load(), revision);
}

TEST_F (CanvasGestures, PressOnNothingStartsNoDrag)
{
    processor.setLayerStepCount (0, 4);
    // The centre is 55 px from ring 0, well outside its 14 px band.
    mouse.press ({ 300.0f, 300.0f });
    const int revision = processor.stateRevision.load();
    // Passing over a vertex with the button down must not pick it up: a target is chosen at the
    // press.
    mouse.drag (vertex (0, 1));
    mouse.release (vertex (0, 1));
    EXPECT_EQ (processor.stateRevision.load(), revision);
    EXPECT_TRUE (selections.empty());
}

TEST_F (CanvasGestures, SelectionFromTheOwnerClearsTheVertexWithoutACallback)
{
    mouse.click (vertex (3, 0));
    ASSERT_EQ (Selection (canvas.getSelectedLayer(), canvas.getSelectedVertex()), Selection (3, 0));
    selections.clear();

    // Layers run from 0 to 7, so -1 and 8 lie just outside either end, and 3 is the layer already
    // selected.
    for (int layer : { 3, -1, 8, 100 })
    {
        canvas.setSelectedLayer (layer); // the same layer or no layer at all: ignored
        EXPECT_EQ (Selection (canvas.getSelectedLayer(), canvas.getSelectedVertex()), Selection (3, 0)) << layer;
    }
    // A vertex index belongs to its layer, so moving to another layer resets it to -1.
    canvas.setSelectedLayer (6);
    EXPECT_EQ (Selection (canvas.getSelectedLayer(), canvas.getSelectedVertex()), Selection (6, -1));
    EXPECT_TRUE (selections.empty());
}

} // namespace
} // namespace Kstr
