#pragma once

#include "engine/LayerRecords.h"
#include "engine/MidiBytes.h"
#include "engine/PendingNote.h"

#include <limits>

namespace Kstr
{

/** When the sounding notes' note-offs fall due within the block: a note's
    running sample count is tested from the sample after its note-on (from
    the first sample for a note of an earlier block), and its note-off goes
    out at the first sample that has reached the note-off time. */
class NoteOffClock
{
public:
    /** No sample: a note that falls due after the block, or no note at all. */
    static constexpr int never = std::numeric_limits<int>::max();

    NoteOffClock (PendingNote* notes, int64_t blockStart, int numSamples) noexcept : pending (notes), start (blockStart), n (numSamples)
    {
        for (int L = 0; L < numLayers; ++L)
            due[L] = dueFrom (L, 0);
    }

    int next() const noexcept
    {
        int soonest = never;
        for (int L = 0; L < numLayers; ++L)
            soonest = std::min (soonest, due[L]);
        return soonest;
    }

    /** Sends, in layer order, every note-off due by sample s. */
    void release (juce::MidiBuffer& midi, int s) noexcept
    {
        for (int L = 0; L < numLayers; ++L)
        {
            if (due[L] <= s)
            {
                addNoteOff (midi, pending[L].channel, pending[L].note, s);
                pending[L].note = -1;
                due[L] = never;
            }
        }
    }

    /** A note started at sample s is first tested at s + 1. */
    void started (int L, int s) noexcept { due[L] = dueFrom (L, s + 1); }

private:
    int dueFrom (int L, int from) const noexcept
    {
        const auto& note = pending[L];
        if (note.note < 0)
            return never;
        if (note.noteOffSample <= start + from)
            return from;
        const int64_t wait = note.noteOffSample - start;
        return wait < n ? (int) wait : never;
    }

    PendingNote* pending;
    int64_t start;
    int n;
    int due[numLayers];
};

} // namespace Kstr
