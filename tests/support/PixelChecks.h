#pragma once

#include <juce_graphics/juce_graphics.h>

#include <gtest/gtest.h>

namespace Kstr::TestTools
{

/** Whether two colours agree to within `tolerance` on every channel. */
inline ::testing::AssertionResult coloursClose (juce::Colour actual, juce::Colour expected, int tolerance = 2)
{
    const int diffs[] = { actual.getRed() - expected.getRed(), actual.getGreen() - expected.getGreen(), actual.getBlue() - expected.getBlue(),
                          actual.getAlpha() - expected.getAlpha() };

    for (int d : diffs)
        if (std::abs (d) > tolerance)
            return ::testing::AssertionFailure() << "colour " << actual.toDisplayString (true) << " is not " << expected.toDisplayString (true);
    return ::testing::AssertionSuccess();
}

/** The number of pixels at which two images of the same size differ. */
inline int differingPixels (const juce::Image& a, const juce::Image& b)
{
    int n = 0;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            n += a.getPixelAt (x, y) != b.getPixelAt (x, y) ? 1 : 0;
    return n;
}

/** A colour drawn with its alpha over an opaque background. */
inline juce::Colour over (juce::Colour background, juce::Colour drawn)
{
    return background.overlaidWith (drawn);
}

/** The folder the tests write their pictures to. */
inline juce::File pngFolder()
{
    return juce::File (KSTR_PNG_DIR);
}

} // namespace Kstr::TestTools
