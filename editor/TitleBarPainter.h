#pragma once

#include <juce_graphics/juce_graphics.h>

namespace Kstr
{

/** Paints the title bar: logo, title, the FILE, INFO and PATCH EDIT boxes over
    the window's transparent buttons, and boxes and figures that only paint.
    It reads nothing but what it is handed. */
class TitleBarPainter
{
public:
    /** What the title bar shows of the window. */
    struct State
    {
        int width = 0;
        bool infoMode = false;
        bool patchEdit = false;
        bool playing = false; // patch edit is refused: its box fades
    };

    static void paint (juce::Graphics& g, const State& state);

    /** The title bar's gradient, all it paints in the window's top row. */
    static void paintGround (juce::Graphics& g, int width);
};

} // namespace Kstr
