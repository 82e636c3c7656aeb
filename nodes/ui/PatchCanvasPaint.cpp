// PatchCanvas: the paint steps, node boxes, cables, port markers and the banner.

#include "nodes/ui/PatchCanvas.h"

#include "nodes/ui/CableCurve.h"
#include "nodes/ui/Palette.h"

namespace Kstr
{

namespace
{
constexpr float gridSpacing = 20.0f;


/** The dots on every multiple of 20 canvas units in view, drawn in a
    context that has the canvas transform applied; only those that reach
    into the context's clip are drawn. */
void paintGrid (juce::Graphics& g, float zoom, float offsetX, float offsetY, int width, int height)
{
    const float s = 1.0f / zoom;
    const float x0 = std::floor ((-offsetX * s) / gridSpacing) * gridSpacing;
    const float y0 = std::floor ((-offsetY * s) / gridSpacing) * gridSpacing;
    const auto clip = g.getClipBounds().toFloat().expanded (1.0f);

    // Every x and y is a whole multiple of 20, so starting at the clip
    // gives the same dots at the same places as starting at x0, y0.
    const float xStart = juce::jmax (x0, std::floor (clip.getX() / gridSpacing) * gridSpacing);
    const float yStart = juce::jmax (y0, std::floor (clip.getY() / gridSpacing) * gridSpacing);
    const float xEnd = juce::jmin ((float) width * s + x0 + 40.0f, clip.getRight());
    const float yEnd = juce::jmin ((float) height * s + y0 + 40.0f, clip.getBottom());

    // The dots are filled a square block of them at a time: one path of
    // disjoint dots fills exactly the pixels that filling each dot on its
    // own would, at a fraction of the cost, and a block keeps the path and
    // its edge table small however far the view is zoomed out.
    constexpr float blockSpan = gridSpacing * 16.0f;
    juce::Path dots;
    g.setColour (juce::Colour (Palette::wellGrey));

    // Each block is clipped to its own box, with a margin its dots leave
    // untouched: the renderer then builds the block's edges over the
    // block's rows alone, not over every row of the view.
    const float margin = 2.0f / zoom;
    for (float blockY = yStart; blockY < yEnd; blockY += blockSpan)
        for (float blockX = xStart; blockX < xEnd; blockX += blockSpan)
        {
            dots.clear();
            const float blockRight = juce::jmin (xEnd, blockX + blockSpan), blockBottom = juce::jmin (yEnd, blockY + blockSpan);
            for (float y = blockY; y < blockBottom; y += gridSpacing)
                for (float x = blockX; x < blockRight; x += gridSpacing)
                    dots.addEllipse (x - 0.7f, y - 0.7f, 1.4f, 1.4f);

            juce::Graphics::ScopedSaveState saved (g);
            g.reduceClipRegion (juce::Rectangle<float>::leftTopRightBottom (blockX - 0.7f, blockY - 0.7f, blockRight + 0.7f, blockBottom + 0.7f)
                                    .expanded (margin)
                                    .getSmallestIntegerContainer());
            g.fillPath (dots);
        }
}

/** Rounds halves up, so that a digit sits at the same place in its button
    wherever the node stands (juce::roundToInt rounds halves to even). */
int roundHalfUp (float v)
{
    return (int) std::floor (v + 0.5f);
}

void paintHeaderButton (juce::Graphics& g, juce::Rectangle<float> r, int m, bool lit)
{
    const float bx = r.getX(), by = r.getY();
    const juce::Rectangle<float> outline (bx + 0.5f, by + 0.5f, 12.0f, 12.0f);

    if (m == 2)
    {
        g.setColour (juce::Colour (Palette::groundGrey));
        g.fillRoundedRectangle (r, 2.0f);
        g.setColour (juce::Colour (Palette::nodeButtonOffOutline));
        g.drawRoundedRectangle (outline, 2.0f, 0.8f);
        g.setColour (juce::Colour (Palette::nodeButtonMark));
        g.drawRoundedRectangle (bx + 2.5f, by + 2.5f, 8.0f, 8.0f, 1.5f, 0.9f);
        g.fillRect (bx + 2.5f, by + 2.5f, 8.0f, 2.5f);
        return;
    }

    g.setColour (juce::Colour (lit ? Palette::nodeButtonLit : Palette::nodeButtonGround));
    g.fillRoundedRectangle (r, 2.0f);
    g.setColour (juce::Colour (lit ? Palette::nodeButtonLitOutline : Palette::ruleGrey));
    g.drawRoundedRectangle (outline, 2.0f, 0.8f);
    g.setColour (juce::Colour (lit ? Palette::nodeButtonLitText : Palette::nodeButtonText));
    g.setFont (juce::Font (7.5f, juce::Font::bold));
    g.drawText (m == 0 ? "1" : "2", juce::Rectangle<int> (roundHalfUp (bx), roundHalfUp (by), 13, 13), juce::Justification::centred, false);
}

juce::Rectangle<float> portLabelBounds (const NodeBase& node, int rank, bool isOutput)
{
    const float top = node.y + 26.0f + PatchCanvas::rowHeight * (float) rank;
    return isOutput ? juce::Rectangle<float> (node.x + 81.4f, top, 62.6f, PatchCanvas::rowHeight)
                    : juce::Rectangle<float> (node.x + 4.0f, top, 66.6f, PatchCanvas::rowHeight);
}
} // namespace

void PatchCanvas::paintGridView (juce::Graphics& target, const GridKey& view)
{
    // The background and grid for a view, into a context without the canvas transform.
    target.fillAll (juce::Colour (Palette::patchGround));
    juce::Graphics::ScopedSaveState saved (target);
    target.addTransform (juce::AffineTransform::scale (view.zoom).translated (view.offsetX, view.offsetY));
    paintGrid (target, view.zoom, view.offsetX, view.offsetY, view.width, view.height);
}

void PatchCanvas::paintBackground (juce::Graphics& g)
{
    // A picture at the context's own pixel size is copied exactly; at any
    // other scale the grid is drawn as it stands. So it is when the grid has
    // so few dots that drawing them costs less than copying a picture.
    const float dotsAcross = (float) getWidth() / (zoom * gridSpacing) + 2.0f;
    const float dotsDown = (float) getHeight() / (zoom * gridSpacing) + 2.0f;
    constexpr float fewDots = 4000.0f;
    // Beyond this many the dots take longer to draw than a frame allows.
    constexpr float manyDots = 8000.0f;

    const GridKey key { zoom, offsetX, offsetY, getWidth(), getHeight() };
    if (g.getInternalContext().getPhysicalPixelScaleFactor() != 1.0f || getWidth() <= 0 || getHeight() <= 0 || dotsAcross * dotsDown < fewDots)
    {
        gridPicture = gridScratch = {};
        stopSettling();
        paintGridView (g, key);
        return;
    }

    const bool panning = dragMode == dragPan;
    const bool cheap = dotsAcross * dotsDown <= manyDots;

    if (gridPicture.isValid() && key == gridPictureKey)
    {
        if (gridPictureExact || panning || gridSettling)
        {
            g.drawImageAt (gridPicture, 0, 0);
            return;
        }

        // A drag of the view has ended: where the dots are many, the moved
        // picture stands until the exact one has been drawn.
        if (! cheap)
        {
            startSettling();
            g.drawImageAt (gridPicture, 0, 0);
            return;
        }
    }

    const int w = key.width, h = key.height;
    const int dx = juce::roundToInt (key.offsetX - gridPictureKey.offsetX);
    const int dy = juce::roundToInt (key.offsetY - gridPictureKey.offsetY);
    const bool canShift = panning && gridPicture.isValid() && key.zoom == gridPictureKey.zoom && w == gridPictureKey.width && h == gridPictureKey.height
                          && std::abs (dx) < w && std::abs (dy) < h;

    if (canShift)
    {
        // While the view is dragged, the picture moves by whole pixels and
        // only the strips it uncovers are drawn; the dots stand within half a
        // pixel of their place until the drag ends and the grid is drawn anew.
        stopSettling();
        if (gridScratch.getWidth() != w || gridScratch.getHeight() != h)
            gridScratch = juce::Image (juce::Image::ARGB, w, h, false);

        const GridKey moved { zoom, gridPictureKey.offsetX + (float) dx, gridPictureKey.offsetY + (float) dy, w, h };
        {
            juce::Graphics scratch (gridScratch);
            scratch.drawImageAt (gridPicture, dx, dy);

            juce::RectangleList<int> uncovered ({ 0, 0, w, h });
            uncovered.subtract ({ dx, dy, w, h });
            for (const auto& strip : uncovered)
            {
                juce::Graphics::ScopedSaveState saved (scratch);
                scratch.reduceClipRegion (strip);
                paintGridView (scratch, moved);
            }
        }

        std::swap (gridPicture, gridScratch);
        gridPictureKey = moved;
        gridPictureExact = false;
    }
    else if (! cheap)
    {
        // Too many dots to draw within a frame (after a wheel step, say): a
        // likeness of the grid now, the exact grid once the view rests.
        plotGridLikeness (key);
        startSettling();
    }
    else
    {
        stopSettling();
        if (gridPicture.getWidth() != w || gridPicture.getHeight() != h)
            gridPicture = juce::Image (juce::Image::ARGB, w, h, false);

        juce::Graphics picture (gridPicture);
        paintGridView (picture, key);
        gridPictureKey = key;
        gridPictureExact = true;
    }

    g.drawImageAt (gridPicture, 0, 0);
}

void PatchCanvas::plotGridLikeness (const GridKey& view)
{
    const int w = view.width, h = view.height;
    if (gridPicture.getWidth() != w || gridPicture.getHeight() != h)
        gridPicture = juce::Image (juce::Image::ARGB, w, h, false);
    gridPicture.clear (gridPicture.getBounds(), juce::Colour (Palette::patchGround));

    // Each dot as one pixel in the colour the dot's area gives it, where the
    // dots are smaller than a pixel.
    const float z = view.zoom;
    const float area = juce::MathConstants<float>::pi * (0.7f * z) * (0.7f * z);
    const auto dot = juce::Colour (Palette::wellGrey).withAlpha (juce::jmin (1.0f, area)).getPixelARGB();
    const float s = 1.0f / z;
    const float x0 = std::floor ((-view.offsetX * s) / gridSpacing) * gridSpacing;
    const float y0 = std::floor ((-view.offsetY * s) / gridSpacing) * gridSpacing;

    juce::Image::BitmapData pixels (gridPicture, juce::Image::BitmapData::readWrite);
    for (float y = y0; y < (float) h * s + y0 + 40.0f; y += gridSpacing)
    {
        const int py = (int) std::floor (y * z + view.offsetY);
        if (py < 0 || py >= h)
            continue;
        for (float x = x0; x < (float) w * s + x0 + 40.0f; x += gridSpacing)
        {
            const int px = (int) std::floor (x * z + view.offsetX);
            if (px >= 0 && px < w)
                reinterpret_cast<juce::PixelARGB*> (pixels.getPixelPointer (px, py))->blend (dot);
        }
    }

    gridPictureKey = view;
    gridPictureExact = false;
}

void PatchCanvas::startSettling()
{
    gridSettling = true;
    gridSettledRows = 0;
    gridMovedAt = juce::Time::getMillisecondCounter();
    if (! gridSettler.isTimerRunning())
        gridSettler.startTimer (settleTickMs);
}

void PatchCanvas::stopSettling()
{
    gridSettling = false;
    gridSettledRows = 0;
    gridSettler.stopTimer();
}

void PatchCanvas::settleGrid (bool atOnce)
{
    if (! gridSettling || ! gridPicture.isValid())
    {
        stopSettling();
        return;
    }

    // Not while the view still moves (a burst of wheel steps, say).
    if (! atOnce && juce::Time::getMillisecondCounter() - gridMovedAt < restMs)
        return;

    // Band by band, whole rows each: the rows of a grid come out alike
    // whatever else the clip holds, so the bands make the exact grid.
    const int w = gridPictureKey.width, h = gridPictureKey.height;
    if (gridScratch.getWidth() != w || gridScratch.getHeight() != h)
    {
        gridScratch = juce::Image (juce::Image::ARGB, w, h, false);
        gridSettledRows = 0;
    }

    const auto started = juce::Time::getMillisecondCounterHiRes();
    while (gridSettledRows < h)
    {
        const int rows = juce::jmin (settleBandRows, h - gridSettledRows);
        {
            juce::Graphics band (gridScratch);
            band.reduceClipRegion (0, gridSettledRows, w, rows);
            paintGridView (band, gridPictureKey);
        }
        gridSettledRows += rows;

        if (! atOnce && gridSettledRows < h && juce::Time::getMillisecondCounterHiRes() - started > settleSliceMs)
            return;
    }

    std::swap (gridPicture, gridScratch);
    gridPictureExact = true;
    stopSettling();
    repaint();
}

void PatchCanvas::GridSettler::timerCallback()
{
    canvas.settleGrid (false);
}

void PatchCanvas::visibilityChanged()
{
    // A hidden canvas keeps no picture.
    if (! isVisible())
    {
        stopSettling();
        gridPicture = gridScratch = {};
    }
}

void PatchCanvas::paint (juce::Graphics& g)
{
    paintBackground (g);

    {
        juce::Graphics::ScopedSaveState saved (g);
        g.addTransform (juce::AffineTransform::scale (zoom).translated (offsetX, offsetY));

        const auto& connections = graph.getConnections();
        for (size_t i = 0; i < connections.size(); ++i)
            drawConnection (g, connections[i], (int) i == hoverCableIndex);

        if (dragMode == dragCable && cableSourceNode >= 0)
            if (const auto* source = graph.findNode (cableSourceNode))
                drawCableCurve (g, getPortPosition (*source, cableSourcePort), cableEnd, signalColour (source->getPort (cableSourcePort).type), 1.5f, 0.6f);

        for (const auto& node : graph.getNodes())
            drawNode (g, *node);
    }

    drawTopologyLockedBanner (g);
}

void PatchCanvas::drawConnection (juce::Graphics& g, const NodeConnection& c, bool highlighted)
{
    const auto* src = graph.findNode (c.srcNode);
    const auto* dst = graph.findNode (c.dstNode);

    if (src == nullptr || dst == nullptr)
        return;

    drawCableCurve (g, getPortPosition (*src, c.srcPort), getPortPosition (*dst, c.dstPort), signalColour (src->getPort (c.srcPort).type),
                    highlighted ? 2.2f : 1.5f, highlighted ? 1.0f : 0.75f);
}

void PatchCanvas::drawCableCurve (juce::Graphics& g, juce::Point<float> from, juce::Point<float> to, juce::Colour colour, float width, float alpha)
{
    const auto path = CableCurve (from, to).toPath();

    g.setColour (colour.withAlpha (alpha * 0.18f));
    g.strokePath (path, juce::PathStrokeType (width + 3.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    g.setColour (colour.withAlpha (alpha));
    g.strokePath (path, juce::PathStrokeType (width, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

void PatchCanvas::drawPortMarker (juce::Graphics& g, juce::Point<float> p, bool isOutput, juce::Colour colour, bool connected, bool hovered)
{
    // A triangle pointing along the signal (towards +x) with one corner or its base on the box edge.
    const float baseX = isOutput ? p.x - 8.0f : p.x;
    const float tipX = isOutput ? p.x : p.x + 8.0f;

    juce::Path triangle;
    triangle.addTriangle (baseX, p.y - 5.0f, baseX, p.y + 5.0f, tipX, p.y);

    g.setColour (colour.withAlpha (hovered ? 1.0f : connected ? 0.85f : 0.4f));
    g.fillPath (triangle);

    if (! hovered && ! connected)
    {
        g.setColour (colour.withAlpha ((juce::uint8) 0xa6));
        g.strokePath (triangle, juce::PathStrokeType (0.8f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
    }
}

void PatchCanvas::drawNode (juce::Graphics& g, const NodeBase& node)
{
    const auto box = getNodeBounds (node);
    const float x = node.x, y = node.y;

    g.setColour (juce::Colour (Palette::groundGrey));
    g.fillRoundedRectangle (box, 5.0f);

    g.setColour (juce::Colour (Palette::nodeHeader));
    g.fillRoundedRectangle (x, y, boxWidth, headerHeight, 5.0f);
    g.fillRect (x, y + 5.0f, boxWidth, headerHeight - 5.0f);

    g.setColour (juce::Colour (Palette::nodeTitle));
    g.setFont (juce::Font (11.0f, juce::Font::bold));
    g.drawText (node.getDisplayName(), juce::Rectangle<float> (x + 8.0f, y, 90.0f, headerHeight), juce::Justification::centredLeft, true);

    paintHeaderButton (g, getHeaderButtonBounds (node, 0), 0, node.id == display1NodeId);
    paintHeaderButton (g, getHeaderButtonBounds (node, 1), 1, node.id == display2NodeId);
    paintHeaderButton (g, getHeaderButtonBounds (node, 2), 2, false);

    if (node.selected)
    {
        g.setColour (juce::Colour (Palette::brightGreen));
        g.drawRoundedRectangle (box, 5.0f, 1.5f);
    }
    else
    {
        g.setColour (juce::Colour (node.id == hoverNodeId ? Palette::outlineGrey : Palette::nodeOutline));
        g.drawRoundedRectangle (box, 5.0f, 1.0f);
    }

    g.setFont (juce::Font (9.5f));
    for (int i = 0; i < node.getNumPorts(); ++i)
    {
        const auto port = node.getPort (i);
        const bool isOutput = port.isOutput != 0;
        const auto colour = signalColour (port.type);
        const bool hovered = hoverPortNode == node.id && hoverPortIndex == i;

        drawPortMarker (g, getPortPosition (node, i), isOutput, colour, isPortConnected (node.id, i, isOutput), hovered);

        g.setColour (hovered ? colour.withAlpha ((juce::uint8) 0xe6) : juce::Colour (Palette::labelGrey));
        g.drawText (port.name, portLabelBounds (node, portIndexInDirection (node, i), isOutput),
                    isOutput ? juce::Justification::centredRight : juce::Justification::centredLeft, true);
    }
}

void PatchCanvas::drawTopologyLockedBanner (juce::Graphics& g)
{
    if (! topologyLocked())
        return;

    const auto text = juce::String::fromUTF8 ("TRANSPORT RUNNING  \xe2\x80\x94  topology locked");
    juce::Font font (10.0f);

    // In a narrow canvas (the overview's column) the text gets smaller, down to
    // height 8, to keep 6 pixels clear of both edges; below that it is shortened.
    const float room = (float) (getWidth() - 12 - 12);
    if (const float width = font.getStringWidthFloat (text); width > room && width > 0.0f)
        font.setHeight (juce::jmax (8.0f, std::floor (10.0f * room / width * 4.0f) / 4.0f));

    const int w = juce::jmin ((int) std::ceil (font.getStringWidthFloat (text)) + 12, getWidth() - 12);
    const juce::Rectangle<int> area (getWidth() - w - 6, 4, w, 16);

    g.setColour (juce::Colour (Palette::warningGround));
    g.fillRoundedRectangle (area.toFloat(), 3.0f);
    g.setColour (juce::Colour (Palette::rhythmCable));
    g.setFont (font);
    g.drawText (text, area, juce::Justification::centred, true);
}

} // namespace Kstr
