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

/** Fills out[0..len-1] with the Euclidean distribution of pulses over len cells,
    rotated towards the rotation that best avoids the on cells of grid: amount 1
    (or more) applies that rotation fully, smaller amounts part of the way.
    Without a grid or with amount <= 0 the plain distribution results. At most
    64 cells are written. */
void makeRepelledEuclidPattern (bool* out, int len, int pulses, const bool* grid, float amount) noexcept;

/** Fills grid[0..len-1] with the active steps of every layer but `own`, each
    step's index scaled onto len cells. */
void markOtherLayersOnGrid (const LayerPolygon* layers, int own, int len, bool* grid) noexcept;

} // namespace Kstr
