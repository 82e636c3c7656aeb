// Cost of painting the polygon canvas at 600 x 600 on the software renderer,
// on the busiest patch (tests/views/BusyPatch.h) with the transport playing
// and the velocity, gate and probability scatter previews of every layer showing.
// A paint from the cached picture is what the display does on every tick; a
// paint with a rebuild is what follows an edit.
#include "engine/KstrProcessor.h"
#include "tests/views/BusyPatch.h"
#include "views/PolygonCanvas.h"

#include <benchmark/benchmark.h>

using namespace Kstr;

namespace
{
    enum Picture { polyrhythm = 0, polymeter = 1, curve = 2 };

    void playBusiest (KstrProcessor& p, int seqMode)
    {
        TestTools::makeBusiestPatch (p);
        for (int i = 0; i < numLayers; ++i)
            p.layerPhases[i] = (float) i / 8.0f;
        p.seqMode = seqMode;
        p.transport.playing = true;   // as the audio thread publishes it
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
        playBusiest (processor, picture == polymeter ? 1 : 0);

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
