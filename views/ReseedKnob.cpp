#include "views/ReseedKnob.h"

namespace Kstr
{

void ReseedKnob::mouseDown (const juce::MouseEvent& e)
{
    pressY = e.getPosition().y;
    dragged = false;
    juce::Slider::mouseDown (e);
}

void ReseedKnob::mouseDrag (const juce::MouseEvent& e)
{
    // Only the vertical distance counts; once a drag, a drag until the next press.
    if (std::abs (e.getPosition().y - pressY) > clickSlop)
        dragged = true;
    juce::Slider::mouseDrag (e);
}

void ReseedKnob::mouseUp (const juce::MouseEvent& e)
{
    juce::Slider::mouseUp (e);
    if (! dragged && onClick)
        onClick();
}

} // namespace Kstr
