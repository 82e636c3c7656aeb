/*
 * Places pulses so that they steer clear of cells already in use. markOtherLayersOnGrid can build
 * the grid of used cells; makeRepelledEuclidPattern spreads the pulses evenly, scores each
 * rotation against such a grid and applies a share of the chosen one. The caller owns the buffers,
 * and nothing is kept between calls.
 */
#include "engine/RhythmDistribution.h"
#include "engine/LayerRecords.h"

namespace Kstr
{

namespace
{
/** Circular distance from cell x to the nearest on cell of the grid; len when none is on. */
int distanceToGrid (const bool* grid, int len, int x) noexcept
{
    int best = len;
    for (int c = 0; c < len; ++c)
    {
        if (! grid[c])
            continue;
        int m = std::abs (x - c);
        // Past half the ring the way round the end is shorter: with len 16, cells 1 and 15 are 2
        // apart, not 14.
        if (m > len / 2)
            m = len - m;
        best = std::min (best, m);
    }
    return best;
}

/** The rotation whose shifted onsets land on the fewest grid cells and then lie farthest from them. */
int bestRotation (const bool* pattern, int len, const bool* grid) noexcept
{
    int bestScore = -len - 1;
    float bestSum = -1.0f;
    int best = 0;
    for (int r = 0; r < len; ++r)
    {
        int score = 0;
        float sum = 0.0f;
        for (int k = 0; k < len; ++k)
        {
            if (! pattern[k])
                continue;
            const int x = (r + k) % len;
            if (grid[x])
            {
                // P onsets with h hits score P - 3h, so distance only settles ties: 4 onsets with
                // 1 hit give 1.
                score -= 2;
            }
            else
            {
                score += 1;
                sum += (float) distanceToGrid (grid, len, x);
            }
        }
        if (score > bestScore || (score == bestScore && sum > bestSum))
        {
            bestScore = score;
            bestSum = sum;
            best = r;
        }
    }
    return best;
}
} // namespace

void makeRepelledEuclidPattern (bool* out, int len, int pulses, const bool* grid, float amount) noexcept
{
    if (len < 1)
        return;
    len = std::min (len, maxSteps);

    if (pulses <= 0 || pulses >= len)
    {
        std::fill (out, out + len, pulses > 0);
        return;
    }

    bool pattern[maxSteps];
    for (int k = 0; k < len; ++k)
        pattern[k] = euclideanFlag (k, len, pulses);

    // The negated test also sends a NaN amount down this path.
    if (! (amount > 0.0f) || grid == nullptr)
    {
        std::copy (pattern, pattern + len, out);
        return;
    }

    const float share = std::min (amount, 1.0f);
    // A rotation of 3 at share 0.5 gives 1.5, which rounds to a shift of 2.
    const int shift = (int) std::round ((float) bestRotation (pattern, len, grid) * share) % len;
    for (int i = 0; i < len; ++i)
        out[i] = pattern[(len - shift + i) % len];
}

void markOtherLayersOnGrid (const LayerPolygon* layers, int own, int len, bool* grid) noexcept
{
    if (len < 1)
        return;
    std::fill (grid, grid + len, false);

    for (int i = 0; i < numLayers; ++i)
    {
        const int n = std::min (layers[i].count, maxSteps);
        if (i == own || n <= 0)
            continue;
        // Rounding can reach len, hence the modulo: step 15 of 16 on 8 cells gives 8, so cell 0.
        for (int j = 0; j < n; ++j)
            if (layers[i].steps[j].active != 0)
                grid[(int) ((float) j / (float) n * (float) len + 0.5f) % len] = true;
    }
}

} // namespace Kstr
