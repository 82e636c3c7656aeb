#include "tests/support/KstrProcessorAccess.h"
#include "engine/MidiBytes.h"
#include "engine/ScanRules.h"

namespace Kstr
{

void KstrProcessorAccess::literalScan (KstrProcessor& p, juce::MidiBuffer& midi)
{
    const auto& f = p.frame;
    const int64_t start = p.transport.samplePosition.load();
    const auto draw = [&p] { return p.nextRandom(); };

    float prev = p.transport.cyclePhase.load();
    float prevL[numLayers];
    for (int L = 0; L < numLayers; ++L)
        prevL[L] = p.prevLayerPhases[L].load();

    // Scans one layer's steps between two phases; the first step that passes fires.
    auto scanLayer = [&] (int L, float from, float to, int s, int64_t abs)
    {
        const auto& layer = f.layers[L];
        for (int k = 0; k < layer.count; ++k)
        {
            const auto& step = layer.steps[k];
            if (step.active == 0 || ! crosses (from, to, f.jittered[L][k]))
                continue;
            if (! passesDraw (step, draw))
                continue;
            p.fireStep (L, step, s, abs, midi);
            return;
        }
    };

    for (int s = 0; s < f.numSamples; ++s)
    {
        const int64_t abs = start + s;
        const double ppqNow = positionAt (f, s);

        for (auto& pending : p.pendingNotes)
        {
            if (pending.note >= 0 && abs >= pending.noteOffSample)
            {
                addNoteOff (midi, pending.channel, pending.note, s);
                pending.note = -1;
            }
        }

        if (! f.polymeter)
        {
            const float cur = KstrProcessor::applySwing (loopFraction (std::fmod (ppqNow, f.cycleQ), f.cycleQ),
                                                         f.beatPhase, f.swingFactor);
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
                const float cur = loopFraction (std::fmod (ppqNow, loopQ), loopQ);
                scanLayer (L, prevL[L], cur, s, abs);
                prevL[L] = cur;
            }
        }
    }

    if (! f.polymeter)
        p.transport.cyclePhase = prev;
    else
        for (int L = 0; L < numLayers; ++L)
            p.prevLayerPhases[L] = prevL[L];
}

} // namespace Kstr
