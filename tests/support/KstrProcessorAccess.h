#pragma once

#include "engine/KstrProcessor.h"

namespace Kstr
{

/** Reaches the processor's audio-thread state from tests. */
struct KstrProcessorAccess
{
    static PendingNote* pendingNotes (KstrProcessor& p) { return p.pendingNotes; }
    static uint32_t& rngState (KstrProcessor& p) { return p.rngState; }
    static LayerPolygon* layers (KstrProcessor& p) { return p.layers; }
    static LayerCurve* curves (KstrProcessor& p) { return p.layerCurves; }
    static juce::CriticalSection& lock (KstrProcessor& p) { return p.sequencerLock; }
};

} // namespace Kstr
