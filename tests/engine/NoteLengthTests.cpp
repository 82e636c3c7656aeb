// Gates no edit would set but a stored state can hold: a note length that is not
// a number, or beyond any sample count, still gives a well-formed note-off.
#include "tests/support/KstrProcessorAccess.h"
#include "tools/host/TransportRunner.h"

#include <gtest/gtest.h>

using namespace Kstr;
using Kstr::Host::TransportRunner;

namespace
{
/** (sample, status byte) of every event the runner recorded. */
std::vector<std::pair<int64_t, int>> eventsOf (const TransportRunner& runner)
{
    std::vector<std::pair<int64_t, int>> out;
    for (const auto& e : runner.events)
        out.emplace_back (e.sample, e.bytes[0]);
    return out;
}

void setLayerZeroGate (KstrProcessor& p, float gate)
{
    const juce::ScopedLock lock (KstrProcessorAccess::lock (p));
    KstrProcessorAccess::layers (p)[0].gate = gate;
}

constexpr float infinity = std::numeric_limits<float>::infinity();
} // namespace

TEST (NoteLength, GateWithoutALengthEndsTheNoteAtTheNextSample)
{
    for (const float gate : { std::numeric_limits<float>::quiet_NaN(), -infinity, -1.0e30f })
    {
        KstrProcessor processor;
        setLayerZeroGate (processor, gate);
        TransportRunner runner (processor, 44100.0, 512);
        runner.runBlock (512);

        const std::vector<std::pair<int64_t, int>> expected { { 0, 0x99 }, { 1, 0x89 } };
        EXPECT_EQ (eventsOf (runner), expected) << "gate " << gate;
    }
}

TEST (NoteLength, GateBeyondAnySampleCountHoldsTheNoteUntilTheLayerFiresAgain)
{
    for (const float gate : { 1.0e30f, infinity })
    {
        KstrProcessor processor;
        setLayerZeroGate (processor, gate);
        TransportRunner runner (processor, 44100.0, 512);
        runner.run (88200 + 512, [] { return 512; }); // one two-second cycle and a block

        ASSERT_EQ (runner.events.size(), 3u) << "gate " << gate;
        EXPECT_EQ (runner.events[0].bytes[0], 0x99);
        EXPECT_EQ (runner.events[1].bytes[0], 0x89); // the next hit ends the held note first
        EXPECT_EQ (runner.events[2].bytes[0], 0x99);
        EXPECT_EQ (runner.events[1].sample, runner.events[2].sample);
        EXPECT_NEAR ((double) runner.events[2].sample, 88200.0, 1.0);
    }
}
