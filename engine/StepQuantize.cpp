#include "engine/LayerEditing.h"

// Quantizing a layer's vertices onto a grid of the cycle.
namespace Kstr
{

namespace
{
constexpr float smallestQuantizeGrid = 1e-6f;
}

void KstrProcessor::quantizeStepPhases (int layer, float grid)
{
    if (! std::isfinite (grid) || grid < smallestQuantizeGrid)
        return;

    editLayer (layer, Refusal::whenLocked,
               [&]
               {
                   auto& l = layers[layer];
                   for (int k = 0; k < std::min (l.count, maxSteps); ++k)
                       l.steps[k].phase = wrapArg (std::round (l.steps[k].phase / grid) * grid);

                   // The base phase moves, not the offset: linked points follow the new positions.
                   if (layerCurves[layer].enabled != 0)
                       layerCurves[layer].syncToPolygon (l);
                   return true;
               });
}

} // namespace Kstr
