// The block routine's own timing stages against the reference routine that
// states the rules literally (placing each block on the host timeline,
// jittering the steps, scanning every sample): seeded random patches and
// transport scripts, with hosts that round their positions to ticks (down, or
// to the nearest), pre-roll and locate before 0, change tempo inside a block,
// loop over jittered seams and jump, run through two processors, one with
// each, must give the same MIDI, event for event and sample for sample, and
// the same published and kept values after every block.
#include "engine/CycleChoices.h"
#include "tests/support/KstrProcessorAccess.h"
#include "tools/host/ScriptedPlayHead.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <sstream>

using namespace Kstr;
using PositionInfo = juce::AudioPlayHead::PositionInfo;

namespace
{
// Drives two processors in lockstep from one seed and stops at the first difference.
// `runConfiguration` builds two `Side` objects, gives both the same patch, then for each block
// changes one shared `HostTransport`, runs both sides on it, compares their MIDI and state, and
// advances the position. Random choices must reach both sides alike: they are drawn once before
// the loop over the sides, or a seed is drawn and each side replays it with a fresh `Dice`. A draw
// taken from the shared `Dice` inside that loop would give the sides different values.
constexpr int maxBlock = 4096;
const float notANumber = std::numeric_limits<float>::quiet_NaN();

//==============================================================================
struct Dice
{
    explicit Dice (uint32_t seed) : rng (seed) {}

    // The drawn value is at least 0, so a probability of 0 never succeeds; `runConfiguration`
    // relies on this when `changes` is 0.
    bool chance (double p) { return std::uniform_real_distribution<double> (0.0, 1.0) (rng) < p; }
    // Both ends are included, so callers pass the last valid index and not the size.
    int between (int lo, int hi) { return std::uniform_int_distribution<int> (lo, hi) (rng); }
    float uniform (float lo, float hi) { return std::uniform_real_distribution<float> (lo, hi) (rng); }
    double uniform (double lo, double hi) { return std::uniform_real_distribution<double> (lo, hi) (rng); }
    // The list must not be empty. Repeating a value weights it: { 1920, 1920, 960, 16 } gives 1920
    // half the time. All elements are evaluated before one is picked, so draws inside the list are
    // used up whichever is chosen.
    template <typename T> T oneOf (std::initializer_list<T> values) { return *(values.begin() + between (0, (int) values.size() - 1)); }

