#pragma once

#include "tests/support/PixelChecks.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Kstr::TestTools
{

/** The largest difference on any of red, green and blue between two colours. */
inline int channelDistance (juce::Colour a, juce::Colour b)
{
    return juce::jmax (std::abs (a.getRed() - b.getRed()), std::abs (a.getGreen() - b.getGreen()), std::abs (a.getBlue() - b.getBlue()));
}

/** The pixel of an area that differs most from its ground: for text or a mark
    drawn in one colour, a fully covered pixel, so the colour it was drawn in
    (laid over the ground). */
inline juce::Colour strongestInk (const juce::Image& image, juce::Rectangle<int> area, juce::Colour ground)
{
    juce::Colour best = ground;
    int bestDistance = -1;
    area = area.getIntersection (image.getBounds());
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            const auto c = image.getPixelAt (x, y);
            const int d = channelDistance (c, ground);
            if (d > bestDistance)
            {
                bestDistance = d;
                best = c;
            }
        }
    return best;
}

/** The horizontal extent, in pixels, of everything in an area that differs from
    its ground by more than `threshold` on some channel (0 when nothing does). */
inline int inkWidth (const juce::Image& image, juce::Rectangle<int> area, juce::Colour ground, int threshold = 24)
{
    int left = std::numeric_limits<int>::max(), right = std::numeric_limits<int>::min();
    area = area.getIntersection (image.getBounds());
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (channelDistance (image.getPixelAt (x, y), ground) > threshold)
            {
                left = juce::jmin (left, x);
                right = juce::jmax (right, x);
            }
    return right >= left ? right - left + 1 : 0;
}

/** The width of a text's glyph outlines in a font: what inkWidth measures of it. */
inline float textInkWidth (const juce::Font& font, const juce::String& text)
{
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText (font, text, 0.0f, 0.0f);
    juce::Path outline;
    glyphs.createPath (outline);
    return outline.getBounds().getWidth();
}

/** A component's own painting, under and over its children but without them,
    at a scale (so that thin strokes and small text have fully covered pixels). */
inline juce::Image paintWithoutChildren (juce::Component& c, float scale)
{
    juce::Image image (juce::Image::ARGB, juce::roundToInt ((float) c.getWidth() * scale), juce::roundToInt ((float) c.getHeight() * scale), true);
    juce::Graphics g (image);
    g.addTransform (juce::AffineTransform::scale (scale));
    c.paint (g);
    c.paintOverChildren (g);
    return image;
}

/** An area of a component scaled into the picture of paintWithoutChildren. */
inline juce::Rectangle<int> scaled (juce::Rectangle<float> area, float scale)
{
    return (area * scale).getSmallestIntegerContainer();
}

} // namespace Kstr::TestTools
