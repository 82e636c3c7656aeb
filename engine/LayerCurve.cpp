/*
 * Evaluates breakpoint curves by passing the work to CurveEvaluation, so a live LayerCurve and a
 * CurveSnapshot get their values from the same routines. makeSnapshot fills the snapshot, which
 * can then be evaluated without touching the live curve.
 */
#include "engine/LayerCurve.h"
#include "engine/CurveEvaluation.h"

namespace Kstr
{

float cubicBezier (float a, float b, float c, float d, float t) noexcept
{
    // The four weights add up to 1: t = 0 gives a, t = 1 gives d, and t = 0.5 weighs them 1/8,
    // 3/8, 3/8, 1/8.
    const float u = 1.0f - t;
    return u * u * u * a + 3.0f * u * u * t * b + 3.0f * u * t * t * c + t * t * t * d;
}

int LayerCurve::findSegment (float x) const noexcept
{
    return CurveEvaluation::findSegment (points, std::min (count, maxCurvePoints), x);
}

float LayerCurve::valueAt (const CurvePoint* curvePoints, int numPoints, int curveStyle, float x) noexcept
{
    return CurveEvaluation::valueAt (curvePoints, numPoints, curveStyle, x);
}

float LayerCurve::getOutput (float x) const noexcept
{
    return CurveEvaluation::outputAt (*this, x);
}

float LayerCurve::applyRange (float value) const noexcept
{
    return CurveEvaluation::applyRange (rangeMin, rangeMax, invert != 0, value);
}

float CurveSnapshot::valueAt (float x) const noexcept
{
    return CurveEvaluation::valueAt (points, count, style, x);
}

float CurveSnapshot::getOutput (float x) const noexcept
{
    return CurveEvaluation::outputAt (*this, x);
}

void LayerCurve::makeSnapshot (CurveSnapshot& target) const noexcept
{
    target.enabled = enabled;
    target.smoothLoop = smoothLoop;
    target.style = style;
    target.invert = invert;
    target.rangeMin = rangeMin;
    target.rangeMax = rangeMax;
    target.outputChannel = outputChannel;
    // Holding count to 0..96 keeps the loop inside both arrays. Target points past the new count
    // keep their old values, so readers must go by count.
    target.count = std::clamp (count, 0, maxCurvePoints);
    for (int i = 0; i < target.count; ++i)
    {
        const auto& p = points[i];
        target.points[i] = { p.x, p.y, p.handleOut, p.handleIn, p.tension };
    }
}

} // namespace Kstr