    std::mt19937 rng;
};

//==============================================================================
// Patches

float randomPhase (Dice& d, int k, int count)
{
    // Half the phases are evenly spaced, a quarter come from a short list and the rest lie
    // anywhere, so steps of one layer can coincide. Steps past the count get even phases of 1 or
    // more: with a count of 4, step 5 gets 5 / 4 = 1.25.
    if (d.chance (0.5))
        return (float) k / (float) count;
    if (d.chance (0.5))
        return d.oneOf ({ 0.0f, 0.125f, 0.25f, 0.375f, 0.5f, 0.75f, 1.0f / 3.0f, 2.0f / 3.0f, 0.999999f });
    return d.uniform (0.0f, 1.0f);
}

void randomStep (Dice& d, PolygonStep& step, int k, int count, bool busy)
{
    step.phase = randomPhase (d, k, count);
    step.offset = d.chance (0.8) ? 0.0f : d.uniform (-0.5f, 0.5f);
    // The condition groups as (busy or chance), so a busy patch always takes the uniform draw. The
    // other list includes certain, impossible and the values just beside them.
    step.prob = busy || d.chance (0.4) ? d.uniform (0.0f, 1.0f) : d.oneOf ({ 1.0f, 1.0f, 1.0f, 0.0f, 0.9999999f, 1.0e-7f });
    step.jitter = busy || d.chance (0.4) ? d.uniform (0.0f, 0.5f) : 0.0f;
    step.active = (uint8_t) (busy || d.chance (0.75));
    // Four in five steps get 0; the others can go past 127, the highest MIDI velocity.
    step.velocityOverride = (uint8_t) (d.chance (0.8) ? 0 : d.between (0, 255));
    step.gateOverride = d.chance (0.8) ? 0.0f : d.uniform (0.0f, 4.0f);
}

void randomLayer (Dice& d, LayerPolygon& layer, bool busy)
{
    // About 3 in 100 layers that aren't busy get a count of 0, -2 or 70, to compare how the two
    // routines treat counts outside the usual range.
    layer.count = busy ? 64 : d.chance (0.03) ? d.oneOf ({ 0, -2, 70 }) : d.chance (0.25) ? d.oneOf ({ 1, 4, 7, 16, 64 }) : d.between (1, 64);
    // Used only for spacing the steps. Clamping to at least 1 keeps `randomPhase` from dividing by
    // zero when the count is 0 or negative.
    const int spread = std::clamp (layer.count, 1, maxSteps);
    for (int k = 0; k < maxSteps; ++k)
        randomStep (d, layer.steps[k], k, spread, busy);

    layer.rotation = d.chance (0.6) ? 0.0f : d.uniform (-0.5f, 0.5f);
    // A note of 200 and channels 0 and 20 lie outside MIDI's ranges of 0 to 127 and 1 to 16; both
    // routines must handle them identically.
    layer.note = d.chance (0.97) ? d.between (0, 127) : 200;
    layer.channel = d.chance (0.97) ? d.between (1, 16) : d.oneOf ({ 0, 20 });
    layer.velocity = d.between (1, 127);
    layer.gate = d.chance (0.1) ? d.oneOf ({ 0.0001f, 1.0f, -0.5f }) : d.uniform (0.01f, 1.0f);
    layer.mute = (uint8_t) (! busy && d.chance (0.25));
    layer.solo = (uint8_t) (! busy && d.chance (0.08));
}

void randomCurve (Dice& d, LayerCurve& curve)
{
    // Resetting first leaves a curve that isn't drawn at its default values, with nothing kept
    // from an earlier one.
    curve = LayerCurve();
    if (! d.chance (0.3))
        return;
    curve.enabled = 1;
    curve.style = (uint8_t) d.between (0, 4);
    curve.smoothLoop = (uint8_t) d.chance (0.5);
    curve.invert = (uint8_t) d.chance (0.3);
    // 0 is a wanted case: an enabled curve without points.
    curve.count = d.between (0, 4);
    for (int i = 0; i < curve.count; ++i)
    {
        // With at most 4 points the even spacing is at least 0.25, more than the largest shift of
        // 0.2, so the points stay in ascending order and below 1. For 4 points the last lies
        // between 0.75 and 0.95.
        curve.points[i].x = (float) i / (float) curve.count + d.uniform (0.0f, 0.2f);
        curve.points[i].y = d.uniform (0.0f, 1.0f);
        curve.points[i].tension = d.uniform (-1.0f, 2.0f);
    }
}

void setCycleChoice (KstrProcessor& p, int index)
{
    auto* param = p.parameterTree.getParameter (CycleChoices::parameterId);
    // The host side of a JUCE parameter takes values normalised to 0..1, so the index has to be
    // converted first.
    param->setValueNotifyingHost (param->convertTo0to1 ((float) index));
}

/** A whole patch drawn from one seed, so two processors get the same one. */
void applyRandomPatch (KstrProcessor& p, uint32_t seed)
{
    // The generator is local, so the patch depends on the seed alone and not on how far the
    // caller's script has drawn.
    Dice d (seed);
    // One patch in ten is a worst case, in which every layer has 64 active, unmuted steps with
    // random probability and jitter.
    const bool worstCase = d.chance (0.1);
    {
        const juce::ScopedLock lock (KstrProcessorAccess::lock (p));
        for (int L = 0; L < numLayers; ++L)
        {
            randomLayer (d, KstrProcessorAccess::layers (p)[L], worstCase);
            randomCurve (d, KstrProcessorAccess::curves (p)[L]);
        }
    }

    p.seqMode = d.chance (0.35) ? 1 : 0;
    // The chances apply in turn: 40% of patches have no swing, 5% of the remaining 60% (3%
    // overall) get an extreme value or NaN, 20% of what is left (11.4%) get exactly 1, and the
    // others lie between 0 and 1.
    p.swing = d.chance (0.4)    ? 0.0f
              : d.chance (0.05) ? d.oneOf ({ 1.5f, -0.5f, 3.0f, 4.0f, 10.0f, notANumber })
              : d.chance (0.2)  ? 1.0f
                                : d.uniform (0.0f, 1.0f);
    p.customMult = d.chance (0.05)  ? d.oneOf ({ 0.001f, 0.01f, 100.0f, -1.0f, 0.0f })
                   : d.chance (0.3) ? d.oneOf ({ 1.0f / 3.0f, 3.0f, 0.0625f, 16.0f, 1.5f })
                                    : d.uniform (0.0625f, 16.0f);
    setCycleChoice (p, d.between (0, CycleChoices::count - 1));
    // Both processors must start from the same generator state, or their random choices would
    // differ for reasons unrelated to timing.
    KstrProcessorAccess::rngState (p) = d.chance (0.5) ? 0x12345678u : (uint32_t) d.rng();
}

//==============================================================================
// Transport scripts

/** What the host tells the processor; it advances the position itself. */
struct HostTransport
{
    double sampleRate = 48000.0;
    bool hasPlayHead = true;
    bool hasPosition = true;
    bool playing = true;
    double ppq = 0.0;
    double bpm = 120.0;
    bool hasBpm = true, hasPpq = true, hasSignature = true;
    int numerator = 4, denominator = 4;
    int ticks = 0;             // reports whole ticks of 1/ticks quarter (Ardour's are 1/1920) ...
    bool nearestTick = false;  // ... truncated, or rounded to the nearest (as Ardour does)
    double reportedOnce = 0.0; // when not 0, the next block reports this (a value that is not finite)

