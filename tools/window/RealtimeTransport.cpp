/*
 * Runs a processor on its own thread at the pace of the clock. The thread loop waits until a block
 * is due, then reports the position, processes, stores the note-ons and advances the song. Other
 * threads reach it through atomics for the transport and a mutex around the note list.
 */
#include "tools/window/RealtimeTransport.h"

namespace Kstr::WindowHost
{

RealtimeTransport::RealtimeTransport (juce::AudioProcessor& p, double rate, int size, double tempo)
    : juce::Thread ("window host audio"), processor (p), sampleRate (rate), bpm (tempo), blockSize (size), audio (2, size)
{
    midi.ensureSize (8192);
    noteOns.reserve (4096);
}

RealtimeTransport::~RealtimeTransport()
{
    // The thread uses the members, so it has to end before they are destroyed.
    stop();
}

void RealtimeTransport::start()
{
    // The processor is prepared before the thread starts, so no block can reach it earlier.
    processor.setPlayHead (&playHead);
    processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);
    startThread (juce::Thread::Priority::high);
}

void RealtimeTransport::stop()
{
    // Makes a second stop, or one without a start, do nothing.
    if (! isThreadRunning())
        return;
    stopThread (2000);
    processor.releaseResources();
    processor.setPlayHead (nullptr);
}

std::vector<NoteOn> RealtimeTransport::takeNoteOns()
{
    const std::lock_guard<std::mutex> hold (noteLock);
    // Copied and cleared rather than moved out, because the list must keep its reserved capacity:
    // the audio thread uses it as the limit.
    auto taken = noteOns;
    noteOns.clear();
    return taken;
}

void RealtimeTransport::run()
{
    const double blockMs = 1000.0 * blockSize / sampleRate;
    auto due = juce::Time::getMillisecondCounterHiRes();

    while (! threadShouldExit())
    {
        const auto now = juce::Time::getMillisecondCounterHiRes();
        if (now < due)
        {
            juce::Thread::sleep (juce::jmax (1, (int) (due - now)));
            continue;
        }

        processOneBlock();
        // A host that falls far behind skips ahead rather than racing to catch up.
        due = juce::jmax (due + blockMs, now - 4.0 * blockMs);
    }
}

void RealtimeTransport::processOneBlock()
{
    // Read once, so that the reported state and the advance below agree even if the flag changes
    // during the block.
    const bool rolling = playing.load();
    const double position = ppq.load();
    playHead.next = Host::ScriptedPlayHead::makePosition (rolling, position, bpm, 4, 4);

    audio.clear();
    midi.clear();
    processor.processBlock (audio, midi);

    {
        const std::lock_guard<std::mutex> hold (noteLock);
        for (const auto event : midi)
        {
            const auto message = event.getMessage();
            // Stopping at the capacity keeps the list from allocating on the audio thread; further
            // note-ons are dropped until the list is taken.
            if (message.isNoteOn() && noteOns.size() < noteOns.capacity())
                noteOns.push_back ({ message.getChannel(), message.getNoteNumber(), message.getVelocity() });
        }
    }

    if (rolling)
        ppq.store (position + blockSize / sampleRate * bpm / 60.0);
    ++blocks;
}

} // namespace Kstr::WindowHost
