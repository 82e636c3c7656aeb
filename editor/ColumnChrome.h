#pragma once

#include "editor/ColumnLayout.h"
#include "editor/ViewMode.h"

#include <juce_graphics/juce_graphics.h>

namespace Kstr
{

/** Paints the columns' own chrome over the window's children: the headers
    (with the empty displays' captions and the inspector's title and node tag)
    and the frames with their glow. It reads nothing but what it is handed. */
class ColumnChrome
{
public:
    /** What the headers and frames show of the window. */
    struct State
    {
        int height = 0;
        ColumnLayout columns;
        ViewMode viewMode = ViewMode::normal;
        bool display1Shown = false, display2Shown = false; // a display fills the column
        juce::Rectangle<int> overviewButton;               // the PATCH box in the right header
        bool nodeSelected = false;                         // the inspector's node exists ...
        juce::String selectedNodeName;                     // ... and is called this
        bool display1Lit = false, display2Lit = false;     // the column shows the inspector's node
    };

    static void paintHeaders (juce::Graphics& g, const State& state);
    static void paintFrames (juce::Graphics& g, const State& state);
};

} // namespace Kstr