    // A tempo change inside the next block: its first `changeAfter` samples
    // run at the tempo it reports, the rest at `newBpm`, which the block
    // after reports, with the position the host got to.
    int changeAfter = -1;
    double newBpm = 120.0;

    PositionInfo position() const
    {
        PositionInfo info;
        info.setIsPlaying (playing);
        if (hasBpm)
            info.setBpm (bpm);
        // NaN compares unequal to 0, so it passes this test and is reported like the infinities.
        if (hasPpq)
            info.setPpqPosition (reportedOnce != 0.0 ? reportedOnce : reported());
        if (hasSignature)
            info.setTimeSignature (juce::AudioPlayHead::TimeSignature { numerator, denominator });
        return info;
    }

    double reported() const
    {
        // 0 ticks means the exact position is reported, and also keeps the division below from
        // being by zero.
        if (ticks == 0)
            return ppq;
        // With 16 ticks per quarter, 1.04 is 16.64 ticks: it is reported as 16 / 16 = 1.0 when
        // rounded down and 17 / 16 = 1.0625 when rounded to the nearest. Negative positions go
        // down too, so -0.01 becomes -0.0625. `ppq` itself keeps the exact value, so rounding
        // errors don't build up over the blocks.
        return (nearestTick ? std::round (ppq * ticks) : std::floor (ppq * ticks)) / ticks;
    }

    // Keeps the host's own position finite and moving forwards when the reported tempo is NaN,
    // infinite, zero or negative.
    static double tempoOf (double b) { return std::isfinite (b) && b > 0.0 ? b : 120.0; }

