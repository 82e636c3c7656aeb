#pragma once

#include "engine/LayerRecords.h"
#include "engine/LayerCurve.h"

namespace Kstr
{

/** A step as the block routine sees it: positions already folded, level dropped. */
struct StepSnapshot
{
    float phase = 0.0f; // frac(phase + offset + rotation)
    float prob = 1.0f;
    float jitter = 0.0f;
    uint8_t active = 1;
    uint8_t velocityOverride = 0;
    float gateOverride = 0.0f;
};

/** A layer as copied out under the sequencer lock at the start of a playing block. */
struct LayerSnapshot : LayerVoice
{
    StepSnapshot steps[maxSteps];
    int count = 0;
    int pulses = 0;
};

/** Everything one playing block schedules from: the per-block transport values,
    the layer and curve snapshots and the jittered step phases. Lives in the
    block routine so the audio thread never puts it on its stack. */
struct BlockFrame
{
    int numSamples = 0;
    double sampleRate = 44100.0;
    double bpm = 120.0;
    double spq = 22050.0; // samples per quarter note
    double ppq = 0.0;     // position in quarters at the block start, as the anchor places it
    int num = 4, den = 4;
    double barQ = 4.0;
    double mult = 1.0;
    double cycleQ = 4.0;
    float swingFactor = 0.5f; // c
    float beatPhase = 0.25f;  // b: one quarter note in cycle phase
    double phase0 = 0.0;
    double stepQ = 1.0;
    bool polymeter = false;
    bool started = false;    // this block ran the start step
    bool jumpedBack = false; // the host jumped back: the phases restart, nothing is flushed
    bool waiting = false;    // samples at or before waitUntil wait for the host (a new tempo)
    double waitUntil = 0.0;  // quarters
    bool anySolo = false;

    LayerSnapshot layers[numLayers];
    CurveSnapshot curves[numLayers];
    float jittered[numLayers][maxSteps] {};
};

} // namespace Kstr
