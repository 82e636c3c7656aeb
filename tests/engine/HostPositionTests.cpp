// Where the block routine takes each block to be on the host's timeline: hosts
// that round their positions, jump back (loops, locates) or jump forward.
#include "tests/support/KstrProcessorAccess.h"
#include "tools/host/ScriptedPlayHead.h"

#include <gtest/gtest.h>

#include <random>

using namespace Kstr;
using PositionInfo = juce::AudioPlayHead::PositionInfo;

namespace
{
constexpr double rate = 48000.0;
constexpr double quarter = 24000.0; // samples per quarter at 120 bpm

struct Event
{
    int offset, status, note;
    bool operator== (const Event& o) const { return offset == o.offset && status == o.status && note == o.note; }
    friend std::ostream& operator<< (std::ostream& os, const Event& e)
    {
        return os << "{" << e.offset << ", 0x" << std::hex << e.status << std::dec << ", " << e.note << "}";
    }
};

/** A processor driven block by block with the positions a test chooses. */
struct Driven
{
    Driven()
    {
        processor.setPlayHead (&playHead);
        processor.setRateAndBufferSizeDetails (rate, 1 << 16);
        processor.prepareToPlay (rate, 1 << 16);
        midi.ensureSize (4096);
    }

    ~Driven() { processor.setPlayHead (nullptr); }

    std::vector<Event> run (int n, std::optional<double> ppq, double bpm = 120.0, bool playing = true)
    {
        auto position = Host::ScriptedPlayHead::makePosition (playing, 0.0, bpm, 4, 4);
        position.setPpqPosition (ppq.has_value() ? juce::Optional<double> (*ppq) : juce::nullopt);
        return runWith (n, position);
    }

    /** A block for which the play head gives no position at all. */
    std::vector<Event> runWithoutPosition (int n) { return runWith (n, juce::nullopt); }

    std::vector<Event> runWith (int n, juce::Optional<PositionInfo> position)
    {
        playHead.next = position;
        audio.setSize (2, n, false, false, true);
        processor.processBlock (audio, midi);

        std::vector<Event> events;
        for (const auto e : midi)
            events.push_back ({ e.samplePosition, e.data[0], e.data[1] });
        return events;
    }

    KstrProcessor processor;
    Host::ScriptedPlayHead playHead;
    juce::AudioBuffer<float> audio { 2, 1 << 16 };
    juce::MidiBuffer midi;
};

/** Layer 0 keeps its one vertex at the bar (note 36); layer 1 (note 40) has
    vertices at quarters 0.96875 and 1.25 of the 4-quarter cycle. */
void addSecondLayer (KstrProcessor& p)
{
    const juce::ScopedLock lock (KstrProcessorAccess::lock (p));
    auto& layer = KstrProcessorAccess::layers (p)[1];
    layer.mute = 0;
    layer.note = 40;
    layer.count = layer.pulses = 2;
    layer.steps[0].phase = 0.96875f / 4.0f;
    layer.steps[1].phase = 1.25f / 4.0f;
}

const double notANumber = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();
} // namespace

