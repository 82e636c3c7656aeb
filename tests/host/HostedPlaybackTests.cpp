// The MIDI the built module writes when a host drives its transport.
#include "tests/host/HostedPlugin.h"

using namespace Kstr;
using Kstr::HostTest::NoteEvent;

namespace
{
// Loads a new plug-in instance for each test and drives it through a runner, with a fixed random
// seed so that the block sizes repeat from run to run.
struct HostedPlayback : ::testing::Test
{
    std::unique_ptr<juce::AudioPluginInstance> plugin = HostTest::loadPlugin (44100.0, 4096);
    std::unique_ptr<Host::TransportRunner> runner;
    juce::Random random { 99 };

    void SetUp() override
    {
        // A failed assertion here keeps the test body from running with a null plug-in.
        ASSERT_NE (plugin, nullptr);
        runner = std::make_unique<Host::TransportRunner> (*plugin, 44100.0, 4096);
    }

    void TearDown() override
    {
        // The runner was built on the plug-in, so it goes first.
        runner.reset();
        plugin.reset();
    }

    void runRandomBlocks (int64_t samples)
    {
        // The upper end is exclusive: sizes run from 1 to 4096, the largest block the plug-in was
        // prepared for.
        runner->run (samples, [this] { return random.nextInt ({ 1, 4097 }); });
    }

    std::vector<NoteEvent> notes() const { return HostTest::noteEvents (*runner); }
};
} // namespace

TEST_F (HostedPlayback, DefaultLayersPlayKickOnChannelTenOncePerBar)
{
    // A bar is 88200 samples and a note lasts 44100. The third note's release would fall on sample
    // 220500, just past the end of the run, which leaves five events.
    runRandomBlocks (44100 * 5);
    const auto n = notes();
    ASSERT_EQ (n.size(), 5u);
    EXPECT_EQ (n[0], (NoteEvent { 0, 0x99, 0x24, 0x64 }));
    EXPECT_EQ (n[1], (NoteEvent { 44100, 0x89, 0x24, 0 }));
    EXPECT_NEAR ((double) n[2].sample, 88200.0, 1.0); // two seconds on
    EXPECT_EQ (n[2].status, 0x99);
    EXPECT_EQ (n[3].sample - n[2].sample, 44100);
    EXPECT_NEAR ((double) n[4].sample, 176400.0, 1.0);
}

TEST_F (HostedPlayback, SevenEightBarIsThreeAndAHalfQuarters)
{
    runner->numerator = 7;
    runner->denominator = 8;
    // A bar is 3.5 x 22050 = 77175 samples; the extra 100 let the third onset in.
    runRandomBlocks (77175 * 2 + 100);
    std::vector<int64_t> onsets;
    for (const auto& e : notes())
        if (e.status == 0x99)
            onsets.push_back (e.sample);
    ASSERT_EQ (onsets.size(), 3u);
    EXPECT_EQ (onsets[0], 0);
    EXPECT_NEAR ((double) onsets[1], 77175.0, 1.0);
    EXPECT_NEAR ((double) onsets[2], 154350.0, 1.0);
}

TEST_F (HostedPlayback, TempoAboveThreeHundredIsPlayedAtThreeHundred)
{
    runner->bpm = 500.0;
    // Five blocks make 20480 samples, enough to reach the release at 17640. At 500 bpm it would
    // come at 10584.
    runner->runBlock (4096);
    for (int i = 0; i < 4; ++i)
        runner->runBlock (4096);
    const auto n = notes();
    ASSERT_GE (n.size(), 2u);
    EXPECT_EQ (n[0], (NoteEvent { 0, 0x99, 36, 100 }));
    EXPECT_EQ (n[1], (NoteEvent { 17640, 0x89, 36, 0 })); // 0.5 x 4 quarters at 300 bpm
}

TEST_F (HostedPlayback, StopFlushesTheSoundingNoteAtSampleZero)
{
    runRandomBlocks (3000);
    runner->playing = false;
    runner->runBlock (512);
    // A second stopped block must not send the release again.
    runner->runBlock (512);
    const auto n = notes();
    ASSERT_EQ (n.size(), 2u);
    EXPECT_EQ (n[1], (NoteEvent { 3000, 0x89, 36, 0 }));
    EXPECT_EQ (runner->events[1].offset, 0);
}

TEST_F (HostedPlayback, ZeroLengthBlocksSendNothingAndChangeNothing)
{
    for (int i = 0; i < 5; ++i)
        runner->runBlock (0);
    EXPECT_TRUE (runner->events.empty());
    // The one extra sample takes in the second release at 132300, making four events.
    runRandomBlocks (44100 * 3 + 1);
    for (int i = 0; i < 5; ++i)
        runner->runBlock (0);
    const auto n = notes();
    ASSERT_EQ (n.size(), 4u);
    // An onset at 0 shows that the empty blocks before it did not use up the first note.
    EXPECT_EQ (n[0].sample, 0);
    EXPECT_NEAR ((double) n[2].sample, 88200.0, 1.0);
}
