// Cost of one paint of the sequencer grid at its window size (900 x 616), in
// each lane, on a busy model: eight unmuted layers of 64 steps, every curve on
// with free points as well, the transport playing. The grid repaints every
// 33 ms, so this is what it costs the message thread thirty times a second.
#include "engine/KstrProcessor.h"
#include "tests/support/MouseDriver.h"
#include "views/SequencerGrid.h"

#include <benchmark/benchmark.h>

using namespace Kstr;

namespace
{
void fillModel (KstrProcessor& processor)
{
    for (int layer = 0; layer < numLayers; ++layer)
    {
        processor.setLayerStepCount (layer, 64);
        processor.setLayerPulses (layer, 40);
        processor.setLayerMute (layer, false);
        for (int step = 0; step < 64; step += 3)
        {
            processor.setStepVelocity (layer, step, 30 + step);
            processor.setStepOffset (layer, step, 0.004f);
        }
        processor.setCurveEnabled (layer, true);
        for (int i = 0; i < 24; ++i)
            processor.addCurvePoint (layer, (float) i / 24.0f + 0.01f, (float) (i % 5) / 4.0f);
        processor.setCurveSmoothLoop (layer, layer % 2 == 0);
    }
    processor.transport.playing = true;
    processor.transport.warpedPhase = 0.4f;
}

/** range(0): the lane; range(1): 1 for polymeter mode, zoomed in by the wheel. */
void paintGrid (benchmark::State& state)
{
    KstrProcessor processor;
    fillModel (processor);
    SequencerGrid grid (processor);
    grid.setSize (SequencerGrid::defaultWidth, SequencerGrid::defaultHeight);

    TestTools::MouseDriver mouse (grid);
    const float tab = (float) ((grid.getWidth() - SequencerGrid::labelWidth) / numLanes);
    mouse.click ({ (float) SequencerGrid::labelWidth + tab * ((float) state.range (0) + 0.5f), 10.0f });
    if (state.range (1) == 1)
    {
        processor.seqMode = 1;
        for (int i = 0; i < 3; ++i)
            mouse.wheel ({ 500.0f, 300.0f }, 1.0f);
    }

    juce::Image image (juce::Image::ARGB, grid.getWidth(), grid.getHeight(), true);
    for (auto _ : state)
    {
        juce::Graphics g (image);
        grid.paintEntireComponent (g, false);
        benchmark::ClobberMemory();
    }
}
} // namespace

BENCHMARK (paintGrid)
    ->ArgsProduct ({ { lanePosition, laneVelocity, laneGate, laneProbability, laneJitter, laneNudge, laneCurve }, { 0 } })
    ->Args ({ laneVelocity, 1 })
    ->Args ({ laneCurve, 1 })
    ->Unit (benchmark::kMicrosecond);
