#pragma once

#include <juce_graphics/juce_graphics.h>

#include <limits>

namespace Kstr
{

/** One stroke of a bundle that shares a start and a direction. */
struct StrokePart
{
    float length = 0.0f;
    juce::Colour colour;
};

/** Blends straight anti-aliased strokes with square-cut ends into the pixels
    of an RGB or ARGB image (others are left alone). The strokes all start at `start` and run along the unit
    vector `direction`, each with its own length and colour, and are blended
    in order: a pixel takes each colour at its alpha times the share of the
    pixel that stroke covers (the product of its coverage across and along
    the stroke). Meant for many short strokes, where it is several times
    cheaper than filling a path for each; pixels outside the image, and
    outside `within` when one is given, are left alone. */
void blendStrokes (juce::Image::BitmapData& pixels, juce::Point<float> start, juce::Point<float> direction, float thickness, const StrokePart* parts,
                   int numParts,
                   juce::Rectangle<int> within = { std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::max(),
                                                   std::numeric_limits<int>::max() }) noexcept;

} // namespace Kstr
