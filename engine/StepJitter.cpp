#include "engine/KstrProcessor.h"
#include "engine/Xorshift.h"

namespace Kstr
{

namespace
{
    /** Distance between two phases around the cycle, 0..0.5. */
    float circularDistance (float a, float b) noexcept
    {
        float d = std::abs (a - b);
        d -= std::floor (d);
        return std::min (d, 1.0f - d);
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
void KstrProcessor::jitterSteps() noexcept
{
    auto& f = frame;
    auto& holds = jitterHolds;
    if (f.started)
        holds.dropAll();

    const float cycle = transport.cyclePhase.load();
    uint32_t state = rngState;

    for (int L = 0; L < numLayers; ++L)
    {
        const auto& layer = f.layers[L];
        const float playhead = f.polymeter ? prevLayerPhases[L].load() : cycle;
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
            if (v >= 1.0f) v -= 1.0f;
            if (v < 0.0f) v += 1.0f;
            jittered[k] = v;
        }

        for (int k = count; k < maxSteps; ++k)
            held[k] = false;
    }

    rngState = state;
}

} // namespace Kstr
