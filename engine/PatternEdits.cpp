/*
 * Decides which steps of a layer fire and keeps its curve and the other layers in line with them.
 * A rebuild usually spaces the phases evenly, lets repelLayerPattern choose the active steps
 * against a grid of the other layers' onsets, then syncs the curve. Changes of pulses or step
 * count go on to applyRepulsionToOthers. The three helpers at the top take no lock, so their
 * callers must already hold the sequencer lock.
 */
#include "engine/LayerEditing.h"
#include "engine/RhythmDistribution.h"

// The pattern operations: pulses, vertex count, repulsor, shuffle and the
// rebuild done when the timing mode changes, with the re-repelling of the
// other layers that a change of one layer's onsets sets off.
namespace Kstr
{

void KstrProcessor::spreadStepPhases (int layer)
{
    auto& l = layers[layer];
    const int n = std::min (l.count, maxSteps);
    // Four steps get 0, 0.25, 0.5 and 0.75. Offsets are kept, so a displaced step stays displaced
    // from its new base.
    for (int k = 0; k < n; ++k)
        l.steps[k].phase = (float) k / (float) n;
}

void KstrProcessor::repelLayerPattern (int layer, float amount)
{
    auto& l = layers[layer];
    const int n = std::min (l.count, maxSteps);
    if (n <= 0)
        return;

    bool grid[maxSteps], cells[maxSteps];
    markOtherLayersOnGrid (layers, layer, n, grid);
    makeRepelledEuclidPattern (cells, n, l.pulses, grid, amount);
    for (int k = 0; k < n; ++k)
        l.steps[k].active = cells[k] ? 1 : 0;
}

void KstrProcessor::applyRepulsionToOthers (int layer)
{
    // A single pass in index order: each layer is repelled against the patterns as they stand, so
    // layer 3 already sees what this pass gave layer 1. The changed layer, locked layers, empty
    // ones and those with an amount near zero keep their pattern.
    for (int i = 0; i < numLayers; ++i)
    {
        const float amount = repulsor[i].load();
        if (i == layer || locked[i].load() || amount < 0.001f || layers[i].count <= 0)
            continue;
        spreadStepPhases (i);
        repelLayerPattern (i, amount);
        layerCurves[i].syncToPolygon (layers[i]);
    }
}

void KstrProcessor::setLayerPulses (int layer, int pulses)
{
    editLayer (layer, Refusal::whenLocked,
               [&]
               {
                   auto& l = layers[layer];
                   // The new count must be stored before repelLayerPattern, which reads it, and
                   // this layer must be settled before the others are repelled from its onsets.
                   l.pulses = juce::jlimit (0, std::max (l.count, 0), pulses);
                   repelLayerPattern (layer, repulsor[layer].load());
                   applyRepulsionToOthers (layer);
                   return true;
               });
}

void KstrProcessor::setLayerStepCount (int layer, int count)
{
    editLayer (layer, Refusal::whenLocked,
               [&]
               {
                   auto& l = layers[layer];
                   // Growing keeps the pulses and shrinking caps them: with 5 pulses, 32 steps
                   // keep 5 and 3 steps leave 3.
                   const int kept = l.pulses < 0 ? 0 : std::min (count, l.pulses);
                   l.rebuildSteps (count, kept);
                   // This replaces the even pattern rebuildSteps has just written. Mode 1 uses
                   // full repulsion whatever amount the layer has stored.
                   repelLayerPattern (layer, seqMode.load() == 1 ? 1.0f : repulsor[layer].load());
                   layerCurves[layer].syncToPolygon (l);
                   applyRepulsionToOthers (layer);
                   return true;
               });
}

void KstrProcessor::setRepulsor (int layer, float amount)
{
    // The lock is tested here because the amount is stored outside editLayer; a locked layer must
    // keep its amount as well as its pattern. The edit below can then use Refusal::never.
    if (! isValidLayer (layer) || locked[layer].load())
        return;

    const float stored = clampArg (amount, 0.0f, 1.0f);
    repulsor[layer] = stored;

    editLayer (layer, Refusal::never,
               [&]
               {
                   if (layers[layer].count <= 0)
                       return false;
                   spreadStepPhases (layer);
                   repelLayerPattern (layer, stored);
                   layerCurves[layer].syncToPolygon (layers[layer]);
                   return true;
               });
}

float KstrProcessor::getRepulsor (int layer) const
{
    return layerValue (repulsor, layer, 1.0f);
}

void KstrProcessor::shuffleLayerPattern (int layer)
{
    editLayer (layer, Refusal::whenLocked,
               [&]
               {
                   auto& l = layers[layer];
                   const int n = std::min (l.count, maxSteps);
                   if (n <= 0)
                       return false;

                   uint8_t cells[maxSteps];
                   for (int k = 0; k < n; ++k)
                       cells[k] = l.steps[k].active;

                   juce::Random random;
                   random.setSeedRandomly();
                   // A Fisher-Yates shuffle: nextInt (i + 1) picks from 0 to i, so a flag may stay
                   // where it is. Flags are only swapped, so the number of active steps doesn't
                   // change.
                   for (int i = n - 1; i >= 1; --i)
                       std::swap (cells[i], cells[random.nextInt (i + 1)]);

                   for (int k = 0; k < n; ++k)
                       l.steps[k].active = cells[k];

                   if (layerCurves[layer].enabled != 0)
                       layerCurves[layer].syncToPolygon (l);
                   return true;
               });
}

void KstrProcessor::setSeqMode (int mode)
{
    seqMode = mode;
    for (int i = 0; i < numLayers; ++i)
    {
        layerPhases[i] = 0.0f;
        prevLayerPhases[i] = 0.0f;
    }
    transport.cyclePhase = 0.0f;

    const juce::ScopedLock hold (sequencerLock);
    for (int i = 0; i < numLayers; ++i)
    {
        auto& l = layers[i];
        const int n = std::min (l.count, maxSteps);
        if (mode == 1)
        {
            // Mode 1 needs at least one pulse, so 0 becomes 1, and a count above the number of
            // steps comes down to it.
            l.pulses = l.pulses <= 0 ? 1 : std::min (l.pulses, l.count);
            repelLayerPattern (i, 1.0f);
        }
        else
        {
            // Every step is switched on but pulses is left alone, so a later return to mode 1 can
            // rebuild from it.
            for (int k = 0; k < n; ++k)
                l.steps[k].active = 1;
        }
    }
    bumpRevision();
}

} // namespace Kstr
