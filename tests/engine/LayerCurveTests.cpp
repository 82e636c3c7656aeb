// Curve evaluation in every style, the output mapping, the point operations
// and the block routine's copy of a curve.
#include "tests/engine/ModelCompare.h"

#include <gtest/gtest.h>
#include <tuple>

using namespace Kstr;

namespace
{
// A point as the cases write it in brace lists. The members are filled by position, so their order
// (x, y, tension, handleOut, handleIn) is part of every case below. The defaults let a case stop
// after x and y.
struct P
{
    float x, y, tension = 0.0f, handleOut = 0.0f, handleIn = 0.0f;
};

// Fills the point array directly instead of calling addPoint, so nothing is folded, clamped or
// sorted. This lets a test set coincident points or handles far out of range, but the caller has
// to list the points in ascending x and keep within maxCurvePoints.
LayerCurve curveOf (std::initializer_list<P> points, int style)
{
    LayerCurve c;
    c.enabled = 1;
    c.style = (uint8_t) style;
    for (const auto& p : points)
    {
        auto& q = c.points[c.count++];
        q.x = p.x;
        q.y = p.y;
        q.tension = p.tension;
        q.handleOut = p.handleOut;
        q.handleIn = p.handleIn;
    }
    return c;
}

// Evaluates the bare shape, without the range, invert, smooth loop or enabled flag that getOutput
// takes into account. The expected values of the style tests are therefore plain point levels.
float valueOf (const LayerCurve& c, float x)
{
    return LayerCurve::valueAt (c.points, c.count, c.style, x);
}

// Two points at (0.25, 0) and (0.75, 1), with optional tensions and handles.
LayerCurve rising (int style, float tension = 0.0f, float handleOut = 0.0f, float handleIn = 0.0f)
{
    // handleOut belongs to the first point and handleIn to the second, the two handles that shape
    // the segment between them. The wrap segment runs from 0.75 on to 1.25 and falls from 1 back
    // to 0, so both segments are half a cycle wide.
    return curveOf ({ { 0.25f, 0.0f, tension, handleOut }, { 0.75f, 1.0f, tension, 0.0f, handleIn } }, style);
}
} // namespace

TEST (LayerCurve, ValuesInEveryStyle)
{
    struct Case
    {
        const char* what;
        LayerCurve curve;
        float x;
        float expected;
    };
    // Inside the rising segment x = 0.375 is t = (0.375 - 0.25) / 0.5 = 0.25. A smoothstep there
    // gives 3 * 0.0625 - 2 * 0.015625 = 0.15625, and the cosine gives (1 - cos (pi / 4)) / 2 =
    // 0.1464. Bezier handles are relative to their point's level: 0.5 and -0.5 put both control
    // levels at 0.5, which yields 0.296875. In the peaks cases a bump has fallen to 0 at a
    // distance of 0.25.
    const Case cases[] = {
        { "hold inside a segment", rising (0), 0.5f, 0.0f },
        { "hold on the wrap segment", rising (0), 0.9f, 1.0f },
        { "linear midpoint", rising (1), 0.5f, 0.5f },
        { "linear halfway along the wrap", rising (1), 0.0f, 0.5f },
        { "linear, positive tension eases in and out", rising (1, 1.0f), 0.375f, 0.14644662f },
        { "linear, negative tension is a smoothstep", rising (1, -1.0f), 0.375f, 0.15625f },
        { "linear, tension below 0.02 stays straight", rising (1, 0.01f), 0.375f, 0.25f },
        { "cosine midpoint", rising (2), 0.5f, 0.5f },
        { "cosine quarter", rising (2), 0.375f, 0.14644662f },
        { "cosine with both tensions 1 is squared", rising (2, 1.0f), 0.5f, 0.25f },
        { "cosine with tension -1 uses power 0.1", rising (2, -1.0f), 0.5f, 0.93303299f },
        { "bezier with zero handles: mean at t = 0.5", rising (4), 0.5f, 0.5f },
        { "bezier with zero handles at t = 0.25", rising (4), 0.375f, 0.15625f },
        { "bezier handles pull the curve", rising (4, 0.0f, 0.5f, -0.5f), 0.375f, 0.296875f },
        { "bezier handles are limited to 0..1", rising (4, 0.0f, -3.0f, 3.0f), 0.375f, 0.15625f },
        { "style 7 evaluates as linear", rising (7), 0.375f, 0.25f },
        { "peaks: between two bumps", curveOf ({ { 0.0f, 1.0f }, { 0.5f, 0.6f } }, 3), 0.25f, 0.0f },
        { "peaks: on a point", curveOf ({ { 0.0f, 1.0f }, { 0.5f, 0.6f } }, 3), 0.5f, 0.6f },
        { "peaks: half-way down a bump", curveOf ({ { 0.0f, 1.0f }, { 0.5f, 0.6f } }, 3), 0.125f, 0.5f },
        { "peaks: across the wrap", curveOf ({ { 0.0f, 1.0f }, { 0.5f, 0.6f } }, 3), 0.875f, 0.5f },
        { "peaks: tension 1 squares the bump", curveOf ({ { 0.0f, 1.0f, 1.0f }, { 0.5f, 0.6f } }, 3), 0.125f, 0.25f },
    };
    for (const auto& c : cases)
        EXPECT_NEAR (valueOf (c.curve, c.x), c.expected, 1e-6f) << c.what;
}

