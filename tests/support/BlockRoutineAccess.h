#pragma once

#include "engine/BlockRoutine.h"

#include <optional>

namespace Kstr
{

/** Reaches the block routine's audio-thread state from tests, and puts
    reference versions of its timing stages in place of its own. */
struct BlockRoutineAccess
{
    static PendingNote* pendingNotes (BlockRoutine& r) { return r.pendingNotes; }
    static uint32_t& rngState (BlockRoutine& r) { return r.rngState; }
    static PositionAnchor& anchor (BlockRoutine& r) { return r.anchor; }
    static JitterHolds& jitterHolds (BlockRoutine& r) { return r.jitterHolds; }

    /** Makes the routine place the block, restart the phases, jitter the steps
        and scan every sample against every step as the rules state them
        (literalPlace, literalScan) in place of its own stages, to compare the two. */
    static void useLiteralStages (BlockRoutine& r) { r.replaceStages ({ &literalPlace, &literalScan }); }

    /** Makes the routine skip its scan, leaving the stages around it (benchmarks). */
    static void useNoScan (BlockRoutine& r)
    {
        r.replaceStages ({ nullptr, [] (BlockRoutine& q, juce::MidiBuffer&)
                           {
                               q.restartPhases();
                               q.jitterSteps();
                           } });
    }

    /** Where a playing block sits, as the rules state it: the anchor's expected
        position, the host's when it is well ahead or well behind (a jump back)
        or when the tempo has changed, and whether the layers wait for the host.
        Defined in LiteralScan.cpp. */
    static BlockPlacement literalPlace (BlockRoutine& r, bool starting, std::optional<double> host);

    /** The rest of the block's timing as the rules state them: the phases set
        one sample before the position at a start or a jump back, each step's
        held or new jitter offset, then at each sample the due note-offs and,
        unless the layers wait for the host, every step of every playing layer
        tested for a crossing. Defined in LiteralScan.cpp. */
    static void literalScan (BlockRoutine& r, juce::MidiBuffer& midi);

    /** The floor of a block's cost: the snapshot copied under the lock. */
    static void copySnapshot (BlockRoutine& r) { r.copySnapshot(); }
};

} // namespace Kstr
