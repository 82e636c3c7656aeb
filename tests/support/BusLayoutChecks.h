#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <gtest/gtest.h>

#include <initializer_list>

namespace Kstr::TestSupport
{

/** One main-bus layout and whether the processor should accept it. */
struct BusLayoutCase
{
    juce::AudioChannelSet in, out;
    bool accepted;
};

/** Asks the processor about each layout, as a host does before it sets one. */
inline void expectBusLayouts (juce::AudioProcessor& processor, std::initializer_list<BusLayoutCase> cases)
{
    for (const auto& c : cases)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (c.in);
        layout.outputBuses.add (c.out);
        EXPECT_EQ (processor.checkBusesLayoutSupported (layout), c.accepted) << c.in.getDescription() << " -> " << c.out.getDescription();
    }
}

} // namespace Kstr::TestSupport