    void advance (int n)
    {
        if (playing)
        {
            // With 1000 samples at 48000 Hz, a change after 250 and a tempo going from 120 to 60,
            // the position moves 250 * 120 / 2880000 + 750 * 60 / 2880000, about 0.026 quarters.
            // At an unchanged 120 it would move about 0.042.
            const int before = changeAfter >= 0 ? std::min (changeAfter, n) : n;
            ppq += before * tempoOf (bpm) / (60.0 * sampleRate);
            if (changeAfter >= 0)
                ppq += (n - before) * tempoOf (newBpm) / (60.0 * sampleRate);
        }
        // The new tempo is adopted even while stopped, and -1 then marks that no change is
        // pending.
        if (changeAfter >= 0)
            bpm = newBpm;
        changeAfter = -1;
    }
};

void randomTempo (Dice& d, HostTransport& t)
{
    t.hasBpm = d.chance (0.95);
    // The listed values include tempos that no real position can advance by, such as 0, -10, NaN
    // and infinity, beside very slow and fast ones.
    t.bpm = d.chance (0.8) ? d.uniform (20.0, 300.0)
                           : d.oneOf ({ 120.0, 20.0, 300.0, 19.0, 500.0, 5.0, -10.0, 0.0, (double) notANumber, std::numeric_limits<double>::infinity() });
}

void randomSignature (Dice& d, HostTransport& t)
{
    // Ordinary metres are mixed with zero or negative parts and with bars that are extremely short
    // (1/1000) or long (9/1 is 36 quarters).
    static const std::pair<int, int> signatures[] = { { 4, 4 },  { 3, 4 }, { 7, 8 }, { 5, 16 }, { 6, 8 },  { 0, 0 },    { 13, 8 },
                                                      { 1, 64 }, { 9, 1 }, { 0, 4 }, { 4, 0 },  { -3, 4 }, { 1, 1000 }, { 12, 2 } };
    t.hasSignature = d.chance (0.95);
    const auto sig = signatures[d.between (0, (int) std::size (signatures) - 1)];
    t.numerator = sig.first;
    t.denominator = sig.second;
}

double randomPosition (Dice& d)
{
    // The large values test precision: near 1.0e15 neighbouring doubles are 0.125 apart, so a
    // short block's advance can round away and leave the position where it was.
    return d.oneOf (
        { 0.0, -4.0, -0.001, 16.0, 3.5, d.uniform (0.0, 64.0), d.uniform (0.0, 1000.0), 1.0e5 + d.uniform (0.0, 8.0), 1.0e9, d.chance (0.2) ? 1.0e15 : 0.0 });
}

/** Where a host with playback latency starts or locates: a little before a position. */
double preRolled (Dice& d, double at)
{
    return at - d.oneOf ({ 0.03125, 1.0, 0.0078125, 1.0 / 1920.0, 1.0e-12, d.uniform (0.0, 2.0) });
}

/** The cycle's length in quarters under this transport, as the routine takes it. */
double cycleQuarters (const HostTransport& t, KstrProcessor& p)
{
    // A missing or non-positive signature falls back to a bar of four quarters. Otherwise 7/8
    // gives 4 / 8 * 7 = 3.5 quarters.
    const bool metre = t.hasSignature && t.numerator > 0 && t.denominator > 0;
    const double bar = metre ? 4.0 / t.denominator * t.numerator : 4.0;
    const auto& choice = dynamic_cast<juce::AudioParameterChoice&> (*p.parameterTree.getParameter (CycleChoices::parameterId));
    return bar * CycleChoices::multiplier (choice.getIndex(), (double) p.customMult.load());
}

/** Puts a jittered vertex where a host loop starts (the same on both sides). */
void putJitteredVertexAt (KstrProcessor& p, double quarters, double cycle, Dice& d)
{
    const juce::ScopedLock lock (KstrProcessorAccess::lock (p));
    auto& layer = KstrProcessorAccess::layers (p)[d.between (0, numLayers - 1)];
    // A count outside the range would leave no valid step index to draw below, so it becomes 1.
    if (layer.count < 1 || layer.count > maxSteps)
        layer.count = 1;
    layer.mute = 0;
    auto& step = layer.steps[d.between (0, layer.count - 1)];
    // Guards against dividing by a cycle of zero, or by one that is negative or not finite; the
    // vertex then goes to phase 0.
    const double phase = std::isfinite (cycle) && cycle > 0.0 ? quarters / cycle : 0.0;
    // The rotation is taken off so that phase plus rotation lands on the loop start. With a loop
    // start of 5, a cycle of 4 and a rotation of 0.4, the fraction 0.25 becomes -0.15, which the
    // next line wraps to 0.85.
    step.phase = (float) (phase - std::floor (phase)) - layer.rotation;
    step.phase -= std::floor (step.phase);
    step.offset = 0.0f;
    step.active = 1;
    step.jitter = d.oneOf ({ 0.02f, 0.1f, 0.3f, 0.5f });
    step.prob = d.chance (0.7) ? 1.0f : 0.5f;
}

/** Roughly how many samples a cycle of the processor lasts under this transport. */
double cycleSamples (const HostTransport& t, KstrProcessor& p)
{
    const bool metre = t.hasSignature && t.numerator > 0 && t.denominator > 0;
    const double bar = metre ? 4.0 / t.denominator * t.numerator : 4.0;
    // Only an estimate: the setting is read as its normalised value, and any below the top of the
    // range is treated as `halfBar`. The result limits block sizes and never enters the
    // comparison.
    const bool custom = p.parameterTree.getParameter (CycleChoices::parameterId)->getValue() > 0.9f;
    const double mult = CycleChoices::multiplier (custom ? CycleChoices::custom : CycleChoices::halfBar, (double) p.customMult.load());
    // Clamping makes the divisor positive, so a tempo of 0 or -10 counts as 20, and one that isn't
    // finite counts as 120.
    const double tempo = std::isfinite (t.bpm) ? std::clamp (t.bpm, 20.0, 300.0) : 120.0;
    return bar * mult * t.sampleRate * 60.0 / tempo;
}

//==============================================================================
// One processor with its host side

struct Side
{
    explicit Side (bool literal)
    {
        // The one difference between the two sides; everything else they are given must match.
        if (literal)
            KstrProcessorAccess::useLiteralRoutine (processor);
        midi.ensureSize (1 << 16);
    }

