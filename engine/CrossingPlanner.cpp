#include "engine/CrossingPlanner.h"
#include "engine/ScanRules.h"

namespace Kstr
{

void CrossingPlanner::begin (const BlockFrame& f, float cycleBefore, const float* loopBefore, int from) noexcept
{
    frame = &f;
    first = from;
    last = from - 1;
    numTracks = 0;

    for (int L = 0; L < numLayers; ++L)
    {
        auto& c = cursors[L];
        c.before = f.polymeter ? loopBefore[L] : cycleBefore;
        c.ownLast = -1;
        c.hasNext = false;
        counts[L] = 0;

        const bool plays = ! layerSilent (f.layers[L], f.anySolo);
        trackOf[L] = plays ? (f.polymeter ? L : 0) : -1;
        if (f.polymeter && plays)
        {
            c.track.setLoop (f, layerLoopLength (f, L));
            tracks[numTracks++] = L;
        }
    }

    if (! f.polymeter)
    {
        cursors[0].track.setCycle (f);
        tracks[numTracks++] = 0;
    }
}

void CrossingPlanner::advance (Cursor& c, int n) noexcept
{
    if (c.ownLast >= first)
    {
        c.atFirst = c.track.phaseAt (first);
        return;
    }

    const PhaseTrack::Point start = c.hasNext ? c.next : c.track.at (first);
    PhaseTrack::Point after;
    c.ownLast = c.track.stretchEnd (first, start, n - 1, c.ownLastPoint, after);
    c.hasNext = c.ownLast < n - 1;
    c.next = after;
    c.atFirst = start.phase;
}

bool CrossingPlanner::nextStretch() noexcept
{
    const int n = frame->numSamples;
    first = last + 1;
    if (first >= n)
        return false;

    last = n - 1;
    for (int i = 0; i < numTracks; ++i)
    {
        auto& c = cursors[tracks[i]];
        advance (c, n);
        last = std::min (last, c.ownLast);
    }

    for (int i = 0; i < numTracks; ++i)
    {
        auto& c = cursors[tracks[i]];
        c.atLast = c.ownLast == last ? c.ownLastPoint.phase : c.track.phaseAt (last);
    }

    for (int L = 0; L < numLayers; ++L)
    {
        counts[L] = 0;
        if (trackOf[L] >= 0)
            listLayer (L, cursors[trackOf[L]]);
    }

    for (int i = 0; i < numTracks; ++i)
    {
        auto& c = cursors[tracks[i]];
        c.before = c.atLast;
    }
    return true;
}

void CrossingPlanner::listLayer (int L, const Cursor& c) noexcept
{
    const auto& layer = frame->layers[L];
    const float* v = frame->jittered[L];
    Crossing* out = lists[L];
    int count = 0;
    int numInner = 0;
    const bool spans = last > first;

    if (c.before <= c.atFirst)
    {
        // The phase rises from the sample before the stretch to its last: a step
        // is crossed once, at the stretch's first sample if the join reaches it.
        const float top = spans ? c.atLast : c.atFirst;
        for (int k = 0; k < layer.count; ++k)
        {
            if (! (c.before < v[k] && v[k] <= top) || layer.steps[k].active == 0)
                continue;
            if (v[k] <= c.atFirst)
                out[count++] = { first, k };
            else
                inner[numInner++] = k;
        }
    }
    else
    {
        // The join falls (or a value is not a number): it takes the crossing rule
        // as it stands, and inside the stretch the phase only rises.
        for (int k = 0; k < layer.count; ++k)
        {
            if (layer.steps[k].active == 0)
                continue;
            if (crosses (c.before, c.atFirst, v[k]))
                out[count++] = { first, k };
            if (spans && c.atFirst < v[k] && v[k] <= c.atLast)
                inner[numInner++] = k;
        }
    }

    for (int i = 0; i < numInner; ++i)
    {
        const int k = inner[i];
        const Crossing hit { c.track.firstReaching (first, c.atFirst, last, c.atLast, v[k]), k };

        // Steps come in order, so a stable insertion by sample keeps them ordered within a sample.
        int j = count++;
        for (; j > 0 && out[j - 1].sample > hit.sample; --j)
            out[j] = out[j - 1];
        out[j] = hit;
    }

    counts[L] = count;
}

} // namespace Kstr
