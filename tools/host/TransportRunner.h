#pragma once

#include "tools/host/ScriptedPlayHead.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Kstr::Host
{

/** One MIDI event a processor wrote, with its time on the host's running sample count. */
struct RecordedEvent
{
    int64_t sample = 0; // host sample count at the event
    int offset = 0;     // offset within its block
    int block = 0;      // index of the block it came in
    std::vector<juce::uint8> bytes;
};

/** Drives a processor block by block like a host: it sets the play head's answer,
    advances the song position while playing and collects the MIDI written. */
class TransportRunner
{
public:
    TransportRunner (juce::AudioProcessor& processor, double sampleRate, int maximumBlockSize);
    ~TransportRunner();

    // Transport for the next blocks.
    bool playing = true;
    bool hasPlayHead = true;
    double bpm = 120.0;
    int numerator = 4;
    int denominator = 4;
    double ppq = 0.0; // advanced by each playing block, from a sample count like a host

    /** When above 0, the position is reported in whole ticks of this many per
        quarter (Ardour's ticks are 1/1920), truncated, so a block may start up
        to a tick before where the last one ended, or, with nearestTick, rounded
        to the nearest tick as Ardour does, up to half a tick before or after
        it; 0 reports it exactly. */
    int ticksPerQuarter = 0;
    bool nearestTick = false;

    /** Changes the tempo where the song reaches `atPpq` quarters, as a host's
        tempo map does: the block that reaches it reports the tempo at its
        start, the next block the new tempo and the position the song got to. */
    void changeTempo (double atPpq, double newBpm);

    /** The block that reached the last tempo change (-1 before one did). */
    int tempoChangedInBlock = -1;

    /** Loops the transport as hosts do: from now on the position runs from
        `startPpq` for `lengthInSamples` samples and then starts there again; a
        block that reaches the loop's end is split there into two process calls. */
    void setLoop (double startPpq, int64_t lengthInSamples);
    void clearLoop() { loopLength = 0; }

    /** Lets a test change the position answered for the next block (drop the tempo, say). */
    std::function<void (juce::AudioPlayHead::PositionInfo&)> editPosition;

    /** Processes one block of n samples (0..maximum block size): one process
        call, or two or more where a loop turns within it. */
    void runBlock (int numSamples);

    /** Processes until `total` samples have passed, with block sizes from `nextSize`. */
    void run (int64_t total, const std::function<int()>& nextSize);

    std::vector<RecordedEvent> events;
    int64_t samplesProcessed = 0;
    int blocksProcessed = 0;

    ScriptedPlayHead playHead;

private:
    void processPart (int numSamples);

    juce::AudioProcessor& processor;
    double sampleRate;
    int maximumBlockSize;
    juce::AudioBuffer<float> audio; // sized to each part, its room kept
    juce::MidiBuffer midi;

    // The position is counted from an anchor in samples so it does not drift;
    // setting ppq or bpm from outside moves the anchor.
    double anchorPpq = 0.0, anchorBpm = 120.0, lastPpq = 0.0;
    int64_t playedSinceAnchor = 0;
    double anchorLead = 0.0; // samples past the anchor when it was set (a tempo change between samples)

    bool tempoChangePending = false;
    double tempoChangePpq = 0.0, tempoChangeBpm = 120.0;

    double loopStart = 0.0;
    int64_t loopLength = 0, loopPlayed = 0; // no loop while the length is 0
};

/** "on  ch10 note 36 vel 100" style text for one event. */
juce::String describeEvent (const RecordedEvent& event, double sampleRate);

} // namespace Kstr::Host