    void prepare (double rate)
    {
        // `prepareToPlay` alone doesn't change the rate that a JUCE processor reports through
        // `getSampleRate`, so it is set first.
        processor.setRateAndBufferSizeDetails (rate, maxBlock);
        processor.prepareToPlay (rate, maxBlock);
    }

    void run (const HostTransport& t, int n)
    {
        // Set again for every block, because the script can take the play head away for a single
        // block and then give it back.
        processor.setPlayHead (t.hasPlayHead ? &playHead : nullptr);
        playHead.next = t.hasPosition ? juce::Optional<PositionInfo> (t.position()) : juce::nullopt;
        audio.setSize (2, n, false, false, true);
        // Clears the events of the block before, so the comparison and the note count see this
        // block's output alone.
        midi.clear();
        processor.processBlock (audio, midi);
    }

    KstrProcessor processor;
    Host::ScriptedPlayHead playHead;
    juce::AudioBuffer<float> audio { 2, maxBlock };
    juce::MidiBuffer midi;
};

//==============================================================================
// Comparison

template <typename T> uint64_t bitsOf (T value)
{
    // Comparing bits makes identical NaNs equal, where == would call them different, and tells
    // -0.0 from 0.0. Starting from zero fills the unused bytes of smaller types. `T` must be
    // trivially copyable and at most 8 bytes.
    uint64_t bits = 0;
    std::memcpy (&bits, &value, sizeof (T));
    return bits;
}

/** Every value the block routine publishes or keeps between blocks, by name. */
std::vector<std::pair<std::string, uint64_t>> stateOf (KstrProcessor& p)
{
    // The entries are added in a fixed order and number whatever their values, which lets
    // `firstStateDifference` compare two lists index by index.
    std::vector<std::pair<std::string, uint64_t>> v;
    const auto& t = p.transport;
    v.emplace_back ("samplePosition", bitsOf (t.samplePosition.load()));
    v.emplace_back ("playing", bitsOf (t.playing.load()));
    v.emplace_back ("cyclePhase", bitsOf (t.cyclePhase.load()));
    v.emplace_back ("warpedPhase", bitsOf (t.warpedPhase.load()));
    v.emplace_back ("bpm", bitsOf (t.bpm.load()));
    v.emplace_back ("numerator", bitsOf (t.numerator.load()));
    v.emplace_back ("denominator", bitsOf (t.denominator.load()));
    v.emplace_back ("ppqPosition", bitsOf (t.ppqPosition.load()));
    v.emplace_back ("rngState", KstrProcessorAccess::rngState (p));
    const auto& anchor = KstrProcessorAccess::anchor (p);
    v.emplace_back ("anchor position", bitsOf (anchor.position));
    v.emplace_back ("anchor played", bitsOf (anchor.played));
    v.emplace_back ("anchor samplesPerQuarter", bitsOf (anchor.samplesPerQuarter));
    v.emplace_back ("anchor waiting", bitsOf (anchor.waiting));
    // The time counts only while waiting. Otherwise 0 stands in, so a leftover value isn't taken
    // for a difference.
    v.emplace_back ("anchor waitUntil", bitsOf (anchor.waiting ? anchor.waitUntil : 0.0));
    const auto& holds = KstrProcessorAccess::jitterHolds (p);
    for (int L = 0; L < numLayers; ++L)
    {
        const auto layer = "[" + std::to_string (L) + "]";
        const auto& pending = KstrProcessorAccess::pendingNotes (p)[L];
        // Any negative note means that nothing is pending, so all of them compare as -1, and the
        // channel and end of such an entry as 0.
        v.emplace_back ("pending note" + layer, bitsOf (pending.note >= 0 ? pending.note : -1));
        v.emplace_back ("pending channel" + layer, bitsOf (pending.note >= 0 ? pending.channel : 0));
        v.emplace_back ("pending off" + layer, bitsOf (pending.note >= 0 ? pending.noteOffSample : 0));
        v.emplace_back ("layerFired" + layer, bitsOf (p.layerFired[L].load()));
        v.emplace_back ("distanceToNextHit" + layer, bitsOf (p.distanceToNextHit[L].load()));
        v.emplace_back ("curveOutputs" + layer, bitsOf (p.curveOutputs[L].load()));
        v.emplace_back ("layerPhases" + layer, bitsOf (p.layerPhases[L].load()));
        v.emplace_back ("prevLayerPhases" + layer, bitsOf (p.prevLayerPhases[L].load()));
        for (int k = 0; k < maxSteps; ++k)
        {
            const auto step = layer + "[" + std::to_string (k) + "]";
            v.emplace_back ("jitter held" + step, bitsOf (holds.held[L][k]));
            // An offset is compared only when it is held, for the same reason as the pending
            // notes.
            v.emplace_back ("jitter offset" + step, bitsOf (holds.held[L][k] ? holds.offset[L][k] : 0.0f));
        }
    }
    return v;
}

std::string describe (const juce::MidiMessageMetadata& e)
{
    std::ostringstream out;
    out << "sample " << e.samplePosition << " bytes";
    for (int i = 0; i < e.numBytes; ++i)
        out << " " << std::hex << (int) e.data[i] << std::dec;
    return out.str();
}

/** The first way the two block outputs differ, or an empty string. */
std::string firstMidiDifference (const juce::MidiBuffer& production, const juce::MidiBuffer& literal)
{
    // Walks both buffers together, so one lost or extra event is reported where the sequences
    // first part, and not as a mere difference in totals.
    auto a = production.begin(), b = literal.begin();
    for (int i = 0;; ++i, ++a, ++b)
    {
        const bool aEnd = a == production.end(), bEnd = b == literal.end();
        if (aEnd && bEnd)
            return {};
        if (aEnd || bEnd)
            return "event " + std::to_string (i) + ": production " + (aEnd ? "has none" : describe (*a)) + ", reference " + (bEnd ? "has none" : describe (*b));
        const auto& x = *a;
        const auto& y = *b;
        // The sizes are compared before the bytes, so `memcmp` never reads past the end of the
        // shorter message.
        if (x.samplePosition != y.samplePosition || x.numBytes != y.numBytes || std::memcmp (x.data, y.data, (size_t) x.numBytes) != 0)
            return "event " + std::to_string (i) + ": production " + describe (x) + ", reference " + describe (y);
    }
}

std::string firstStateDifference (KstrProcessor& production, KstrProcessor& literal)
{
    const auto a = stateOf (production), b = stateOf (literal);
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].second != b[i].second)
            return a[i].first + ": production bits " + std::to_string (a[i].second) + ", reference bits " + std::to_string (b[i].second);
    return {};
}

