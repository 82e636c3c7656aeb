// Cost of painting the polygon canvas at 600 x 600 on the software renderer,
// on the busiest patch: eight audible layers of 64 vertices with mixed
// probabilities and active flags, every curve on, the transport playing and
// the velocity, gate and probability scatter previews of every layer showing.
// A paint from the cached picture is what the display does on every tick; a
// paint with a rebuild is what follows an edit.
#include "engine/KstrProcessor.h"
#include "views/PolygonCanvas.h"

#include <benchmark/benchmark.h>

using namespace Kstr;

namespace
{
    enum Picture { polyrhythm = 0, polymeter = 1, curve = 2 };

    void makeBusiest (KstrProcessor& p, int seqMode)
    {
        for (int i = 0; i < numLayers; ++i)
        {
            p.setLayerStepCount (i, maxSteps);
            p.setLayerMute (i, false);
            for (int k = 0; k < maxSteps; ++k)
            {
                p.setStepProbability (i, k, (float) ((k * 7 + i * 3) % 10) / 9.0f);
                p.setStepActive (i, k, (k + i) % 5 != 0);
            }
            p.setCurveEnabled (i, true);
            for (int n = 0; n < 20; ++n)
                p.addCurvePoint (i, (float) n / 20.0f + 0.01f, (float) ((n * 3) % 7) / 6.0f);
            p.setVelocityScatter (i, 0.6f);
            p.setGateScatter (i, 0.4f);
            p.setProbabilityScatter (i, 0.8f);
            p.layerPhases[i] = (float) i / 8.0f;
        }
        p.seqMode = seqMode;
        p.transport.playing = true;
        p.transport.warpedPhase = 0.3f;
    }

    void keepTicksShowing (PolygonCanvas& canvas)
    {
        const auto now = juce::Time::currentTimeMillis();
        for (auto& layer : canvas.scatterChangedAt)
            for (auto& at : layer)
                at = now;
    }

    void paintCanvas (benchmark::State& state, bool rebuild)
    {
        const auto picture = (int) state.range (0);
        KstrProcessor processor;
        makeBusiest (processor, picture == polymeter ? 1 : 0);

        PolygonCanvas canvas (processor);
        canvas.setBounds (0, 0, 600, 600);
        canvas.setCurveMode (picture == curve);
        juce::Image image (juce::Image::ARGB, 600, 600, true);
        {
            juce::Graphics g (image);
            canvas.paintEntireComponent (g, false);
        }

        for (auto _ : state)
        {
            keepTicksShowing (canvas);
            if (rebuild)
                processor.stateRevision.fetch_add (1);
            juce::Graphics g (image);
            canvas.paintEntireComponent (g, false);
            benchmark::ClobberMemory();
        }
    }

    void paintFromPicture (benchmark::State& state) { paintCanvas (state, false); }
    void paintWithRebuild (benchmark::State& state) { paintCanvas (state, true); }
}

// Argument: 0 polygon mode, polyrhythm; 1 polygon mode, polymeter; 2 curve mode.
BENCHMARK (paintFromPicture)->Arg (polyrhythm)->Arg (polymeter)->Arg (curve)->Unit (benchmark::kMillisecond);
BENCHMARK (paintWithRebuild)->Arg (polyrhythm)->Arg (polymeter)->Arg (curve)->Unit (benchmark::kMillisecond);

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI gui;   // fonts for the tension label
    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
