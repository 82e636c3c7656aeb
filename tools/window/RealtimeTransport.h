#pragma once

#include "tools/host/ScriptedPlayHead.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace Kstr::WindowHost
{

/** One note-on a processor wrote. */
struct NoteOn
{
    int channel = 0, note = 0, velocity = 0;
};

/** Plays a processor in real time on a thread of its own, as a host's audio
    thread does: one block every block length, the transport rolling while
    `playing` is set, and the note-ons it writes kept for the message thread. */
class RealtimeTransport : private juce::Thread
{
public:
    RealtimeTransport (juce::AudioProcessor& processor, double sampleRate, int blockSize, double bpm);
    ~RealtimeTransport() override;

    void start();
    void stop();

    /** Read and written from any thread; the audio thread starts or stops
        rolling at its next block. */
    std::atomic<bool> playing { false };

    /** The position in quarters and the blocks processed so far. */
    double getPpq() const noexcept { return ppq.load(); }
    juce::int64 getBlocks() const noexcept { return blocks.load(); }

    /** The note-ons written since the last call. */
    std::vector<NoteOn> takeNoteOns();

private:
    void run() override;
    void processOneBlock();

    juce::AudioProcessor& processor;
    const double sampleRate, bpm;
    const int blockSize;
    Host::ScriptedPlayHead playHead;
    juce::AudioBuffer<float> audio;
    juce::MidiBuffer midi;
    std::atomic<double> ppq { 0.0 };
    std::atomic<juce::int64> blocks { 0 };

    std::mutex noteLock;
    std::vector<NoteOn> noteOns;
};

} // namespace Kstr::WindowHost
