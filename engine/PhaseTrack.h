#pragma once

#include "engine/BlockFrame.h"

namespace Kstr
{

/** The playhead phase of one block at any of its samples, computed with exactly
    the operations the per-sample rule uses, so each value is bit for bit the one
    that rule would see.

    The block falls into stretches of samples over which the phase never falls:
    one stretch per turn of the loop and, with swing, per quarter-note window of
    the warp. Within a stretch a step's crossing is the first sample whose phase
    reaches it, found by search; between stretches the crossing rule is applied
    to the two neighbouring values as they are. When the values cannot be shown
    to rise (lengths that are not finite or positive, a swing factor above 1,
    positions too far out for an exact turn count, loops of a few samples) every
    sample is a stretch of its own. */
class PhaseTrack
{
public:
    /** A sample's phase with the stretch it belongs to. */
    struct Point
    {
        float phase = 0.0f;
        double turn = 0.0;   // whole loops the position is past, as the remainder is taken
        float window = 0.0f; // swing window within the loop, 0 without swing
    };

    /** The swung cycle phase of polyrhythm mode. */
    void setCycle (const BlockFrame& frame) noexcept;

    /** A layer's loop phase of polymeter mode, for a loop of `length` quarters. */
    void setLoop (const BlockFrame& frame, double length) noexcept;

    Point at (int sample) const noexcept;
    float phaseAt (int sample) const noexcept;

    bool sameStretch (const Point& a, const Point& b) const noexcept { return steady && a.turn == b.turn && a.window == b.window; }

    /** Last sample of the stretch holding `first`, searched up to `last`. On return
        `end` is that sample's point and, when the stretch stops before `last`,
        `after` the point of the sample after it. */
    int stretchEnd (int first, const Point& start, int last, Point& end, Point& after) const noexcept;

    /** First sample in (lo, hi] whose phase reaches v, for a stretch where the
        phase at lo is below v and the phase at hi is not. */
    int firstReaching (int lo, float atLo, int hi, float atHi, float v) const noexcept;

private:
    void setLength (const BlockFrame& frame, double length) noexcept;

    const BlockFrame* frame = nullptr;
    double length = 1.0;
    bool swung = false;
    bool steady = false;
};

} // namespace Kstr
