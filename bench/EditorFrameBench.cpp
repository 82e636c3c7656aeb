// Cost of one frame of the plug-in window at 1000 x 640 on the software
// renderer while the busiest patch plays (tests/views/BusyPatch.h: eight
// audible layers of 64 vertices, every curve on, every layer's scatter
// previews showing): what the 33 ms tick does, that is the editor's, the
// polygon display's and the inspector's refresh, then the paint of the whole
// window. An audio block runs between frames, outside the timing, so the
// playheads move as they do in a host.
//
// Argument 0: the whole frame. 1: the polygon display alone (its refresh and
// its paint with its children). 2: the display's own painting (under and
// over its children), without them.
#include "editor/KstrEditor.h"
#include "engine/KstrProcessor.h"
#include "tests/ui/KstrEditorAccess.h"
#include "tests/views/BusyPatch.h"
#include "tools/host/TransportRunner.h"
#include "views/PolygonNodeDisplay.h"
#include "views/PolygonNodeInspector.h"

#include <benchmark/benchmark.h>

using namespace Kstr;

namespace
{
enum Scope
{
    wholeFrame = 0,
    displayAlone = 1,
    displayOwnPainting = 2
};

void keepScatterPreviewsShowing (PolygonCanvas& canvas)
{
    canvas.markScatterChanges (juce::Time::currentTimeMillis());
}

void paintFrame (benchmark::State& state)
{
    const auto scope = (Scope) state.range (0);

    KstrProcessor processor;
    TestTools::makeBusiestPatch (processor);
    Host::TransportRunner transport (processor, 48000.0, 1600);
    transport.runBlock (1600);

    KstrEditor editor (processor);
    editor.setSize (1000, 640);
    auto* display = dynamic_cast<PolygonNodeDisplay*> (KstrEditorAccess::display1 (editor));
    auto* inspector = dynamic_cast<PolygonNodeInspector*> (KstrEditorAccess::inspector (editor));
    if (display == nullptr || inspector == nullptr)
    {
        state.SkipWithError ("the editor shows no polygon display and inspector");
        return;
    }

    juce::Component& painted = scope == wholeFrame ? static_cast<juce::Component&> (editor) : *display;
    juce::Image image (juce::Image::ARGB, painted.getWidth(), painted.getHeight(), true);

    const auto frame = [&]
    {
        keepScatterPreviewsShowing (display->canvas);
        if (scope == wholeFrame)
        {
            editor.timerCallback();
            inspector->timerCallback();
        }
        if (scope != displayOwnPainting)
            display->timerCallback();

        juce::Graphics g (image);
        if (scope == displayOwnPainting)
        {
            display->paint (g);
            display->paintOverChildren (g);
        }
        else
        {
            painted.paintEntireComponent (g, false);
        }
    };

    frame(); // the canvas builds its cached picture

    for (auto _ : state)
    {
        state.PauseTiming();
        transport.runBlock (1600); // one 33 ms block at 48 kHz
        state.ResumeTiming();

        frame();
        benchmark::ClobberMemory();
    }

    processor.editorBeingDeleted (&editor);
}
} // namespace

BENCHMARK (paintFrame)->Arg (wholeFrame)->Arg (displayAlone)->Arg (displayOwnPainting)->Unit (benchmark::kMillisecond);
