#pragma once

#include "engine/LayerRecords.h"

namespace Kstr
{

/** The jitter offset each step drew last, and whether it still holds it.
    A step keeps its offset while the playhead is within half its jitter of
    it, so a jittered vertex is met once per pass, early or late, whatever the
    host's block size. Audio thread only (and prepareToPlay). */
struct JitterHolds
{
    float offset[numLayers][maxSteps] {};
    bool held[numLayers][maxSteps] {};

    void dropAll() noexcept
    {
        for (auto& layer : held)
            for (auto& h : layer)
                h = false;
    }
};

} // namespace Kstr
