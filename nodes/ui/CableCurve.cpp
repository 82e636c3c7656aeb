/*
 * Places the inner control points level with the ends, then evaluates or draws the cubic they
 * define.
 */
#include "nodes/ui/CableCurve.h"

namespace Kstr
{

CableCurve::CableCurve (juce::Point<float> from, juce::Point<float> to) noexcept : p0 (from), p3 (to)
{
    // Ends 100 apart give 0.4 * 100 = 40, raised to 80; ends 300 apart give 120.
    const float h = juce::jmax (80.0f, 0.4f * std::abs (to.x - from.x));
    p1 = { from.x + h, from.y };
    p2 = { to.x - h, to.y };
}

juce::Point<float> CableCurve::pointAt (float t) const noexcept
{
    const float u = 1.0f - t;
    const float a = u * u * u, b = 3.0f * u * u * t, c = 3.0f * u * t * t, d = t * t * t;
    return { a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y };
}

juce::Path CableCurve::toPath() const
{
    juce::Path path;
    path.startNewSubPath (p0);
    path.cubicTo (p1, p2, p3);
    return path;
}

} // namespace Kstr
