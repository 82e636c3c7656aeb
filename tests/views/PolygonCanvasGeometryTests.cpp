// Where the canvas finds things: the pointer's phase, which vertex or ring a
// press lands on (in their order and within their radii, at several zooms),
// the cursor over each kind of target, and the wheel zoom's steps and limits.
#include "tests/views/PaintProbe.h"
#include "tests/views/PolygonCanvasFixture.h"

namespace Kstr
{
namespace
{

using Access = PolygonCanvasAccess;
using CanvasGeometry = TestTools::PolygonCanvasFixture;
using TestTools::Selection;
using TestTools::just;

TEST (PolygonCanvasPhase, PhaseStartsAtTwelveAndGrowsClockwise)
{
    const struct
    {
        float dx, dy, phase;
    } cases[] = {
        { 0.0f, -100.0f, 0.0f },                                                            // 12 o'clock
        { 70.0f, -70.0f, 0.125f }, { 100.0f, 0.0f, 0.25f },                                 // 3 o'clock (screen y grows downwards)
        { 0.0f, 100.0f, 0.5f },    { -100.0f, 0.0f, 0.75f }, { -1.0f, -1000.0f, 0.99984f }, // just left of 12 o'clock wraps to nearly 1
    };
    for (const auto& c : cases)
        EXPECT_NEAR (Access::pointToPhase (c.dx, c.dy), c.phase, 1.0e-4f) << c.dx << ", " << c.dy;
}

TEST_F (CanvasGeometry, PressFindsTheFirstLayerAndVertexInRange)
{
    // Layer 0: two vertices 3.5 px apart near 12 o'clock (the second pushed back to phase 0.01).
    processor.setLayerStepCount (0, 2);
    processor.setStepOffset (0, 1, -0.49f);
    const juce::Point<float> midway { 369.0f, 300.0f }; // 3 o'clock, exactly 14 px from rings 0 and 1

    const struct
    {
        const char* what;
        juce::Point<float> press;
        Selection selected;
        bool ringDrag;
    } cases[] = {
        { "on a vertex", vertex (0, 0), { 0, 0 }, false },
        { "on the second of two overlapping vertices: the first wins", vertex (0, 1), { 0, 0 }, false },
        { "12 px outside ring 0, in its band", at (0.5f, ring (0) + 12.0f), { 0, -1 }, true },
        { "a vertex of layer 5 beats its ring", vertex (5, 0) + juce::Point<float> (8.0f, 8.0f), { 5, 0 }, false },
        { "between two rings: the lower layer wins", midway, { 0, -1 }, true },
        { "on ring 6 away from its vertex", at (0.6f, ring (6)), { 6, -1 }, true },
        { "at the edge of ring 7's band", at (0.4f, ring (7) + 13.9f), { 7, -1 }, true },
    };

    for (const auto& c : cases)
    {
        canvas.setSelectedLayer (3);
        selections.clear();
        mouse.press (c.press);
        EXPECT_EQ (Selection (canvas.getSelectedLayer(), canvas.getSelectedVertex()), c.selected) << c.what;
        EXPECT_EQ (selections, std::vector<Selection> { c.selected }) << c.what;
        EXPECT_TRUE (Access::dragging (canvas)) << c.what;
        EXPECT_EQ (Access::rotatingLayer (canvas), c.ringDrag) << c.what;
        mouse.release (c.press);
    }
}

TEST_F (CanvasGeometry, PressOutsideEveryTargetDoesNothing)
{
    canvas.setSelectedLayer (2);
    const juce::Point<float> misses[] = {
        { 300.0f, 300.0f },           // the centre
        at (0.5f, ring (0) - 14.5f),  // just inside ring 0's band
        at (0.25f, ring (7) + 14.5f), // just outside the outer ring's band
        { 5.0f, 5.0f },
    };
    for (const auto& p : misses)
    {
        mouse.press (p);
        EXPECT_FALSE (Access::dragging (canvas));
        mouse.release (p);
    }
    EXPECT_TRUE (selections.empty());
    EXPECT_EQ (canvas.getSelectedLayer(), 2);
}

TEST_F (CanvasGeometry, HitRadiiScaleWithTheZoom)
{
    // 10 wheel steps out from 1 reach the limit 0.25: vertex range 3 px, ring band 3.5 px.
    for (int i = 0; i < 10; ++i)
        mouse.wheel ({ 300.0f, 300.0f }, -1.0f);
    ASSERT_FLOAT_EQ (Access::zoom (canvas), 0.25f);

    const auto v = vertex (0, 0, 0.25f); // (300, 286.25)
    const struct
    {
        juce::Point<float> press;
        Selection selected;
    } cases[] = {
        { v + juce::Point<float> (2.9f, 0.0f), { 0, 0 } },
        { v + juce::Point<float> (0.0f, -3.2f), { 0, -1 } }, // past the vertex, on the ring band
        { at (0.5f, ring (0, 0.25f) + 3.4f), { 0, -1 } },
        { at (0.5f, ring (1, 0.25f) - 3.4f), { 1, -1 } },
    };
    for (const auto& c : cases)
    {
        selections.clear();
        mouse.click (c.press);
        EXPECT_EQ (selections, std::vector<Selection> { c.selected }) << c.press.toString();
    }

    // Inside ring 0's band, 3.6 px from the ring and from the vertex.
    selections.clear();
    mouse.click (at (0.5f, ring (0, 0.25f) - 3.6f));
    mouse.click (v + juce::Point<float> (0.0f, 3.6f));
    EXPECT_TRUE (selections.empty());
}

TEST_F (CanvasGeometry, CursorShowsWhatAPressWouldDo)
{
    processor.setCurveEnabled (0, true); // one linked point, at (0, 1)
    const int free = processor.addCurvePoint (0, 0.5f, 0.5f);
    ASSERT_GE (free, 0);

    const struct
    {
        const char* what;
        bool curveMode;
        juce::Point<float> at;
        juce::MouseCursor::StandardCursorType cursor;
    } cases[] = {
        { "vertex", false, vertex (3, 0), juce::MouseCursor::CrosshairCursor },
        { "ring", false, at (0.5f, ring (3) + 10.0f), juce::MouseCursor::UpDownLeftRightResizeCursor },
        { "empty", false, { 300.0f, 300.0f }, juce::MouseCursor::NormalCursor },
        { "linked point", true, curvePoint (0, 0), juce::MouseCursor::UpDownResizeCursor },
        { "free point", true, curvePoint (0, free), juce::MouseCursor::CrosshairCursor },
        { "no point, on a vertex", true, vertex (3, 0), juce::MouseCursor::NormalCursor },
    };
    for (const auto& c : cases)
    {
        canvas.setCurveMode (c.curveMode);
        mouse.move (c.at);
        EXPECT_TRUE (canvas.getMouseCursor() == c.cursor) << c.what;
    }

    canvas.setCurveMode (true);
    mouse.move (curvePoint (0, free));
    EXPECT_EQ (Access::hoveredCurvePoint (canvas), free);
    processor.setCurveEnabled (0, false); // a curve that is off has no points to find
    mouse.move (curvePoint (0, free));
    EXPECT_EQ (Access::hoveredCurvePoint (canvas), -1);
    EXPECT_TRUE (canvas.getMouseCursor() == juce::MouseCursor::NormalCursor);
}

TEST_F (CanvasGeometry, WheelZoomsInStepsBetweenItsLimits)
{
    const struct
    {
        std::vector<float> deltas;
        float zoom;
    } cases[] = {
        { { 1.0f }, 1.15f },
        { { -1.0f }, 0.86956525f },
        { { 0.0f }, 0.86956525f }, // no movement counts as outwards
        { { 0.2f, -3.0f }, 1.0f },
        { std::vector<float> (12, 1.0f), 4.0f }, // 1.15^10 passes 4
        { std::vector<float> (12, -1.0f), 0.25f },
    };
    for (const auto& c : cases)
    {
        PolygonCanvas fresh (processor);
        fresh.setBounds (0, 0, 600, 600);
        TestTools::MouseDriver wheel (fresh);
        for (float d : c.deltas)
            wheel.wheel ({ 100.0f, 100.0f }, d);
        EXPECT_NEAR (Access::zoom (fresh), c.zoom, 1.0e-5f) << c.deltas.size() << " steps";
    }

    // The zoom redraws the picture at once: rings move out.
    mouse.wheel ({ 300.0f, 300.0f }, 1.0f);
    EXPECT_FALSE (Access::dirty (canvas));
    selections.clear();
    mouse.click (at (0.5f, ring (2, 1.15f)));
    EXPECT_EQ (selections, just (2, -1));
}

TEST_F (CanvasGeometry, UntilTheWheelZoomsTheRingsFitTheCanvas)
{
    // The outer ring (251 at zoom 1) and the playhead 22 past it fit the smaller
    // side with 2 to spare; never above 1, never below the wheel's 0.25.
    const struct
    {
        int width, height;
        float zoom;
    } sizes[] = {
        { 600, 600, 1.0f },
        { 550, 700, 1.0f },                      // (275 - 24) / 251 = 1 exactly
        { 392, 316, (158.0f - 24.0f) / 251.0f }, // the left column at the smallest window
        { 316, 392, (158.0f - 24.0f) / 251.0f },
        { 1000, 300, (150.0f - 24.0f) / 251.0f },
        { 100, 100, 0.25f },
    };
    for (const auto& s : sizes)
    {
        PolygonCanvas fresh (processor);
        fresh.setSize (s.width, s.height);
        EXPECT_NEAR (Access::zoom (fresh), s.zoom, 1.0e-5f) << s.width << " x " << s.height;
    }

    // A resize fits again, and a press finds the outer ring where the fitted zoom puts it.
    canvas.setSize (392, 316);
    const float fitted = (158.0f - 24.0f) / 251.0f;
    const auto centre = juce::Point<float> (196.0f, 158.0f);
    processor.setLayerStepCount (7, 4);
    const float between = 0.5f * (vertexPhase (7, 0) + vertexPhase (7, 1));
    const float towards = between * juce::MathConstants<float>::twoPi - juce::MathConstants<float>::halfPi;
    mouse.press (centre + juce::Point<float> (std::cos (towards), std::sin (towards)) * (251.0f * fitted));
    EXPECT_EQ (selections, just (7, -1));
    mouse.release (centre);

    // Its picture shows the whole outer ring (selected and audible), clear of the canvas's edge.
    processor.setLayerMute (7, false);
    const auto picture = paintCanvas();
    const auto ink = [&] (juce::Point<float> p) { return TestTools::channelDistance (picture.getPixelAt ((int) p.x, (int) p.y), juce::Colour (0xff111111)); };
    for (const float phase : { 0.0f, 0.25f, 0.5f, 0.75f })
    {
        const float angle = phase * juce::MathConstants<float>::twoPi - juce::MathConstants<float>::halfPi;
        const auto onRing = centre + juce::Point<float> (std::cos (angle), std::sin (angle)) * (251.0f * fitted);
        float strongest = 0.0f;
        for (int d = -2; d <= 2; ++d)
            strongest = std::max (strongest, (float) ink (onRing + juce::Point<float> (std::cos (angle), std::sin (angle)) * (float) d));
        EXPECT_GT (strongest, 25.0f) << "outer ring at phase " << phase;
    }

    // The wheel zooms from the fitted zoom, and from then on a resize leaves the user's zoom.
    mouse.wheel (centre, 1.0f);
    EXPECT_NEAR (Access::zoom (canvas), fitted * 1.15f, 1.0e-5f);
    canvas.setSize (600, 600);
    EXPECT_NEAR (Access::zoom (canvas), fitted * 1.15f, 1.0e-5f);
    canvas.setSize (200, 200);
    EXPECT_NEAR (Access::zoom (canvas), fitted * 1.15f, 1.0e-5f);
}

} // namespace
} // namespace Kstr
