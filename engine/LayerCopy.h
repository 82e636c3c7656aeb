#pragma once

#include "engine/LayerCurve.h"
#include "engine/LayerRecords.h"

namespace Kstr
{

/** Everything the views draw of one layer, copied out of the engine in one
    hold of the sequencer lock: the polygon, its curve and its label. */
struct LayerCopy
{
    LayerPolygon polygon;
    LayerCurve curve;
    LayerLabel label;
};

/** The eight layers, copied in one hold of the sequencer lock. A view keeps one
    as a member and refills it before a paint or refresh, so the copy itself
    allocates nothing (names are shared strings). */
struct LayersCopy
{
    LayerCopy layers[numLayers];

    /** True when some layer's solo flag is set. */
    bool anySolo() const noexcept
    {
        for (const auto& l : layers)
            if (l.polygon.solo != 0)
                return true;
        return false;
    }
};

} // namespace Kstr
