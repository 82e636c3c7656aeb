#pragma once

#include "engine/LayerCurve.h"

#include <algorithm>
#include <cmath>

// Curve evaluation shared by a layer's curve and the block routine's copy of it:
// both hold points with x, y, handleOut, handleIn and tension.
namespace Kstr::CurveEvaluation
{

constexpr float pi = 3.1415927f;

inline float frac (float x) noexcept
{
    return x - std::floor (x);
}

/** Index of the segment holding x: the last index for the wrap segment from the
    last point back to the first. */
template <typename Point> int findSegment (const Point* points, int count, float x) noexcept
{
    if (count <= 0)
        return -1;
    if (x < points[0].x || x >= points[count - 1].x)
        return count - 1;
    for (int i = 0; i < count - 1; ++i)
        if (x < points[i + 1].x)
            return i;
    return count - 1;
}

/** The largest point bump at x: each point is a raised cosine as wide as the
    smaller gap to its neighbours. */
template <typename Point> float peaksAt (const Point* points, int count, float x) noexcept
{
    float best = 0.0f;
    for (int k = 0; k < count; ++k)
    {
        const float g = x - points[k].x;
        const float d = std::abs (g - std::floor (g + 0.5f));
        float gapPrev = points[k].x - points[(k + count - 1) % count].x;
        float gapNext = points[(k + 1) % count].x - points[k].x;
        if (gapPrev < 0.0f)
            gapPrev += 1.0f;
        if (gapNext < 0.0f)
            gapNext += 1.0f;
        const float w = std::min (gapPrev, gapNext) * 0.5f;
        if (w <= 1e-6f || d >= w)
            continue;

        float bump = 0.5f + 0.5f * std::cos (pi * d / w);
        const float power = std::max (0.1f, points[k].tension + 1.0f);
        if (power != 1.0f)
            bump = std::pow (bump, power);

        best = std::max (best, bump * points[k].y);
    }
    return best;
}

/** The curve value at x (0..1) in the given style; other styles are linear. */
template <typename Point> float valueAt (const Point* points, int count, int style, float x) noexcept
{
    count = std::min (count, maxCurvePoints);
    if (count <= 0)
        return 0.5f;
    if (count == 1)
        return points[0].y;
    if (style == 3)
        return peaksAt (points, count, x);

    const int i = findSegment (points, count, x);
    const int j = (i + 1) % count;
    const auto& a = points[i];
    const auto& b = points[j];
    const float span = i < j ? b.x - a.x : b.x + 1.0f - a.x;
    const float t = span > 1e-6f ? std::clamp (((x < a.x ? x + 1.0f : x) - a.x) / span, 0.0f, 1.0f) : 0.0f;
    const float dy = b.y - a.y;
    const float e = (a.tension + b.tension) / 2.0f;

    switch (style)
    {
        case 0: return a.y;

        case 2:
        {
            const float bend = 0.5f - 0.5f * std::cos (pi * t);
            if (std::abs (e) < 0.02f)
                return a.y + dy * bend;
            const float q = e < -0.9f ? 0.1f : e + 1.0f;
            return a.y + dy * std::pow (bend, q);
        }

        case 4:
        {
            const float p1 = std::clamp (a.y + a.handleOut, 0.0f, 1.0f);
            const float p2 = std::clamp (b.y + b.handleIn, 0.0f, 1.0f);
            return std::clamp (cubicBezier (a.y, p1, p2, b.y, t), 0.0f, 1.0f);
        }

        case 1:
        {
            if (std::abs (e) < 0.02f)
                return a.y + dy * t;
            const float s = e > 0.0f ? 0.5f - 0.5f * std::cos (pi * t) : (3.0f - 2.0f * t) * t * t;
            return a.y + dy * (t + (s - t) * std::min (std::abs (e), 1.0f));
        }

        default: return a.y + dy * t;
    }
}

/** rangeMin + (rangeMax - rangeMin) x the value, inverted first when asked. */
inline float applyRange (float rangeMin, float rangeMax, bool invert, float value) noexcept
{
    return rangeMin + (rangeMax - rangeMin) * (invert ? 1.0f - value : value);
}

/** The output of an enabled curve at any phase x, faded into the cycle's start
    value over the last 15 % when smoothLoop is set. */
template <typename Curve> float outputAt (const Curve& curve, float x) noexcept
{
    if (curve.enabled == 0 || curve.count <= 0)
        return curve.rangeMin + (curve.rangeMax - curve.rangeMin) * 0.5f;

    const float t = frac (x);
    float v = valueAt (curve.points, curve.count, curve.style, t);
    if (curve.smoothLoop != 0 && curve.count > 1 && t > 0.85f)
    {
        const float start = valueAt (curve.points, curve.count, curve.style, 0.0f);
        const float f = 0.5f - 0.5f * std::cos ((t - 0.85f) / 0.15f * pi);
        v = v + (start - v) * f;
    }
    return applyRange (curve.rangeMin, curve.rangeMax, curve.invert != 0, v);
}

} // namespace Kstr::CurveEvaluation
