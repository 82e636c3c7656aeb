// The stroke blender the canvas draws its scatter ticks with: a stroke covers
// its length times its thickness whatever its angle, stays inside its
// rectangle (plus the anti-aliased pixel), is clipped at the image's edges,
// draws nothing for a degenerate stroke, and blends a bundle's parts in order.
#include "views/StrokeBlending.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Kstr
{
namespace
{

struct Coverage
{
    double area = 0.0;    // the white drawn, in pixels
    double outside = 0.0; // of which farther than 1.5 px from the stroke's rectangle
};

Coverage strokeOnBlack (juce::Point<float> start, juce::Point<float> end, float thickness, juce::Image::PixelFormat format)
{
    juce::Image image (format, 64, 64, true, juce::SoftwareImageType());
    if (format == juce::Image::RGB)
        image.clear (image.getBounds(), juce::Colours::black);
    const float length = start.getDistanceFrom (end);
    {
        juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readWrite);
        const StrokePart part { length, juce::Colours::white };
        const auto direction = length > 0.0f ? (end - start) / length : juce::Point<float>();
        blendStrokes (pixels, start, direction, thickness, &part, 1);
    }

    Coverage c;
    const juce::Line<float> line (start, end);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
        {
            const auto p = image.getPixelAt (x, y);
            const float level = (format == juce::Image::RGB ? p.getRed() : p.getAlpha()) / 255.0f;
            c.area += level;
            juce::Point<float> nearest;
            const float distance = line.getDistanceFromPoint ({ (float) x + 0.5f, (float) y + 0.5f }, nearest);
            if (distance > thickness / 2.0f + 1.5f)
                c.outside += level;
        }
    return c;
}

TEST (StrokeBlending, CoversItsAreaAtAnyAngle)
{
    const struct
    {
        const char* what;
        juce::Point<float> start, end;
        float thickness;
    } cases[] = {
        { "horizontal", { 10.0f, 10.5f }, { 30.0f, 10.5f }, 1.5f },   { "vertical", { 20.3f, 5.0f }, { 20.3f, 25.0f }, 1.5f },
        { "diagonal", { 10.0f, 10.0f }, { 24.142f, 24.142f }, 1.5f }, { "thirty degrees", { 12.0f, 40.0f }, { 29.32f, 30.0f }, 2.0f },
        { "short", { 32.0f, 32.0f }, { 35.0f, 28.0f }, 1.5f },
    };
    for (auto format : { juce::Image::RGB, juce::Image::ARGB })
        for (const auto& c : cases)
        {
            const auto drawn = strokeOnBlack (c.start, c.end, c.thickness, format);
            const double area = c.start.getDistanceFrom (c.end) * c.thickness;
            EXPECT_NEAR (drawn.area, area, 0.06 * area) << c.what << " format " << (int) format;
            EXPECT_EQ (drawn.outside, 0.0) << c.what;
        }
}

TEST (StrokeBlending, ClipsAtTheEdgesAndSkipsDegenerateStrokes)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_NEAR (strokeOnBlack ({ -10.0f, 20.5f }, { 10.0f, 20.5f }, 1.5f, juce::Image::RGB).area, 15.0, 1.0);
    EXPECT_NEAR (strokeOnBlack ({ 50.0f, 60.0f }, { 50.0f, 80.0f }, 2.0f, juce::Image::RGB).area, 8.0, 1.0);
    EXPECT_EQ (strokeOnBlack ({ -30.0f, -30.0f }, { -10.0f, -12.0f }, 1.5f, juce::Image::RGB).area, 0.0);
    EXPECT_EQ (strokeOnBlack ({ 20.0f, 20.0f }, { 20.0f, 20.0f }, 1.5f, juce::Image::RGB).area, 0.0);
    EXPECT_EQ (strokeOnBlack ({ 20.0f, 20.0f }, { 30.0f, 20.0f }, 0.0f, juce::Image::RGB).area, 0.0);
    EXPECT_EQ (strokeOnBlack ({ nan, 20.0f }, { 30.0f, 20.0f }, 1.5f, juce::Image::RGB).area, 0.0);
}

TEST (StrokeBlending, BundleBlendsItsPartsInOrder)
{
    juce::Image image (juce::Image::RGB, 40, 10, true, juce::SoftwareImageType());
    {
        juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readWrite);
        const StrokePart parts[] = { { 20.0f, juce::Colours::red }, { 10.0f, juce::Colour (0xff0000ff) }, { 30.0f, juce::Colours::transparentBlack } };
        blendStrokes (pixels, { 5.0f, 5.0f }, { 1.0f, 0.0f }, 2.0f, parts, 3);
    }
    EXPECT_EQ (image.getPixelAt (10, 4), juce::Colour (0xff0000ff)); // the later, shorter part on top
    EXPECT_EQ (image.getPixelAt (20, 4), juce::Colour (0xffff0000)); // beyond it, the longer
    EXPECT_EQ (image.getPixelAt (30, 4), juce::Colour (0xff000000)); // a transparent part draws nothing
}

} // namespace
} // namespace Kstr
