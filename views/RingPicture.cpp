#include "views/RingPicture.h"

#include <algorithm>
#include <cmath>

namespace Kstr
{

namespace
{
/** Pixels beyond a shape's outline its box takes in: the soft edge and
    the joints of strokes, and a column on either side that the shape
    leaves untouched, so that a clip to the box cuts none of its runs. */
constexpr int boxMargin = 2;
} // namespace

bool RingShapes::Shape::sameAs (const Shape& o) const noexcept
{
    // A stroke's path is not compared: lists with strokes are drawn whole.
    return kind == o.kind && kind != Kind::stroke && a == o.a && b == o.b && size == o.size && thickness == o.thickness && colour == o.colour && box == o.box;
}

void RingShapes::clear()
{
    shapes.clear();
    groupStarts.clear();
    paths.clear();
    parts.clear();
}

void RingShapes::beginGroup()
{
    groupStarts.push_back ((int) shapes.size());
}

int RingShapes::groupEnd (int group) const noexcept
{
    return group + 1 < numGroups() ? groupStarts[(size_t) group + 1] : (int) shapes.size();
}

void RingShapes::add (Shape shape, juce::Rectangle<float> extent)
{
    if (groupStarts.empty())
        beginGroup();
    shape.box = extent.getSmallestIntegerContainer().expanded (boxMargin);
    shape.firstPart = (int) parts.size();

    // A large ring touches only a band along its outline: the boxes of its arcs.
    constexpr float arcLength = 32.0f;
    const float radius = shape.size * 0.5f;
    const int arcs = shape.kind == Shape::Kind::outline ? (int) std::ceil (6.2831855f * radius / arcLength) : 1;
    if (arcs >= 8)
    {
        const float step = 6.2831855f / (float) arcs;
        const float sagitta = radius * (1.0f - std::cos (step * 0.5f));
        for (int i = 0; i < arcs; ++i)
        {
            const juce::Point<float> from (shape.a.x + radius * std::cos ((float) i * step), shape.a.y + radius * std::sin ((float) i * step));
            const juce::Point<float> to (shape.a.x + radius * std::cos ((float) (i + 1) * step), shape.a.y + radius * std::sin ((float) (i + 1) * step));
            parts.push_back (
                juce::Rectangle<float> (from, to).expanded (sagitta + shape.thickness * 0.5f + 1.0f).getSmallestIntegerContainer().expanded (boxMargin));
        }
    }
    else
    {
        parts.push_back (shape.box);
    }
    shape.numParts = (int) parts.size() - shape.firstPart;
    shapes.push_back (shape);
}

void RingShapes::outline (juce::Point<float> centre, float diameter, float thickness, juce::Colour colour)
{
    Shape s;
    s.kind = Shape::Kind::outline;
    s.a = centre;
    s.size = diameter;
    s.thickness = thickness;
    s.colour = colour;
    add (s, juce::Rectangle<float> (diameter, diameter).withCentre (centre).expanded (thickness * 0.5f));
}

void RingShapes::disc (juce::Point<float> centre, float diameter, juce::Colour colour)
{
    Shape s;
    s.kind = Shape::Kind::disc;
    s.a = centre;
    s.size = diameter;
    s.colour = colour;
    add (s, juce::Rectangle<float> (diameter, diameter).withCentre (centre));
}

void RingShapes::line (juce::Line<float> l, float thickness, juce::Colour colour)
{
    Shape s;
    s.kind = Shape::Kind::line;
    s.a = l.getStart();
    s.b = l.getEnd();
    s.thickness = thickness;
    s.colour = colour;
    add (s, juce::Rectangle<float> (s.a, s.b).expanded (thickness * 0.5f));
}

void RingShapes::stroke (const juce::Path& path, float thickness, juce::Colour colour)
{
    Shape s;
    s.kind = Shape::Kind::stroke;
    s.thickness = thickness;
    s.colour = colour;
    s.path = (int) paths.size();
    paths.push_back (path);
    // Mitred joints reach out further than the stroke's half width.
    add (s, path.getBounds().expanded (2.0f * thickness));
}

void RingShapes::draw (juce::Graphics& g, const Shape& s) const
{
    g.setColour (s.colour);
    switch (s.kind)
    {
        case Shape::Kind::outline: g.drawEllipse (juce::Rectangle<float> (s.size, s.size).withCentre (s.a), s.thickness); break;
        case Shape::Kind::disc: g.fillEllipse (juce::Rectangle<float> (s.size, s.size).withCentre (s.a)); break;
        case Shape::Kind::line: g.drawLine ({ s.a, s.b }, s.thickness); break;
        case Shape::Kind::stroke: g.strokePath (paths[(size_t) s.path], juce::PathStrokeType (s.thickness)); break;
    }
}

void RingShapes::drawAll (juce::Graphics& g) const
{
    for (const auto& s : shapes)
        draw (g, s);
}

//==============================================================================
juce::RectangleList<int> RingPicture::update (int width, int height, juce::Colour newGround, RingShapes& next)
{
    const juce::Rectangle<int> bounds (0, 0, width, height);
    if (width <= 0 || height <= 0)
    {
        std::swap (shown, next);
        valid = false;
        return {};
    }

    const bool resized = ! image.isValid() || image.getWidth() != width || image.getHeight() != height;
    if (resized)
        image = juce::Image (juce::Image::RGB, width, height, false, juce::SoftwareImageType());

    const bool whole = resized || ! valid || newGround != ground || next.hasStrokes() || shown.hasStrokes() || next.numGroups() != shown.numGroups();

    if (whole)
    {
        std::swap (shown, next);
        ground = newGround;
        valid = true;
        redrawAll();
        return juce::RectangleList<int> (bounds);
    }

    // Shape by shape within each group, so that a layer with more or fewer
    // vertices leaves the others' shapes where they were.
    changed.reset (width, height);
    const auto markParts = [this] (const RingShapes& list, const RingShapes::Shape& s)
    {
        const auto* p = list.partsOf (s);
        for (int i = 0; i < s.numParts; ++i)
            changed.mark (p[i]);
    };
    for (int group = 0; group < next.numGroups(); ++group)
    {
        const int oldBegin = shown.groupBegin (group), oldCount = shown.groupEnd (group) - oldBegin;
        const int newBegin = next.groupBegin (group), newCount = next.groupEnd (group) - newBegin;
        for (int i = 0; i < std::max (oldCount, newCount); ++i)
        {
            const auto* before = i < oldCount ? &shown.shapes[(size_t) (oldBegin + i)] : nullptr;
            const auto* after = i < newCount ? &next.shapes[(size_t) (newBegin + i)] : nullptr;
            if (before != nullptr && after != nullptr && before->sameAs (*after))
                continue;
            if (before != nullptr)
                markParts (shown, *before);
            if (after != nullptr)
                markParts (next, *after);
        }
    }

    std::swap (shown, next);
    ground = newGround;
    valid = true;

    if (changed.isEmpty())
        return {};

    const auto area = changed.area();
    redraw (area);
    return area;
}

bool RingPicture::reaches (const RingShapes::Shape& s) const noexcept
{
    const auto* p = shown.partsOf (s);
    for (int i = 0; i < s.numParts; ++i)
        if (changed.reaches (p[i]))
            return true;
    return false;
}

void RingPicture::redrawAll()
{
    juce::Graphics g (image);
    g.fillAll (ground);

    for (const auto& s : shown.shapes)
    {
        // Each shape clipped to its own box: the renderer then builds its
        // edges over those rows alone, not over the whole image.
        juce::Graphics::ScopedSaveState saved (g);
        g.reduceClipRegion (s.box);
        shown.draw (g, s);
    }
}

void RingPicture::redraw (const juce::RectangleList<int>& area)
{
    // The area is drawn anew in a scratch image, each shape that reaches it
    // clipped to one rectangle: its own box, within the rows where the area
    // meets it. Only the rows are cut, which leaves the renderer's edges in
    // them as they are when the shape is drawn whole; the pixels around the
    // area that this also draws are not copied back.
    if (! scratch.isValid() || scratch.getBounds() != image.getBounds())
        scratch = juce::Image (juce::Image::RGB, image.getWidth(), image.getHeight(), false, juce::SoftwareImageType());

    {
        juce::Graphics g (scratch);
        {
            juce::Graphics::ScopedSaveState saved (g);
            g.reduceClipRegion (area);
            g.fillAll (ground);
        }

        for (const auto& s : shown.shapes)
        {
            if (! reaches (s))
                continue;
            juce::RectangleList<int> within (area);
            within.clipTo (s.box);
            if (within.isEmpty())
                continue;
            const auto rows = within.getBounds();
            juce::Graphics::ScopedSaveState saved (g);
            g.reduceClipRegion (s.box.withY (rows.getY()).withBottom (rows.getBottom()));
            shown.draw (g, s);
        }
    }

    juce::Graphics g (image);
    g.reduceClipRegion (area);
    g.drawImageAt (scratch, 0, 0);
}

} // namespace Kstr
