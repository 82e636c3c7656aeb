#include "engine/KstrProcessor.h"
#include "engine/MidiBytes.h"
#include "engine/NoteOffClock.h"
#include "engine/ScanRules.h"

namespace Kstr
{

namespace
{
    constexpr int never = NoteOffClock::never;

    /** The first sample whose position is past the one the layers wait for
        (the block's length when none is). Positions rise with the sample, so
        it is found by bisection. */
    int firstSamplePastWait (const BlockFrame& f) noexcept
    {
        if (! f.waiting)
            return 0;

        int lo = 0, hi = f.numSamples;
        while (lo < hi)
        {
            const int mid = lo + (hi - lo) / 2;
            if (positionAt (f, mid) > f.waitUntil)
                hi = mid;
            else
                lo = mid + 1;
        }
        return lo;
    }

    /** A note length in whole samples, truncated toward zero. A length that is
        not a number counts as 0, and the rest are held to ±2^62 samples, so the
        conversion is always defined and the note-off time cannot overflow. */
    int64_t wholeSamples (double samples) noexcept
    {
        constexpr double limit = 4611686018427387904.0;
        if (std::isnan (samples))
            return 0;
        return (int64_t) juce::jlimit (-limit, limit, samples);
    }
}

void KstrProcessor::fireStep (int L, const StepSnapshot& step, int s, int64_t abs, juce::MidiBuffer& midi)
{
    const auto& f = frame;
    const auto& layer = f.layers[L];
    auto& pending = pendingNotes[L];

    if (pending.note >= 0)
        addNoteOff (midi, pending.channel, pending.note, s);

    layerFired[L] = true;

    const int chosen = step.velocityOverride != 0 ? step.velocityOverride : layer.velocity;
    const int velocity = std::min (chosen & 0xff, 127);
    addNoteOn (midi, layer.channel, layer.note, velocity, s);

    const float g = step.gateOverride > 0.0f ? step.gateOverride : layer.gate;
    const double lengthQ = f.polymeter ? f.stepQ : f.cycleQ / layer.count;
    const auto length = wholeSamples ((double) g * lengthQ * f.spq);

    pending = { layer.note, layer.channel, abs + length };
}

// The block's notes in the order a sample-by-sample scan would send them: at
// each sample the note-offs that have fallen due, then the layers in order,
// each firing the first of its crossed steps there that passes its draw. Only
// the samples that hold a crossing or a note-off are visited.
void KstrProcessor::scanSamples (juce::MidiBuffer& midi)
{
    const auto& f = frame;
    const int64_t start = transport.samplePosition.load();

    float loopBefore[numLayers];
    for (int L = 0; L < numLayers; ++L)
        loopBefore[L] = prevLayerPhases[L].load();

    NoteOffClock noteOffs (pendingNotes, start, f.numSamples);
    const auto draw = [this] { return nextRandom(); };

    // While the layers wait for the host, only note-offs go out; the wait
    // ends at the first sample past it.
    const int from = firstSamplePastWait (f);
    if (from < f.numSamples)
        anchor.endWait();
    for (int due = noteOffs.next(); due < from; due = noteOffs.next())
        noteOffs.release (midi, due);

    auto& planner = crossingPlanner;
    planner.begin (f, transport.cyclePhase.load(), loopBefore, from);

    while (planner.nextStretch())
    {
        int next[numLayers] {};
        for (;;)
        {
            int s = never;
            for (int L = 0; L < numLayers; ++L)
                if (next[L] < planner.numCrossings (L))
                    s = std::min (s, planner.crossings (L)[next[L]].sample);

            for (int due = noteOffs.next(); due < s && due <= planner.stretchLast(); due = noteOffs.next())
                noteOffs.release (midi, due);

            if (s == never)
                break;

            noteOffs.release (midi, s);

            for (int L = 0; L < numLayers; ++L)
            {
                const Crossing* list = planner.crossings (L);
                const int count = planner.numCrossings (L);
                bool fired = false;
                for (; next[L] < count && list[next[L]].sample == s; ++next[L])
                {
                    const auto& step = f.layers[L].steps[list[next[L]].step];
                    if (fired || ! passesDraw (step, draw))
                        continue;
                    fireStep (L, step, s, start + s, midi);
                    noteOffs.started (L, s);
                    fired = true;
                }
            }
        }
    }

    if (! f.polymeter)
        transport.cyclePhase = planner.cyclePhaseAfter();
    else
        for (int L = 0; L < numLayers; ++L)
            prevLayerPhases[L] = planner.loopPhaseAfter (L);
}

} // namespace Kstr