// The first block plays quarters 0..1 (layer 0 at sample 0, layer 1's first
// vertex at 23250, its note-off due at 47250); the second block is reported at
// the case's position and tempo, after what the case puts between them. Every
// value published from the position follows the one the block uses, in both
// timing modes; the notes are those of polyrhythm mode.
TEST (HostPosition, EachReportedPositionIsTakenByTheRules)
{
    enum class Between
    {
        nothing,
        stop,
        noPosition,
        prepare
    };

    struct Case
    {
        const char* name;
        std::optional<double> reported;
        double bpm;
        Between between;
        double used;        // the position the second block plays from
        double anchorAfter; // and the anchor after it, with the samples played since it
        int64_t playedAfter;
        std::vector<Event> events;
    };

    const std::vector<Event> onTime { { 6000, 0x89, 40 }, { 6000, 0x99, 40 } };
    const auto at = [] (int s) { return std::vector<Event> { { s, 0x89, 40 }, { s, 0x99, 40 } }; };
    const double justPastASixteenth = std::nextafter (0.9375, 0.0);
    const double aTickBehind = 1.0 - 1.0 / 1920.0;
    const double aTickAhead = 1.0 + 1.0 / 1920.0;
    const double justPastAhead = std::nextafter (1.0078125, 2.0);
    const std::vector<Event> newStart { { 6013, 0x99, 40 } }; // the stopped block released both notes
    const Case cases[] = {
        { "where the last block ended", 1.0, 120, Between::nothing, 1.0, 0.0, 48000, onTime },
        { "one tick behind: rounding", aTickBehind, 120, Between::nothing, 1.0, 0.0, 48000, onTime },
        { "exactly a sixteenth behind: rounding", 0.9375, 120, Between::nothing, 1.0, 0.0, 48000, onTime },
        { "half a tick ahead: rounding", 1.0 + 0.5 / 1920.0, 120, Between::nothing, 1.0, 0.0, 48000, onTime },
        { "exactly 1/128 ahead: rounding", 1.0078125, 120, Between::nothing, 1.0, 0.0, 48000, onTime },
        { "just past 1/128 ahead: followed", justPastAhead, 120, Between::nothing, justPastAhead, justPastAhead, 24000, at (5813) },
        { "no position", std::nullopt, 120, Between::nothing, 1.0, 0.0, 48000, onTime },
        { "not a number", notANumber, 120, Between::nothing, 1.0, 0.0, 48000, onTime },
        { "infinite", inf, 120, Between::nothing, 1.0, 0.0, 48000, onTime },
        { "minus infinity", -inf, 120, Between::nothing, 1.0, 0.0, 48000, onTime },
        { "just past a sixteenth behind: a jump back",
          justPastASixteenth,
          120,
          Between::nothing,
          justPastASixteenth,
          justPastASixteenth,
          24000,
          { { 750, 0x89, 40 }, { 750, 0x99, 40 }, { 7500, 0x89, 40 }, { 7500, 0x99, 40 } } },
        { "half a quarter back: a loop",
          0.5,
          120,
          Between::nothing,
          0.5,
          0.5,
          24000,
          { { 11250, 0x89, 40 }, { 11250, 0x99, 40 }, { 18000, 0x89, 40 }, { 18000, 0x99, 40 } } },
        { "ahead: the crossed vertex fires at once", 1.5, 120, Between::nothing, 1.5, 1.5, 24000, { { 0, 0x89, 40 }, { 0, 0x99, 40 } } },
        // A new tempo: the host's position, and behind it the layers wait for
        // the host to reach quarter 1.0, where they are (25 samples at 60 bpm).
        { "a tick behind at a new tempo: the host's position", aTickBehind, 60, Between::nothing, aTickBehind, aTickBehind, 24000, at (12025) },
        { "a sixteenth behind at a new tempo: the host's position", 0.9375, 60, Between::nothing, 0.9375, 0.9375, 24000, at (15000) },
        { "a tick ahead at a new tempo: the host's position", aTickAhead, 60, Between::nothing, aTickAhead, aTickAhead, 24000, at (11975) },
        { "a hair from it at a new tempo: the expected position", 1.0 + 5e-10, 60, Between::nothing, 1.0, 1.0, 24000, at (12000) },
        { "just past a sixteenth behind at a new tempo: a jump back",
          justPastASixteenth,
          60,
          Between::nothing,
          justPastASixteenth,
          justPastASixteenth,
          24000,
          { { 1500, 0x89, 40 }, { 1500, 0x99, 40 }, { 15000, 0x89, 40 }, { 15000, 0x99, 40 } } },
        { "a tick behind after a stop: a new start", aTickBehind, 120, Between::stop, aTickBehind, aTickBehind, 24000, newStart },
        { "a tick behind after a block with no position: a new start", aTickBehind, 120, Between::noPosition, aTickBehind, aTickBehind, 24000, newStart },
        { "a tick behind after prepareToPlay: a new start",
          aTickBehind,
          120,
          Between::prepare,
          aTickBehind,
          aTickBehind,
          24000,
          { { 0, 0x89, 36 }, { 0, 0x89, 40 }, { 6013, 0x99, 40 } } },
    };

    for (const int mode : { 0, 1 })
    {
        for (const auto& c : cases)
        {
            SCOPED_TRACE (std::string (c.name) + (mode == 1 ? ", polymeter" : ""));
            Driven d;
            addSecondLayer (d.processor);
            d.processor.seqMode = mode;

            const auto first = d.run (24000, 0.0);
            if (mode == 0)
            {
                ASSERT_EQ (first, (std::vector<Event> { { 0, 0x99, 36 }, { 23250, 0x99, 40 } }));
            }
            if (c.between == Between::stop)
                d.run (0, 1.0, 120.0, false);
            if (c.between == Between::noPosition)
                d.runWithoutPosition (0);
            if (c.between == Between::prepare)
                d.processor.prepareToPlay (rate, 1 << 16);

            const auto second = d.run (24000, c.reported, c.bpm);
            if (mode == 0)
            {
                EXPECT_EQ (second, c.events);
            }

            const auto& t = d.processor.transport;
            EXPECT_EQ (t.ppqPosition.load(), (float) c.used);
            EXPECT_FLOAT_EQ (t.warpedPhase.load(), (float) (std::fmod (c.used, 4.0) / 4.0)); // no swing
            if (mode == 1)
            {
                // Layer 0 loops over one quarter, layer 1 over two; the phases are those at the block's end.
                const double end = c.used + 24000.0 / (rate * 60.0 / c.bpm);
                EXPECT_FLOAT_EQ (d.processor.layerPhases[0].load(), (float) std::fmod (end, 1.0));
                EXPECT_FLOAT_EQ (d.processor.layerPhases[1].load(), (float) (std::fmod (end, 2.0) / 2.0));
            }

            const auto& anchor = KstrProcessorAccess::anchor (d.processor);
            EXPECT_EQ (anchor.position, c.anchorAfter);
            EXPECT_EQ (anchor.played, c.playedAfter);
            EXPECT_EQ (anchor.samplesPerQuarter, rate * 60.0 / c.bpm);
        }
    }
}

