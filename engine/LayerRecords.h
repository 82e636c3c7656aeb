#pragma once

#include <juce_core/juce_core.h>
#include <cstdint>

namespace Kstr
{

constexpr int numLayers = 8;
constexpr int maxSteps = 64;

/** True when a layer index names one of the eight layers (negative values are outside). */
inline bool isValidLayer (int layer) noexcept
{
    return static_cast<unsigned> (layer) < (unsigned) numLayers;
}

/** frac(x) = x - floor(x): a phase folded into [0, 1). */
inline float wrapPhase (float x) noexcept
{
    return x - std::floor (x);
}

/** One vertex of a layer polygon. */
struct PolygonStep
{
    float phase = 0.0f;           // base position on the cycle, [0, 1)
    float offset = 0.0f;          // displacement added to the phase, -0.5..0.5
    float prob = 1.0f;            // probability of firing, 0..1
    float jitter = 0.0f;          // per-block random displacement, 0..0.5
    float level = 1.0f;           // curve level, 0..1
    uint8_t active = 1;           // fires only when set
    uint8_t velocityOverride = 0; // 0 = layer velocity
    float gateOverride = 0.0f;    // 0 = layer gate; else fraction of one step, 0..4
};

/** How a layer sounds: the note it plays, on which channel, how loud and how
    long, and whether it is muted or soloed. */
struct LayerVoice
{
    int note = 60;
    int channel = 10;
    int velocity = 100;
    float gate = 0.5f;
    uint8_t mute = 0;
    uint8_t solo = 0;
};

/** One layer: a polygon of up to 64 steps on the cycle, and its voice. */
struct LayerPolygon : LayerVoice
{
    PolygonStep steps[maxSteps];
    int count = 4;
    int pulses = 4;
    float rotation = 0.0f;

    /** Effective position of step k: frac(phase + offset + rotation). */
    float effectivePhase (int k) const noexcept { return wrapPhase (steps[k].phase + steps[k].offset + rotation); }

    /** Rewrites count, pulses and the first count steps for a new vertex count. */
    void rebuildSteps (int len, int newPulses);
};

/** A layer's colour (0 = the palette default) and name (empty = default name). */
struct LayerLabel
{
    int colour = 0;
    juce::String name;
};

/** Default note of a layer: the GM drum notes for 0..7, 60 otherwise. */
int defaultLayerNote (int layer) noexcept;

/** Default vertex count of a layer: 1 for 0..7, 4 otherwise. */
int defaultLayerStepCount (int layer) noexcept;

/** Writes the processor's start values for layer i into a layer record. */
void applyLayerStartValues (LayerPolygon& layer, int index) noexcept;

} // namespace Kstr
