// Cost of painting the polygon canvas at 600 x 600 on the software renderer,
// on the busiest patch (tests/views/BusyPatch.h) with the transport playing
// and the velocity, gate and probability scatter previews of every layer showing.
// A paint from the cached picture is what the display does on every tick; a
// paint with the picture drawn anew whole is what follows a resize or a zoom;
// a paint after an edit draws anew the part of the picture the edit changed.
#include "engine/KstrProcessor.h"
#include "tests/views/BusyPatch.h"
#include "tests/views/PolygonCanvasAccess.h"
#include "views/PolygonCanvas.h"

#include <benchmark/benchmark.h>

using namespace Kstr;

namespace
{
enum Picture
{
    polyrhythm = 0,
    polymeter = 1,
    curve = 2
};

void playBusiest (KstrProcessor& p, int seqMode)
{
    TestTools::makeBusiestPatch (p);
    for (int i = 0; i < numLayers; ++i)
        p.layerPhases[i] = (float) i / 8.0f;
    p.seqMode = seqMode;
    p.transport.playing = true; // as the audio thread publishes it
    p.transport.warpedPhase = 0.3f;
}

void keepTicksShowing (PolygonCanvas& canvas)
{
    canvas.markScatterChanges (juce::Time::currentTimeMillis());
}

enum Edit
{
    none,
    wholePicture,
    vertexMoved,
    probabilities,
    layerMuted
};

void paintCanvas (benchmark::State& state, int picture, Edit edit)
{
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

    bool flip = false;
    for (auto _ : state)
    {
        keepTicksShowing (canvas);
        flip = ! flip;
        switch (edit)
        {
            case none: break;
            case wholePicture: PolygonCanvasAccess::drawPictureAnew (canvas); break;
            case vertexMoved: processor.setStepOffset (3, 10, flip ? 0.01f : 0.0f); break;
            case probabilities:
                processor.setProbabilityScatter (3, flip ? 0.7f : 0.8f);
                processor.applyProbabilityScatter (3);
                break;
            case layerMuted: processor.setLayerMute (3, flip); break;
        }
        juce::Graphics g (image);
        canvas.paintEntireComponent (g, false);
        benchmark::ClobberMemory();
    }
}

void paintFromPicture (benchmark::State& state)
{
    paintCanvas (state, (int) state.range (0), none);
}
void paintWithRebuild (benchmark::State& state)
{
    paintCanvas (state, (int) state.range (0), wholePicture);
}
void paintAfterEdit (benchmark::State& state)
{
    paintCanvas (state, polyrhythm, (Edit) state.range (0));
}
} // namespace

// Argument: 0 polygon mode, polyrhythm; 1 polygon mode, polymeter; 2 curve mode.
BENCHMARK (paintFromPicture)->Arg (polyrhythm)->Arg (polymeter)->Arg (curve)->Unit (benchmark::kMillisecond);
BENCHMARK (paintWithRebuild)->Arg (polyrhythm)->Arg (polymeter)->Arg (curve)->Unit (benchmark::kMillisecond);
// Argument: 2 one vertex moved; 3 a layer's probabilities scattered anew; 4 a layer muted or unmuted.
BENCHMARK (paintAfterEdit)->Arg (vertexMoved)->Arg (probabilities)->Arg (layerMuted)->Unit (benchmark::kMillisecond);
