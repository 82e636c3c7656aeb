#pragma once

#include "nodes/ui/PatchCanvas.h"

namespace Kstr
{

/** Reads the canvas's gesture and view state from tests. */
struct PatchCanvasAccess
{
    static float zoom (const PatchCanvas& c) { return c.zoom; }
    static juce::Point<float> offset (const PatchCanvas& c) { return { c.offsetX, c.offsetY }; }
    static int dragMode (const PatchCanvas& c) { return c.dragMode; }
    static int cableSourceNode (const PatchCanvas& c) { return c.cableSourceNode; }
    static int hoverNodeId (const PatchCanvas& c) { return c.hoverNodeId; }
    static int hoverCableIndex (const PatchCanvas& c) { return c.hoverCableIndex; }
    static int hoverPortNode (const PatchCanvas& c) { return c.hoverPortNode; }
    static int hoverPortIndex (const PatchCanvas& c) { return c.hoverPortIndex; }
    static bool gridExact (const PatchCanvas& c) { return c.gridPictureExact; }
    static bool gridSettling (const PatchCanvas& c) { return c.gridSettling; }
    /** Draws the grid the view comes to rest at, without waiting for the rest. */
    static void settleGrid (PatchCanvas& c) { c.settleGrid (true); }
    /** One turn of the settler, as its timer runs it. */
    static void settleSlice (PatchCanvas& c) { c.gridSettler.timerCallback(); }
    /** Makes the view count as resting since long ago. */
    static void letViewRest (PatchCanvas& c) { c.gridMovedAt -= 10000; }
};

} // namespace Kstr
