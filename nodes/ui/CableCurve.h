#pragma once

#include <juce_graphics/juce_graphics.h>

namespace Kstr
{

/** The cable between two marker points: a cubic Bezier curve that leaves
    and enters horizontally and bows further the wider its ends stand apart. */
struct CableCurve
{
    CableCurve (juce::Point<float> from, juce::Point<float> to) noexcept;

    /** The point at t (0..1) along the curve. */
    juce::Point<float> pointAt (float t) const noexcept;

    juce::Path toPath() const;

    juce::Point<float> p0, p1, p2, p3;
};

} // namespace Kstr
