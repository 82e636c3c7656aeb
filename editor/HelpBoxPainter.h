#pragma once

#include <juce_graphics/juce_graphics.h>

namespace Kstr
{

/** Paints INFO mode's one-line box beside the pointer, and says where it and
    its shadow lie. It reads nothing but what it is handed. */
class HelpBoxPainter
{
public:
    /** The text, the pointer it follows (window coordinates) and the window's size. */
    struct State
    {
        juce::String text;
        juce::Point<int> hover;
        int width = 0, height = 0;
    };

    /** The pixels the box and its shadow touch; empty for an empty text. */
    static juce::Rectangle<int> area (const State& state);

    static void paint (juce::Graphics& g, const State& state);
};

} // namespace Kstr
