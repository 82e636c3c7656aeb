// The block routine against the host transport: what MIDI comes out, at which samples.
#include "engine/CycleChoices.h"
#include "tests/support/BusLayoutChecks.h"
#include "tests/support/KstrProcessorAccess.h"
#include "tools/host/TransportRunner.h"

#include <gtest/gtest.h>

using namespace Kstr;
using Kstr::Host::TransportRunner;

namespace
{
// A MIDI event flattened for comparison. The sample counts from the start of the run, not of the
// block. The stream operator lets a failed expectation print the event readably, with the status
// in hex as MIDI tables show it.
struct Note
{
    int64_t sample;
    int status, note, velocity;
    bool operator== (const Note& o) const { return sample == o.sample && status == o.status && note == o.note && velocity == o.velocity; }
    friend std::ostream& operator<< (std::ostream& os, const Note& n)
    {
        return os << "{" << n.sample << ", 0x" << std::hex << n.status << std::dec << ", " << n.note << ", " << n.velocity << "}";
    }
};

// Keeps the samples of note-ons in the order sent. Masking the low nibble drops the channel, so a
// note-on counts on whichever channel it came.
std::vector<int64_t> onsetsOf (const TransportRunner& runner)
{
    std::vector<int64_t> out;
    for (const auto& e : runner.events)
        if ((e.bytes[0] & 0xf0) == 0x90)
            out.push_back (e.sample);
    return out;
}

/** The song position reaches a sample by summing block-start positions and offsets in
    double precision, so a hit can land one sample late: compare with that tolerance. */
void expectSamplesNear (const std::vector<int64_t>& actual, const std::vector<int64_t>& expected)
{
    // The size check guards the indexing below. A fatal assertion leaves only this helper, so the
    // calling test carries on after it.
    ASSERT_EQ (actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR ((double) actual[i], (double) expected[i], 1.0) << "event " << i;
}

// Keeps the order in which the events were sent, so tests can check which of two events at the
// same sample came first.
std::vector<Note> notesOf (const TransportRunner& runner)
{
    std::vector<Note> out;
    for (const auto& e : runner.events)
        out.push_back ({ e.sample, e.bytes[0], e.bytes[1], e.bytes[2] });
    return out;
}

/** Edits layers directly, under the lock, the way the edit operations will. */
template <typename Fn> void editLayers (KstrProcessor& p, Fn&& fn)
{
    // Held until the function returns, so the whole edit falls between two uses of the layers by
    // others who take this lock.
    const juce::ScopedLock lock (KstrProcessorAccess::lock (p));
    fn (KstrProcessorAccess::layers (p));
}

// Spreads the steps evenly round the cycle: a count of 4 gives phases 0, 0.25, 0.5 and 0.75. Each
// step is reset first, which drops an earlier gate override or jitter, so override steps after
// this call. Steps from count on stay as they were.
void setEvenLayer (LayerPolygon& layer, int count)
{
    layer.count = count;
    layer.pulses = count;
    for (int k = 0; k < count; ++k)
    {
        layer.steps[k] = PolygonStep();
        layer.steps[k].phase = (float) k / (float) count;
    }
}

void setCycleChoice (KstrProcessor& p, int index)
{
    auto* param = p.parameterTree.getParameter (CycleChoices::parameterId);
    // The parameter takes values normalised to 0 to 1, so the choice index must be converted
    // first.
    param->setValueNotifyingHost (param->convertTo0to1 ((float) index));
}

// The processor is declared before the runner because members are built in order and the runner is
// built on it. The fixed seed repeats the same block sizes on each run.
struct BlockRoutineTest : ::testing::Test
{
    KstrProcessor processor;
    TransportRunner runner { processor, 44100.0, 4096 };
    juce::Random random { 1234 };

    void runFor (int64_t samples, int maxBlock = 1024)
    {
        // The upper end of the range is exclusive, hence the + 1: sizes run from 1 to maxBlock.
        // Uneven blocks make hits and releases fall at varying places inside a block, so the
        // expected samples must not depend on where blocks begin.
        runner.run (samples, [this, maxBlock] { return random.nextInt ({ 1, maxBlock + 1 }); });
    }
};
} // namespace

TEST_F (BlockRoutineTest, DefaultLayerPlaysOneHitPerBarWithItsNoteOff)
{
    // At 120 a quarter lasts 22050 samples and a bar 88200. Five seconds, 220500 samples, hold
    // hits at 0, 88200 and 176400 and releases at 44100 and 132300. The third release is due at
    // 220500, just past the end, which leaves five events.
    runFor (44100 * 5);
    const auto notes = notesOf (runner);
    ASSERT_EQ (notes.size(), 5u);
    EXPECT_EQ (notes[0], (Note { 0, 0x99, 36, 100 })); // 0x99 0x24 0x64 at the first sample
    EXPECT_EQ (notes[1], (Note { 44100, 0x89, 36, 0 }));
    expectSamplesNear (onsetsOf (runner), { 0, 88200, 176400 });
    // The second hit may land one sample late, so its gate is checked as a distance from that hit,
    // not as a fixed sample.
    EXPECT_EQ (notes[3].sample - notes[2].sample, 44100);
}

TEST_F (BlockRoutineTest, VertexOfFourInTwoBarCycleFiresAtQuarterTwoWithItsGate)
{
    setCycleChoice (processor, CycleChoices::twoBars);
    editLayers (processor, [] (LayerPolygon* layers) { setEvenLayer (layers[0], 4); });
    // The vertices lie two quarters apart and each gate lasts one quarter. The events are on at 0,
    // off at 22050, on at 44100 and off at 66150, so the second vertex is at indexes 2 and 3.
    runFor (22050 * 5);
    const auto notes = notesOf (runner);
    ASSERT_GE (notes.size(), 4u);
    EXPECT_EQ (notes[2], (Note { 44100, 0x99, 36, 100 })); // quarter 2.0 = vertex at phase 0.25
    EXPECT_EQ (notes[3], (Note { 66150, 0x89, 36, 0 }));   // 0.5 x (8 / 4) quarters later
}

TEST_F (BlockRoutineTest, CustomMultiplierStretchesTheCycle)
{
    setCycleChoice (processor, CycleChoices::custom);
    processor.customMult = 3.0f;
    // Thirteen seconds are 573300 samples: the third hit at 529200 is inside and a fourth at
    // 793800 is not.
    runFor (44100 * 13);
    expectSamplesNear (onsetsOf (runner), { 0, 3 * 88200, 6 * 88200 }); // three bars of two seconds
}

TEST_F (BlockRoutineTest, PolymeterInSevenEightLoopsThreeStepsOfAnEighthAndAHalf)
{
    processor.seqMode = 1;
    setCycleChoice (processor, CycleChoices::twoBars); // ignored in polymeter mode
    runner.numerator = 7;
    runner.denominator = 8;
    editLayers (processor, [] (LayerPolygon* layers) { setEvenLayer (layers[0], 3); });
    // The expected samples are the exact positions rounded up to a whole sample: 3 x 19293.75 =
    // 57881.25 becomes 57882. The run ends at 132300, before the eighth hit near 135056.
    runFor (22050 * 6);
    // stepQ = 0.875 quarters = 19293.75 samples; three steps loop every 2.625 quarters.
    expectSamplesNear (onsetsOf (runner), { 0, 19294, 38588, 57882, 77175, 96469, 115763 });
}

TEST_F (BlockRoutineTest, RefiringLayerSendsNoteOffBeforeNoteOnAtTheSameSample)
{
    editLayers (processor,
                [] (LayerPolygon* layers)
                {
                    setEvenLayer (layers[0], 4);
                    // Four steps of one quarter would hold the note until 88200, so the release at
                    // 22050 can only come from the next step playing the same layer.
                    layers[0].steps[0].gateOverride = 4.0f; // four steps long
                });
    runFor (22050 * 2);
    const auto notes = notesOf (runner);
    ASSERT_GE (notes.size(), 3u);
    EXPECT_EQ (notes[1], (Note { 22050, 0x89, 36, 0 }));
    EXPECT_EQ (notes[2], (Note { 22050, 0x99, 36, 100 }));
}

// Layer 0 is the one layer unmuted by default and would play alone. The solo on layer 2 silences
// it, and layer 2's own mute silences layer 2, so no events are left.
TEST_F (BlockRoutineTest, MuteWinsOverSoloAndSoloSilencesTheRest)
{
    editLayers (processor,
                [] (LayerPolygon* layers)
                {
                    layers[2].solo = 1;
                    layers[2].mute = 1;
                });
    runFor (44100 * 3);
    EXPECT_TRUE (runner.events.empty());
}

TEST_F (BlockRoutineTest, ProbabilityZeroNeverFiresAndOneNeverDraws)
{
    // The generator's state shows whether a random draw took place, even where the MIDI output
    // would look the same.
    const auto seed = KstrProcessorAccess::rngState (processor);
    runFor (44100 * 3);
    EXPECT_EQ (KstrProcessorAccess::rngState (processor), seed);

    editLayers (processor, [] (LayerPolygon* layers) { layers[0].steps[0].prob = 0.0f; });
    runner.events.clear();
    runFor (44100 * 3);
    // Only onsets are checked, because the hit at 88200 from the first run has its release due at
    // 132300, where the second run begins.
    EXPECT_TRUE (onsetsOf (runner).empty());
    EXPECT_NE (KstrProcessorAccess::rngState (processor), seed);
}

// A step keeps the jitter offset it drew while the playhead, at a block's
// start, is within half its jitter of it around the cycle, that distance
// included; beyond it the step draws anew. The first block draws the offset;
// the playhead is then put at the case's phase for a second, empty block.
TEST (StepJitter, OffsetIsHeldWithinHalfTheJitterOfThePlayhead)
{
    struct Case
    {
        const char* name;
        float vertex, playhead;
        bool kept;
    };
    // The phases and the jitter are exact binary fractions, so the boundary cases are met exactly
    // and nextafter steps just one float beyond. Across the wrap, 0.0625 and 0.9375 lie 0.875
    // apart directly but 0.125 apart around the cycle.
    const Case cases[] = {
        // jitter 0.25: half of it is 0.125
        { "exactly half the jitter after", 0.5f, 0.625f, true },
        { "exactly half the jitter before", 0.5f, 0.375f, true },
        { "just past half the jitter", 0.5f, std::nextafter (0.625f, 1.0f), false },
        { "exactly half the jitter across the wrap", 0.0625f, 0.9375f, true },
        { "just past it across the wrap", 0.0625f, std::nextafter (0.9375f, 0.0f), false },
        { "across the cycle", 0.5f, 0.0f, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        KstrProcessor p;
        editLayers (p,
                    [&c] (LayerPolygon* layers)
                    {
                        layers[0].steps[0].phase = c.vertex;
                        layers[0].steps[0].jitter = 0.25f;
                    });
        TransportRunner r (p, 44100.0, 64);
        r.runBlock (1);

        // A reference, so the checks after the second block see the current state. The offset and
        // the generator state are copied to keep the values from before it.
        const auto& holds = KstrProcessorAccess::jitterHolds (p);
        ASSERT_TRUE (holds.held[0][0]);
        const float drawn = holds.offset[0][0];
        const auto state = KstrProcessorAccess::rngState (p);

        // The runner's own position is still one sample from the start, so the case's playhead
        // reaches the jitter rule through this stored phase.
        p.transport.cyclePhase = c.playhead;
        r.runBlock (0);
        // True in both outcomes, since an offset drawn anew is held as well. The generator state
        // in the next check tells the two apart.
        EXPECT_TRUE (holds.held[0][0]);
        EXPECT_EQ (KstrProcessorAccess::rngState (p) == state, c.kept);
        if (c.kept)
        {
            EXPECT_EQ (holds.offset[0][0], drawn);
        }
    }
}

// A jump back (a loop's seam) keeps the offsets held: the same rule then
// decides, so a vertex at the seam is met once a turn. A start draws anew.
TEST (StepJitter, JumpBackKeepsTheHeldOffsetsAndAStartDropsThem)
{
    KstrProcessor p;
    editLayers (p, [] (LayerPolygon* layers) { layers[0].steps[0].jitter = 0.25f; }); // the vertex at 0
    TransportRunner r (p, 44100.0, 64);
    const auto& holds = KstrProcessorAccess::jitterHolds (p);

    r.ppq = 3.9; // 0.025 of the cycle before the vertex
    r.runBlock (1);
    const float drawn = holds.offset[0][0];
    const auto state = KstrProcessorAccess::rngState (p);

    // The phase goes from about 0.975 to 0. Around the cycle that stays within 0.125 of the
    // vertex, so the held offset must survive although the position moved backwards.
    r.ppq = 0.0; // back to the loop's start
    r.runBlock (1);
    EXPECT_EQ (KstrProcessorAccess::rngState (p), state);
    EXPECT_EQ (holds.offset[0][0], drawn);

    r.playing = false;
    // An empty block is enough to show the processor the stop without moving the position. The
    // next block then starts close to the vertex, where the distance rule alone would keep the
    // offset, so a draw there comes from the start.
    r.runBlock (0);
    r.playing = true;
    r.runBlock (1);
    EXPECT_NE (KstrProcessorAccess::rngState (p), state);
}

TEST_F (BlockRoutineTest, FullSwingMovesTheOffBeatEighthToThreeEighths)
{
    processor.swing = 1.0f;
    editLayers (processor, [] (LayerPolygon* layers) { layers[0].steps[0].phase = 0.125f; }); // b / 2
    runFor (22050);
    const auto notes = notesOf (runner);
    ASSERT_FALSE (notes.empty());
    // The vertex at phase 0.125 would fall at 0.5 quarters, sample 11025, when straight. Full
    // swing runs the first half of each quarter faster, so the warped phase gets there after 0.375
    // quarters, about sample 8269.
    EXPECT_NEAR ((double) notes[0].sample, 0.375 * 22050, 1.0);
}

TEST_F (BlockRoutineTest, StoppingFlushesTheSoundingNoteAtSampleZero)
{
    runFor (1000);
    runner.playing = false;
    runner.runBlock (256);
    const auto notes = notesOf (runner);
    ASSERT_EQ (notes.size(), 2u);
    EXPECT_EQ (notes[1], (Note { 1000, 0x89, 36, 0 }));
    // The event's sample of 1000 is where the stopped block begins; the offset within that block
    // must therefore be 0.
    EXPECT_EQ (runner.events[1].offset, 0);
    EXPECT_FALSE (processor.transport.playing.load());
}

TEST_F (BlockRoutineTest, TempoIsClampedAndMissingValuesFallBack)
{
    struct Case
    {
        const char* name;
        std::function<void (juce::AudioPlayHead::PositionInfo&)> edit;
        int64_t noteOff;
    };
    // The release comes two quarters after the hit, so its sample reveals the tempo used: 2 x
    // 44100 x 60 / 300 = 17640 at 300, and 264600 at 20. A wrong metre would change the cycle
    // length and so the gate.
    const Case cases[] = {
        { "tempo 500 plays at 300", [] (auto& p) { p.setBpm (500.0); }, 17640 },
        { "tempo 5 plays at 20", [] (auto& p) { p.setBpm (5.0); }, 264600 },
        { "no tempo plays at 120", [] (auto& p) { p.setBpm ({}); }, 44100 },
        { "NaN tempo plays at 120", [] (auto& p) { p.setBpm (std::nan ("")); }, 44100 },
        { "infinite tempo plays at 120", [] (auto& p) { p.setBpm (INFINITY); }, 44100 },
        { "0/0 metre plays 4/4",
          [] (auto& p) {
              p.setTimeSignature (juce::AudioPlayHead::TimeSignature { 0, 0 });
          },
          44100 },
        { "-3/4 metre plays 4/4",
          [] (auto& p) {
              p.setTimeSignature (juce::AudioPlayHead::TimeSignature { -3, 4 });
          },
          44100 },
        { "no metre plays 4/4", [] (auto& p) { p.setTimeSignature ({}); }, 44100 },
        { "no position starts at 0", [] (auto& p) { p.setPpqPosition ({}); }, 44100 },
    };

    for (const auto& c : cases)
    {
        KstrProcessor p;
        TransportRunner r (p, 44100.0, 300000);
        r.editPosition = c.edit;
        // One block longer than the latest release, 264600, holds both events of each case. Faster
        // tempos add further hits, so only the first two events are compared.
        r.runBlock (300000);
        const auto notes = notesOf (r);
        ASSERT_GE (notes.size(), 2u) << c.name;
        EXPECT_EQ (notes[0], (Note { 0, 0x99, 36, 100 })) << c.name;
        EXPECT_EQ (notes[1], (Note { c.noteOff, 0x89, 36, 0 })) << c.name;
        EXPECT_TRUE (std::isfinite (p.transport.cyclePhase.load())) << c.name;
    }
}

TEST_F (BlockRoutineTest, ZeroLengthBlockPublishesAndSendsNothing)
{
    runner.ppq = 2.0;
    runner.bpm = 90.0;
    runner.runBlock (0);
    EXPECT_TRUE (runner.events.empty());
    EXPECT_TRUE (processor.transport.playing.load());
    EXPECT_FLOAT_EQ (processor.transport.bpm.load(), 90.0f);
    EXPECT_FLOAT_EQ (processor.transport.ppqPosition.load(), 2.0f);
    // Position 2 in a bar of four quarters is phase 0.5.
    EXPECT_FLOAT_EQ (processor.transport.warpedPhase.load(), 0.5f);
    EXPECT_EQ (processor.transport.samplePosition.load(), 0);
}

TEST_F (BlockRoutineTest, WithoutPlayHeadOnlyTheSamplePositionMoves)
{
    runner.hasPlayHead = false;
    runFor (44100);
    EXPECT_TRUE (runner.events.empty());
    EXPECT_FALSE (processor.transport.playing.load());
    // The count of samples processed does not depend on the host's transport.
    EXPECT_EQ (processor.transport.samplePosition.load(), 44100);
}

TEST_F (BlockRoutineTest, PrepareToPlayReleasesTheSoundingNoteFirstInTheNextBlock)
{
    processor.repulsor[3] = 0.7f;
    runFor (1000);
    // This call has no MIDI buffer to write to, so the release of the sounding note has to wait
    // for the next block.
    processor.prepareToPlay (48000.0, 512);

    EXPECT_FALSE (processor.transport.playing.load());
    // A note of -1 marks the slot as empty: the pending release has left it, yet must still be
    // sent below.
    EXPECT_EQ (KstrProcessorAccess::pendingNotes (processor)[0].note, -1);
    EXPECT_FLOAT_EQ (processor.repulsor[3].load(), 0.7f); // a restored amount survives

    runner.events.clear();
    // Back at the bar's start, the vertex at phase 0 fires inside the short block, which gives a
    // new note-on to order against the old release.
    runner.ppq = 0.0;
    runner.runBlock (64);
    const auto notes = notesOf (runner);
    ASSERT_EQ (notes.size(), 2u);
    EXPECT_EQ (notes[0].status, 0x89); // the old note's release comes first
    EXPECT_EQ (runner.events[0].offset, 0);
    EXPECT_EQ (notes[1].status, 0x99);
}

TEST_F (BlockRoutineTest, NextHitDistancesAndFiredFlags)
{
    editLayers (processor, [] (LayerPolygon* layers) { setEvenLayer (layers[1], 4); });
    runner.runBlock (100);
    EXPECT_TRUE (processor.layerFired[0].load());
    EXPECT_FALSE (processor.layerFired[1].load()); // muted
    const float phase = processor.transport.cyclePhase.load();
    EXPECT_NEAR (processor.distanceToNextHit[0].load(), 1.0f - phase, 1e-6);
    // A muted layer still gets its distance, though it never reports a hit.
    EXPECT_NEAR (processor.distanceToNextHit[1].load(), 0.25f - phase, 1e-6);
    runner.runBlock (100);
    // The flag speaks for the latest block only: no vertex lies in the second hundred samples, so
    // it is cleared.
    EXPECT_FALSE (processor.layerFired[0].load());
}

TEST (ProcessorFrame, FixedHostAnswers)
{
    KstrProcessor p;
    EXPECT_EQ (p.getName(), "Kestrune");
    EXPECT_EQ (p.getProgramName (5), "Default");
    EXPECT_EQ (p.getNumPrograms(), 1);
    // With a single program, selecting another index must leave the current one at 0.
    p.setCurrentProgram (3);
    EXPECT_EQ (p.getCurrentProgram(), 0);
    EXPECT_EQ (p.getTailLengthSeconds(), 0.0);
    EXPECT_TRUE (p.acceptsMidi());
    EXPECT_TRUE (p.producesMidi());
    EXPECT_FALSE (p.isMidiEffect());
    EXPECT_TRUE (p.hasEditor());
}

TEST (ProcessorFrame, BusLayoutRules)
{
    using Set = juce::AudioChannelSet;
    KstrProcessor p;
    // Each row gives two channel sets and whether the pair is accepted. Two enabled sides must
    // match; a disabled side goes with the enabled ones listed.
    TestSupport::expectBusLayouts (p, {
                                          { Set::stereo(), Set::stereo(), true },
                                          { Set::mono(), Set::mono(), true },
                                          { Set::stereo(), Set::mono(), false },
                                          { Set::mono(), Set::stereo(), false },
                                          { Set::disabled(), Set::stereo(), true },
                                          { Set::disabled(), Set::mono(), true },
                                          { Set::stereo(), Set::disabled(), true },
                                      });
}

TEST (ProcessorFrame, StartValues)
{
    KstrProcessor p;
    const auto* layers = KstrProcessorAccess::layers (p);
    const int notes[] = { 36, 38, 42, 37, 49, 51, 45, 48 };
    // The list above must have an entry for each layer, since the loop indexes it up to numLayers.
    // Channel 10 is what gives the status bytes 0x99 and 0x89 in the other tests.
    for (int i = 0; i < numLayers; ++i)
    {
        EXPECT_EQ (layers[i].note, notes[i]);
        EXPECT_EQ (layers[i].channel, 10);
        EXPECT_EQ (layers[i].mute != 0, i != 0);
        EXPECT_EQ (layers[i].count, 1);
        EXPECT_EQ (layers[i].pulses, 1);
    }
    // Step 5 lies beyond the layer's count of 1, so steps not yet in use have start values too.
    EXPECT_TRUE (layers[3].steps[5].active);
    EXPECT_EQ (layers[3].steps[5].phase, 0.0f);
    EXPECT_EQ (KstrProcessorAccess::rngState (p), 0x12345678u);
    EXPECT_FLOAT_EQ (p.customMult.load(), 1.0f);

    // Written out, not taken from the engine: hosts keep these in their projects.
    auto* param = dynamic_cast<juce::AudioParameterChoice*> (p.parameterTree.getParameter ("cycle_mult"));
    // The cast gives null when the id is missing or the parameter is of another type, and the test
    // must stop before using it.
    ASSERT_NE (param, nullptr);
    EXPECT_EQ (param->getName (100), "Cycle Length");
    EXPECT_EQ (param->choices, juce::StringArray ({ "1/2 bar", "1 bar", "2 bars", "Custom" }));
    EXPECT_EQ (param->getIndex(), 1);
    EXPECT_EQ (p.parameterTree.state.getType().toString(), "KESTRUNE");
}

TEST (SwingWarp, Values)
{
    struct Case
    {
        float x, b, c, expected;
    };
    // With 2/3, the first half of each quarter runs at slope 4/3 and the second at 2/3: 0.0625
    // gives 0.0833333. The result for 1.5 is that of 0.9999: 0.75 + 0.1666667 + 0.1249 x 2/3 =
    // 0.9999333. The tolerance of 1e-5 is fine enough to tell it from 1.
    const Case cases[] = {
        { 0.3f, 0.25f, 0.5f, 0.3f },                                           // straight
        { 0.3f, 0.25f, 0.501f, 0.3f },                                         // below the threshold
        { -0.2f, 0.25f, 2.0f / 3.0f, 0.0f },                                   // negative phases hold at 0
        { 0.0625f, 0.25f, 2.0f / 3.0f, 0.0833333f },                           // first half runs faster
        { 0.09375f, 0.25f, 2.0f / 3.0f, 0.125f },                              // 3/8 of the quarter reaches the off-beat
        { 0.25f + 0.1875f, 0.25f, 2.0f / 3.0f, 0.25f + 0.1875f + 0.0208333f }, // second half slower
        { 1.5f, 0.25f, 2.0f / 3.0f, 0.9999333f },                              // capped below 1
    };
    for (const auto& c : cases)
        EXPECT_NEAR (KstrProcessor::applySwing (c.x, c.b, c.c), c.expected, 1e-5) << c.x << " " << c.c;
}
