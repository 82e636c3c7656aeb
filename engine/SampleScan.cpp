#include "engine/KstrProcessor.h"
#include "engine/MidiBytes.h"

namespace Kstr
{

namespace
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

    inline bool layerSilent (const LayerSnapshot& layer, bool anySolo) noexcept
    {
        return layer.count <= 0 || layer.mute != 0 || (anySolo && layer.solo == 0);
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
    const auto length = (int64_t) ((double) g * lengthQ * f.spq);

    pending = { layer.note, layer.channel, abs + length };
}

void KstrProcessor::scanSamples (juce::MidiBuffer& midi)
{
    const auto& f = frame;
    const int64_t start = transport.samplePosition.load();

    float prev = transport.cyclePhase.load();
    float prevL[numLayers];
    for (int L = 0; L < numLayers; ++L)
        prevL[L] = prevLayerPhases[L].load();

    // Scans one layer's steps between two phases; the first step that passes fires.
    auto scanLayer = [&] (int L, float from, float to, int s, int64_t abs)
    {
        const auto& layer = f.layers[L];
        for (int k = 0; k < layer.count; ++k)
        {
            const auto& step = layer.steps[k];
            if (step.active == 0 || ! crosses (from, to, f.jittered[L][k]))
                continue;
            if (step.prob < 1.0f && nextRandom() > step.prob)
                continue;
            fireStep (L, step, s, abs, midi);
            return;
        }
    };

    for (int s = 0; s < f.numSamples; ++s)
    {
        const int64_t abs = start + s;
        const double ppqNow = f.ppq + s / f.spq;

        for (auto& pending : pendingNotes)
        {
            if (pending.note >= 0 && abs >= pending.noteOffSample)
            {
                addNoteOff (midi, pending.channel, pending.note, s);
                pending.note = -1;
            }
        }

        if (! f.polymeter)
        {
            const float cur = applySwing ((float) (std::fmod (ppqNow, f.cycleQ) / f.cycleQ), f.beatPhase, f.swingFactor);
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
                const double loopQ = f.layers[L].count * f.stepQ;
                const float cur = (float) (std::fmod (ppqNow, loopQ) / loopQ);
                scanLayer (L, prevL[L], cur, s, abs);
                prevL[L] = cur;
            }
        }
    }

    if (! f.polymeter)
        transport.cyclePhase = prev;
    else
        for (int L = 0; L < numLayers; ++L)
            prevLayerPhases[L] = prevL[L];
}

} // namespace Kstr
