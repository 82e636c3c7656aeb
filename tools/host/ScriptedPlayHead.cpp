/*
 * Answers position queries with whatever was last stored, and builds such positions from a song
 * position, tempo and metre.
 */
#include "tools/host/ScriptedPlayHead.h"

namespace Kstr::Host
{

juce::Optional<juce::AudioPlayHead::PositionInfo> ScriptedPlayHead::getPosition() const
{
    return next;
}

juce::AudioPlayHead::PositionInfo ScriptedPlayHead::makePosition (bool playing, double ppq, double bpm, int numerator, int denominator)
{
    PositionInfo info;
    info.setIsPlaying (playing);
    info.setPpqPosition (ppq);
    info.setBpm (bpm);
    info.setTimeSignature (TimeSignature { numerator, denominator });
    // Assumes one tempo from the song's start: 8 quarters at 120 bpm are 4 s.
    info.setTimeInSeconds (ppq * 60.0 / bpm);
    return info;
}

} // namespace Kstr::Host
