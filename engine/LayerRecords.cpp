/*
 * Supplies the start values of the layers and lays out a polygon's steps evenly over the cycle.
 * Both writers fill the first count steps from a fresh PolygonStep, which clears offsets, jitter
 * and overrides, and leave later array entries untouched.
 */
#include "engine/LayerRecords.h"
#include "engine/RhythmDistribution.h"

namespace Kstr
{

int defaultLayerNote (int layer) noexcept
{
    static constexpr int notes[numLayers] = { 36, 38, 42, 37, 49, 51, 45, 48 };
    return isValidLayer (layer) ? notes[layer] : 60;
}

int defaultLayerStepCount (int layer) noexcept
{
    return isValidLayer (layer) ? 1 : 4;
}

void LayerPolygon::rebuildSteps (int len, int newPulses)
{
    const int n = juce::jlimit (1, maxSteps, len);
    // Pulses are limited by the clamped step count, not the requested one: 100 steps with 80
    // pulses becomes 64 and 64.
    const int b = juce::jlimit (0, n, newPulses);
    count = n;
    pulses = b;

    for (int k = 0; k < n; ++k)
    {
        PolygonStep step;
        step.phase = (float) k / (float) n;
        step.active = euclideanFlag (k, n, b) ? 1 : 0;
        steps[k] = step;
    }
}

void applyLayerStartValues (LayerPolygon& layer, int index) noexcept
{
    layer.note = defaultLayerNote (index);
    layer.channel = 10;
    layer.velocity = 100;
    layer.gate = 0.5f;
    // Layer 0 starts audible and the others muted.
    layer.mute = index != 0 ? 1 : 0;
    layer.solo = 0;
    layer.rotation = 0.0f;
    layer.count = juce::jlimit (1, maxSteps, defaultLayerStepCount (index));
    layer.pulses = layer.count;

    for (int k = 0; k < layer.count; ++k)
    {
        PolygonStep step;
        step.phase = (float) k / (float) layer.count;
        layer.steps[k] = step;
    }
}

} // namespace Kstr
