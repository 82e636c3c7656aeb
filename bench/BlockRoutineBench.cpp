// Cost of one processBlock call while the transport plays: with the block
// routine's own scan, with the per-sample reference scan and with no scan at all
// (the stages around the scan), against the floor every block pays: clearing
// the buffers and copying the snapshot under the lock.
#include "tests/support/KstrProcessorAccess.h"
#include "tools/host/ScriptedPlayHead.h"

#include <benchmark/benchmark.h>

using namespace Kstr;

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int maxBlock = 4096;

enum class Patch
{
    worstCase,
    standard
};
enum class Scan
{
    production,
    literal,
    none
};

/** Eight unmuted layers of 64 active steps with jitter and probability below 1, and swing. */
void applyWorstCase (KstrProcessor& p)
{
    const juce::ScopedLock lock (KstrProcessorAccess::lock (p));
    for (int L = 0; L < numLayers; ++L)
    {
        auto& layer = KstrProcessorAccess::layers (p)[L];
        layer.count = layer.pulses = maxSteps;
        layer.mute = 0;
        for (int k = 0; k < maxSteps; ++k)
        {
            auto& step = layer.steps[k];
            step = PolygonStep();
            step.phase = (float) k / (float) maxSteps;
            step.jitter = 0.05f;
            step.prob = 0.7f;
        }
    }
    p.swing = 0.5f;
}

/** A processor playing at 120 bpm in 4/4 with its play head moved on block by block. */
struct PlayingProcessor
{
    PlayingProcessor (Patch patch, Scan scan, int blockSize) : audio (2, blockSize)
    {
        processor.setPlayHead (&playHead);
        processor.setRateAndBufferSizeDetails (sampleRate, maxBlock);
        processor.prepareToPlay (sampleRate, maxBlock);
        if (patch == Patch::worstCase)
            applyWorstCase (processor);
        if (scan == Scan::literal)
            KstrProcessorAccess::useLiteralRoutine (processor);
        if (scan == Scan::none)
            KstrProcessorAccess::useNoScan (processor);
        midi.ensureSize (1 << 16);
    }

    void processBlock()
    {
        playHead.next = Host::ScriptedPlayHead::makePosition (true, ppq, 120.0, 4, 4);
        processor.processBlock (audio, midi);
        ppq += audio.getNumSamples() * 120.0 / (60.0 * sampleRate);
    }

    KstrProcessor processor;
    Host::ScriptedPlayHead playHead;
    juce::AudioBuffer<float> audio;
    juce::MidiBuffer midi;
    double ppq = 0.0;
};

/** Time per block as a share of the block's real-time length. */
void reportRealTimeShare (benchmark::State& state, int blockSize)
{
    state.counters["realtime_share"] = benchmark::Counter (blockSize / sampleRate, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void processBlock (benchmark::State& state, Patch patch, Scan scan)
{
    const int blockSize = (int) state.range (0);
    PlayingProcessor playing (patch, scan, blockSize);
    for (auto _ : state)
    {
        playing.processBlock();
        benchmark::DoNotOptimize (playing.midi.data.getRawDataPointer());
    }
    reportRealTimeShare (state, blockSize);
}

void blockFloor (benchmark::State& state, Patch patch)
{
    const int blockSize = (int) state.range (0);
    PlayingProcessor playing (patch, Scan::production, blockSize);
    for (auto _ : state)
    {
        juce::ScopedNoDenormals noDenormals;
        playing.audio.clear();
        playing.midi.clear();
        KstrProcessorAccess::copySnapshot (playing.processor);
        benchmark::ClobberMemory();
    }
    reportRealTimeShare (state, blockSize);
}
} // namespace

BENCHMARK_CAPTURE (processBlock, worst_production, Patch::worstCase, Scan::production)->Arg (64)->Arg (512)->Arg (2048);
BENCHMARK_CAPTURE (processBlock, worst_literal, Patch::worstCase, Scan::literal)->Arg (64)->Arg (512)->Arg (2048);
BENCHMARK_CAPTURE (processBlock, worst_without_scan, Patch::worstCase, Scan::none)->Arg (64)->Arg (512)->Arg (2048);
BENCHMARK_CAPTURE (blockFloor, worst, Patch::worstCase)->Arg (64)->Arg (512)->Arg (2048);
BENCHMARK_CAPTURE (processBlock, default_production, Patch::standard, Scan::production)->Arg (64)->Arg (512)->Arg (2048);
BENCHMARK_CAPTURE (processBlock, default_literal, Patch::standard, Scan::literal)->Arg (64)->Arg (512)->Arg (2048);
BENCHMARK_CAPTURE (blockFloor, default, Patch::standard)->Arg (64)->Arg (512)->Arg (2048);

BENCHMARK_MAIN();
