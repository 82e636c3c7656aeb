#include "engine/BlockRoutine.h"

#include "engine/CycleChoices.h"
#include "engine/MidiBytes.h"
#include "engine/NoteOffClock.h"
#include "engine/ScanRules.h"
#include "engine/Xorshift.h"

namespace Kstr
{

namespace
{
constexpr int never = NoteOffClock::never;

/** The host's tempo, clamped to 20..300; 120 when absent or not a number. */
double blockTempo (const juce::AudioPlayHead::PositionInfo& pos)
{
    if (auto bpm = pos.getBpm(); bpm.hasValue() && std::isfinite (*bpm))
        return juce::jlimit (20.0, 300.0, *bpm);
    return 120.0;
}

/** The host's position in quarters; absent when it gives none or none that is finite. */
std::optional<double> hostPosition (const juce::AudioPlayHead::PositionInfo& pos)
{
    if (auto ppq = pos.getPpqPosition(); ppq.hasValue() && std::isfinite (*ppq))
        return *ppq;
    return std::nullopt;
}

/** One sample before a position, as a loop phase: where playback starts so
    that a step exactly at the position fires on the block's first sample.
    Computed in double and rounded once. */
float phaseBefore (double phase, double loopQ, double spq, double sampleRate)
{
    return phase > 1e-6 ? (float) (phase - 1.0 / (loopQ * spq)) : -1.0f / (float) sampleRate;
}

/** Distance between two phases around the cycle, 0..0.5. */
float circularDistance (float a, float b) noexcept
{
    float d = std::abs (a - b);
    d -= std::floor (d);
    return std::min (d, 1.0f - d);
}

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
} // namespace

BlockRoutine::BlockRoutine (const Shared& s) noexcept : shared (s) {}

void BlockRoutine::process (juce::AudioBuffer<float>& audio, juce::MidiBuffer& midi, juce::AudioPlayHead* playHead)
{
    juce::ScopedNoDenormals noDenormals;

    audio.clear();
    midi.clear();
    flushOrphanedNotes (midi);

    if (! beginBlock (audio.getNumSamples(), midi, playHead))
        return;

    if (stages.scan != nullptr)
    {
        stages.scan (*this, midi);
    }
    else
    {
        restartPhases();
        jitterSteps();
        scanSamples (midi);
    }
    endBlock();
}

void BlockRoutine::prepare (double sampleRate) noexcept
{
    auto& transport = shared.transport;

    // A host that reports no usable rate keeps the last one: every phase and
    // note length divides by it.
    if (std::isfinite (sampleRate) && sampleRate > 0.0)
        transport.sampleRate = sampleRate;

    transport.samplePosition = 0;
    transport.cyclePhase = 0.0f;
    transport.playing.exchange (false);
    transport.warpedPhase = 0.0f;
    jitterHolds.dropAll(); // the next playing block is a start and places a new anchor
    anchor.endWait();

    for (int i = 0; i < numLayers; ++i)
    {
        shared.distanceToNextHit[i] = 0.0f;
        shared.layerFired[i] = false;
        shared.layerPhases[i] = 0.0f;
        shared.prevLayerPhases[i] = 0.0f;

        // A note still sounding must not hang in the receiving instrument:
        // its note-off goes out at the start of the next block.
        if (pendingNotes[i].note >= 0)
            orphanedNotes[i] = pendingNotes[i];
        pendingNotes[i].note = -1;
    }
}

void BlockRoutine::flushPendingNotes (juce::MidiBuffer& midi)
{
    for (auto& pending : pendingNotes)
    {
        if (pending.note >= 0)
        {
            addNoteOff (midi, pending.channel, pending.note, 0);
            pending.note = -1;
        }
    }
}

void BlockRoutine::flushOrphanedNotes (juce::MidiBuffer& midi)
{
    for (auto& orphan : orphanedNotes)
    {
        if (orphan.note >= 0)
        {
            addNoteOff (midi, orphan.channel, orphan.note, 0);
            orphan.note = -1;
        }
    }
}

float BlockRoutine::nextRandom() noexcept
{
    rngState = xorshift32 (rngState);
    return unitFromBits (rngState);
}

bool BlockRoutine::beginBlock (int n, juce::MidiBuffer& midi, juce::AudioPlayHead* playHead)
{
    auto& transport = shared.transport;
    if (playHead == nullptr)
    {
        transport.samplePosition += n;
        return false;
    }

    const auto position = playHead->getPosition();
    if (! position.hasValue() || ! position->getIsPlaying())
    {
        if (transport.playing.load())
        {
            flushPendingNotes (midi);
            transport.playing.exchange (false);
        }
        transport.samplePosition += n;
        return false;
    }

    auto& f = frame;
    f.numSamples = n;
    f.sampleRate = transport.sampleRate.load();
    f.bpm = blockTempo (*position);
    f.spq = f.sampleRate * 60.0 / f.bpm;
    f.started = ! transport.playing.load();

    const auto placement =
        stages.place != nullptr ? stages.place (*this, f.started, hostPosition (*position)) : anchor.place (f.started, hostPosition (*position), f.spq);
    f.ppq = placement.position;
    f.jumpedBack = placement.jumpedBack;
    f.waiting = placement.waiting;
    f.waitUntil = placement.waitUntil;

    f.num = 4;
    f.den = 4;
    if (auto sig = position->getTimeSignature(); sig.hasValue() && sig->numerator > 0 && sig->denominator > 0)
    {
        f.num = sig->numerator;
        f.den = sig->denominator;
    }
    f.barQ = 4.0 / f.den * f.num;

    const int cycleIndex = shared.cycleChoice != nullptr ? shared.cycleChoice->getIndex() : CycleChoices::defaultIndex;
    f.mult = CycleChoices::multiplier (cycleIndex, (double) shared.customMult.load());
    f.cycleQ = f.barQ * f.mult;
    f.swingFactor = shared.swing.load() * 0.16666667f + 0.5f;
    f.beatPhase = (float) (1.0 / f.cycleQ);
    f.phase0 = loopPhase (f.ppq, f.cycleQ);
    f.stepQ = f.barQ * 0.25;

    transport.warpedPhase = swingWarp ((float) f.phase0, f.beatPhase, f.swingFactor);
    transport.bpm = (float) f.bpm;
    transport.numerator = f.num;
    transport.denominator = f.den;
    transport.ppqPosition = (float) f.ppq;

    f.polymeter = shared.seqMode.load() == 1;

    if (f.started)
    {
        flushPendingNotes (midi);
        transport.playing.exchange (true);
    }

    for (int L = 0; L < numLayers; ++L)
        shared.layerFired[L] = false;

    copySnapshot();

    f.anySolo = false;
    for (const auto& layer : f.layers)
        f.anySolo = f.anySolo || layer.solo != 0;

    return true;
}

// Copies the eight layers and curves out under the sequencer lock: the
// block's only hold of it.
void BlockRoutine::copySnapshot()
{
    auto& f = frame;
    const auto* const layers = shared.layers;
    const auto* const curves = shared.curves;
    const juce::ScopedLock lock (shared.lock);
    for (int L = 0; L < numLayers; ++L)
    {
        const auto& src = layers[L];
        auto& dst = f.layers[L];
        dst.count = std::min (src.count, maxSteps);
        dst.pulses = src.pulses;
        static_cast<LayerVoice&> (dst) = src;

        for (int k = 0; k < dst.count; ++k)
        {
            const auto& step = src.steps[k];
            auto& snap = dst.steps[k];
            snap.phase = src.effectivePhase (k);
            snap.prob = step.prob;
            snap.jitter = step.jitter;
            snap.active = step.active;
            snap.velocityOverride = step.velocityOverride;
            snap.gateOverride = step.gateOverride;
        }

        curves[L].makeSnapshot (f.curves[L]);
    }
}

// The start of playback and a jump back start the phases one sample before
// the block's position (nothing between the start step and here reads them).
// A jump back flushes nothing: sounding notes run to their note-off.
void BlockRoutine::restartPhases() noexcept
{
    const auto& f = frame;
    if (! (f.started || f.jumpedBack))
        return;

    if (! f.polymeter)
    {
        shared.transport.cyclePhase = phaseBefore (f.phase0, f.cycleQ, f.spq, f.sampleRate);
        return;
    }

    for (int L = 0; L < numLayers; ++L)
    {
        const double loopQ = std::max (f.layers[L].count, 1) * f.stepQ;
        shared.prevLayerPhases[L] = phaseBefore (loopPhase (f.ppq, loopQ), loopQ, f.spq, f.sampleRate);
    }
}

// The jittered phase of every step for this block. A step far from the
// playhead draws a new offset every block; once the playhead comes within
// half the step's jitter of it, the step keeps the offset it drew last, so the
// playhead meets it once on this pass. A kept offset stays as drawn even if
// the step's jitter or phase has changed since. Steps are visited in layer and
// step order, active or not, muted or not: the draws keep one order. Only a
// start lets go of every offset: after a jump back the same rule decides, so
// a jittered vertex at a loop's seam is met once a turn.
void BlockRoutine::jitterSteps() noexcept
{
    auto& f = frame;
    auto& holds = jitterHolds;
    if (f.started)
        holds.dropAll();

    const float cycle = shared.transport.cyclePhase.load();
    uint32_t state = rngState;

    for (int L = 0; L < numLayers; ++L)
    {
        const auto& layer = f.layers[L];
        const float playhead = f.polymeter ? shared.prevLayerPhases[L].load() : cycle;
        float* jittered = f.jittered[L];
        float* offset = holds.offset[L];
        bool* held = holds.held[L];
        const int count = std::max (layer.count, 0);

        for (int k = 0; k < count; ++k)
        {
            const auto& step = layer.steps[k];
            const float j = step.jitter;
            if (! (j > 0.0f))
            {
                held[k] = false;
                jittered[k] = step.phase;
                continue;
            }

            if (! (held[k] && circularDistance (playhead, step.phase) <= j * 0.5f))
            {
                state = xorshift32 (state);
                offset[k] = (unitFromBits (state) - 0.5f) * j;
                held[k] = true;
            }

            float v = step.phase + offset[k];
            if (v >= 1.0f)
                v -= 1.0f;
            if (v < 0.0f)
                v += 1.0f;
            jittered[k] = v;
        }

        for (int k = count; k < maxSteps; ++k)
            held[k] = false;
    }

    rngState = state;
}

void BlockRoutine::fireStep (int L, const StepSnapshot& step, int s, int64_t abs, juce::MidiBuffer& midi)
{
    const auto& f = frame;
    const auto& layer = f.layers[L];
    auto& pending = pendingNotes[L];

    if (pending.note >= 0)
        addNoteOff (midi, pending.channel, pending.note, s);

    shared.layerFired[L] = true;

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
void BlockRoutine::scanSamples (juce::MidiBuffer& midi)
{
    const auto& f = frame;
    auto& transport = shared.transport;
    const int64_t start = transport.samplePosition.load();

    float loopBefore[numLayers];
    for (int L = 0; L < numLayers; ++L)
        loopBefore[L] = shared.prevLayerPhases[L].load();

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
            shared.prevLayerPhases[L] = planner.loopPhaseAfter (L);
}

void BlockRoutine::endBlock()
{
    auto& f = frame;
    auto& transport = shared.transport;
    const int n = f.numSamples;

    transport.samplePosition += n;
    anchor.advance (n);

    if (f.polymeter)
    {
        for (int L = 0; L < numLayers; ++L)
        {
            const double loopQ = std::max (f.layers[L].count, 1) * f.stepQ;
            shared.layerPhases[L] = (float) loopPhase (f.ppq + n / f.spq, loopQ);
        }
    }

    const float cycle = transport.cyclePhase.load();
    for (int L = 0; L < numLayers; ++L)
    {
        const auto& layer = f.layers[L];
        float best = 1.0f;
        if (layer.count <= 0)
            best = 0.0f;
        for (int k = 0; k < layer.count; ++k)
        {
            float d = layer.steps[k].phase - cycle;
            if (d <= 0.0f)
                d += 1.0f;
            best = std::min (best, d);
        }
        shared.distanceToNextHit[L] = best;
    }

    publishCurveOutputs();
}

// End of a playing block: the curve value at the cycle phase, for display, of
// every layer whose curve is enabled and that is not muted. The others keep
// their last value.
void BlockRoutine::publishCurveOutputs()
{
    const float phase = shared.transport.cyclePhase.load();
    for (int L = 0; L < numLayers; ++L)
    {
        const auto& curve = frame.curves[L];
        if (curve.enabled != 0 && frame.layers[L].mute == 0)
            shared.curveOutputs[L] = curve.getOutput (phase);
    }
}

} // namespace Kstr
