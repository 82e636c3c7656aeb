/*
 * Turns a transport position into bar, beat and tick texts by peeling off whole bars, then whole
 * beats, and scaling what is left to ticks; read feeds make from the shared transport values.
 */
#include "editor/TransportReadout.h"

#include "engine/TransportState.h"

#include <cmath>

namespace Kstr
{

namespace
{
constexpr int ticksPerBeat = 960;

/** Whole numbers far past any song still format; a position the float
    field cannot hold (infinite) reads as the start. */
juce::int64 wholePart (double x)
{
    // Clamped first, because converting a double outside the range of int64 is undefined.
    constexpr double limit = 1.0e15;
    return (juce::int64) std::trunc (juce::jlimit (-limit, limit, x));
}

juce::String paddedTicks (juce::int64 tick)
{
    // Padding the absolute value keeps the sign in front; "-4" padded directly would become "0-4".
    const auto digits = juce::String (std::abs (tick)).paddedLeft ('0', 3);
    return tick < 0 ? "-" + digits : digits;
}
} // namespace

TransportReadout TransportReadout::make (double ppqPosition, double bpm, int numerator, int denominator, bool playing)
{
    if (numerator < 1 || denominator < 1)
        numerator = denominator = 4;
    if (! std::isfinite (ppqPosition))
        ppqPosition = 0.0;

    // Lengths are in quarter notes. In 6/8 a beat is 0.5 and a bar 3, so position 7.25 gives 2
    // whole bars, 1.25 left, and reads "3:3:480".
    const double beatLen = 4.0 / denominator;
    const double barLen = numerator * beatLen;
    const auto bars = wholePart (ppqPosition / barLen);
    const double pos = ppqPosition - (double) bars * barLen;
    const auto beat = wholePart (pos / beatLen) + 1;
    const auto tick = wholePart (std::fmod (pos, beatLen) / beatLen * ticksPerBeat);

    TransportReadout r;
    r.position = juce::String (bars + 1) + ":" + juce::String (beat) + ":" + paddedTicks (tick);
    r.tempo = juce::String (bpm, 1);
    r.signature = juce::String (numerator) + "/" + juce::String (denominator);
    r.playState = juce::String::fromUTF8 (playing ? "\xe2\x96\xb6 PLAY" : "\xe2\x96\xa0 STOP");
    r.playing = playing;
    return r;
}

TransportReadout TransportReadout::read (const TransportState& transport)
{
    return make (transport.ppqPosition.load(), transport.bpm.load(), transport.numerator.load(), transport.denominator.load(), transport.playing.load());
}

} // namespace Kstr
