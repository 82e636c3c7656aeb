// Cost of the plug-in window as the screen sees it while the busiest patch
// plays (tests/views/BusyPatch.h: eight audible layers of 64 vertices, every
// curve on, every layer's scatter previews showing), at 1000 x 640 on the
// software renderer. The editor sits in a window of its own on the desktop
// (run it under tests/run-with-display.sh); a frame is one 33 ms tick of the
// editor's, the polygon display's and the inspector's timers, then the paint
// of exactly the areas the window was asked to repaint, as the framework's
// repaint machinery does it. An audio block runs between frames, outside the
// timing, so the playheads move as they do in a host.
//
// playing: a frame while the transport plays; core_share is the frame's time
// over the 33 ms it stands for, the window's share of one core. Argument 0:
// the ticks, then one paint; 1: a paint after each tick, as the window paints
// when the timers run out of step.
// afterEdit: a frame with an edit before its ticks, the edit included.
// Argument 0: a vertex dragged a step along its ring; 1: the PROB scatter knob
// turned; 2: a layer muted or unmuted; 3: another layer selected.
#include "bench/DesktopProgram.h"
#include "editor/KstrEditor.h"
#include "engine/KstrProcessor.h"
#include "tests/support/MouseDriver.h"
#include "tests/support/RepaintRecorder.h"
#include "tests/ui/KstrEditorAccess.h"
#include "tests/views/BusyPatch.h"
#include "tools/host/TransportRunner.h"
#include "views/PolygonNodeDisplay.h"
#include "views/PolygonNodeInspector.h"
#include "views/RingGeometry.h"

#include <benchmark/benchmark.h>


using namespace Kstr;

namespace
{
constexpr int blockSamples = 1600; // 33 ms at 48 kHz

void keepScatterPreviewsShowing (PolygonCanvas& canvas)
{
    canvas.markScatterChanges (juce::Time::currentTimeMillis());
}

struct Window
{
    Window()
    {
        TestTools::makeBusiestPatch (processor);
        transport.runBlock (blockSamples);
        editor.setSize (1000, 640);
        recorder = std::make_unique<TestTools::RepaintRecorder> (editor);
        display = dynamic_cast<PolygonNodeDisplay*> (KstrEditorAccess::display1 (editor));
        inspector = dynamic_cast<PolygonNodeInspector*> (KstrEditorAccess::inspector (editor));

        // The first frames paint the whole window and build the pictures.
        for (int i = 0; i < 3 && ok(); ++i)
            frame();
    }

    ~Window()
    {
        recorder.reset();
        processor.editorBeingDeleted (&editor);
    }

    bool ok() const { return display != nullptr && inspector != nullptr; }

    /** The three timers' ticks, then one paint; or, as timers that run
        out of step do, a paint after each tick. */
    void frame (bool paintEachTick = false)
    {
        keepScatterPreviewsShowing (display->canvas);
        editor.timerCallback();
        if (paintEachTick)
            recorder->paintPending();
        inspector->timerCallback();
        if (paintEachTick)
            recorder->paintPending();
        display->timerCallback();
        recorder->paintPending();
        benchmark::ClobberMemory();
    }

    KstrProcessor processor;
    Host::TransportRunner transport { processor, 48000.0, blockSamples };
    KstrEditor editor { processor };
    std::unique_ptr<TestTools::RepaintRecorder> recorder;
    PolygonNodeDisplay* display = nullptr;
    PolygonNodeInspector* inspector = nullptr;
};

void playing (benchmark::State& state)
{
    Window w;
    if (! w.ok())
    {
        state.SkipWithError ("the editor shows no polygon display and inspector");
        return;
    }

    for (auto _ : state)
    {
        state.PauseTiming();
        w.transport.runBlock (blockSamples);
        state.ResumeTiming();
        w.frame (state.range (0) != 0);
    }

    state.counters["core_share"] =
        benchmark::Counter (0.001 * KstrEditor::framePeriodPlayingMs, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

enum Edit
{
    vertexDrag = 0,
    knobTurn = 1,
    muteToggle = 2,
    layerSelect = 3
};

void afterEdit (benchmark::State& state)
{
    Window w;
    if (! w.ok())
    {
        state.SkipWithError ("the editor shows no polygon display and inspector");
        return;
    }

    auto& display = *w.display;
    auto& canvas = display.canvas;
    const int layer = 3;
    TestTools::MouseDriver mouse (canvas);
    const auto geometry = RingGeometry::of (canvas.getWidth(), canvas.getHeight(), 1.0f);
    const float phase = w.processor.getLayerPolygon (layer).effectivePhase (0);
    const auto vertexAt = [&] (float p) { return geometry.atPhase (p, geometry.ringRadius (layer)); };
    if ((Edit) state.range (0) == vertexDrag)
        mouse.press (vertexAt (phase));

    bool flip = false;
    for (auto _ : state)
    {
        state.PauseTiming();
        w.transport.runBlock (blockSamples);
        flip = ! flip;
        state.ResumeTiming();

        switch ((Edit) state.range (0))
        {
            case vertexDrag: mouse.drag (vertexAt (phase + (flip ? 0.004f : 0.0f))); break;
            case knobTurn: display.probabilityScatterKnob.setValue (flip ? 0.7 : 0.8, juce::sendNotificationSync); break;
            case muteToggle: display.muteButtons[(size_t) layer].onClick(); break;
            case layerSelect: display.selectLayer (flip ? layer : 0); break;
        }
        w.frame();
    }

    if ((Edit) state.range (0) == vertexDrag)
        mouse.release (vertexAt (phase));
}

} // namespace

BENCHMARK (playing)->Arg (0)->Arg (1)->Unit (benchmark::kMillisecond);
BENCHMARK (afterEdit)->Arg (vertexDrag)->Arg (knobTurn)->Arg (muteToggle)->Arg (layerSelect)->Unit (benchmark::kMillisecond);

int main (int argc, char** argv)
{
    if (! Kstr::BenchTools::displayPresent ("kstr_window_bench"))
        return 1;

    juce::ScopedJuceInitialiser_GUI gui;
    Kstr::BenchTools::ignoreXErrors();
    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