TEST (LayerCurve, FewPointsAndCoincidentPoints)
{
    // Style 5 has no row in the table above, so the loop runs past it to cover the small point
    // counts there as well.
    for (int style = 0; style <= 5; ++style)
    {
        EXPECT_EQ (valueOf (curveOf ({}, style), 0.3f), 0.5f) << style;
        // The phase is 0.3 away from the point, further than a bump reaches in the peaks style,
        // yet the single point's level is expected there too: one point makes a constant curve in
        // each style.
        EXPECT_EQ (valueOf (curveOf ({ { 0.4f, 0.8f } }, style), 0.1f), 0.8f) << style;
        // Two points at the same phase: a zero-width segment evaluates at its start.
        const auto same = curveOf ({ { 0.4f, 0.2f }, { 0.4f, 0.9f } }, style);
        // The width of the segment is 0, so dividing by it to get t would give no finite number.
        // Which of the two levels comes out is left open here.
        EXPECT_TRUE (std::isfinite (valueOf (same, 0.4f))) << style;
    }
}

TEST (LayerCurve, FindSegment)
{
    const auto c = curveOf ({ { 0.2f, 0 }, { 0.5f, 0 }, { 0.8f, 0 } }, 1);
    // A segment is named by the index of the point it starts at, and a phase exactly on a point
    // belongs to the segment starting there. Phases before the first point and from the last point
    // on share the wrap segment, here 2.
    const std::pair<float, int> cases[] = { { 0.1f, 2 }, { 0.2f, 0 }, { 0.49f, 0 }, { 0.5f, 1 }, { 0.79f, 1 }, { 0.8f, 2 }, { 0.95f, 2 } };
    for (auto [x, segment] : cases)
        EXPECT_EQ (c.findSegment (x), segment) << x;
}

TEST (LayerCurve, OutputRangeInvertAndSmoothLoop)
{
    auto c = rising (1);
    c.rangeMin = 0.2f;
    c.rangeMax = 0.6f;
    // The shape is 0.25 at this phase, mapped to 0.2 + 0.25 * (0.6 - 0.2) = 0.3.
    EXPECT_NEAR (c.getOutput (0.375f), 0.3f, 1e-6f);
    EXPECT_NEAR (c.getOutput (2.375f), 0.3f, 1e-6f); // any phase folds into the cycle
    EXPECT_NEAR (c.getOutput (-0.625f), 0.3f, 1e-6f);

    c.invert = 1;
    // Inversion stays inside the range: 0.2 + (1 - 0.25) * 0.4 = 0.5.
    EXPECT_NEAR (c.getOutput (0.375f), 0.5f, 1e-6f);
    c.invert = 0;

    // Smooth loop: at 0.925 the value 0.65 is half-way faded into the start value 0.5.
    c.rangeMin = 0.0f;
    c.rangeMax = 1.0f;
    EXPECT_NEAR (c.getOutput (0.925f), 0.65f, 1e-6f);
    c.smoothLoop = 1;
    // The fade spans 0.85 to 1, so its weight here is 0.075 / 0.15 = 0.5, and the result is (0.65
    // + 0.5) / 2.
    EXPECT_NEAR (c.getOutput (0.925f), 0.575f, 1e-6f);
    EXPECT_NEAR (c.getOutput (0.85f), 0.8f, 1e-6f); // the fade starts after 0.85

    auto single = curveOf ({ { 0.5f, 0.9f } }, 1);
    single.smoothLoop = 1;
    EXPECT_NEAR (single.getOutput (0.95f), 0.9f, 1e-6f); // one point does not fade

    // Disabled or empty: the middle of the range, never inverted.
    for (auto off : { rising (1), curveOf ({}, 1) })
    {
        // Swaps the flag so that each curve meets one condition alone: the curve with points is
        // disabled, the one without points is enabled.
        off.enabled = off.count == 0 ? 1 : 0;
        off.invert = 1;
        off.rangeMin = 0.8f;
        off.rangeMax = 0.4f;
        // The range is reversed, and its middle is still (0.8 + 0.4) / 2.
        EXPECT_NEAR (off.getOutput (0.3f), 0.6f, 1e-6f);
    }
}

