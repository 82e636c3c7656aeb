/*
 * Turns each host block into MIDI in three phases: beginBlock reads the transport and fills the
 * shared frame, the middle steps restart, jitter and scan the phases, and endBlock moves the
 * clocks on and publishes display values. When beginBlock returns false, nothing is scanned or
 * published, and it has already moved the sample count on itself. The later steps take tempo,
 * meter and layers from the frame, so one block works with one consistent set of values. The
 * sequencer lock is held only while the layers and curves are copied.
 */
#include "engine/KstrProcessor.h"
#include "engine/MidiBytes.h"
#include "engine/ScanRules.h"
#include "engine/Xorshift.h"

#include <optional>

namespace Kstr
{

float KstrProcessor::applySwing (float x, float b, float c) noexcept
{
    return swingWarp (x, b, c);
}

void KstrProcessor::flushPendingNotes (juce::MidiBuffer& midi)
{
    for (auto& pending : pendingNotes)
    {
        // A negative note marks a free slot. Resetting it after the note-off means a second flush
        // sends nothing for that slot.
        if (pending.note >= 0)
        {
            addNoteOff (midi, pending.channel, pending.note, 0);
            pending.note = -1;
        }
    }
}

void KstrProcessor::flushOrphanedNotes (juce::MidiBuffer& midi)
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

float KstrProcessor::nextRandom() noexcept
{
    rngState = xorshift32 (rngState);
    return unitFromBits (rngState);
}

void KstrProcessor::processBlock (juce::AudioBuffer<float>& audio, juce::MidiBuffer& midi)
{
    juce::ScopedNoDenormals noDenormals;

    audio.clear();
    midi.clear();
    // Must follow midi.clear(), which would erase these note-offs, and come before beginBlock, so
    // that they go out even when the host is stopped or has no play head.
    flushOrphanedNotes (midi);

    if (! beginBlock (audio.getNumSamples(), midi))
        return;

    // A replacement stands in for all three steps, while beginBlock and endBlock still run around
    // it.
    if (scanReplacement != nullptr)
    {
        scanReplacement (*this, midi);
    }
    else
    {
        restartPhases();
        jitterSteps();
        scanSamples (midi);
    }
    endBlock();
}

namespace
{
    /** The host's tempo, clamped to 20..300; 120 when absent or not a number. */
    double blockTempo (const juce::AudioPlayHead::PositionInfo& pos)
    {
        // Finiteness is tested first because a NaN would pass through the clamp. A tempo of 10
        // becomes 20, while an infinite one becomes 120.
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
        // With a loop of 4 quarters and 24000 samples per quarter, one sample is 1/96000 of the
        // loop. At the loop's start the result is slightly negative instead of wrapping to just
        // under 1, so a step at phase 0 still lies ahead of it.
        return phase > 1e-6 ? (float) (phase - 1.0 / (loopQ * spq)) : -1.0f / (float) sampleRate;
    }
}

bool KstrProcessor::beginBlock (int n, juce::MidiBuffer& midi)
{
    auto* host = getPlayHead();
    if (host == nullptr)
    {
        transport.samplePosition += n;
        return false;
    }

    const auto position = host->getPosition();
    if (! position.hasValue() || ! position->getIsPlaying())
    {
        // Only the first stopped block after playing releases the notes. Clearing the flag makes
        // the next playing block count as a start.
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
    // Read before the flag is set further down; in the other order no block would ever count as a
    // start.
    f.started = ! transport.playing.load();

    const auto placement = placeReplacement != nullptr ? placeReplacement (*this, f.started, hostPosition (*position))
                                                       : anchor.place (f.started, hostPosition (*position), f.spq);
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
    // Bar length in quarters: 6/8 gives 4 / 8 * 6 = 3.
    f.barQ = 4.0 / f.den * f.num;

    static constexpr double fixedMultipliers[] = { 0.5, 1.0, 2.0 };
    const int cycleIndex = cycleParam != nullptr ? cycleParam->getIndex() : 1;
    // Indices 0 to 2 pick a fixed multiplier; any other index uses the custom one.
    f.mult = (cycleIndex >= 0 && cycleIndex < 3) ? fixedMultipliers[cycleIndex] : (double) customMult.load();
    f.cycleQ = f.barQ * f.mult;
    // A swing of 0 gives 0.5 and a swing of 1 gives about 0.667.
    f.swingFactor = swing.load() * 0.16666667f + 0.5f;
    f.beatPhase = (float) (1.0 / f.cycleQ);
    f.phase0 = loopPhase (f.ppq, f.cycleQ);
    // A polymeter step lasts a quarter of the bar, so in 4/4 a layer of 5 steps loops every 5
    // quarters.
    f.stepQ = f.barQ * 0.25;

    transport.warpedPhase = applySwing ((float) f.phase0, f.beatPhase, f.swingFactor);
    transport.bpm = (float) f.bpm;
    transport.numerator = f.num;
    transport.denominator = f.den;
    transport.ppqPosition = (float) f.ppq;

    f.polymeter = seqMode.load() == 1;

    if (f.started)
    {
        flushPendingNotes (midi);
        transport.playing.exchange (true);
    }

    for (auto& fired : layerFired)
        fired = false;

    // Has to precede the solo test below and restartPhases, which both read the copied layers.
    copySnapshot();

    f.anySolo = false;
    for (const auto& layer : f.layers)
        f.anySolo = f.anySolo || layer.solo != 0;

    return true;
}

// The start of playback and a jump back start the phases one sample before
// the block's position (nothing between the start step and here reads them).
// A jump back flushes nothing: sounding notes run to their note-off.
void KstrProcessor::restartPhases() noexcept
{
    const auto& f = frame;
    if (! (f.started || f.jumpedBack))
        return;

    if (! f.polymeter)
    {
        transport.cyclePhase = phaseBefore (f.phase0, f.cycleQ, f.spq, f.sampleRate);
        return;
    }

    for (int L = 0; L < numLayers; ++L)
    {
        // An empty layer counts as one step, which keeps the loop length above zero for the
        // divisions.
        const double loopQ = std::max (f.layers[L].count, 1) * f.stepQ;
        prevLayerPhases[L] = phaseBefore (loopPhase (f.ppq, loopQ), loopQ, f.spq, f.sampleRate);
    }
}

// Copies the eight layers and curves out under the sequencer lock: the
// block's only hold of it.
void KstrProcessor::copySnapshot()
{
    auto& f = frame;
    const juce::ScopedLock lock (sequencerLock);
    for (int L = 0; L < numLayers; ++L)
    {
        const auto& src = layers[L];
        auto& dst = f.layers[L];
        // The clamp keeps the step loop below within the frame's fixed arrays.
        dst.count = std::min (src.count, maxSteps);
        dst.pulses = src.pulses;
        dst.note = src.note;
        dst.channel = src.channel;
        dst.velocity = src.velocity;
        dst.gate = src.gate;
        dst.mute = src.mute;
        dst.solo = src.solo;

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

        layerCurves[L].makeSnapshot (f.curves[L]);
    }
}

void KstrProcessor::endBlock()
{
    auto& f = frame;
    const int n = f.numSamples;

    transport.samplePosition += n;
    anchor.advance (n);

    if (f.polymeter)
    {
        for (int L = 0; L < numLayers; ++L)
        {
            const double loopQ = std::max (f.layers[L].count, 1) * f.stepQ;
            // Taken at the block's end, n samples past its start position, and wrapped to the
            // layer's own loop.
            layerPhases[L] = (float) loopPhase (f.ppq + n / f.spq, loopQ);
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
            // A step at or behind the playhead is next met one cycle later: with the cycle at 0.9,
            // a step at 0.1 gives -0.8, then 0.2. A step exactly at the playhead gives 1, not 0; 0
            // is what an empty layer publishes.
            if (d <= 0.0f)
                d += 1.0f;
            best = std::min (best, d);
        }
        distanceToNextHit[L] = best;
    }

    publishCurveOutputs();
}

} // namespace Kstr
