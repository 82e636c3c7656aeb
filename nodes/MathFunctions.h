#pragma once

namespace Kstr
{

// The arithmetic shared by the math node's fixed operations and its formulas.

/** b when b < a, else a. */
inline float mathMin (float a, float b) noexcept
{
    return b < a ? b : a;
}

/** b when b > a, else a. */
inline float mathMax (float a, float b) noexcept
{
    return b > a ? b : a;
}

/** lo when a < lo; else hi when hi < a; else a. The bounds are not ordered. */
inline float mathClamp (float a, float lo, float hi) noexcept
{
    return a < lo ? lo : (hi < a ? hi : a);
}

/** a / b, and 0 when b is zero of either sign. */
inline float mathDivide (float a, float b) noexcept
{
    return b == 0.0f ? 0.0f : a / b;
}

} // namespace Kstr
