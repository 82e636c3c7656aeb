#pragma once

#include "views/DirtyTiles.h"

#include <juce_graphics/juce_graphics.h>

#include <cstdint>
#include <vector>

namespace Kstr
{

/** The shapes of the ring canvas's cached picture, in drawing order, each
    with the box of pixels it can touch, grouped (the centre, then one group
    per layer) so that two lists compare group by group. */
class RingShapes
{
public:
    struct Shape
    {
        enum class Kind : uint8_t
        {
            outline,
            disc,
            line,
            stroke
        };

        Kind kind = Kind::disc;
        juce::Point<float> a, b; // the centre (outline, disc) or the ends (line)
        float size = 0.0f;       // diameter (outline, disc)
        float thickness = 0.0f;  // outline, line, stroke
        juce::Colour colour;
        int path = -1;                   // stroke: index into the list's paths
        juce::Rectangle<int> box;        // every pixel the shape can touch
        int firstPart = 0, numParts = 0; // the boxes along its outline, in `parts`

        bool sameAs (const Shape& o) const noexcept;
    };

    void clear();
    /** Starts the next group; shapes added from now on belong to it. */
    void beginGroup();

    /** A circle of a diameter around a point, outlined. */
    void outline (juce::Point<float> centre, float diameter, float thickness, juce::Colour colour);
    /** A circle of a diameter around a point, filled. */
    void disc (juce::Point<float> centre, float diameter, juce::Colour colour);
    /** A straight line of a thickness, square-ended. */
    void line (juce::Line<float> line, float thickness, juce::Colour colour);
    /** A path stroked at a thickness. */
    void stroke (const juce::Path& path, float thickness, juce::Colour colour);

    /** Draws one shape into a context, as the canvas draws it. */
    void draw (juce::Graphics& g, const Shape& shape) const;
    /** Draws every shape in order over the whole of a context, unclipped:
        the picture the canvas has always drawn. */
    void drawAll (juce::Graphics& g) const;

    /** The boxes that together hold every pixel a shape touches: its box,
        or for a large ring the boxes of the arcs it is made of. */
    const juce::Rectangle<int>* partsOf (const Shape& s) const noexcept { return parts.data() + s.firstPart; }

    int numGroups() const noexcept { return (int) groupStarts.size(); }
    /** The shapes of a group: [begin, end) of `shapes`. */
    int groupBegin (int group) const noexcept { return groupStarts[(size_t) group]; }
    int groupEnd (int group) const noexcept;
    bool hasStrokes() const noexcept { return ! paths.empty(); }

    std::vector<Shape> shapes;

private:
    void add (Shape shape, juce::Rectangle<float> extent);

    std::vector<int> groupStarts;
    std::vector<juce::Path> paths;
    std::vector<juce::Rectangle<int>> parts;
};

/** The ring canvas's cached picture: a ground colour and a list of shapes,
    kept as an opaque image. Given the next list, it draws anew only where a
    changed shape was or is, and there only the shapes that reach it; so it
    comes out, pixel for pixel, as drawing every shape over the whole image
    would. The framework's renderer draws a shape clipped across its width
    otherwise than whole: it moves the shape's edges beyond the clip's sides
    onto the clip's edge columns, blends the first pixel of a run it has cut
    by other arithmetic than the inner ones, and where the clip is more than
    one rectangle it merges the runs of each row the clip cuts. So each shape
    is drawn with a clip that cuts only its rows, in a scratch image, and the
    area alone is copied back. */
class RingPicture
{
public:
    /** Shows the shapes on the ground at a size, taking the list over (the
        previous one comes back in `next`); returns the area drawn anew (all
        of the image when everything was). */
    juce::RectangleList<int> update (int width, int height, juce::Colour ground, RingShapes& next);

    /** Draws everything anew at the next update. */
    void invalidate() noexcept { valid = false; }

    const juce::Image& getImage() const noexcept { return image; }
    const RingShapes& getShapes() const noexcept { return shown; }

private:
    /** Whether the changed area reaches a shape of the list shown. */
    bool reaches (const RingShapes::Shape& s) const noexcept;
    void redrawAll();
    void redraw (const juce::RectangleList<int>& area);

    juce::Image image;
    juce::Image scratch; // where an area is drawn anew before it is copied in
    juce::Colour ground;
    RingShapes shown;
    bool valid = false;
    DirtyTiles changed;
};

} // namespace Kstr
