// Cost of painting the patch canvas at the size it takes in patch edit in the
// largest window (1430 x 1016), with the default patch, at the zoom limits and
// at zoom 1. The grid of dots is most of it, and grows with the square of 1 / zoom.
#include "engine/KstrProcessor.h"
#include "nodes/ui/PatchCanvas.h"
#include "tests/support/MouseDriver.h"

#include <benchmark/benchmark.h>

using namespace Kstr;

namespace
{
    /** range(0): wheel steps from zoom 1, negative ones zooming out. */
    void paintCanvas (benchmark::State& state)
    {
        KstrProcessor processor;
        PatchCanvas canvas (processor);
        canvas.setBounds (0, 0, 1430, 1016);
        canvas.loadDefaultPatch();

        const auto steps = state.range (0);
        TestTools::MouseDriver mouse (canvas);
        for (int i = 0; i < std::abs ((int) steps); ++i)
            mouse.wheel ({ 715.0f, 508.0f }, steps < 0 ? -1.0f : 1.0f);

        juce::Image image (juce::Image::ARGB, canvas.getWidth(), canvas.getHeight(), true);

        for (auto _ : state)
        {
            juce::Graphics g (image);
            canvas.paintEntireComponent (g, false);
            benchmark::ClobberMemory();
        }
    }
}

// -15 steps: zoom 0.2; 0: zoom 1; 13 steps: zoom 4.
BENCHMARK (paintCanvas)->Arg (-15)->Arg (-6)->Arg (0)->Arg (13)->Unit (benchmark::kMillisecond);

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI gui;   // fonts and the desktop for the canvas's text
    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
