#pragma once

#include <juce_core/juce_core.h>

namespace Kstr
{

struct TransportState;

/** The status bar's transport texts. */
struct TransportReadout
{
    juce::String position;  // bar:beat:tick, from 1:1:000; ticks of 960 per beat
    juce::String tempo;     // beats per minute with one decimal
    juce::String signature; // numerator "/" denominator
    juce::String playState; // "▶ PLAY" or "■ STOP"
    bool playing = false;

    /** The texts for a host position in quarter notes, tempo and time
        signature. A signature with a numerator or denominator below 1 is
        no signature: the bar is read, and shown, as 4/4. Before the song's
        start (pre-roll) the ticks read negative with the sign in front of
        all three digits: "1:1:-004". */
    static TransportReadout make (double ppqPosition, double bpm, int numerator, int denominator, bool playing);

    /** The texts for the values the engine publishes, each read once. */
    static TransportReadout read (const TransportState& transport);

    bool operator== (const TransportReadout& o) const noexcept
    {
        return playing == o.playing && position == o.position && tempo == o.tempo && signature == o.signature && playState == o.playState;
    }
    bool operator!= (const TransportReadout& o) const noexcept { return ! operator== (o); }
};

} // namespace Kstr
