// The MIDI the built module writes under hosts as they really drive it: a
// play head that reports whole ticks of 1/1920 quarter (Ardour's), rounded to
// the nearest tick or truncated; loops, over jittered seams too; pre-roll
// before 0; and tempo changes inside a block. Swept over block sizes and
// tempos.
#include "engine/StateIds.h"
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

const Tempo tempos[] = { { 48000, 120 }, { 48000, 90 },  { 48000, 150 },   { 44100, 120 }, { 96000, 150 },
                         { 44100, 98 },  { 48000, 137 }, { 48000, 137.3 }, { 44100, 173 } };

constexpr int randomSizes = 0;
const int blockSizes[] = { 1, 7, 64, 128, 256, 441, 512, 1000, 1024, 2048, randomSizes };
const int hostSizes[] = { 64, 128, 441, 1024, 2048, randomSizes }; // what real hosts run
constexpr int largestBlock = 2048;

/** Ardour rounds its position to the nearest tick; a truncating host and
    exact positions are tested too. */
enum class Ticks
{
    nearest,
    truncated,
    exact
};

std::string describe (const Tempo& t, int size)
{
    return std::to_string ((int) t.rate) + " Hz, " + juce::String (t.bpm).toStdString() + " bpm, "
           + (size == randomSizes ? std::string ("random") : std::to_string (size)) + "-sample blocks";
}

/** What a roll of the transport wrote, and in which block the tempo changed (-1: it did not). */
struct Played
{
    std::vector<Host::RecordedEvent> events;
    int tempoChangedInBlock = -1;
};

/** Plays `samples` from a stop through a runner that reports whole ticks (or
    exact positions), in blocks of one size or random ones; `setUp` places
    the start, a loop or a tempo change. */
Played roll (juce::AudioPluginInstance& plugin, const Tempo& t, int size, int64_t samples, Ticks ticks,
             const std::function<void (Host::TransportRunner&)>& setUp)
{
    Host::TransportRunner runner (plugin, t.rate, largestBlock);
    runner.bpm = t.bpm;
    runner.ticksPerQuarter = ticks == Ticks::exact ? 0 : 1920;
    runner.nearestTick = ticks == Ticks::nearest;
    // A stopped block first takes the release of any note the last run left sounding.
    runner.playing = false;
    runner.runBlock (0);
    runner.playing = true;
    runner.events.clear();
    if (setUp)
        setUp (runner);

    juce::Random random (size + (int) t.bpm);
    runner.run (samples, [&] { return size == randomSizes ? random.nextInt ({ 1, largestBlock + 1 }) : size; });
    return { runner.events, runner.tempoChangedInBlock };
}

std::vector<Host::RecordedEvent> play (juce::AudioPluginInstance& plugin, const Tempo& t, int size, int64_t samples, double loopStart = 0.0,
                                       int64_t loopLength = 0, Ticks ticks = Ticks::nearest)
{
    return roll (plugin, t, size, samples, ticks,
                 [&] (Host::TransportRunner& runner)
                 {
                     if (loopLength > 0)
                         runner.setLoop (loopStart, loopLength);
                     else
                         runner.ppq = loopStart;
                 })
        .events;
}


using Note = HostTest::NoteEvent;
using HostTest::noteEvents;

/** A note's three bytes as one number, to sort and compare by. */
int key (const Note& n)
{
    return n.status << 16 | n.note << 8 | n.velocity;
}

std::vector<Note> onsets (const std::vector<Host::RecordedEvent>& events)
{
    auto out = noteEvents (events);
    out.erase (std::remove_if (out.begin(), out.end(), [] (const Note& n) { return (n.status & 0xf0) != 0x90; }), out.end());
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
    juce::XmlElement root (StateId::root);
    root.setAttribute (StateId::Root::stateVersion, 4);
    for (const auto& [index, layer] : layers)
    {
        auto* e = root.createNewChildElement (StateId::layer);
        e->setAttribute (StateId::Layer::index, index);
        e->setAttribute (StateId::Layer::note, layer.first);
        e->setAttribute (StateId::Layer::count, (int) layer.second.size());
        e->setAttribute (StateId::Layer::pulses, (int) layer.second.size());
        for (const auto& v : layer.second)
        {
            auto* step = e->createNewChildElement (StateId::step);
            step->setAttribute (StateId::Step::phase, v.phase);
            step->setAttribute (StateId::Step::jitter, v.jitter);
            step->setAttribute (StateId::Step::probability, v.prob);
        }
    }
    return HostTest::hostBlobAround (StateTest::toBlob (root));
}

