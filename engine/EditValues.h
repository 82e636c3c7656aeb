#pragma once

#include <cmath>

namespace Kstr
{

/** Limits an edit argument to lo..hi; a value that is not a number takes lo,
    so nothing undefined ever reaches the model or the block routine. */
inline float clampArg (float value, float lo, float hi) noexcept
{
    if (! (value >= lo))
        return lo;
    return value > hi ? hi : value;
}

/** frac(x) = x - floor(x) for a phase argument; a value that is not finite
    (which has no position on the cycle) becomes 0. */
inline float wrapArg (float x) noexcept
{
    if (! std::isfinite (x))
        return 0.0f;
    const float f = x - std::floor (x);
    return f < 1.0f ? f : 0.0f; // a tiny negative x rounds up to 1.0f
}

} // namespace Kstr