TEST (LayerCurve, SnapshotEvaluatesLikeTheCurve)
{
    auto c = curveOf ({ { 0.1f, 0.3f, 0.5f, 0.2f, -0.1f }, { 0.4f, 0.9f, -0.5f }, { 0.7f, 0.1f, 2.0f, 0.1f, 0.3f } }, 0);
    c.smoothLoop = 1;
    c.rangeMin = 0.1f;
    c.rangeMax = 0.7f;
    c.invert = 1;
    for (int style = 0; style <= 5; ++style)
    {
        c.style = (uint8_t) style;
        CurveSnapshot s;
        // The snapshot is taken after the style is set, and anew for each style, because it has to
        // hold the curve's settings of that moment.
        c.makeSnapshot (s);
        // Exact equality is asked for, not closeness, so both evaluations must round alike. The
        // step of 1/16 is exact in binary, and the range covers phases below 0 and above 1.
        for (float x = -0.5f; x < 1.5f; x += 0.0625f)
            EXPECT_EQ (s.getOutput (x), c.getOutput (x)) << style << " at " << x;
    }
}

TEST (LayerCurve, AddPointFoldsClampsAndReportsItsIndex)
{
    LayerCurve empty;
    EXPECT_EQ (empty.addPoint (1.25f, 2.0f), 0);
    // A new point is free, with vertex index -1, and starts without tension or handles.
    EXPECT_EQ (Testing::fieldsOf (empty.points[0]), std::make_tuple (0.25f, 1.0f, (uint8_t) 0, -1, 0.0f, 0.0f, 0.0f));

    LayerCurve c = rising (1); // (0.25, 0) and (0.75, 1)
    EXPECT_EQ (c.addPoint (1.5f, 2.0f), 1);
    EXPECT_EQ (c.points[1].y, 1.0f);
    // The phase folds to 0.9, behind the three points already there, hence index 3.
    EXPECT_EQ (c.addPoint (-0.1f, -1.0f), 3);
    EXPECT_NEAR (c.points[3].x, 0.9f, 1e-6f);
    EXPECT_EQ (c.points[3].y, 0.0f);
    // At a phase a free point already holds, the first free point there is reported.
    EXPECT_EQ (c.addPoint (0.25f, 0.7f), 0);
    // The point was added although the index reported is 0, so a caller cannot take that index for
    // the new point when phases coincide.
    EXPECT_EQ (c.count, 5);

    while (c.count < maxCurvePoints)
        c.addPoint (0.6f, 0.5f);
    // A full curve answers -1 and stays as it is.
    EXPECT_EQ (c.addPoint (0.6f, 0.5f), -1);
    EXPECT_EQ (c.count, maxCurvePoints);
}

TEST (LayerCurve, PointsWithoutAPositionStaySafe)
{
    LayerCurve c = rising (1);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Something that is not a number is stored as 0, for the phase as for the level, which puts
    // the point first.
    EXPECT_EQ (c.addPoint (nan, nan), 0);
    EXPECT_EQ (c.points[0].x, 0.0f);
    EXPECT_EQ (c.points[0].y, 0.0f);
    c.addPoint (inf, 0.5f);
    for (int i = 0; i < c.count; ++i)
        EXPECT_TRUE (std::isfinite (c.points[i].x));

    // A loaded point whose x is not a number sorts last and leaves the others in order.
    c.points[1].x = nan;
    // Comparisons with NaN are false both ways, so a plain less-than would not give the sort a
    // valid order. The NaN has to be written into the array directly, since addPoint would have
    // replaced it.
    c.sortPoints();
    EXPECT_TRUE (std::isnan (c.points[c.count - 1].x));
    for (int i = 1; i < c.count - 1; ++i)
        EXPECT_LE (c.points[i - 1].x, c.points[i].x);
}

