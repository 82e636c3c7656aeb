#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace Kstr
{

/** A vertical splitter between two editor columns. Dragging it reports the
    horizontal distance moved since the previous mouse event; the owner
    decides what that does to the columns. */
class DividerBar : public juce::Component
{
public:
    /** Called on each drag event with the horizontal distance in pixels. */
    std::function<void (int dx)> onDrag;

    void paint (juce::Graphics& g) override;
    void mouseEnter (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent& e) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;

private:
    int lastX = 0;        // the pointer's screen x at the previous mouse event
    bool hovered = false; // the mouse is over the bar
    bool pressed = false; // a mouse button went down on the bar and is still down
};

} // namespace Kstr