int noteOnsIn (const juce::MidiBuffer& midi)
{
    int count = 0;
    // The upper half of the status byte gives the message type and the lower half the channel:
    // 0x93 is a note-on for channel 4.
    for (const auto e : midi)
        count += e.numBytes == 3 && (e.data[0] & 0xf0) == 0x90;
    return count;
}

//==============================================================================
/** Runs one seeded configuration through both scans; returns the first
    difference (empty when none) and counts the note-ons compared. */
std::string runConfiguration (uint32_t seed, int64_t& noteOns)
{
    // The unsigned product wraps modulo 2^32 and spreads neighbouring seeds far apart. The patch
    // uses the plain seed, so the script and the patch draw from separate sequences.
    Dice d (seed * 2654435761u + 1u);
    Side production (false), literal (true);

    HostTransport t;
    t.sampleRate = d.oneOf ({ 44100.0, 48000.0, 96000.0 });
    t.ppq = randomPosition (d);
    if (d.chance (0.2))
        t.ppq = preRolled (d, d.chance (0.7) ? 0.0 : t.ppq);
    t.hasPpq = d.chance (0.97);
    randomTempo (d, t);
    // Overrides most of the random tempos, as the 4/4 below does for signatures, so that ordinary
    // conditions are the common case and the odd ones still turn up.
    if (d.chance (0.7))
        t.bpm = 120.0;
    randomSignature (d, t);
    if (d.chance (0.6))
        t.numerator = t.denominator = 4;
    t.ticks = d.chance (0.6) ? d.oneOf ({ 1920, 1920, 960, 16 }) : 0;
    t.nearestTick = d.chance (0.6);

    // A host loop, taken at block starts: past its end the position goes back by its length.
    const bool looping = d.chance (0.25);
    const double loopStart = std::floor (t.ppq) + d.oneOf ({ 0.0, 0.5, 1.0 });
    const double loopLength = d.oneOf ({ 1.0, 3.0, 4.0, 0.75, d.uniform (0.1, 8.0) });
    const bool jitteredSeam = looping && d.chance (0.6);
    // Drawn even when no seam vertex is wanted; each side replays it below through its own `Dice`.
    const auto seamSeed = (uint32_t) d.rng();

    // Tempo changes inside blocks, now and then in runs (a ramp).
    const double changes = d.chance (0.3) ? d.oneOf ({ 0.05, 0.2, 0.6 }) : 0.0;

    for (auto* side : { &production, &literal })
    {
        side->prepare (t.sampleRate);
        applyRandomPatch (side->processor, seed);
        if (jitteredSeam)
        {
            // Created anew for each side: drawing from `d` here would put the two vertices on
            // different layers or steps.
            Dice e (seamSeed);
            putJitteredVertexAt (side->processor, loopStart, cycleQuarters (t, side->processor), e);
        }
    }

    const int blocks = d.between (8, 40);
    const int usualSize = d.oneOf ({ 1, 32, 64, 128, 256, 512, 1024, 2048, 4096 });
    for (int block = 0; block < blocks; ++block)
    {
        // Transport and edit events before the block, the same on both sides.
        if (d.chance (0.06))
            t.playing = ! t.playing;
        if (d.chance (0.05))
            randomTempo (d, t);
        if (d.chance (0.04))
            randomSignature (d, t);
        // Mostly jumps back to a multiple of four quarters, for example from 9.5 to 8, and
        // otherwise to any position.
        if (d.chance (0.06))
            t.ppq = d.chance (0.7) ? std::floor (t.ppq / 4.0) * 4.0 : randomPosition (d);
        if (d.chance (0.02))
            t.ppq = preRolled (d, 0.0);
        if (d.chance (0.05))
            t.ppq -= d.oneOf ({ 1.0 / 1920.0, 0.06, 0.0625, 0.0625 + 1.0e-12, 0.07, 0.5, 3.0 });
        if (d.chance (0.04))
            t.ppq += d.oneOf ({ 1.0 / 1920.0, 0.01, 0.0625, 0.5, 7.25 });
        // Goes back by one length per block, so after a jump far past the end the position needs
        // several blocks to get back inside the loop.
        if (looping && t.ppq >= loopStart + loopLength)
            t.ppq -= loopLength;
        // Set for every block, so a value that isn't finite lasts one block and the real position
        // returns in the next.
        t.reportedOnce =
            d.chance (0.02) ? d.oneOf ({ (double) notANumber, std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity() }) : 0.0;
        t.hasPosition = ! d.chance (0.02);
        t.hasPlayHead = ! d.chance (0.02);

        // -1 means no mode change, as a rate of 0 below means no new sample rate.
        const int mode = d.chance (0.03) ? d.between (0, 1) : -1;
        const bool changeTempo = d.chance (changes);
        const double nextTempo = d.chance (0.7) ? t.bpm * d.oneOf ({ 0.75, 0.5, 1.5, 0.99, 1.01, 0.999999 }) : d.uniform (20.0, 300.0);
        const double rate = d.chance (0.02) ? d.oneOf ({ 44100.0, 48000.0, 96000.0 }) : 0.0;
        const bool edit = d.chance (0.04);
        const auto editSeed = (uint32_t) d.rng();
        if (rate > 0.0)
            t.sampleRate = rate;

        // 60% of blocks have the usual size, 12% a listed one, including empty blocks and sizes
        // beside 64 and 512, and 28% any size up to `maxBlock`.
        int n = d.chance (0.6) ? usualSize : d.chance (0.3) ? d.oneOf ({ 0, 1, 2, 63, 64, 65, 511, 512, 4095, 4096 }) : d.between (0, maxBlock);

        // Cycles of a few dozen samples, and swing factors above 1 that run the
        // phase backwards through half of every beat, flood a block with notes;
        // the framework's MIDI buffer inserts in linear time: keep those blocks short.
        const double cycle = cycleSamples (t, production.processor);
        // Written with negated comparisons so that NaN, for which every comparison is false, also
        // leads to the short block.
        if (! (cycle >= 2000.0) || ! (production.processor.swing.load() <= 3.0f))
            n = std::min (n, 256);

        for (auto* side : { &production, &literal })
        {
            auto& p = side->processor;
            if (mode >= 0)
                p.setSeqMode (mode);
            if (rate > 0.0)
                side->prepare (rate);
            if (edit)
            {
                // Each side replays the same edit from `editSeed`: first the choice of layer, then
                // its new contents.
                Dice e (editSeed);
                const juce::ScopedLock lock (KstrProcessorAccess::lock (p));
                randomLayer (e, KstrProcessorAccess::layers (p)[e.between (0, numLayers - 1)], false);
            }
            side->run (t, n);
        }

        const auto where = "seed " + std::to_string (seed) + ", block " + std::to_string (block) + " (" + std::to_string (n) + " samples at "
                           + std::to_string ((int) t.sampleRate) + " Hz, ppq " + std::to_string (t.ppq) + "): ";
        if (auto diff = firstMidiDifference (production.midi, literal.midi); ! diff.empty())
            return where + diff;
        if (auto diff = firstStateDifference (production.processor, literal.processor); ! diff.empty())
            return where + diff;

        noteOns += noteOnsIn (literal.midi);
        if (changeTempo)
        {
            // Set after both sides have run and just before `advance`, so the block was processed
            // at the reported tempo while the host's position moves as if the tempo had changed
            // partway. The next report is then behind or ahead of where the old tempo would have
            // led.
            t.changeAfter = d.between (0, n);
            t.newBpm = nextTempo;
        }
        t.advance (n);
    }
    return {};
}

