/*
 * Applies curve edits and reads to one layer at a time. The setters hand editLayer a lambda that
 * changes layerCurves[layer] and returns true, or false where the point checks reject the request.
 * Positions are wrapped and levels clamped on the way in, so evaluation gets values within the
 * cycle and within 0 to 1. Points stay tied to the polygon: linked ones mirror its vertices and
 * free ones belong to the curve alone. getCurveOutput reads curveOutputs, which
 * publishCurveOutputs fills during playback, rather than evaluating the curve.
 */
#include "engine/LayerEditing.h"

// The curve settings of the edit interface: the layer's LayerCurve header and
// points, changed under the sequencer lock.
namespace Kstr
{

namespace
{
constexpr float enabledOddLevel = 0.3f; // every other point when a flat curve is switched on

// True for an empty curve too, so the caller tests count as well. The comparison is exact: a
// single level of 0.999 counts as a shape and is left alone.
bool allLevelsOne (const LayerCurve& curve) noexcept
{
    for (int i = 0; i < curve.count; ++i)
        if (curve.points[i].y != 1.0f)
            return false;
    return true;
}
} // namespace

// Returns by value, so the caller's curve does not follow later edits.
LayerCurve KstrProcessor::getLayerCurve (int layer) const
{
    return readLayer (layer, LayerCurve(), [&] { return layerCurves[layer]; });
}

void KstrProcessor::setCurveEnabled (int layer, bool on)
{
    editLayer (layer, Refusal::never,
               [&]
               {
                   auto& curve = layerCurves[layer];
                   auto& polygon = layers[layer];
                   curve.enabled = on ? 1 : 0;
                   // Switching off keeps the points, so free points are still there when the curve
                   // is switched on again.
                   if (! on)
                       return true;

                   // Must come before the flatness test: it refreshes the linked levels and vertex
                   // indices that the code below relies on.
                   curve.syncToPolygon (polygon);
                   if (curve.count > 1 && allLevelsOne (curve))
                   {
                       // A flat curve would show nothing: give it an alternating shape to start from.
                       for (int i = 0; i < curve.count; ++i)
                       {
                           auto& point = curve.points[i];
                           // Alternation follows the sorted x order, not the vertex number: four
                           // flat points become 1, 0.3, 1, 0.3.
                           point.y = i % 2 == 0 ? 1.0f : enabledOddLevel;
                           // The level is written back to the vertex as well, otherwise the next
                           // syncToPolygon would copy the old 1.0 over the new shape. Free points
                           // have no vertex to update.
                           if (point.linked != 0 && point.vertexIndex >= 0 && point.vertexIndex < std::min (polygon.count, maxSteps))
                               polygon.steps[point.vertexIndex].level = point.y;
                       }
                   }
                   return true;
               });
}

void KstrProcessor::setCurveSmoothLoop (int layer, bool on)
{
    editLayer (layer, Refusal::never,
               [&]
               {
                   // With this set, outputAt at phase 0.925 is halfway between the curve's own
                   // value and its value at phase 0.
                   layerCurves[layer].smoothLoop = on ? 1 : 0;
                   return true;
               });
}

bool KstrProcessor::getCurveSmoothLoop (int layer) const
{
    return readLayer (layer, false, [&] { return layerCurves[layer].smoothLoop != 0; });
}

void KstrProcessor::setCurveStyle (int layer, int style)
{
    editLayer (layer, Refusal::never,
               [&]
               {
                   // valueAt draws a stored style outside 0 to 4 as linear.
                   layerCurves[layer].style = (uint8_t) style;
                   return true;
               });
}

void KstrProcessor::setCurveInvert (int layer, bool on)
{
    editLayer (layer, Refusal::never,
               [&]
               {
                   // Inversion acts before the range: with a range of 0.2 to 0.6, a value of 1
                   // gives 0.2 instead of 0.6.
                   layerCurves[layer].invert = on ? 1 : 0;
                   return true;
               });
}

void KstrProcessor::setCurveRange (int layer, float minimum, float maximum)
{
    editLayer (layer, Refusal::never,
               [&]
               {
                   // The two ends are clamped separately and not ordered. A minimum of 0.8 with a
                   // maximum of 0.2 is kept and turns the output upside down.
                   layerCurves[layer].rangeMin = clampArg (minimum, 0.0f, 1.0f);
                   layerCurves[layer].rangeMax = clampArg (maximum, 0.0f, 1.0f);
                   return true;
               });
}

void KstrProcessor::setCurveOutputChannel (int layer, int channel)
{
    editLayer (layer, Refusal::never,
               [&]
               {
                   // The unsigned cast turns negative channels into huge numbers, so one
                   // comparison covers both ends: 127 is stored as is, while -1 and 128 both
                   // become 255.
                   layerCurves[layer].outputChannel = static_cast<unsigned> (channel) < 128u ? (uint8_t) channel : (uint8_t) 255;
                   return true;
               });
}

int KstrProcessor::addCurvePoint (int layer, float x, float y)
{
    // Stays -1 if the body does not run or the curve is full. Otherwise it is the index after
    // sorting, and points behind it have moved up by one.
    int index = -1;
    editLayer (layer, Refusal::never,
               [&]
               {
                   index = layerCurves[layer].addPoint (x, y);
                   return true;
               });
    return index;
}

void KstrProcessor::removeCurvePoint (int layer, int point)
{
    editLayer (layer, Refusal::never,
               [&]
               {
                   // removePoint checks the index and ignores linked points itself. Indices behind
                   // a removed point drop by one.
                   layerCurves[layer].removePoint (point);
                   return true;
               });
}

void KstrProcessor::setCurvePoint (int layer, int point, float x, float y)
{
    editLayer (layer, Refusal::never,
               [&]
               {
                   auto& curve = layerCurves[layer];
                   // Linked points are refused because their x and y come from the polygon vertex.
                   if (point < 0 || point >= curve.count || curve.points[point].linked != 0)
                       return false;
                   // Does not sort, so the index keeps naming the same point during a run of
                   // moves; sortCurvePoints then restores the ascending order findSegment relies
                   // on. An x of 1.0 wraps to 0.
                   curve.points[point].x = wrapArg (x);
                   curve.points[point].y = clampArg (y, 0.0f, 1.0f);
                   return true;
               });
}

void KstrProcessor::setCurvePointTension (int layer, int point, float tension)
{
    editLayer (layer, Refusal::never,
               [&]
               {
                   auto& curve = layerCurves[layer];
                   if (point < 0 || point >= curve.count)
                       return false;
                   // Linked points are accepted here. In the peaks style the exponent is tension +
                   // 1 with a floor of 0.1, so this range gives 0.1 to 6.
                   curve.points[point].tension = clampArg (tension, -1.0f, 5.0f);
                   return true;
               });
}

void KstrProcessor::sortCurvePoints (int layer)
{
    editLayer (layer, Refusal::never,
               [&]
               {
                   layerCurves[layer].sortPoints();
                   return true;
               });
}

float KstrProcessor::getCurveOutput (int layer) const
{
    return layerValue (curveOutputs, layer, 0.0f);
}

} // namespace Kstr
