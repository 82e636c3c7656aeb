#pragma once

#include "engine/BlockFrame.h"
#include "engine/PhaseTrack.h"

namespace Kstr
{

/** A step the playhead crosses at a sample of the block. */
struct Crossing
{
    int sample = 0;
    int step = 0;
};

/** Finds where one block's playhead crosses the jittered steps of the layers
    that play, stretch by stretch (PhaseTrack): per layer, the crossings of the
    stretch ordered by sample and, within a sample, by step, which is the order
    in which the per-sample scan meets them. All storage is fixed. */
class CrossingPlanner
{
public:
    /** Starts a block at sample `from` (the samples before it move no phase)
        from the phases before it: the cycle phase in polyrhythm mode, each
        layer's loop phase in polymeter mode. */
    void begin (const BlockFrame& frame, float cycleBefore, const float* loopBefore, int from = 0) noexcept;

    /** Lists the crossings of the next stretch; false once the block is done. */
    bool nextStretch() noexcept;

    /** Last sample of the current stretch. */
    int stretchLast() const noexcept { return last; }

    int numCrossings (int layer) const noexcept { return counts[layer]; }
    const Crossing* crossings (int layer) const noexcept { return lists[layer]; }

    /** The phase at the block's last sample, to carry into the next block: the
        cycle phase, or a layer's loop phase (a layer that did not play keeps
        the one it came with). */
    float cyclePhaseAfter() const noexcept { return cursors[0].before; }
    float loopPhaseAfter (int layer) const noexcept { return cursors[layer].before; }

private:
    /** One phase track walked through the block. */
    struct Cursor
    {
        PhaseTrack track;
        float before = 0.0f;  // phase at the sample before the current stretch
        float atFirst = 0.0f; // phase at the current stretch's first sample
        float atLast = 0.0f;  // ... and at its last
        int ownLast = -1;     // last sample of the track's own stretch
        PhaseTrack::Point ownLastPoint;
        PhaseTrack::Point next; // the sample after ownLast, when hasNext
        bool hasNext = false;
    };

    void advance (Cursor& cursor, int n) noexcept;
    void listLayer (int layer, const Cursor& cursor) noexcept;

    const BlockFrame* frame = nullptr;
    Cursor cursors[numLayers]; // polyrhythm mode uses cursor 0 for every layer
    int tracks[numLayers] {};  // cursors in use
    int numTracks = 0;
    int trackOf[numLayers] {}; // cursor of each layer, -1 for a layer that plays nothing
    int first = 0, last = -1;  // the current stretch

    Crossing lists[numLayers][2 * maxSteps]; // a step can be crossed at the join and again inside
    int counts[numLayers] {};
    int inner[maxSteps] {};
};

} // namespace Kstr
