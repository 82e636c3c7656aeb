#pragma once

#include <juce_graphics/juce_graphics.h>

namespace Kstr
{

/** Outlines a circle of the given diameter around a point. */
inline void drawCircle (juce::Graphics& g, juce::Point<float> centre, float diameter, float thickness)
{
    g.drawEllipse (juce::Rectangle<float> (diameter, diameter).withCentre (centre), thickness);
}

/** Fills a circle of the given diameter around a point. */
inline void fillCircle (juce::Graphics& g, juce::Point<float> centre, float diameter)
{
    g.fillEllipse (juce::Rectangle<float> (diameter, diameter).withCentre (centre));
}

} // namespace Kstr