// A jump back lets the sounding notes run to their note-off, and a zero-sample
// block or a block without a play head leaves the chain as it was.
TEST (HostPosition, JumpBackKeepsNotesAndEmptyBlocksKeepTheChain)
{
    Driven d;
    d.run (24000, 0.0);                                  // layer 0's note sounds until sample 48000
    EXPECT_TRUE (d.run (0, 1.0 - 1.0 / 1920.0).empty()); // rounding, no samples
    d.processor.setPlayHead (nullptr);
    d.audio.setSize (2, 512, false, false, true);
    d.processor.processBlock (d.audio, d.midi); // no play head: nothing moves
    d.processor.setPlayHead (&d.playHead);
    EXPECT_EQ (KstrProcessorAccess::anchor (d.processor).played, 24000);

    // Back to half a quarter: nothing lies between there and 1.5, and the
    // sounding note ends at its own time (sample 48000 of the run, 24512
    // samples having passed), not at the jump.
    EXPECT_EQ (d.run (24000, 0.5), (std::vector<Event> { { 48000 - 24512, 0x89, 36 } }));
    EXPECT_EQ (KstrProcessorAccess::anchor (d.processor).position, 0.5);
}

// A start one sample after a vertex's note must not play it again: the start
// phase, one sample before the position, is rounded to single precision once.
TEST (HostPosition, RestartOneSampleAfterANoteDoesNotPlayItAgain)
{
    std::mt19937 rng (20240610);
    for (int trial = 0; trial < 2000; ++trial)
    {
        const double bpm = std::uniform_real_distribution<double> (60.0, 200.0) (rng);
        const double start = std::uniform_real_distribution<double> (0.0, 64.0) (rng);
        const int n = std::uniform_int_distribution<int> (1, 20000) (rng);
        const double spq = rate * 60.0 / bpm;

        // The vertex sits exactly at the phase the routine computes for sample n - 1.
        const double at = start + (n - 1) / spq;
        const float vertex = (float) (std::fmod (at, 4.0) / 4.0);
        if (! (vertex > 0.0f && vertex < 1.0f))
            continue;

        Driven d;
        {
            const juce::ScopedLock lock (KstrProcessorAccess::lock (d.processor));
            KstrProcessorAccess::layers (d.processor)[0].steps[0].phase = vertex;
        }

        int notes = 0;
        const auto countOns = [&notes] (const std::vector<Event>& events)
        {
            for (const auto& e : events)
                notes += e.status == 0x99;
        };
        countOns (d.run (n, start, bpm));
        d.run (0, start + n / spq, bpm, false);
        countOns (d.run (64, start + n / spq, bpm));
        ASSERT_EQ (notes, 1) << "trial " << trial << ": start " << start << ", bpm " << bpm << ", " << n << " samples";
    }
}

