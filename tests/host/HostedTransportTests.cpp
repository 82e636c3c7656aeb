// The MIDI the built module writes under a host that reports its position in
// whole ticks of 1/1920 quarter (Ardour's), truncated, and loops: swept
// over block sizes and tempos.
#include "tests/host/HostedPlugin.h"

#include <algorithm>
#include <map>

using namespace Kstr;

namespace
{
    struct Tempo
    {
        double rate, bpm;
        double spq() const { return rate * 60.0 / bpm; }
        bool wholeSamplesPerQuarter() const { return spq() == std::floor (spq()); }
    };

    const Tempo tempos[] = { { 48000, 120 }, { 48000, 90 }, { 48000, 150 }, { 44100, 120 },
                             { 44100, 98 }, { 48000, 137.3 }, { 44100, 173 } };

    constexpr int randomSizes = 0;
    const int blockSizes[] = { 1, 7, 64, 128, 256, 441, 512, 1000, 1024, 2048, randomSizes };
    constexpr int largestBlock = 2048;

    std::string describe (const Tempo& t, int size)
    {
        return std::to_string ((int) t.rate) + " Hz, " + juce::String (t.bpm).toStdString() + " bpm, "
             + (size == randomSizes ? std::string ("random") : std::to_string (size)) + "-sample blocks";
    }

    /** Plays `samples` through a runner that reports whole ticks, in blocks of one size or random ones. */
    std::vector<Host::RecordedEvent> play (juce::AudioPluginInstance& plugin, const Tempo& t, int size,
                                           int64_t samples, double loopStart = 0.0, int64_t loopLength = 0)
    {
        Host::TransportRunner runner (plugin, t.rate, largestBlock);
        runner.bpm = t.bpm;
        runner.ticksPerQuarter = 1920;
        if (loopLength > 0)
            runner.setLoop (loopStart, loopLength);
        else
            runner.ppq = loopStart;
        // A stopped block first takes the release of any note the last run left sounding.
        runner.playing = false;
        runner.runBlock (0);
        runner.playing = true;
        runner.events.clear();

        juce::Random random (size + (int) t.bpm);
        runner.run (samples, [&] { return size == randomSizes ? random.nextInt ({ 1, largestBlock + 1 }) : size; });
        return runner.events;
    }


    using Note = HostTest::NoteEvent;
    using HostTest::noteEvents;

    /** A note's three bytes as one number, to sort and compare by. */
    int key (const Note& n) { return n.status << 16 | n.note << 8 | n.velocity; }

    std::vector<Note> onsets (const std::vector<Host::RecordedEvent>& events)
    {
        auto out = noteEvents (events);
        out.erase (std::remove_if (out.begin(), out.end(), [] (const Note& n) { return (n.status & 0xf0) != 0x90; }),
                   out.end());
        return out;
    }

    /** The routine reaches a sample's position as the block's start plus the
        offset in double precision, so a hit can land one sample late: the same
        notes, each at its sample or the one after (or, between two runs that
        may each be late, the one before). */
    void expectSameNotesOnTime (std::vector<Note> played, std::vector<Note> expected, int earliest = 0)
    {
        const auto byNote = [] (const Note& a, const Note& b) { return key (a) != key (b) ? key (a) < key (b) : a.sample < b.sample; };
        std::sort (played.begin(), played.end(), byNote);
        std::sort (expected.begin(), expected.end(), byNote);
        ASSERT_EQ (played.size(), expected.size());
        for (size_t i = 0; i < played.size(); ++i)
        {
            EXPECT_EQ (key (played[i]), key (expected[i])) << "event " << i;
            EXPECT_GE (played[i].sample, expected[i].sample + earliest) << "event " << i;
            EXPECT_LE (played[i].sample, expected[i].sample + 1) << "event " << i;
        }
    }

    //==============================================================================
    struct Vertex
    {
        double phase, jitter = 0.0, prob = 1.0;
    };

    /** A state whose given layers (by index) are unmuted with these notes and vertices; the rest start muted. */
    juce::MemoryBlock stateWith (const std::map<int, std::pair<int, std::vector<Vertex>>>& layers)
    {
        juce::XmlElement root ("KESTRUNE");
        root.setAttribute ("stateVersion", 4);
        for (const auto& [index, layer] : layers)
        {
            auto* e = root.createNewChildElement ("layer");
            e->setAttribute ("i", index);
            e->setAttribute ("note", layer.first);
            e->setAttribute ("cnt", (int) layer.second.size());
            e->setAttribute ("pulses", (int) layer.second.size());
            for (const auto& v : layer.second)
            {
                auto* step = e->createNewChildElement ("v");
                step->setAttribute ("p", v.phase);
                step->setAttribute ("jit", v.jitter);
                step->setAttribute ("prob", v.prob);
            }
        }
        return HostTest::hostBlobAround (StateTest::toBlob (root));
    }

    struct HostedTransport : ::testing::Test
    {
        std::unique_ptr<juce::AudioPluginInstance> plugin = HostTest::loadPlugin (48000.0, largestBlock);
        void SetUp() override { ASSERT_NE (plugin, nullptr); }
    };
}

TEST_F (HostedTransport, DefaultPatchPlaysOneNoteABarAtTheBarSample)
{
    for (const auto& t : tempos)
    {
        for (int size : blockSizes)
        {
            SCOPED_TRACE (describe (t, size));
            const double bar = 4.0 * t.spq();
            const auto events = play (*plugin, t, size, (int64_t) std::ceil (3.0 * bar));

            const auto played = onsets (events);
            ASSERT_EQ (played.size(), 3u);
            for (int k = 0; k < 3; ++k)
            {
                const auto due = (int64_t) std::ceil (k * bar);
                if (t.wholeSamplesPerQuarter())
                    EXPECT_EQ (played[(size_t) k].sample, due) << "bar " << k;
                else
                    EXPECT_NEAR ((double) played[(size_t) k].sample, (double) due, 1.0) << "bar " << k;
            }
        }
    }
}

