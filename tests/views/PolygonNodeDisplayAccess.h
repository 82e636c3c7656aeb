/*
 * Hands tests the display's private members: the processor, the blink counter and one layer's
 * listeners come as references that can be changed in place, current layer and playing flag as
 * copies; the layer index is not range-checked.
 */
#pragma once

#include "views/PolygonNodeDisplay.h"

namespace Kstr
{

/** Reaches the polygon display's private state from tests. */
struct PolygonNodeDisplayAccess
{
    static KstrProcessor& processor (PolygonNodeDisplay& d) { return d.processor; }
    static int currentLayer (const PolygonNodeDisplay& d) { return d.currentLayer; }
    static bool lastPlaying (const PolygonNodeDisplay& d) { return d.lastPlaying; }
    static int& blinkTick (PolygonNodeDisplay& d) { return d.blinkTick; }
    static PolygonNodeDisplay::TabMouseListener& tabListener (PolygonNodeDisplay& d, int layer) { return *d.tabListeners[(size_t) layer]; }
    static PolygonNodeDisplay::SoloRightClick& soloListener (PolygonNodeDisplay& d, int layer) { return *d.soloListeners[(size_t) layer]; }
};

} // namespace Kstr
