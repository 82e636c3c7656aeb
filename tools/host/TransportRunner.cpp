/*
 * Plays a processor through a simulated transport and records its MIDI. Block sizes come from the
 * caller, a block is split where a loop ends, and each resulting part becomes one process call. A
 * part publishes its starting position through the play head, processes, collects the events and
 * only then advances the song. The position is recomputed from an anchor plus the samples played
 * since, and a loop turn, a tempo change or an outside edit moves that anchor.
 */
#include "tools/host/TransportRunner.h"

namespace Kstr::Host
{

TransportRunner::TransportRunner (juce::AudioProcessor& p, double rate, int maximumSize)
    : processor (p), sampleRate (rate), maximumBlockSize (std::max (1, maximumSize)), audio (2, maximumBlockSize)
{
    midi.ensureSize (8192);
    processor.setPlayHead (&playHead);
    processor.setRateAndBufferSizeDetails (rate, maximumSize);
    processor.prepareToPlay (rate, maximumSize);
}

TransportRunner::~TransportRunner()
{
    processor.releaseResources();
    processor.setPlayHead (nullptr);
}

void TransportRunner::setLoop (double startPpq, int64_t lengthInSamples)
{
    // Moving ppq makes the next part set a new anchor, so the jump needs no further bookkeeping.
    loopStart = ppq = startPpq;
    loopLength = std::max<int64_t> (lengthInSamples, 0);
    loopPlayed = 0;
}

void TransportRunner::changeTempo (double atPpq, double newBpm)
{
    tempoChangePending = true;
    tempoChangePpq = atPpq;
    tempoChangeBpm = newBpm;
}

void TransportRunner::runBlock (int n)
{
    jassert (n >= 0 && n <= maximumBlockSize);
    if (loopLength == 0 || ! playing)
    {
        processPart (n);
        return;
    }

    do
    {
        // With a loop of 1000 samples of which 700 are played, a block of 512 becomes parts of 300
        // and 212. The do loop still makes one process call for an empty block.
        const int part = (int) std::min<int64_t> (n, loopLength - loopPlayed);
        processPart (part);
        n -= part;
        loopPlayed += part;
        if (loopPlayed >= loopLength)
        {
            ppq = loopStart;
            loopPlayed = 0;
        }
    }
    while (n > 0);
}

void TransportRunner::processPart (int n)
{
    processor.setPlayHead (hasPlayHead ? &playHead : nullptr);
    // Exact comparison is intended: both remembered values were stored by this method, so any
    // difference means that ppq or bpm was set elsewhere.
    if (ppq != lastPpq || bpm != anchorBpm)
    {
        anchorPpq = lastPpq = ppq;
        anchorBpm = bpm;
        playedSinceAnchor = 0;
        anchorLead = 0.0;
    }

    auto position = ScriptedPlayHead::makePosition (playing, ppq, bpm, numerator, denominator);
    // Hosts give the position in samples as well; the VST3 interface requires it.
    position.setTimeInSamples ((int64_t) std::llround (*position.getTimeInSeconds() * sampleRate));
    if (ticksPerQuarter > 0)
    {
        const double ticks = ppq * ticksPerQuarter;
        // At 1920 ticks, 0.1003 quarters are 192.576 ticks, reported as 192/1920 truncated or
        // 193/1920 rounded. Only the reported quarters change; the running position stays exact,
        // so the rounding does not add up.
        position.setPpqPosition ((nearestTick ? std::round (ticks) : std::floor (ticks)) / ticksPerQuarter);
    }
    if (editPosition)
        editPosition (position);
    playHead.next = position;

    audio.setSize (2, n, false, false, true);
    audio.clear();
    midi.clear();
    processor.processBlock (audio, midi);

    for (const auto metadata : midi)
    {
        RecordedEvent event;
        event.offset = metadata.samplePosition;
        // The offset counts from the start of this part, and the total has not advanced yet, so
        // their sum is the event's place in the whole run.
        event.sample = samplesProcessed + metadata.samplePosition;
        event.block = blocksProcessed;
        event.bytes.assign (metadata.data, metadata.data + metadata.numBytes);
        events.push_back (std::move (event));
    }

    samplesProcessed += n;
    if (playing)
    {
        playedSinceAnchor += n;
        const double samplesPerBeat = 60.0 * sampleRate;
        ppq = anchorPpq + ((double) playedSinceAnchor + anchorLead) * bpm / samplesPerBeat;

        // The song passed the tempo change within this block: from there on it runs at the new tempo.
        if (tempoChangePending && ppq > tempoChangePpq)
        {
            // At 48000 Hz and 120 bpm a quarter is 24000 samples. From an anchor at 0, a change at
            // 0.01 quarters falls on sample 240, so a block of 512 leaves a lead of 272 samples.
            // At a new tempo of 60 bpm they count 48000 to the quarter, which puts the song at
            // about 0.01567.
            const double atChange = std::max ((tempoChangePpq - anchorPpq) * samplesPerBeat / bpm - anchorLead, 0.0);
            anchorLead = (double) playedSinceAnchor - atChange;
            anchorPpq = std::max (tempoChangePpq, anchorPpq);
            anchorBpm = bpm = tempoChangeBpm;
            playedSinceAnchor = 0;
            ppq = anchorPpq + anchorLead * bpm / samplesPerBeat;
            tempoChangePending = false;
            tempoChangedInBlock = blocksProcessed;
        }
        lastPpq = ppq;
    }
    ++blocksProcessed;
}

void TransportRunner::run (int64_t total, const std::function<int()>& nextSize)
{
    const int64_t end = samplesProcessed + total;
    // The last block is cut to end exactly on the total. The callback must return sizes above 0,
    // or the loop does not advance.
    while (samplesProcessed < end)
        runBlock ((int) std::min<int64_t> (nextSize(), end - samplesProcessed));
}

juce::String describeEvent (const RecordedEvent& e, double sampleRate)
{
    if (e.bytes.size() != 3)
        return "event of " + juce::String ((int) e.bytes.size()) + " bytes";

    // A first byte of 0x99 splits into 0x90, a note-on, and channel 9 + 1 = 10. Kinds other than
    // note-on and note-off print as hex.
    const int status = e.bytes[0] & 0xf0;
    const int channel = (e.bytes[0] & 0x0f) + 1;
    const juce::String kind = status == 0x90 ? "on " : status == 0x80 ? "off" : juce::String::toHexString (status);
    return juce::String ((double) e.sample / sampleRate, 4) + " s  sample " + juce::String (e.sample) + "  " + kind + "  ch" + juce::String (channel)
           + "  note " + juce::String (e.bytes[1]) + "  vel " + juce::String (e.bytes[2]);
}

} // namespace Kstr::Host
