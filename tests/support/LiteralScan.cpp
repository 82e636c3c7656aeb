/*
 * Places a block on the quarter-note timeline, then walks it sample by sample, firing each step
 * whose phase is crossed. literalPlace keeps r.anchor, a position plus the samples played since,
 * and decides whether to follow the host or that reckoning. literalScan reads the waiting state
 * left there, so placement comes first for a block. Between blocks the scan carries its previous
 * phases in r.shared, and held jitter offsets and pending note-offs in r.
 */
#include "tests/support/BlockRoutineAccess.h"
#include "engine/MidiBytes.h"
#include "engine/ScanRules.h"

#include <optional>

namespace Kstr
{

namespace
{
/** A phase taken from a position x in a loop of Q quarters: the remainder
    made non-negative, as a share of the loop; exactly 1 reads 0. */
double phaseOf (double x, double Q)
{
    // fmod keeps the sign of x: for x = -1 and Q = 4 it gives -1, which becomes 3 and a phase of
    // 0.75.
    double r = std::fmod (x, Q);
    if (r < 0)
        r += Q;
    const double phase = r / Q;
    // A tiny negative remainder plus Q can round to Q itself, which would give 1.
    return phase == 1.0 ? 0.0 : phase;
}
} // namespace

BlockPlacement BlockRoutineAccess::literalPlace (BlockRoutine& r, bool starting, std::optional<double> host)
{
    auto& anchor = r.anchor;
    const double spq = r.frame.spq;

    if (starting)
    {
        const double used = host.has_value() ? *host : 0.0;
        anchor.position = used;
        anchor.played = 0;
        anchor.samplesPerQuarter = spq;
        anchor.waiting = false;
        return { used, false };
    }

    // With position 4, 24000 samples played and 24000 samples per quarter, 5 is expected. A host
    // at 4.9 is then a jump back, one at 5.005 is ignored as drift, and one at 5.01 is followed.
    const double expected = anchor.position + (double) anchor.played / anchor.samplesPerQuarter;
    double used = expected;
    bool jumpedBack = false;
    if (! host.has_value())
        used = expected;
    else if (*host < expected - 1.0 / 16.0)
        used = *host, jumpedBack = true, anchor.waiting = false;
    else if (*host > expected + 1.0 / 128.0)
        used = *host;
    else if (spq != anchor.samplesPerQuarter && std::abs (*host - expected) > 1e-9)
    {
        used = *host;
        if (*host < expected)
        {
            // The layers have played up to the expected position, or further
            // when they already wait for one beyond it.
            if (! anchor.waiting || anchor.waitUntil < expected)
                anchor.waitUntil = expected;
            anchor.waiting = true;
        }
    }
    else
        used = expected;

    // Samples counted at one tempo can't be divided by another: 24000 played at 24000 per quarter
    // would read as 2 quarters at 12000. So a new tempo or position restarts the count from here.
    if (used != expected || spq != anchor.samplesPerQuarter)
    {
        anchor.position = used;
        anchor.played = 0;
        anchor.samplesPerQuarter = spq;
    }
    return { used, jumpedBack, anchor.waiting, anchor.waitUntil };
}

void BlockRoutineAccess::literalScan (BlockRoutine& r, juce::MidiBuffer& midi)
{
    auto& f = r.frame;
    const int64_t start = r.shared.transport.samplePosition.load();
    // Jitter offsets and step draws share r.nextRandom(), so the order of calls decides which
    // number each one gets.
    const auto draw = [&r] { return r.nextRandom(); };

    // Start of playback or a jump back: one sample before the position.
    if (f.started || f.jumpedBack)
    {
        if (! f.polymeter)
        {
            const double phase = phaseOf (f.ppq, f.cycleQ);
            const double before = phase - 1.0 / (f.cycleQ * f.spq);
            r.shared.transport.cyclePhase = phase > 1e-6 ? (float) before : -1.0f / (float) f.sampleRate;
        }
        else
        {
            for (int L = 0; L < numLayers; ++L)
            {
                // An empty layer counts as one step, which keeps the loop length from being zero
                // in phaseOf.
                const double loopQ = std::max (f.layers[L].count, 1) * f.stepQ;
                const double phase = phaseOf (f.ppq, loopQ);
                const double before = phase - 1.0 / (loopQ * f.spq);
                r.shared.prevLayerPhases[L] = phase > 1e-6 ? (float) before : -1.0f / (float) f.sampleRate;
            }
        }
    }

    // Jitter: a held offset stays while the playhead is within half the
    // jitter; a start lets go of all of them.
    auto& holds = r.jitterHolds;
    for (int L = 0; L < numLayers; ++L)
    {
        // Read once per block, so an offset is kept or redrawn here and then stays fixed for all
        // the block's samples.
        const float h = f.polymeter ? r.shared.prevLayerPhases[L].load() : r.shared.transport.cyclePhase.load();
        for (int k = 0; k < maxSteps; ++k)
        {
            bool& held = holds.held[L][k];
            if (f.started || k >= f.layers[L].count)
            {
                held = false;
                if (k >= f.layers[L].count)
                    continue;
            }

            const auto& step = f.layers[L].steps[k];
            const float e = step.phase, j = step.jitter;
            float v = e;
            if (j > 0.0f)
            {
                // Distance around the loop: a playhead at 0.98 and a step at 0.02 are 0.04 apart,
                // not 0.96. With a jitter of 0.1 the held offset is kept, as 0.04 is within 0.05.
                float d = std::abs (h - e);
                d = d - std::floor (d);
                d = std::min (d, 1.0f - d);
                const bool keep = held && d <= j * 0.5f;
                if (! keep)
                {
                    holds.offset[L][k] = (draw() - 0.5f) * j;
                    held = true;
                }
                v = e + holds.offset[L][k];
                if (v >= 1.0f)
                    v -= 1.0f;
                if (v < 0.0f)
                    v += 1.0f;
            }
            else
            {
                held = false;
            }
            f.jittered[L][k] = v;
        }
    }

    float prev = r.shared.transport.cyclePhase.load();
    float prevL[numLayers];
    for (int L = 0; L < numLayers; ++L)
        prevL[L] = r.shared.prevLayerPhases[L].load();

    // Scans one layer's steps between two phases; the first step that passes fires.
    auto scanLayer = [&] (int L, float from, float to, int s, int64_t abs)
    {
        const auto& layer = f.layers[L];
        for (int k = 0; k < layer.count; ++k)
        {
            const auto& step = layer.steps[k];
            if (step.active == 0 || ! crosses (from, to, f.jittered[L][k]))
                continue;
            // Drawn only for active steps that were crossed. A step that fails leaves the chance
            // to the next one, while a step that fires ends the layer's scan for this sample.
            if (! passesDraw (step, draw))
                continue;
            r.fireStep (L, step, s, abs, midi);
            return;
        }
    };

    for (int s = 0; s < f.numSamples; ++s)
    {
        const int64_t abs = start + s;
        const double ppqNow = f.ppq + s / f.spq;

        // Note-offs run before the steps and before the wait below, so notes still end while the
        // layers are silent, and an off precedes a new note on the same sample. One already
        // overdue goes out at sample 0.
        for (auto& pending : r.pendingNotes)
        {
            if (pending.note >= 0 && abs >= pending.noteOffSample)
            {
                addNoteOff (midi, pending.channel, pending.note, s);
                pending.note = -1;
            }
        }

        // Waiting for the host to reach where the layers already are.
        if (r.anchor.waiting)
        {
            // Skipping the sample also leaves the previous phases alone, so the first scan after
            // the wait starts from where the layers had stopped.
            if (ppqNow <= r.anchor.waitUntil)
                continue;
            r.anchor.waiting = false;
        }

        if (! f.polymeter)
        {
            const float cur = swingWarp ((float) phaseOf (ppqNow, f.cycleQ), f.beatPhase, f.swingFactor);
            for (int L = 0; L < numLayers; ++L)
                if (! layerSilent (f.layers[L], f.anySolo))
                    scanLayer (L, prev, cur, s, abs);
            prev = cur;
        }
        else
        {
            for (int L = 0; L < numLayers; ++L)
            {
                if (layerSilent (f.layers[L], f.anySolo))
                    continue;
                const double loopQ = layerLoopLength (f, L);
                const float cur = (float) phaseOf (ppqNow, loopQ);
                scanLayer (L, prevL[L], cur, s, abs);
                prevL[L] = cur;
            }
        }
    }

    // Only the phases of the mode in use are stored; the next block continues from them unless it
    // starts or jumps back.
    if (! f.polymeter)
        r.shared.transport.cyclePhase = prev;
    else
        for (int L = 0; L < numLayers; ++L)
            r.shared.prevLayerPhases[L] = prevL[L];
}

} // namespace Kstr
