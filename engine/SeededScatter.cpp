/*
 * Keeps an amount and a seed per layer for four scatters and turns them into step values on
 * demand. Phase is applied at once: its setter and reseed store the new value, take sequencerLock
 * and rewrite the offsets. The velocity, gate and probability setters only store, so steps change
 * when the matching apply method runs. StateReader also calls the apply methods, then puts back
 * the values its document held.
 */
#include "engine/LayerEditing.h"
#include "engine/ScatterValues.h"

// Seeded scatter: per-layer amounts and seeds, and the operations that write
// their values into the layer's steps.
namespace Kstr
{

namespace
{
void storeAmount (std::atomic<float> (&amounts)[numLayers], int layer, float amount) noexcept
{
    if (isValidLayer (layer))
        amounts[layer] = clampArg (amount, 0.0f, 1.0f);
}

/** A fresh seed from the framework's shared generator, its 32 bits as they come. */
uint32_t freshSeed()
{
    return (uint32_t) juce::Random::getSystemRandom().nextInt();
}

void storeFreshSeed (std::atomic<uint32_t> (&seeds)[numLayers], int layer)
{
    if (isValidLayer (layer))
        seeds[layer] = freshSeed();
}
} // namespace

//==============================================================================
void KstrProcessor::setPhaseScatter (int layer, float amount)
{
    // A locked layer is refused before anything is stored, so its amount and offsets stay in
    // agreement.
    if (! isValidLayer (layer) || locked[layer].load())
        return;
    // Must come before the apply call, which reads the amount back from phSc.
    storeAmount (phSc, layer, amount);
    const juce::ScopedLock hold (sequencerLock);
    applyPhaseScatter (layer);
}

void KstrProcessor::reseedPhaseScatter (int layer)
{
    if (! isValidLayer (layer) || locked[layer].load())
        return;
    storeFreshSeed (phSd, layer);
    const juce::ScopedLock hold (sequencerLock);
    applyPhaseScatter (layer);
}

float KstrProcessor::getPhaseScatter (int layer) const
{
    return layerValue (phSc, layer, 0.0f);
}

void KstrProcessor::setVelocityScatter (int layer, float amount)
{
    storeAmount (velSc, layer, amount);
}
void KstrProcessor::setGateScatter (int layer, float amount)
{
    storeAmount (gtSc, layer, amount);
}
void KstrProcessor::setProbabilityScatter (int layer, float amount)
{
    storeAmount (prSc, layer, amount);
}

void KstrProcessor::reseedVelocityScatter (int layer)
{
    storeFreshSeed (velSd, layer);
}
void KstrProcessor::reseedGateScatter (int layer)
{
    storeFreshSeed (gtSd, layer);
}
void KstrProcessor::reseedProbabilityScatter (int layer)
{
    storeFreshSeed (prSd, layer);
}

float KstrProcessor::getVelocityScatter (int layer) const
{
    return layerValue (velSc, layer, 0.0f);
}
float KstrProcessor::getGateScatter (int layer) const
{
    return layerValue (gtSc, layer, 0.0f);
}
float KstrProcessor::getProbabilityScatter (int layer) const
{
    return layerValue (prSc, layer, 0.0f);
}

//==============================================================================
void KstrProcessor::applyPhaseScatter (int layer)
{
    // Takes no lock itself: the callers here and StateReader hold sequencerLock around it.
    if (! isValidLayer (layer))
        return;

    const float amount = phSc[layer].load();
    Scatter::RunningDraw draw (phSd[layer].load());

    auto& l = layers[layer];
    // Each draw continues the last, so step order matters, and a larger count leaves the earlier
    // offsets as they were. Amount 0.4 and draw 0.75 give 0.1.
    for (int i = 0; i < std::min (l.count, maxSteps); ++i)
        l.steps[i].offset = Scatter::offset (draw.next(), amount);

    // Runs after the loop so that the curve is synced to the new offsets.
    if (layerCurves[layer].enabled != 0)
        layerCurves[layer].syncToPolygon (l);
    bumpRevision();
}

template <typename Write> void KstrProcessor::applyStepScatter (int layer, const std::atomic<float>* amounts, const std::atomic<uint32_t>* seeds, Write&& write)
{
    if (! isValidLayer (layer))
        return;
    // Amount and seed are read once, so a store during the loop cannot mix two settings across the
    // steps.
    const float amount = amounts[layer].load();
    const uint32_t seed = seeds[layer].load();

    editLayer (layer, Refusal::never,
               [&]
               {
                   auto& l = layers[layer];
                   for (int i = 0; i < std::min (l.count, maxSteps); ++i)
                       write (l, l.steps[i], Scatter::perStepDraw (seed, i), amount);
                   return false;
               });
}

void KstrProcessor::applyVelocityScatter (int layer)
{
    // Amount 0.5, draw 0.75 and layer velocity 100 give 125. Below the threshold the override
    // becomes 0, which fireStep takes as the layer's velocity.
    applyStepScatter (layer, velSc, velSd,
                      [] (const LayerPolygon& l, PolygonStep& step, float u, float amount)
                      { step.velocityOverride = Scatter::velocityOverride (u, amount, l.velocity); });
}

void KstrProcessor::applyGateScatter (int layer)
{
    // Amount 0.5, draw 0.25 and layer gate 0.4 give 0.75 * 0.4 = 0.3.
    applyStepScatter (layer, gtSc, gtSd,
                      [] (const LayerPolygon& l, PolygonStep& step, float u, float amount) { step.gateOverride = Scatter::gateOverride (u, amount, l.gate); });
}

void KstrProcessor::applyProbabilityScatter (int layer)
{
    // There is no threshold here: amount 0 sets every step in the count to probability 1,
    // replacing earlier values. Amount 0.4 with draw 0.5 gives 0.8.
    applyStepScatter (layer, prSc, prSd, [] (const LayerPolygon&, PolygonStep& step, float u, float amount) { step.prob = Scatter::probability (u, amount); });
}

} // namespace Kstr
