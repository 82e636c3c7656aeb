// Cost of painting the patch canvas at the size it takes in patch edit in the
// largest window (1430 x 1016), with the default patch, at the zoom limits and
// at zoom 1. Where the grid has many dots (below zoom 1 here), the background
// and the dots are kept as a picture while zoom, pan and size stay.
// paintCanvas is the paint of a view that stands (the editor's ticks, hover,
// moving a node or a cable); paintCanvasPanning the paint of a view dragged by
// a pixel between paints (the picture moves and the uncovered strip is drawn);
// paintCanvasZooming the paint after a wheel step (where the dots are too many
// to draw within a frame, a likeness of the grid); paintCanvasAfterPan the
// first paint once a drag of the view has ended. settleGridTurn is one turn of
// the timer that, once the view rests, draws the exact grid a few bands at a
// time where the dots are many. The grid grows with the square of 1 / zoom.
#include "nodes/ui/PatchCanvas.h"
#include "tests/nodes_ui/PatchCanvasAccess.h"
#include "tests/support/MouseDriver.h"
#include "tests/support/TestUIContext.h"

#include <benchmark/benchmark.h>

using namespace Kstr;

namespace
{
struct Canvas
{
    /** steps: wheel steps from zoom 1, negative ones zooming out. */
    explicit Canvas (int64_t steps)
    {
        canvas.setBounds (0, 0, 1430, 1016);
        canvas.loadDefaultPatch();
        for (int i = 0; i < std::abs ((int) steps); ++i)
            mouse.wheel ({ 715.0f, 508.0f }, steps < 0 ? -1.0f : 1.0f);
    }

    void paint()
    {
        juce::Graphics g (image);
        canvas.paintEntireComponent (g, false);
        benchmark::ClobberMemory();
    }

    TestTools::TestUIContext context;
    PatchCanvas canvas { context };
    TestTools::MouseDriver mouse { canvas };
    juce::Image image { juce::Image::ARGB, 1430, 1016, true };
};

void paintCanvas (benchmark::State& state)
{
    Canvas c (state.range (0));

    for (auto _ : state)
        c.paint();
}

void paintCanvasPanning (benchmark::State& state)
{
    Canvas c (state.range (0));
    const juce::Point<float> emptySpot { 1400.0f, 990.0f };
    c.mouse.press (emptySpot);
    bool right = false;

    for (auto _ : state)
    {
        right = ! right;
        c.mouse.drag (emptySpot + juce::Point<float> (right ? 1.0f : 0.0f, 0.0f));
        c.paint();
    }

    c.mouse.release (emptySpot);
}

/** Wheel steps in and out in turn, between the zoom of range(0) and the next step in. */
void paintCanvasZooming (benchmark::State& state)
{
    Canvas c (state.range (0));
    bool in = false;

    for (auto _ : state)
    {
        in = ! in;
        c.mouse.wheel ({ 715.0f, 508.0f }, in ? 1.0f : -1.0f);
        c.paint();
    }
}

void paintCanvasAfterPan (benchmark::State& state)
{
    Canvas c (state.range (0));
    const juce::Point<float> emptySpot { 1400.0f, 990.0f };
    bool right = false;

    for (auto _ : state)
    {
        state.PauseTiming();
        right = ! right;
        c.mouse.press (emptySpot);
        c.mouse.drag (emptySpot + juce::Point<float> (right ? 1.0f : -1.0f, 0.0f));
        c.paint();
        c.mouse.release (emptySpot);
        state.ResumeTiming();
        c.paint();
    }
}

void settleGridTurn (benchmark::State& state)
{
    Canvas c (state.range (0));
    bool in = false;
    const auto moveView = [&]
    {
        in = ! in;
        c.mouse.wheel ({ 715.0f, 508.0f }, in ? 1.0f : -1.0f);
        c.paint();
        PatchCanvasAccess::letViewRest (c.canvas);
    };
    moveView();

    for (auto _ : state)
    {
        PatchCanvasAccess::settleSlice (c.canvas);
        if (! PatchCanvasAccess::gridSettling (c.canvas))
        {
            state.PauseTiming();
            moveView();
            state.ResumeTiming();
        }
    }
}
} // namespace

// -15 steps: zoom 0.2; 0: zoom 1; 13 steps: zoom 4.
BENCHMARK (paintCanvas)->Arg (-15)->Arg (-6)->Arg (0)->Arg (13)->Unit (benchmark::kMillisecond);
BENCHMARK (paintCanvasPanning)->Arg (-15)->Arg (-6)->Arg (0)->Arg (13)->Unit (benchmark::kMillisecond);
BENCHMARK (paintCanvasZooming)->DenseRange (-15, 12)->Unit (benchmark::kMillisecond);
BENCHMARK (paintCanvasAfterPan)->Arg (-15)->Arg (-6)->Arg (0)->Arg (13)->Unit (benchmark::kMillisecond);
// Where the dots are many: zoom 0.2 and 0.22, about 0.51 and 0.57.
BENCHMARK (settleGridTurn)->Arg (-15)->Arg (-6)->Unit (benchmark::kMillisecond);
