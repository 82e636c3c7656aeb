#pragma once

namespace Kstr
{

struct LayerPolygon;

/** Euclidean distribution: true when step k of n carries one of p onsets. */
inline bool euclideanFlag (int k, int n, int p) noexcept
{
    if (n <= 0)
        return false;
    return ((k + 1) * p) / n != (k * p) / n;
}

} // namespace Kstr
