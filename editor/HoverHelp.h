#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Kstr
{

/** The hover-help texts of INFO mode and where their box goes. */
namespace HoverHelp
{
/** The text for an x position in the title bar; empty where nothing is
    explained. A negative x counts as the logo. */
juce::String titleBarText (int x);

juce::String statusBarText();
juce::String polygonCanvasText();
juce::String patchCanvasText();

/** What a component says about itself: its tooltip when it has a
    non-empty one, else the fixed text of the two canvases, else nothing.
    Works for any component, so every control with a tooltip explains
    itself. */
juce::String textFor (const juce::Component* component);

constexpr float fontHeight = 12.0f;
constexpr int boxHeight = 30;

/** The box for a text `textWidth` pixels wide shown for the pointer at
    `hover` in a window w x h: right of and below the pointer, flipped to
    its left near the right edge and above it near the bottom, never
    starting left of x 4 or above y 4, and at most w - 20 wide. */
juce::Rectangle<float> boxBounds (float textWidth, juce::Point<int> hover, int w, int h);
} // namespace HoverHelp

} // namespace Kstr
