#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "engine/BlockFrame.h"
#include "engine/CrossingPlanner.h"
#include "engine/JitterHolds.h"
#include "engine/LayerCurve.h"
#include "engine/LayerRecords.h"
#include "engine/PendingNote.h"
#include "engine/PositionAnchor.h"
#include "engine/TransportState.h"

#include <atomic>
#include <optional>

namespace Kstr
{

/** The processor's block routine, the only code on the host's audio thread.
    Once per block it reads the host transport, copies the layers and curves
    under the sequencer lock, plays the steps the playhead crosses as MIDI
    notes, and publishes the phases, next-hit distances and curve values the
    views show. It keeps what lives on the audio thread from block to block:
    the block's frame, the crossing planner, the host-position anchor, the
    jitter holds, the sounding notes and the random generator. Its storage
    is fixed, so a block allocates nothing. */
class BlockRoutine
{
public:
    /** The processor's members the routine reads and publishes; they outlive it. */
    struct Shared
    {
        const LayerPolygon* layers; // guarded by lock
        const LayerCurve* curves;   // guarded by lock
        juce::CriticalSection& lock;
        const juce::AudioParameterChoice* cycleChoice; // null plays the default choice
        const std::atomic<float>& customMult;
        const std::atomic<float>& swing;
        const std::atomic<int>& seqMode;
        TransportState& transport;
        std::atomic<bool>* layerFired;
        std::atomic<float>* distanceToNextHit;
        std::atomic<float>* curveOutputs;
        std::atomic<float>* layerPhases;
        std::atomic<float>* prevLayerPhases;
    };

    explicit BlockRoutine (const Shared& shared) noexcept;

    /** One block: silences the audio and replaces the MIDI with the block's
        notes, following the host's play head (none: only the sample count
        moves on). */
    void process (juce::AudioBuffer<float>& audio, juce::MidiBuffer& midi, juce::AudioPlayHead* playHead);

    /** Before playback, while no block runs: the transport values start
        again at the given rate (a rate that is not finite and positive keeps
        the last one), and the sounding notes are let go; their note-offs go
        out at the start of the next block. */
    void prepare (double sampleRate) noexcept;

    /** A note-off at sample 0 for every sounding note. */
    void flushPendingNotes (juce::MidiBuffer& midi);

    /** The timing stages of a playing block that tests put reference versions
        in place of: where the block sits on the host's timeline, and the rest
        of its timing (the restarted phases, the jittered phases and the scan). */
    struct Stages
    {
        BlockPlacement (*place) (BlockRoutine&, bool starting, std::optional<double> host) = nullptr;
        void (*scan) (BlockRoutine&, juce::MidiBuffer&) = nullptr;
    };

    /** Puts the given stages in place of the routine's own (null: its own). */
    void replaceStages (const Stages& replacements) noexcept { stages = replacements; }

private:
    friend struct BlockRoutineAccess; // test access to the audio-thread state

    void flushOrphanedNotes (juce::MidiBuffer& midi);
    bool beginBlock (int numSamples, juce::MidiBuffer& midi, juce::AudioPlayHead* playHead);
    void copySnapshot();
    void restartPhases() noexcept;
    void jitterSteps() noexcept;
    void scanSamples (juce::MidiBuffer& midi);
    void endBlock();
    void publishCurveOutputs();
    void fireStep (int layer, const StepSnapshot& step, int sample, int64_t absSample, juce::MidiBuffer& midi);
    float nextRandom() noexcept;

    uint32_t rngState = 0x12345678u; // the jitter and probability draws; never reset
    PendingNote pendingNotes[numLayers];
    PendingNote orphanedNotes[numLayers]; // cut off by prepare, released by the next block
    BlockFrame frame;
    CrossingPlanner crossingPlanner;
    PositionAnchor anchor;
    JitterHolds jitterHolds;

    // Read, not written, by the blocks: kept after the state they write.
    const Shared shared;
    Stages stages;
};

} // namespace Kstr