struct HostedTransport : ::testing::Test
{
    std::unique_ptr<juce::AudioPluginInstance> plugin = HostTest::loadPlugin (48000.0, largestBlock);
    void SetUp() override { ASSERT_NE (plugin, nullptr); }
};
} // namespace

TEST_F (HostedTransport, DefaultPatchPlaysOneNoteABarAtTheBarSample)
{
    const auto expectBars = [] (const std::vector<Note>& played, const Tempo& t, int bars)
    {
        const double bar = 4.0 * t.spq();
        ASSERT_EQ (played.size(), (size_t) bars);
        for (int k = 0; k < bars; ++k)
        {
            const auto due = (int64_t) std::ceil (k * bar);
            if (t.wholeSamplesPerQuarter())
                EXPECT_EQ (played[(size_t) k].sample, due) << "bar " << k;
            else
                EXPECT_NEAR ((double) played[(size_t) k].sample, (double) due, 1.0) << "bar " << k;
        }
    };

    for (const auto ticks : { Ticks::nearest, Ticks::truncated })
    {
        for (const auto& t : tempos)
        {
            for (int size : blockSizes)
            {
                SCOPED_TRACE (describe (t, size) + (ticks == Ticks::nearest ? ", nearest ticks" : ", truncated ticks"));
                const auto bars = (int64_t) std::ceil (3.0 * 4.0 * t.spq());
                expectBars (onsets (play (*plugin, t, size, bars, 0.0, 0, ticks)), t, 3);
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
                    SCOPED_TRACE ("jitter " + std::to_string (jitter) + ", phase " + std::to_string (phase) + ", " + describe (t, size));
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
    HostTest::loadHosted (
        *plugin, stateWith ({ { 0, { 36, { { 0.0 } } } }, { 1, { 38, { { 0.25 }, { 0.625 } } } }, { 2, { 40, five } }, { 3, { 42, { { 0.999 } } } } }));

    for (const auto& t : { tempos[0], tempos[3], tempos[4] })
    {
        for (int size : blockSizes)
        {
            SCOPED_TRACE (describe (t, size));
            const auto cycle = (int64_t) std::llround (4.0 * t.spq());
            if ((double) cycle != 4.0 * t.spq())
                continue; // a host loop is a whole number of samples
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

// A host with playback latency starts before 0: nothing plays before the
// position reaches 0, where each of eight unmuted layers with a vertex at 0
// plays once; then one note each a bar.
TEST_F (HostedTransport, PreRolledStartPlaysNothingBeforeZero)
{
    constexpr int numLayers = 8;
    std::map<int, std::pair<int, std::vector<Vertex>>> eight;
    for (int L = 0; L < numLayers; ++L)
        eight[L] = { 36 + L, { { 0.0 } } };
    HostTest::loadHosted (*plugin, stateWith (eight));

    for (const double start : { -0.03125, -1.0 })
    {
        for (const auto& t : { tempos[0], tempos[3], tempos[6] })
        {
            for (int size : hostSizes)
            {
                SCOPED_TRACE ("from " + std::to_string (start) + ", " + describe (t, size));
                const double zero = -start * t.spq(); // samples to quarter 0
                const double bar = 4.0 * t.spq();
                const auto played = onsets (
                    roll (*plugin, t, size, (int64_t) (zero + 1.5 * bar), Ticks::nearest, [start] (Host::TransportRunner& r) { r.ppq = start; }).events);

                // From a position that is not a whole bar, the sample's position (the
                // block's start plus its offset) can round a hair short of the bar: one sample late.
                ASSERT_EQ (played.size(), 2u * numLayers);
                for (size_t i = 0; i < played.size(); ++i)
                {
                    const double due = std::ceil (zero + (double) (i / numLayers) * bar);
                    EXPECT_GE ((double) played[i].sample, due - (t.wholeSamplesPerQuarter() ? 0.0 : 1.0)) << i;
                    EXPECT_LE ((double) played[i].sample, due + 1.0) << i;
                    EXPECT_EQ (played[i].note, 36 + (int) (i % numLayers)) << i;
                }
            }
        }
    }
}

// A one-bar host loop plays the default patch's note once a turn, on the
// loop's start, and nothing at its end.
TEST_F (HostedTransport, OneBarLoopFiresOnceATurnOnTheLoopStart)
{
    constexpr int turns = 10;
    for (const auto& t : { tempos[0], tempos[3], tempos[1] })
    {
        const auto turn = (int64_t) (4.0 * t.spq());
        for (double loopStart : { 0.0, 4.0 })
        {
            for (int size : hostSizes)
            {
                SCOPED_TRACE ("loop from " + std::to_string (loopStart) + ", " + describe (t, size));
                const auto played = onsets (play (*plugin, t, size, turns * turn, loopStart, turn));
                ASSERT_EQ (played.size(), (size_t) turns);
                for (int k = 0; k < turns; ++k)
                    EXPECT_EQ (played[(size_t) k].sample, k * turn) << "turn " << k;
            }
        }
    }
}

// A jittered vertex at a one-bar loop's seam fires once a turn, within half its
// jitter of the seam, early or late, for 30 turns.
TEST_F (HostedTransport, JitteredVertexAtALoopSeamFiresOnceATurn)
{
    constexpr int turns = 30;
    for (double jitter : { 0.1, 0.3 })
    {
        HostTest::loadHosted (*plugin, stateWith ({ { 0, { 36, { { 0.0, jitter } } } } }));
        const Tempo t = tempos[0];
        const auto turn = (int64_t) (4.0 * t.spq());
        for (double loopStart : { 0.0, 4.0 })
        {
            for (int size : { 64, 441, 1024, randomSizes })
            {
                SCOPED_TRACE ("jitter " + std::to_string (jitter) + ", loop from " + std::to_string (loopStart) + ", " + describe (t, size));
                std::map<int64_t, int> perSeam;
                for (const auto& o : onsets (play (*plugin, t, size, turns * turn, loopStart, turn)))
                {
                    const auto seam = (o.sample + turn / 2) / turn;
                    EXPECT_LE (std::abs ((double) (o.sample - seam * turn)), jitter / 2.0 * (double) turn + 1.0) << "onset at " << o.sample;
                    ++perSeam[seam];
                }

                // The first seam's window begins before the start, the last one's runs past the end.
                EXPECT_LE (perSeam[0], 1);
                for (int k = 1; k < turns; ++k)
                    EXPECT_EQ (perSeam[k], 1) << "seam " << k;
                EXPECT_LE (perSeam[turns], 1);
            }
        }
    }
}

// A tempo change inside a block: the block plays at the tempo it reports, and
// from the next block on, every note lands where the host's playhead reaches
// it (the one note that falls in the changing block after the change cannot
// know of it): within a sample with exact positions, within half a tick of the
// new tempo with positions rounded to the nearest tick. None is lost or doubled.
TEST_F (HostedTransport, NotesAfterATempoChangeLandWhereTheHostReachesThem)
{
    const double changes[] = { 90.0, 60.0, 180.0 };
    constexpr int bars = 8;
    for (const double newBpm : changes)
    {
        for (const double at : { 8.0, 9.3 }) // bar 3's start, and inside it
        {
            for (const auto ticks : { Ticks::exact, Ticks::nearest })
            {
                for (int size : hostSizes)
                {
                    const Tempo t { 48000, 120 };
                    SCOPED_TRACE ("120 to " + std::to_string ((int) newBpm) + " at quarter " + std::to_string (at)
                                  + (ticks == Ticks::exact ? ", exact positions, " : ", nearest ticks, ") + describe (t, size));

                    const double newSpq = t.rate * 60.0 / newBpm;
                    const auto sampleOf = [&] (double q) { return q <= at ? q * t.spq() : at * t.spq() + (q - at) * newSpq; };
                    const auto played =
                        roll (*plugin, t, size, (int64_t) sampleOf (4.0 * bars - 2.0), ticks, [&] (Host::TransportRunner& r) { r.changeTempo (at, newBpm); });
                    ASSERT_GE (played.tempoChangedInBlock, 0);

                    std::vector<Host::RecordedEvent> noteOns;
                    for (const auto& e : played.events)
                        if ((e.bytes[0] & 0xf0) == 0x90)
                            noteOns.push_back (e);
                    ASSERT_EQ (noteOns.size(), (size_t) bars);

                    const double tolerance = ticks == Ticks::exact ? 1.0 : 1.0 + 0.5 / 1920.0 * newSpq;
                    for (int k = 0; k < bars; ++k)
                    {
                        const double q = 4.0 * k;
                        const auto& e = noteOns[(size_t) k];
                        if (q > at && e.block == played.tempoChangedInBlock)
                            continue;
                        EXPECT_NEAR ((double) e.sample, std::ceil (sampleOf (q)), q > at ? tolerance : 1.0) << "bar " << k;
                    }
                }
            }
        }
    }
}
