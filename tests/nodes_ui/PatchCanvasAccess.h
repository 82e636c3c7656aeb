#pragma once

#include "nodes/ui/PatchCanvas.h"

namespace Kstr
{

/** Reads the canvas's gesture and view state from tests. */
struct PatchCanvasAccess
{
    static float zoom (const PatchCanvas& c)          { return c.zoom; }
    static juce::Point<float> offset (const PatchCanvas& c) { return { c.offsetX, c.offsetY }; }
    static int dragMode (const PatchCanvas& c)        { return c.dragMode; }
    static int cableSourceNode (const PatchCanvas& c) { return c.cableSourceNode; }
    static int hoverNodeId (const PatchCanvas& c)     { return c.hoverNodeId; }
    static int hoverCableIndex (const PatchCanvas& c) { return c.hoverCableIndex; }
    static int hoverPortNode (const PatchCanvas& c)   { return c.hoverPortNode; }
    static int hoverPortIndex (const PatchCanvas& c)  { return c.hoverPortIndex; }
};

} // namespace Kstr
