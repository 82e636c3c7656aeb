// processBlock must not touch the heap, however busy the patch and however
// the host moves: rounded positions, pre-roll, loops, tempo changes.
#include "tests/alloc/AllocationCounter.h"
#include "tests/support/KstrProcessorAccess.h"
#include "tools/host/ScriptedPlayHead.h"

#include <gtest/gtest.h>

using namespace Kstr;

namespace
{
/** Eight unmuted layers of 64 active steps with jitter, probability below 1,
    overrides and enabled curves, and swing. */
void makeBusyPatch (KstrProcessor& p)
{
    const juce::ScopedLock lock (KstrProcessorAccess::lock (p));
    auto* layers = KstrProcessorAccess::layers (p);
    auto* curves = KstrProcessorAccess::curves (p);
    for (int L = 0; L < numLayers; ++L)
    {
        auto& layer = layers[L];
        layer.count = maxSteps;
        layer.pulses = maxSteps;
        layer.mute = 0;
        layer.gate = 0.9f;
        for (int k = 0; k < maxSteps; ++k)
        {
            auto& step = layer.steps[k];
            step.phase = (float) k / maxSteps;
            step.active = 1;
            step.jitter = 0.2f;
            step.prob = 0.7f;
            step.velocityOverride = (uint8_t) (k % 3 == 0 ? 90 : 0);
            step.gateOverride = k % 5 == 0 ? 1.5f : 0.0f;
        }
        auto& curve = curves[L];
        curve.enabled = 1;
        curve.smoothLoop = 1;
        curve.style = (uint8_t) (L % 5);
        curve.count = 8;
        for (int i = 0; i < curve.count; ++i)
        {
            curve.points[i].x = i / 8.0f;
            curve.points[i].y = (i % 2) ? 0.2f : 0.9f;
        }
    }
    p.swing = 0.8f;
}
} // namespace

TEST (AudioThread, ProcessBlockAllocatesNothing)
{
    for (int mode : { 0, 1 })
    {
        KstrProcessor processor;
        makeBusyPatch (processor);
        processor.seqMode = mode;

        Host::ScriptedPlayHead playHead;
        processor.setPlayHead (&playHead);
        processor.prepareToPlay (48000.0, 2048);

        juce::AudioBuffer<float> audio (2, 2048);
        juce::MidiBuffer midi;
        midi.ensureSize (64 * 1024); // a host reserves its event buffer up front

        juce::Random sizes (mode);
        double ppq = -0.03125; // pre-rolled, as a host with playback latency starts
        double bpm = 140.0;
        std::size_t allocations = 0;
        int notes = 0, waits = 0;

        for (int block = 0; block < 3000; ++block)
        {
            const int n = sizes.nextInt ({ 0, 2049 });
            const bool playing = block % 500 < 450; // stops and restarts now and then ...
            if (block % 500 == 450)
                ppq = -1.0; // ... pre-rolled
            if (block % 97 == 96)
                ppq = std::max (0.0, ppq - 3.0); // a loop or locate back
            // Positions rounded to the nearest tick of 1/1920 quarter, as Ardour does.
            playHead.next = Host::ScriptedPlayHead::makePosition (playing, std::round (ppq * 1920.0) / 1920.0, bpm, 4, 4);
            audio.setSize (2, n, false, false, true);

            AllocationCounter::start();
            processor.processBlock (audio, midi);
            allocations += AllocationCounter::stop();

            notes += midi.getNumEvents();
            waits += KstrProcessorAccess::anchor (processor).waiting ? 1 : 0;
            if (! playing)
                continue;

            // Now and then the tempo changes inside the block: the next block
            // reports the new one and where the host got to, which is behind
            // where the slower part ends (the layers wait) or ahead of it.
            if (block % 37 == 36)
            {
                const double newBpm = bpm > 100.0 ? 80.0 : 150.0;
                ppq += (n / 2) * bpm / (60.0 * 48000.0) + (n - n / 2) * newBpm / (60.0 * 48000.0);
                bpm = newBpm;
            }
            else
            {
                ppq += n * bpm / (60.0 * 48000.0);
            }
        }

        processor.setPlayHead (nullptr);
        EXPECT_EQ (allocations, 0u) << "mode " << mode;
        EXPECT_GT (notes, 1000) << "the patch should be busy";
        EXPECT_GT (waits, 0) << "the tempo changes should make the layers wait";
    }
}

TEST (AudioThread, CounterSeesBothAllocators)
{
    AllocationCounter::start();
    auto vector = std::make_unique<std::vector<int>> (10);
    juce::MemoryBlock block (100); // the framework allocates through malloc
    const auto counted = AllocationCounter::stop();
    EXPECT_GE (counted, 3u);
}
