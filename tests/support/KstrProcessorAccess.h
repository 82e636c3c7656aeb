#pragma once

#include "engine/KstrProcessor.h"
#include "tests/support/BlockRoutineAccess.h"

namespace Kstr
{

/** Reaches the processor's model and its block routine's audio-thread state from tests. */
struct KstrProcessorAccess
{
    static LayerPolygon* layers (KstrProcessor& p) { return p.layers; }
    static LayerCurve* curves (KstrProcessor& p) { return p.layerCurves; }
    static LayerLabel* labels (KstrProcessor& p) { return p.layerLabels; }
    static juce::CriticalSection& lock (KstrProcessor& p) { return p.sequencerLock; }

    static BlockRoutine& blockRoutine (KstrProcessor& p) { return p.blockRoutine; }
    static PendingNote* pendingNotes (KstrProcessor& p) { return BlockRoutineAccess::pendingNotes (p.blockRoutine); }
    static uint32_t& rngState (KstrProcessor& p) { return BlockRoutineAccess::rngState (p.blockRoutine); }
    static PositionAnchor& anchor (KstrProcessor& p) { return BlockRoutineAccess::anchor (p.blockRoutine); }
    static JitterHolds& jitterHolds (KstrProcessor& p) { return BlockRoutineAccess::jitterHolds (p.blockRoutine); }

    /** Makes processBlock run the block routine with the rules' literal timing stages (BlockRoutineAccess). */
    static void useLiteralRoutine (KstrProcessor& p) { BlockRoutineAccess::useLiteralStages (p.blockRoutine); }

    /** Makes processBlock skip its scan, leaving the stages around it (benchmarks). */
    static void useNoScan (KstrProcessor& p) { BlockRoutineAccess::useNoScan (p.blockRoutine); }

    /** The floor of a block's cost: the snapshot copied under the lock. */
    static void copySnapshot (KstrProcessor& p) { BlockRoutineAccess::copySnapshot (p.blockRoutine); }
};

} // namespace Kstr
