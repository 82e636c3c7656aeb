/*
 * Changes one step of one layer at a time through editStep or editLayer, which run the given
 * lambda on the layer. Edits of a step's place or on/off state, and a reset, pass
 * Refusal::whenLocked; level, gate, velocity, jitter and probability pass Refusal::never. Where a
 * curve point is linked to the step, several of these edits also carry the change over to the
 * curve.
 */
#include "engine/LayerEditing.h"
#include "engine/RhythmDistribution.h"

// The step settings of the edit interface. A bad step index changes nothing.
namespace Kstr
{

namespace
{
/** The first curve point linked to a step, or null. */
CurvePoint* linkedPointOf (LayerCurve& curve, int step) noexcept
{
    // The smaller of the two counts bounds the scan to the points array; an empty curve falls
    // through to null, which callers must test for.
    for (int i = 0; i < std::min (curve.count, maxCurvePoints); ++i)
        if (curve.points[i].linked != 0 && curve.points[i].vertexIndex == step)
            return &curve.points[i];
    return nullptr;
}
} // namespace

void KstrProcessor::setStepActive (int layer, int step, bool on)
{
    editStep (layer, step, Refusal::whenLocked,
              [&] (LayerPolygon& l, PolygonStep& s)
              {
                  // Set before the recount below, so pulses includes this change: switching on a
                  // fourth step beside three active ones gives 4. resetStep later spreads that
                  // number over the layer.
                  s.active = on ? 1 : 0;
                  int active = 0;
                  for (int k = 0; k < std::min (l.count, maxSteps); ++k)
                      active += l.steps[k].active != 0 ? 1 : 0;
                  l.pulses = active;
                  applyRepulsionToOthers (layer);
                  layerCurves[layer].syncToPolygon (l);
              });
}

void KstrProcessor::setStepPosition (int layer, int step, float x)
{
    editLayer (layer, Refusal::whenLocked,
               [&]
               {
                   auto& l = layers[layer];
                   // editLayer is given no step index, unlike editStep, so the range is tested
                   // here before the array is touched.
                   if (step >= 0 && step < std::min (l.count, maxSteps))
                       l.steps[step].phase = wrapArg (x);
                   return true;
               });
}

void KstrProcessor::setStepOffset (int layer, int step, float offset)
{
    editStep (layer, step, Refusal::whenLocked,
              [&] (LayerPolygon& l, PolygonStep& s)
              {
                  // At most half a cycle either way. The offset is stored even when the curve is
                  // disabled; only the point update below is skipped.
                  s.offset = clampArg (offset, -0.5f, 0.5f);
                  auto& curve = layerCurves[layer];
                  if (curve.enabled == 0)
                      return;
                  if (auto* point = linkedPointOf (curve, step))
                  {
                      // Must follow the new offset, since effectivePhase is read from the layer.
                      // The move can carry the point past a neighbour, hence the sort, after which
                      // this pointer may refer to a different point.
                      point->x = l.effectivePhase (step);
                      curve.sortPoints();
                  }
              });
}

void KstrProcessor::resetStep (int layer, int step)
{
    editLayer (layer, Refusal::whenLocked,
               [&]
               {
                   auto& l = layers[layer];
                   const int n = std::min (l.count, maxSteps);
                   if (step < 0 || step >= n)
                       return true;

                   PolygonStep fresh;
                   // Puts the step back on the even grid: step 2 of 8 lands on 0.25. The range
                   // test above also ensures that n is not zero here.
                   fresh.phase = (float) step / (float) n;
                   // Activity returns to the Euclidean pattern for the present pulse count, which
                   // may differ from what the step had; pulses itself is not recounted.
                   fresh.active = euclideanFlag (step, n, l.pulses) ? 1 : 0;
                   l.steps[step] = fresh;

                   if (layerCurves[layer].enabled != 0)
                       layerCurves[layer].syncToPolygon (l);
                   return true;
               });
}

void KstrProcessor::setStepLevel (int layer, int step, float level)
{
    editStep (layer, step, Refusal::never,
              [&] (LayerPolygon&, PolygonStep& s)
              {
                  s.level = clampArg (level, 0.0f, 1.0f);
                  // The linked point's height follows the level whether or not the curve is
                  // enabled. Its x stays put, so no sort is needed.
                  if (auto* point = linkedPointOf (layerCurves[layer], step))
                      point->y = s.level;
              });
}

void KstrProcessor::setStepGate (int layer, int step, float gate)
{
    editStep (layer, step, Refusal::never, [&] (LayerPolygon&, PolygonStep& s) { s.gateOverride = clampArg (gate, 0.0f, 4.0f); });
}

void KstrProcessor::setStepVelocity (int layer, int step, int velocity)
{
    editStep (layer, step, Refusal::never, [&] (LayerPolygon&, PolygonStep& s) { s.velocityOverride = (uint8_t) velocity; });
}

void KstrProcessor::setStepJitter (int layer, int step, float jitter)
{
    // Jitter is the full width of the random spread: at the limit of 0.5, jitterSteps draws
    // offsets from -0.25 to 0.25 of a cycle.
    editStep (layer, step, Refusal::never, [&] (LayerPolygon&, PolygonStep& s) { s.jitter = clampArg (jitter, 0.0f, 0.5f); });
}

void KstrProcessor::setStepProbability (int layer, int step, float prob)
{
    editStep (layer, step, Refusal::never, [&] (LayerPolygon&, PolygonStep& s) { s.prob = clampArg (prob, 0.0f, 1.0f); });
}

} // namespace Kstr
