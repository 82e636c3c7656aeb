// Cost of one tick of the layer, vertex and curve editor in each of its views:
// the refresh (one layer copy under the lock, the controls written) and the
// paint of the whole panel with its controls, at the inspector's 240 x 360.
#include "engine/KstrProcessor.h"
#include "views/PolyEditor.h"

#include <benchmark/benchmark.h>

using namespace Kstr;

namespace
{
/** range(0): 0 layer view, 1 vertex view, 2 curve view, on a 64-vertex layer with its curve on. */
void setUpEditor (KstrProcessor& processor, PolyEditor& editor, int view)
{
    processor.setLayerStepCount (0, 64);
    processor.setCurveEnabled (0, true);
    processor.setLayerName (0, "kick");
    processor.layerFired[0] = true;
    processor.distanceToNextHit[0] = 0.4f;
    processor.transport.warpedPhase = 0.6f;
    editor.setBounds (0, 0, 240, 360);
    editor.setCurveMode (view == 2);
    editor.setSelection (0, view == 1 ? 7 : -1);
}

void refreshEditor (benchmark::State& state)
{
    KstrProcessor processor;
    PolyEditor editor (processor, nullptr);
    setUpEditor (processor, editor, (int) state.range (0));

    for (auto _ : state)
    {
        editor.refreshTexts();
        benchmark::ClobberMemory();
    }
}

void paintEditor (benchmark::State& state)
{
    KstrProcessor processor;
    PolyEditor editor (processor, nullptr);
    setUpEditor (processor, editor, (int) state.range (0));
    juce::Image image (juce::Image::ARGB, editor.getWidth(), editor.getHeight(), true);

    for (auto _ : state)
    {
        juce::Graphics g (image);
        editor.paintEntireComponent (g, false);
        benchmark::ClobberMemory();
    }
}
} // namespace

BENCHMARK (refreshEditor)->DenseRange (0, 2)->Unit (benchmark::kMicrosecond);
BENCHMARK (paintEditor)->DenseRange (0, 2)->Unit (benchmark::kMicrosecond);
