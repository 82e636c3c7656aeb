#pragma once

#include "engine/KstrProcessor.h"

namespace Kstr::TestTools
{

/** The busiest patch the canvas draws: all eight layers audible with 64
    vertices each, every fifth vertex off and probabilities stepping through
    0..1, layer 2 in a colour of its own, every curve on with twenty free
    points besides its linked ones, and the velocity, gate and probability
    scatter of every layer turned up. */
inline void makeBusiestPatch (KstrProcessor& p)
{
    for (int i = 0; i < numLayers; ++i)
    {
        p.setLayerStepCount (i, maxSteps);
        p.setLayerMute (i, false);
        for (int k = 0; k < maxSteps; ++k)
        {
            p.setStepProbability (i, k, (float) ((k * 7 + i * 3) % 10) / 9.0f);
            p.setStepActive (i, k, (k + i) % 5 != 0);
        }
        p.setCurveEnabled (i, true);
        for (int n = 0; n < 20; ++n)
            p.addCurvePoint (i, (float) n / 20.0f + 0.01f, (float) ((n * 3) % 7) / 6.0f);
        p.setVelocityScatter (i, 0.6f);
        p.setGateScatter (i, 0.4f);
        p.setProbabilityScatter (i, 0.8f);
    }
    p.setLayerColour (2, (int) 0xff8080ff);
}

} // namespace Kstr::TestTools
