/*
 * Keeps a curve's point array ordered by x while points are added, removed or rebuilt from the
 * polygon. Evaluation searches neighbouring points and needs that order, so addPoint and
 * syncToPolygon append first and then call sortPoints. Removal and filtering close gaps in place,
 * which preserves the order. All work happens in fixed arrays bounded by maxCurvePoints.
 */
#include "engine/LayerCurve.h"
#include "engine/EditValues.h"
#include "engine/LayerRecords.h"

namespace Kstr
{

namespace
{
/** Orders points by x. Points whose x is not a number go last, so the order
    stays a strict weak ordering whatever a loaded state holds. */
inline bool before (const CurvePoint& a, const CurvePoint& b) noexcept
{
    const bool aNan = std::isnan (a.x), bNan = std::isnan (b.x);
    // Two such points count as equal. A plain < is false against NaN either way, which would stop
    // later points from moving past it.
    if (aNan || bNan)
        return ! aNan && bNan;
    return a.x < b.x;
}
} // namespace

int LayerCurve::addPoint (float x, float y) noexcept
{
    if (count >= maxCurvePoints)
        return -1;

    const float px = wrapArg (x);
    CurvePoint point;
    point.x = px;
    point.y = clampArg (y, 0.0f, 1.0f);
    points[count++] = point;
    sortPoints();

    // Sorting may have moved the new point, so it is looked up by position. Linked points at the
    // same x are passed over: x = 1.25 is stored as 0.25 and matched there.
    for (int i = 0; i < count; ++i)
        if (points[i].linked == 0 && std::abs (points[i].x - px) < 1e-6f)
            return i;
    return count - 1;
}

void LayerCurve::removePoint (int index) noexcept
{
    if (index < 0 || index >= count || points[index].linked != 0)
        return;
    for (int i = index; i < count - 1; ++i)
        points[i] = points[i + 1];
    --count;
}

void LayerCurve::sortPoints() noexcept
{
    // Insertion sort: stable, allocation-free and quick for at most 96 points.
    const int n = std::clamp (count, 0, maxCurvePoints);
    for (int i = 1; i < n; ++i)
    {
        // For x values 0.1, 0.6, 0.3, the 0.3 is held here, 0.6 shifts right, and 0.3 lands behind
        // 0.1.
        const CurvePoint moving = points[i];
        int j = i;
        for (; j > 0 && before (moving, points[j - 1]); --j)
            points[j] = points[j - 1];
        points[j] = moving;
    }
}

void LayerCurve::syncToPolygon (const LayerPolygon& layer) noexcept
{
    // Free points are set aside first because the rebuild below overwrites the array from index 0.
    CurvePoint freePoints[maxCurvePoints];
    int numFree = 0;
    for (int i = 0; i < std::min (count, maxCurvePoints); ++i)
        if (points[i].linked == 0)
            freePoints[numFree++] = points[i];

    count = 0;
    // Linked points go in first, so when space runs out it is free points that are dropped. They
    // also stay ahead of free points at the same x, as the sort is stable.
    for (int j = 0; j < std::min (layer.count, maxSteps) && count < maxCurvePoints; ++j)
    {
        CurvePoint linkedPoint;
        linkedPoint.x = layer.effectivePhase (j);
        linkedPoint.y = layer.steps[j].level;
        linkedPoint.linked = 1;
        linkedPoint.vertexIndex = j;
        points[count++] = linkedPoint;
    }

    for (int i = 0; i < numFree && count < maxCurvePoints; ++i)
        points[count++] = freePoints[i];

    sortPoints();
}

void LayerCurve::keepLinkedPointsOnly() noexcept
{
    int kept = 0;
    for (int i = 0; i < std::min (count, maxCurvePoints); ++i)
    {
        if (points[i].linked == 0)
            continue;
        // kept never exceeds i, so this never overwrites a point still to be read.
        points[kept] = points[i];
        points[kept].y = 1.0f;
        points[kept].tension = 0.0f;
        ++kept;
    }
    count = kept;
}

} // namespace Kstr
