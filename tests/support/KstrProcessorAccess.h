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
    static LayerLabel* labels (KstrProcessor& p) { return p.layerLabels; }
    static juce::CriticalSection& lock (KstrProcessor& p) { return p.sequencerLock; }

    /** Makes processBlock scan every sample of the block against every step
        (literalScan) in place of its own scan, to compare the two. */
    static void useLiteralScan (KstrProcessor& p) { p.scanReplacement = &literalScan; }

    /** Makes processBlock skip its scan, leaving the stages around it (benchmarks). */
    static void useNoScan (KstrProcessor& p) { p.scanReplacement = [] (KstrProcessor&, juce::MidiBuffer&) {}; }

    /** The per-sample scan as the block routine's rule states it: at each sample
        the due note-offs, then every step of every playing layer tested for a
        crossing. Defined in LiteralScan.cpp. */
    static void literalScan (KstrProcessor& p, juce::MidiBuffer& midi);

    /** The floor of a block's cost: the snapshot copied under the lock. */
    static void copySnapshot (KstrProcessor& p) { p.copySnapshot(); }
};

} // namespace Kstr
