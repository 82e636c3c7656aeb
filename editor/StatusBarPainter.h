#pragma once

#include "editor/TransportReadout.h"

#include <juce_graphics/juce_graphics.h>

namespace Kstr
{

/** Paints the status bar: sync, tempo, time signature, position and play
    state of the host transport, as a readout hands them over. */
class StatusBarPainter
{
public:
    /** A text of the bar that changes with the transport. */
    enum class Text
    {
        tempo,
        signature,
        position
    };

    /** Where a text is drawn in a window `height` pixels high, and the area a
        change of it repaints. */
    static juce::Rectangle<int> textBox (Text text, int height);

    static void paint (juce::Graphics& g, int width, int height, const TransportReadout& readout);
};

} // namespace Kstr
