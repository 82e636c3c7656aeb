/*
 * Checks the text a transport readout shows, first from plain numbers and then from the state a
 * processor holds after a host has run it. The first test hands position, tempo and signature
 * straight to TransportReadout::make, so its rows stand alone. The second sends them through a
 * TransportRunner into one processor before reading. Its rows share that processor, so their order
 * matters: the last one expects what the row before it left behind.
 */
#include "editor/TransportReadout.h"
#include "engine/KstrProcessor.h"
#include "tools/host/TransportRunner.h"

#include <gtest/gtest.h>

#include <limits>

namespace Kstr::TestTools
{

TEST (TransportReadoutTest, TextsForPositionsTemposAndSignatures)
{
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case
    {
        double ppq, bpm;
        int num, den;
        bool playing;
        const char* position;
        const char* tempo;
        const char* signature;
    };
    // A position reads bar:beat:ticks, with 960 ticks to a beat, and the beat is the signature's
    // denominator, not always a quarter. In 4/4, 5.5 quarters are one bar of 4 plus 1.5 beats: bar
    // 2, beat 2, 480 ticks. Parts of a tick are cut towards zero: 0.01 in 5/16 is 0.04 of a beat
    // or 38.4 ticks, shown as 038, and -0.004 in 4/4 is -3.84, shown as -003.
    const Case cases[] = {
        { 0.0, 120.0, 4, 4, false, "1:1:000", "120.0", "4/4" },
        { 5.5, 120.0, 4, 4, true, "2:2:480", "120.0", "4/4" },
        { 3.25, 97.26, 6, 8, true, "2:1:480", "97.3", "6/8" }, // beat 0.5, bar 3
        { 7.0 / 3, 140.0, 3, 4, true, "1:3:320", "140.0", "3/4" },
        { 12.75, 60.04, 7, 8, true, "4:5:480", "60.0", "7/8" }, // bar 3.5
        { 1.0e-3, 300.0, 4, 4, true, "1:1:000", "300.0", "4/4" },
        { 0.01, 20.0, 5, 16, true, "1:1:038", "20.0", "5/16" },
        { 4000.0, 120.0, 4, 4, true, "1001:1:000", "120.0", "4/4" },
        // Pre-roll: the sign stands before all three digits of the ticks.
        { -0.5, 120.0, 4, 4, true, "1:1:-480", "120.0", "4/4" },
        { -0.004, 120.0, 4, 4, true, "1:1:-003", "120.0", "4/4" },
        { -0.05, 120.0, 4, 4, true, "1:1:-048", "120.0", "4/4" },
        { -1.5, 120.0, 4, 4, true, "1:0:-480", "120.0", "4/4" },
        // No signature (a zero or negative part) reads, and shows, as 4/4.
        { 5.5, 120.0, 0, 4, true, "2:2:480", "120.0", "4/4" },
        { 5.5, 120.0, 3, 0, true, "2:2:480", "120.0", "4/4" },
        { 5.5, 120.0, 0, 0, true, "2:2:480", "120.0", "4/4" },
        { 5.5, 120.0, -3, 4, true, "2:2:480", "120.0", "4/4" },
        // A position the display field cannot hold reads as the start.
        { infinity, 120.0, 4, 4, true, "1:1:000", "120.0", "4/4" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.ppq) + " in " + juce::String (c.num) + "/" + juce::String (c.den));
        const auto r = TransportReadout::make (c.ppq, c.bpm, c.num, c.den, c.playing);
        EXPECT_EQ (r.position, c.position);
        EXPECT_EQ (r.tempo, c.tempo);
        EXPECT_EQ (r.signature, c.signature);
        EXPECT_EQ (r.playing, c.playing);
        // The literals are raw UTF-8 bytes, so they go through fromUTF8; juce::String's plain char
        // constructor expects ASCII.
        EXPECT_EQ (r.playState, juce::String::fromUTF8 (c.playing ? "\xe2\x96\xb6 PLAY" : "\xe2\x96\xa0 STOP"));
    }
}

TEST (TransportReadoutTest, ShowsWhatTheHostTransportSays)
{
    KstrProcessor processor;
    Host::TransportRunner transport { processor, 48000.0, 64 };

    struct Step
    {
        bool playing;
        double ppq, bpm;
        int num, den;
        const char* position;
        const char* tempo;
        const char* signature;
        bool shownPlaying;
    };
    // The stopped row at the end differs from the row before it in position, tempo and signature,
    // so any value taken over while stopped would show.
    const Step steps[] = {
        { false, 0.0, 120.0, 4, 4, "1:1:000", "120.0", "4/4", false }, // nothing played yet
        { true, 5.5, 128.0, 4, 4, "2:2:480", "128.0", "4/4", true },   { true, 3.25, 90.5, 6, 8, "2:1:480", "90.5", "6/8", true },
        { true, -0.25, 90.5, 6, 8, "1:1:-480", "90.5", "6/8", true }, // pre-roll
        { true, -0.5, 90.5, 6, 8, "1:0:000", "90.5", "6/8", true },   // a whole eighth before: no "-000"
        { true, 5.5, 128.0, 0, 0, "2:2:480", "128.0", "4/4", true },  // a host without a signature
        { false, 9.0, 70.0, 3, 4, "2:2:480", "128.0", "4/4", false }, // stopped: the last position stays
    };

    for (const auto& s : steps)
    {
        SCOPED_TRACE (juce::String (s.ppq) + (s.playing ? " playing" : " stopped"));
        transport.playing = s.playing;
        transport.ppq = s.ppq;
        transport.bpm = s.bpm;
        transport.numerator = s.num;
        transport.denominator = s.den;
        transport.runBlock (64);

        // The block has to run first: the readout takes its values from the processor, not from
        // the runner's fields set above.
        const auto r = TransportReadout::read (processor.transport);
        EXPECT_EQ (r.position, s.position);
        EXPECT_EQ (r.tempo, s.tempo);
        EXPECT_EQ (r.signature, s.signature);
        EXPECT_EQ (r.playing, s.shownPlaying);
    }
}

} // namespace Kstr::TestTools
