#pragma once

#include "engine/LayerRecords.h"

#include <juce_graphics/juce_graphics.h>

#include <array>
#include <utility>
#include <vector>

namespace Kstr
{

/** Everything the art over a polygon display's control strip shows, but the
    blinking curve badges: the display's size and pixel scale, where the strip
    and its layer columns begin, the places of the captioned knobs and of the two halves of the mode switch, the timing
    mode and what each layer's column shows. */
struct StripArtKey
{
    struct Column
    {
        juce::uint32 colour = 0; // the display colour
        juce::String name;
        bool muted = false;
        bool locked = false;
        int count = 0;
        int pulses = 0;

        bool operator== (const Column& o) const noexcept
        {
            return colour == o.colour && muted == o.muted && locked == o.locked && count == o.count && pulses == o.pulses && name == o.name;
        }
    };

    int width = 0;
    int height = 0;
    float scale = 0.0f;
    int stripTop = 0;   // the strip's top edge
    int columnsTop = 0; // the layer columns' top edge, under the knob row
    bool polymeter = false;
    std::array<juce::Rectangle<int>, 7> controls; // SWING, SCAT, VEL, GATE, PROB, POLYRHYTHM, POLYMETER
    std::array<Column, numLayers> columns;

    bool operator== (const StripArtKey& o) const noexcept
    {
        return width == o.width && height == o.height && scale == o.scale && stripTop == o.stripTop && columnsTop == o.columnsTop && polymeter == o.polymeter
               && controls == o.controls && columns == o.columns;
    }
};

/** A transparent picture of art painted over a component's children, at the
    pixel scale it is shown at, kept while its key stays the same. Only the
    bands that hold art are laid over the children: laying a picture costs by
    the pixel, and most of the strip is the controls' own. */
class StripArt
{
public:
    /** Whether a picture can stand in for painting at a context's pixel
        scale: 1, 2 or 4 pixels a unit, where its pixels meet the context's
        exactly. At other scales the owner paints directly. */
    static bool suits (float scale) noexcept { return scale == 1.0f || scale == 2.0f || scale == 4.0f; }

    /** Whether the picture shows what the key describes. */
    bool shows (const StripArtKey& k) const noexcept { return valid && key == k; }

    /** Paints the picture anew. `paintArt` paints into it in the component's
        coordinates; `area` is the part of the component the picture covers,
        and `artBands` the parts of that in which paintArt paints. */
    template <typename PaintArt>
    void repaint (const StripArtKey& k, juce::Rectangle<int> pictureArea, const juce::RectangleList<int>& artBands, PaintArt&& paintArt)
    {
        key = k;
        area = pictureArea;
        valid = false;
        bands.clear();

        const int w = juce::roundToInt ((float) area.getWidth() * k.scale);
        const int h = juce::roundToInt ((float) area.getHeight() * k.scale);
        if (w <= 0 || h <= 0)
            return;

        if (picture.getWidth() != w || picture.getHeight() != h)
            picture = juce::Image (juce::Image::ARGB, w, h, true, juce::SoftwareImageType());
        else
            picture.clear (picture.getBounds());

        {
            juce::Graphics art (picture);
            art.addTransform (juce::AffineTransform::translation ((float) -area.getX(), (float) -area.getY()).scaled (k.scale));
            paintArt (art);
        }

        for (auto band : artBands)
        {
            band = band.getIntersection (area);
            if (! band.isEmpty())
                bands.emplace_back (picture.getClippedImage (((band - area.getPosition()).toFloat() * k.scale).toNearestInt()), band.getPosition());
        }
        valid = true;
    }

    /** Lays the picture's bands over a context of the key's scale. */
    void draw (juce::Graphics& g) const
    {
        const auto toUnits = juce::AffineTransform::scale (1.0f / key.scale);
        for (const auto& [image, at] : bands)
            g.drawImageTransformed (image, toUnits.translated (at.toFloat()));
    }

private:
    StripArtKey key;
    juce::Rectangle<int> area;
    juce::Image picture;
    std::vector<std::pair<juce::Image, juce::Point<int>>> bands;
    bool valid = false;
};

} // namespace Kstr