// A vertex of probability 1 with jitter j fires once in every pass, within j/2
// of its phase, whatever the host's block size.
TEST_F (HostedTransport, JitteredVertexFiresOncePerPassWithinHalfItsJitter)
{
    for (double jitter : { 0.02, 0.1, 0.3, 0.5 })
    {
        for (double phase : { 0.0, 0.3, 0.99 })
        {
            HostTest::loadHosted (*plugin, stateWith ({ { 0, { 36, { { phase, jitter } } } } }));
            for (const auto& t : { tempos[0], tempos[5] })
            {
                for (int size : { 1, 64, 441, 512, 1024, 2048, randomSizes })
                {
                    SCOPED_TRACE ("jitter " + std::to_string (jitter) + ", phase " + std::to_string (phase) + ", "
                                  + describe (t, size));
                    const double bar = 4.0 * t.spq();
                    const int passes = size == 1 ? 3 : 8;
                    const auto played = onsets (play (*plugin, t, size, (int64_t) ((passes + 0.5) * bar)));

                    std::map<int, int> perPass;
                    for (const auto& o : played)
                    {
                        const double at = (double) o.sample / bar;
                        const int pass = (int) std::lround (at - phase);
                        EXPECT_LE (std::abs (at - (pass + phase)), jitter / 2.0 + 1.0 / bar) << "onset at " << o.sample;
                        ++perPass[pass];
                    }

                    // Every pass whose window lies inside the run fires exactly once; the first may
                    // begin before the start.
                    for (int pass = 0; pass < passes; ++pass)
                    {
                        if (pass + phase - jitter / 2.0 < 0.0)
                            EXPECT_LE (perPass[pass], 1) << "pass " << pass;
                        else
                            EXPECT_EQ (perPass[pass], 1) << "pass " << pass;
                    }
                }
            }
        }
    }
}

// Four layers, one vertex each at quarters 0, 1, 2.5 and 3.25 of a one-bar
// cycle; a three-beat loop plays, every turn, the vertices within it and no other.
TEST_F (HostedTransport, ThreeBeatLoopPlaysOnlyTheNotesThePlayheadReachesEveryTurn)
{
    const std::pair<double, int> vertices[] = { { 0.0, 36 }, { 1.0, 38 }, { 2.5, 40 }, { 3.25, 42 } };
    std::map<int, std::pair<int, std::vector<Vertex>>> layers;
    for (int L = 0; L < 4; ++L)
        layers[L] = { vertices[L].second, { { vertices[L].first / 4.0 } } };
    HostTest::loadHosted (*plugin, stateWith (layers));

    constexpr int turns = 4;
    for (double loopStart : { 0.0, 0.5, 1.0, 2.5, 3.25, 6.0 })
    {
        for (const auto& t : { Tempo { 48000, 120 }, Tempo { 44100, 100 } })
        {
            const double spq = t.spq();
            const auto turn = (int64_t) (3.0 * spq);

            std::vector<Note> expected;
            for (int k = 0; k < turns; ++k)
                for (const auto& [quarter, note] : vertices)
                    for (double q = quarter; q < loopStart + 3.0; q += 4.0)
                        if (q >= loopStart)
                            expected.push_back ({ k * turn + (int64_t) ((q - loopStart) * spq), 0x99, note, 100 });

            for (int size : blockSizes)
            {
                SCOPED_TRACE ("loop from " + std::to_string (loopStart) + ", " + describe (t, size));
                expectSameNotesOnTime (onsets (play (*plugin, t, size, turns * turn, loopStart, turn)), expected);
            }
        }
    }
}

// A loop exactly one cycle long plays what the same patch plays without it,
// and every turn as the first.
TEST_F (HostedTransport, LoopOfOneCyclePlaysAsWithoutTheLoop)
{
    std::vector<Vertex> five;
    for (int k = 0; k < 5; ++k)
        five.push_back ({ k / 5.0 });
    HostTest::loadHosted (*plugin, stateWith ({ { 0, { 36, { { 0.0 } } } },
                                               { 1, { 38, { { 0.25 }, { 0.625 } } } },
                                               { 2, { 40, five } },
                                               { 3, { 42, { { 0.999 } } } } }));

    for (const auto& t : { tempos[0], tempos[3], tempos[4] })
    {
        for (int size : blockSizes)
        {
            SCOPED_TRACE (describe (t, size));
            const auto cycle = (int64_t) std::llround (4.0 * t.spq());
            if ((double) cycle != 4.0 * t.spq())
                continue;   // a host loop is a whole number of samples
            for (double start : { 0.0, 8.0 })
            {
                SCOPED_TRACE ("from " + std::to_string (start));
                const auto looped = noteEvents (play (*plugin, t, size, 4 * cycle, start, cycle));
                EXPECT_GT (looped.size(), 30u);
                expectSameNotesOnTime (looped, noteEvents (play (*plugin, t, size, 4 * cycle, start)), -1);

                // Every turn plays the first one's notes again.
                std::vector<Note> firstTurn, repeated;
                for (const auto& n : looped)
                    if (n.status == 0x99)
                        (n.sample < cycle ? firstTurn : repeated).push_back (n);
                std::vector<Note> expected;
                for (int turn = 1; turn < 4; ++turn)
                    for (auto n : firstTurn)
                        expected.push_back ({ n.sample + turn * cycle, n.status, n.note, n.velocity });
                expectSameNotesOnTime (repeated, expected, -1);
            }
        }
    }
}
