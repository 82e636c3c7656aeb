#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace Kstr::Host
{

/** A play head whose answer the host sets before each block. */
class ScriptedPlayHead : public juce::AudioPlayHead
{
public:
    juce::Optional<PositionInfo> getPosition() const override;

    /** The position answered for the next block; an empty optional answers "no position". */
    juce::Optional<PositionInfo> next;

    /** Convenience: a playing (or stopped) position in quarter notes at a tempo and metre. */
    static PositionInfo makePosition (bool playing, double ppq, double bpm, int numerator, int denominator);
};

} // namespace Kstr::Host
