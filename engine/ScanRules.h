#pragma once

#include "engine/BlockFrame.h"

#include <cmath>

namespace Kstr
{

/** True when the playhead moving from prev to cur passes v (the wrap counts). */
inline bool crosses (float prev, float cur, float v) noexcept
{
    if (cur > prev)
        return prev < v && v <= cur;
    if (cur < prev)
        return v > prev || v <= cur;
    return false;
}

/** A layer that plays nothing this block: no vertices, muted, or silenced by another layer's solo. */
inline bool layerSilent (const LayerSnapshot& layer, bool anySolo) noexcept
{
    return layer.count <= 0 || layer.mute != 0 || (anySolo && layer.solo == 0);
}

/** Host position in quarter notes at sample s of the block. */
inline double positionAt (const BlockFrame& f, int s) noexcept
{
    return f.ppq + s / f.spq;
}

/** How far a position lies past the last start of a loop of `length`
    quarters: in [0, length) before 0 too, where fmod alone keeps the
    position's sign. A remainder that rounds up to the whole loop reads 0,
    the start of the next turn. Positions from 0 up are fmod's own. */
inline double loopRemainder (double position, double length) noexcept
{
    double r = std::fmod (position, length);
    if (r < 0.0)
    {
        r += length;
        if (r / length == 1.0)
            r = 0.0;
    }
    return r;
}

/** A position's phase in a loop of `length` quarters, 0..1 (see loopRemainder). */
inline double loopPhase (double position, double length) noexcept
{
    return loopRemainder (position, length) / length;
}

/** Position within a loop of `length` quarters, as a fraction of the loop. */
inline float loopFraction (double remainder, double length) noexcept
{
    return (float) (remainder / length);
}

/** Loop length in quarters of a layer in polymeter mode. */
inline double layerLoopLength (const BlockFrame& f, int layer) noexcept
{
    return f.layers[layer].count * f.stepQ;
}

/** The phase the swing warp works on: below 0 it stays at 0, above 0.9999 at 0.9999. */
inline float swingInput (float x) noexcept
{
    return x < 0.0f ? 0.0f : std::min (x, 0.9999f);
}

/** Index of the quarter-note window of beat length b that holds the swing input y. */
inline float swingWindow (float y, float b) noexcept
{
    return std::floor (y / b);
}

/** The swing warp of a cycle phase x, with b one quarter note in cycle phase
    and c the swing factor (0.5 straight, up to 2/3): the phase runs faster
    through the first half of every quarter note and slower through the
    second. A factor up to 0.501 leaves the phase as it is. */
inline float swingWarp (float x, float b, float c) noexcept
{
    if (c <= 0.501f)
        return x;

    const float y = swingInput (x);
    const float k = swingWindow (y, b) * b;
    const float d = y - k;

    if (d < b / 2.0f)
        return k + 2.0f * c * d;

    return k + b * c + 2.0f * (1.0f - c) * (d - b / 2.0f);
}

/** The probability test of a crossed step: a step below probability 1 draws one number. */
template <typename Draw> bool passesDraw (const StepSnapshot& step, Draw&& draw) noexcept
{
    return ! (step.prob < 1.0f && draw() > step.prob);
}

} // namespace Kstr