TEST (LayerCurve, RemoveSortSyncAndKeepLinked)
{
    LayerPolygon layer;
    layer.rebuildSteps (4, 4);
    layer.rotation = 0.1f;
    // Phase 0.5 plus offset 0.3 plus the rotation of 0.1. Step 2 thereby passes step 3 at 0.85, so
    // the order of the linked points differs from the order of the steps.
    layer.steps[2].offset = 0.3f; // effective 0.9
    layer.steps[1].level = 0.4f;

    LayerCurve c;
    c.addPoint (0.7f, 0.2f);
    c.addPoint (0.05f, 0.6f);
    // Index 0 is the point at 0.05, added second but sorted to the front.
    c.points[0].tension = 2.0f;
    c.syncToPolygon (layer);

    // Linked points follow the effective positions and levels; free points keep their fields.
    const float xs[] = { 0.05f, 0.1f, 0.35f, 0.7f, 0.85f, 0.9f };
    const int vertex[] = { -1, 0, 1, -1, 3, 2 };
    ASSERT_EQ (c.count, 6);
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_NEAR (c.points[i].x, xs[i], 1e-6f) << i;
        EXPECT_EQ (c.points[i].vertexIndex, vertex[i]) << i;
        EXPECT_EQ (c.points[i].linked != 0, vertex[i] >= 0) << i;
    }
    EXPECT_EQ (c.points[2].y, 0.4f);
    EXPECT_EQ (c.points[0].tension, 2.0f);

    c.removePoint (1); // linked: stays
    c.removePoint (-1);
    c.removePoint (6);
    EXPECT_EQ (c.count, 6);
    c.removePoint (3); // the free point at 0.7
    ASSERT_EQ (c.count, 5);
    // The points behind the removed one move down: vertex 3 was at index 4.
    EXPECT_NEAR (c.points[3].x, 0.85f, 1e-6f);

    c.points[1].tension = 3.0f;
    c.points[1].handleOut = 0.2f;
    // Drops the free point at 0.05, so the point edited at index 1 is now at index 0. Levels go
    // back to 1 and tensions to 0, but the handles survive.
    c.keepLinkedPointsOnly();
    ASSERT_EQ (c.count, 4);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_NE (c.points[i].linked, 0);
        EXPECT_EQ (c.points[i].y, 1.0f);
        EXPECT_EQ (c.points[i].tension, 0.0f);
    }
    EXPECT_EQ (c.points[0].handleOut, 0.2f);
}

TEST (LayerCurve, SyncKeepsTheFirstFreePointsThatFit)
{
    LayerPolygon layer;
    layer.rebuildSteps (10, 10);
    LayerCurve c;
    // The level i / 100 serves as a tag that tells, after the sync, which free points are left.
    // The phases stay below 1 (the last is 0.98), so none folds and the order of adding is the
    // order of phase.
    for (int i = 0; i < 90; ++i)
        c.addPoint (0.001f + i * 0.011f, (float) i / 100.0f);

    c.syncToPolygon (layer);
    // Linked points have priority: the ten of them take their places and the free points share
    // what remains.
    ASSERT_EQ (c.count, maxCurvePoints);
    int linked = 0;
    float highestFreeLevel = 0.0f;
    for (int i = 0; i < c.count; ++i)
    {
        linked += c.points[i].linked;
        if (c.points[i].linked == 0)
            highestFreeLevel = std::max (highestFreeLevel, c.points[i].y);
        if (i > 0)
        {
            // Equal phases are allowed, as the free point 9 falls at about 0.1, where step 1 is.
            EXPECT_LE (c.points[i - 1].x, c.points[i].x);
        }
    }
    EXPECT_EQ (linked, 10);
    EXPECT_FLOAT_EQ (highestFreeLevel, 0.85f); // free points 0..85 kept, 86..89 dropped
}
