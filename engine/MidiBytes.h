#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace Kstr
{

/** Adds a three-byte note-on; the channel is clamped to 1..16 and the note masked to 7 bits. */
inline void addNoteOn (juce::MidiBuffer& midi, int channel, int note, int velocity, int sample)
{
    const juce::uint8 bytes[3] = { (juce::uint8) (0x90 + juce::jlimit (0, 15, channel - 1)), (juce::uint8) (note & 0x7f), (juce::uint8) velocity };
    midi.addEvent (bytes, 3, sample);
}

/** Adds a three-byte note-off with velocity 0. */
inline void addNoteOff (juce::MidiBuffer& midi, int channel, int note, int sample)
{
    const juce::uint8 bytes[3] = { (juce::uint8) (0x80 + juce::jlimit (0, 15, channel - 1)), (juce::uint8) (note & 0x7f), 0 };
    midi.addEvent (bytes, 3, sample);
}

} // namespace Kstr