// A block at a new tempo reported behind where the last one ended: the layers
// have played up to quarter 1.0 already and wait, across blocks, until the
// host passes it; the note-offs still end on time, and what lies past the
// wait plays where the host reaches it. A jump back, a start and
// prepareToPlay end a wait.
TEST (HostPosition, NewTempoBehindWaitsForTheHostAcrossBlocks)
{
    enum class Then
    {
        playOn,
        jumpBack,
        restart,
        prepare
    };
    for (const auto then : { Then::playOn, Then::jumpBack, Then::restart, Then::prepare })
    {
        SCOPED_TRACE ((int) then);
        Driven d;
        addSecondLayer (d.processor);
        {
            const juce::ScopedLock lock (KstrProcessorAccess::lock (d.processor));
            KstrProcessorAccess::layers (d.processor)[1].gate = 0.025f; // 1200 samples at 120 bpm
        }
        const auto& anchor = KstrProcessorAccess::anchor (d.processor);

        ASSERT_EQ (d.run (24000, 0.0), (std::vector<Event> { { 0, 0x99, 36 }, { 23250, 0x99, 40 } }));

        // At 60 bpm the host reaches quarter 1.0 after 3000 samples.
        EXPECT_EQ (d.run (500, 0.9375, 60.0), (std::vector<Event> { { 450, 0x89, 40 } }));
        EXPECT_TRUE (anchor.waiting);
        EXPECT_EQ (anchor.waitUntil, 1.0);
        EXPECT_EQ (d.processor.transport.cyclePhase.load(), (float) (23999.0 / 24000.0 / 4.0));

        switch (then)
        {
            case Then::playOn:
                EXPECT_TRUE (d.run (3000, 0.9375 + 500.0 / 48000.0, 60.0).empty());
                EXPECT_FALSE (anchor.waiting);
                EXPECT_EQ (d.run (24000, 1.0 + 500.0 / 48000.0, 60.0), (std::vector<Event> { { 11500, 0x99, 40 }, { 13900, 0x89, 40 }, { 20500, 0x89, 36 } }));
                break;
            case Then::jumpBack:
                EXPECT_EQ (d.run (24000, 0.5, 60.0), (std::vector<Event> { { 22500, 0x99, 40 }, { 23500, 0x89, 36 } }));
                EXPECT_FALSE (anchor.waiting);
                break;
            case Then::restart:
                d.run (0, 0.9375, 60.0, false);
                EXPECT_EQ (d.run (2000, 0.9375, 60.0), (std::vector<Event> { { 1500, 0x99, 40 } }));
                EXPECT_FALSE (anchor.waiting);
                break;
            case Then::prepare:
                d.processor.prepareToPlay (rate, 1 << 16);
                EXPECT_FALSE (anchor.waiting);
                break;
        }
    }
}

// Hosts with playback latency start, and locate, before 0: the phases are
// taken from there as from the cycle's end, so nothing plays before the
// position reaches 0, where every unmuted layer's vertex at 0 plays once.
TEST (HostPosition, PreRollPlaysNothingBeforeZero)
{
    struct Case
    {
        int mode;
        double start;
        int64_t zero; // the first sample at or past quarter 0
    };
    const Case cases[] = {
        { 0, -0.03125, 750 }, { 0, -1.0, 24000 }, { 0, -1.0 / 1920.0, 13 }, { 1, -0.03125, 750 }, { 1, -0.5, 12000 }
    }; // polymeter: loops of a quarter

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("from " + std::to_string (c.start) + (c.mode == 1 ? ", polymeter" : ""));
        Driven d;
        d.processor.seqMode = c.mode;
        {
            const juce::ScopedLock lock (KstrProcessorAccess::lock (d.processor));
            for (int L = 0; L < numLayers; ++L)
                KstrProcessorAccess::layers (d.processor)[L].mute = 0;
        }

        const auto first = d.run (1024, c.start);
        const auto& t = d.processor.transport;
        EXPECT_EQ (t.warpedPhase.load(), (float) (std::fmod (c.start, 4.0) / 4.0 + 1.0));
        EXPECT_GE (t.cyclePhase.load(), 0.0f);
        if (c.mode == 1)
        {
            const double end = c.start + 1024.0 / quarter; // the phase at the block's end
            EXPECT_FLOAT_EQ (d.processor.layerPhases[0].load(), (float) (end - std::floor (end)));
        }

        std::vector<int64_t> onsets;
        int64_t played = 0;
        for (auto events = first;; events = d.run (1024, c.start + (double) played / quarter))
        {
            for (const auto& e : events)
                if (e.status == 0x99)
                    onsets.push_back (played + e.offset);
            played += 1024;
            if (played > c.zero + 4096)
                break;
        }
        EXPECT_EQ (onsets, std::vector<int64_t> (numLayers, c.zero));
    }
}

// A locate back to before 0 while playing restarts the phases there.
TEST (HostPosition, LocateBeforeZeroPlaysFromThere)
{
    Driven d;
    d.run (48000, 0.0);
    EXPECT_EQ (d.run (24000 + 100, -1.0), (std::vector<Event> { { 0, 0x89, 36 }, { 24000, 0x99, 36 } }));
    EXPECT_TRUE (KstrProcessorAccess::anchor (d.processor).position == -1.0);
}
