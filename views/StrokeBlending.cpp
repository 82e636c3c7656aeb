#include "views/StrokeBlending.h"

#include <cmath>

namespace Kstr
{

namespace
{
/** How much of the pixel-wide interval around c lies inside [lo, hi]. */
inline float overlap (float c, float lo, float hi) noexcept
{
    const float inside = std::min (c + 0.5f, hi) - std::max (c - 0.5f, lo);
    return inside <= 0.0f ? 0.0f : (inside >= 1.0f ? 1.0f : inside);
}

inline int floorToInt (float x) noexcept
{
    const int i = (int) x;
    return (float) i > x ? i - 1 : i;
}

inline float inverseOf (float b) noexcept
{
    return std::abs (b) < 1.0e-6f ? 0.0f : 1.0f / b;
}

/** Narrows [from, to] to the x where lo < a + b x < hi (b's inverse given, 0 when b is 0). */
inline void narrow (float a, float b, float inverseB, float lo, float hi, float& from, float& to) noexcept
{
    if (inverseB == 0.0f)
    {
        if (a <= lo || a >= hi)
            to = from - 1.0f; // nowhere on this row
        return;
    }
    float x1 = (lo - a) * inverseB, x2 = (hi - a) * inverseB;
    if (b < 0.0f)
        std::swap (x1, x2);
    from = std::max (from, x1);
    to = std::min (to, x2);
}

constexpr int maxParts = 8;

template <typename Pixel>
void blendInto (juce::Image::BitmapData& pixels, juce::Point<float> start, juce::Point<float> direction, float thickness, const StrokePart* parts, int numParts,
                juce::Rectangle<int> within) noexcept
{
    const float half = thickness * 0.5f;
    const float ux = direction.x, uy = direction.y;
    if (! (half > 0.0f) || ! std::isfinite (start.x) || ! std::isfinite (start.y) || ! std::isfinite (ux) || ! std::isfinite (uy))
        return;

    // The parts worth drawing, and the longest of them, which bounds the pixels visited.
    float lengths[maxParts];
    juce::PixelARGB sources[maxParts]; // premultiplied
    int n = 0;
    float longest = 0.0f;
    for (int i = 0; i < numParts && n < maxParts; ++i)
    {
        if (! (parts[i].length > 0.0f) || parts[i].colour.getAlpha() == 0)
            continue;
        lengths[n] = parts[i].length;
        sources[n] = parts[i].colour.getPixelARGB();
        longest = std::max (longest, lengths[n]);
        ++n;
    }
    if (n == 0)
        return;

    const float nx = -uy, ny = ux;
    const float inverseNx = inverseOf (nx), inverseUx = inverseOf (ux);
    const auto end = start + direction * longest;

    // Rows whose pixel centres can lie within half a pixel of the longest stroke's rectangle.
    const float reach = half + 1.0f;
    const int top = std::max (std::max (0, within.getY()), floorToInt (std::min (start.y, end.y) - reach));
    const int bottom = std::min (std::min (pixels.height, within.getBottom()) - 1, floorToInt (std::max (start.y, end.y) + reach) + 1);
    const int leftmost = std::max (0, within.getX()), rightmost = std::min (pixels.width, within.getRight()) - 1;

    for (int y = top; y <= bottom; ++y)
    {
        // For the pixel centre (x + 0.5, y + 0.5): across the strokes d = dBase + cx nx,
        // along them s = sBase + cx ux.
        const float dy = (float) y + 0.5f - start.y;
        const float dBase = dy * ny - start.x * nx, sBase = dy * uy - start.x * ux;
        float from = -1.0e9f, to = 1.0e9f;
        narrow (dBase, nx, inverseNx, -half - 0.5f, half + 0.5f, from, to);
        narrow (sBase, ux, inverseUx, -0.5f, longest + 0.5f, from, to);
        if (from > to)
            continue;

        const int x0 = std::max (0, floorToInt (from - 0.5f) + 1);
        const int x1 = std::min (pixels.width - 1, floorToInt (to - 0.5f));
        if (x0 > x1 || x0 > rightmost || x1 < leftmost)
            continue;

        float d = dBase + ((float) x0 + 0.5f) * nx;
        float s = sBase + ((float) x0 + 0.5f) * ux;
        auto* pixel = pixels.getPixelPointer (x0, y);
        // Outside `within` the sums still run, so each pixel's coverage is
        // the same whichever of the row's pixels are blended.
        for (int x = x0; x <= x1; ++x, pixel += pixels.pixelStride, d += nx, s += ux)
        {
            const float across = overlap (d, -half, half);
            if (across <= 0.0f || x < leftmost || x > rightmost)
                continue;
            for (int k = 0; k < n; ++k)
            {
                const float cover = across * overlap (s, 0.0f, lengths[k]);
                if (cover >= 1.0f)
                    reinterpret_cast<Pixel*> (pixel)->blend (sources[k]);
                else if (cover > 0.0f)
                    reinterpret_cast<Pixel*> (pixel)->blend (sources[k], (juce::uint32) (cover * 256.0f + 0.5f));
            }
        }
    }
}
} // namespace

void blendStrokes (juce::Image::BitmapData& pixels, juce::Point<float> start, juce::Point<float> direction, float thickness, const StrokePart* parts,
                   int numParts, juce::Rectangle<int> within) noexcept
{
    if (pixels.pixelFormat == juce::Image::RGB)
        blendInto<juce::PixelRGB> (pixels, start, direction, thickness, parts, numParts, within);
    else if (pixels.pixelFormat == juce::Image::ARGB)
        blendInto<juce::PixelARGB> (pixels, start, direction, thickness, parts, numParts, within);
}

} // namespace Kstr
