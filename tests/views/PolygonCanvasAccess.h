#pragma once

#include "views/PolygonCanvas.h"

namespace Kstr
{

/** Reads the canvas's gesture and picture state from tests. */
struct PolygonCanvasAccess
{
    static float zoom (const PolygonCanvas& c) { return c.currentZoom(); }
    static bool dragging (const PolygonCanvas& c) { return c.dragging; }
    static bool rotatingLayer (const PolygonCanvas& c) { return c.rotatingLayer; }
    static int curveDragLayer (const PolygonCanvas& c) { return c.curveDragLayer; }
    static int curveDragPoint (const PolygonCanvas& c) { return c.curveDragPoint; }
    static bool curveDragLinked (const PolygonCanvas& c) { return c.curveDragLinked; }
    static int hoveredCurvePoint (const PolygonCanvas& c) { return c.hoveredCurvePoint; }
    static bool dirty (const PolygonCanvas& c) { return c.dirty; }
    static int cachedRevision (const PolygonCanvas& c) { return c.cachedRevision; }
    static float pointToPhase (float dx, float dy) { return PolygonCanvas::pointToPhase (dx, dy); }
    static const RingPicture& picture (const PolygonCanvas& c) { return c.cachedImage; }
    static void drawPictureAnew (PolygonCanvas& c)
    {
        c.cachedImage.invalidate();
        c.dirty = true;
    }

    /** The picture with the scatter ticks as the canvas shows it, and as it
        comes out blended whole from the frame shown. */
    static const juce::Image& ticksBlended (const PolygonCanvas& c) { return c.frameImage; }
    static juce::Image ticksBlendedWhole (PolygonCanvas& c)
    {
        const auto kept = c.frameImage.createCopy();
        c.composeScatterTicks (c.overlays, c.tickAlphas, nullptr);
        auto whole = c.frameImage.createCopy();
        c.frameImage = kept;
        return whole;
    }
};

} // namespace Kstr
