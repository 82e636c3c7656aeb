// Cost of painting the window's chrome (title bar, column headers and frames,
// status bar, a hover-help box) over the children, which the editor's timer
// repaints 30 times a second while the host plays; at the smallest and the
// largest window.
#include "editor/KstrEditor.h"
#include "engine/KstrProcessor.h"

#include <benchmark/benchmark.h>

using namespace Kstr;

namespace
{
/** range(0) x range(1): the window's size; range(2): 1 with a help box. */
void paintChrome (benchmark::State& state)
{
    KstrProcessor processor;
    KstrEditor editor (processor);
    editor.setSize ((int) state.range (0), (int) state.range (1));
    editor.setVisible (true);
    if (state.range (2) != 0)
    {
        const juce::Point<float> at (300.0f, 30.0f); // over the INFO button
        editor.mouseMove ({ juce::Desktop::getInstance().getMainMouseSource(),
                            at,
                            {},
                            0.0f,
                            0.0f,
                            0.0f,
                            0.0f,
                            0.0f,
                            &editor,
                            &editor,
                            juce::Time::getCurrentTime(),
                            at,
                            juce::Time::getCurrentTime(),
                            1,
                            false });
    }

    juce::Image image (juce::Image::ARGB, editor.getWidth(), editor.getHeight(), true);

    for (auto _ : state)
    {
        juce::Graphics g (image);
        editor.paintOverChildren (g);
        benchmark::ClobberMemory();
    }
}
} // namespace

BENCHMARK (paintChrome)->Args ({ 1000, 640, 0 })->Args ({ 1000, 640, 1 })->Args ({ 1800, 1100, 0 })->Unit (benchmark::kMicrosecond);
