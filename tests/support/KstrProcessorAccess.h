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

    static PositionAnchor& anchor (KstrProcessor& p) { return p.anchor; }
    static JitterHolds& jitterHolds (KstrProcessor& p) { return p.jitterHolds; }

    /** Makes processBlock place the block, restart the phases, jitter the steps
        and scan every sample against every step as the rules state them
        (literalPlace, literalScan) in place of its own stages, to compare the two. */
    static void useLiteralRoutine (KstrProcessor& p)
    {
        p.placeReplacement = &literalPlace;
        p.scanReplacement = &literalScan;
    }

    /** Makes processBlock skip its scan, leaving the stages around it (benchmarks). */
    static void useNoScan (KstrProcessor& p)
    {
        p.scanReplacement = [] (KstrProcessor& q, juce::MidiBuffer&)
        {
            q.restartPhases();
            q.jitterSteps();
        };
    }

    /** Where a playing block sits, as the rules state it: the anchor's expected
        position, the host's when it is well ahead or well behind (a jump back)
        or when the tempo has changed, and whether the layers wait for the host.
        Defined in LiteralScan.cpp. */
    static BlockPlacement literalPlace (KstrProcessor& p, bool starting, std::optional<double> host);

    /** The rest of the block's timing as the rules state them: the phases set
        one sample before the position at a start or a jump back, each step's
        held or new jitter offset, then at each sample the due note-offs and,
        unless the layers wait for the host, every step of every playing layer
        tested for a crossing. Defined in LiteralScan.cpp. */
    static void literalScan (KstrProcessor& p, juce::MidiBuffer& midi);

    /** The floor of a block's cost: the snapshot copied under the lock. */
    static void copySnapshot (KstrProcessor& p) { p.copySnapshot(); }
};

} // namespace Kstr