struct SeedRange
{
    uint32_t first, count;
};

struct BlockRoutineDifferential : ::testing::TestWithParam<SeedRange>
{};
} // namespace

TEST_P (BlockRoutineDifferential, MatchesThePerSampleScanEventForEvent)
{
    int64_t noteOns = 0;
    const auto range = GetParam();
    for (uint32_t seed = range.first; seed < range.first + range.count; ++seed)
    {
        const auto difference = runConfiguration (seed, noteOns);
        // `ASSERT_TRUE` leaves the test at the first seed that differs; the message holds the seed
        // and block needed to repeat it.
        ASSERT_TRUE (difference.empty()) << difference;
    }

    // The comparison is only worth something when the scripts play notes.
    EXPECT_GT (noteOns, (int64_t) range.count * 10);
}

// The ranges join without gap or overlap and cover seeds 1 to 3000. Each is a test of its own,
// named after its first seed, such as from501, so they can be run separately.
INSTANTIATE_TEST_SUITE_P (Seeds, BlockRoutineDifferential,
                          ::testing::Values (SeedRange { 1, 500 }, SeedRange { 501, 500 }, SeedRange { 1001, 500 }, SeedRange { 1501, 500 },
                                             SeedRange { 2001, 500 }, SeedRange { 2501, 500 }),
                          [] (const auto& param) { return "from" + std::to_string (param.param.first); });
