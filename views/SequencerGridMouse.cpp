#include "views/SequencerGrid.h"

#include "engine/KstrProcessor.h"

// The grid's mouse gestures: lane tabs, the label buttons, value drags, curve
// point drags, double clicks and the zoom wheel. Every edit goes through an
// engine operation, which applies its own clamps and lock refusals.
namespace Kstr
{

namespace
{
// The label buttons, by their left edges in the row's label (x) and the
// height of the strip that reacts (from the row's top).
constexpr int buttonStripHeight = 28;
constexpr int firstButtonX = 9;
constexpr int snapSourceX = 29; // DAW 29..61, POLY from 62
constexpr int polySourceX = 62;
constexpr int gridSettingX = 92;
constexpr int polyValueX = 110; // the "÷n" value: no action
constexpr int polyPlusX = 115;
constexpr int quantizeX = 132;
constexpr int maxPolyDivision = 8;

float clamp01 (float v) noexcept
{
    return juce::jlimit (0.0f, 1.0f, v);
}

/** The value a lane shows and drags for a step, 0..1 (NUDGE: the offset, -0.5..0.5). */
float laneValue (int lane, const LayerPolygon& layer, const PolygonStep& step) noexcept
{
    switch (lane)
    {
        case laneVelocity: return (float) (step.velocityOverride != 0 ? step.velocityOverride : layer.velocity) / 127.0f;
        case laneGate: return (step.gateOverride > 0.0f ? step.gateOverride : layer.gate) / 2.0f;
        case laneProbability: return step.prob;
        case laneJitter: return step.jitter * 2.0f;
        case laneNudge: return step.offset;
        default: return 0.0f;
    }
}
} // namespace

//==============================================================================
void SequencerGrid::mouseDown (const juce::MouseEvent& e)
{
    const auto at = e.position;
    if (at.y <= (float) (headerHeight - 1))
    {
        pressHeader (at.x);
        return;
    }

    const int row = rowAt (at.y);
    if (row < 0 || row >= numLayers)
        return;

    if (at.x < (float) labelWidth)
        pressLabel (row, (int) std::floor (at.x), (int) std::floor (at.y) - (headerHeight + row * rowHeight));
    else
        pressContent (row, at);
}

void SequencerGrid::pressHeader (float x)
{
    // The tabs are seven equal slices right of the label column; a press over
    // the label column's header falls to the first.
    const int tabWidth = std::max ((getWidth() - labelWidth) / numLanes, 1);
    lane = juce::jlimit (0, numLanes - 1, ((int) std::floor (x) - labelWidth) / tabWidth);
    repaint();
}

void SequencerGrid::pressLabel (int row, int x, int yInRow)
{
    if (yInRow < 0 || yInRow >= buttonStripHeight || x < firstButtonX)
        return;

    auto& rs = rowSnap[row];
    if (x < snapSourceX)
    {
        if (lane == laneCurve)
            processor.setCurveSmoothLoop (row, ! processor.getCurveSmoothLoop (row));
        else
            rs.snapOn = ! rs.snapOn;
    }
    else if (x < gridSettingX)
    {
        rs.snapSource = x < polySourceX ? 0 : 1;
    }
    else if (rs.snapSource == 1)
    {
        if (x < polyValueX)
            rs.polyDivision = std::max (rs.polyDivision - 1, 1);
        else if (x >= polyPlusX)
            rs.polyDivision = std::min (rs.polyDivision + 1, maxPolyDivision);
    }
    else if (x < quantizeX)
    {
        rs.dawIndex = (rs.dawIndex + 1) % 8;
    }
    else
    {
        quantizeRow (row);
    }
    repaint();
}

void SequencerGrid::pressContent (int row, juce::Point<float> at)
{
    dragging = true;
    dragRow = row;
    dragStartPos = at;
    dragVertex = -1;

    // The hit tests leave the row's copy in gestureCopy: the start values come from it.
    if (lane == laneCurve)
    {
        dragStep = -1;
        dragPoint = hitCurvePoint (row, at.x, at.y);
        if (dragPoint >= 0)
        {
            const auto& point = gestureCopy.curve.points[dragPoint];
            dragStartValue = { point.x, point.y };
            dragVertex = point.linked != 0 ? point.vertexIndex : -1;
        }
    }
    else
    {
        dragPoint = -1;
        dragStep = hitStep (row, at.x);
        if (dragStep >= 0)
        {
            const auto& layer = gestureCopy.polygon;
            dragStartValue = { layer.effectivePhase (dragStep), laneValue (lane, layer, layer.steps[dragStep]) };
        }
    }
}

//==============================================================================
void SequencerGrid::mouseDrag (const juce::MouseEvent& e)
{
    if (! dragging || dragRow < 0)
        return;

    const float dx = e.position.x - dragStartPos.x;
    const float dy = (e.position.y - dragStartPos.y) / (float) valueHeight;
    if (lane == laneCurve)
    {
        if (dragPoint >= 0)
            dragCurvePoint (dx, dy);
    }
    else if (dragStep >= 0)
    {
        dragStepValue (dx, dy);
    }
}

void SequencerGrid::dragCurvePoint (float dx, float dy)
{
    const float level = clamp01 (dragStartValue.y - dy);

    // A linked point belongs to its vertex: it changes its level only, and
    // through the vertex, so the next re-link of the curve keeps the change.
    if (dragVertex >= 0)
    {
        processor.setStepLevel (dragRow, dragVertex, level);
        return;
    }

    // A free point moves in both directions, its phase wrapping round the cycle.
    processor.copyLayer (dragRow, gestureCopy);
    if (dragPoint >= gestureCopy.curve.count || gestureCopy.curve.points[dragPoint].linked != 0)
        return; // the curve changed under the drag
    const float phase = wrapPhase (dx / getRowWidth (dragRow) + dragStartValue.x);
    processor.setCurvePoint (dragRow, dragPoint, phase, level);
    processor.sortCurvePoints (dragRow);

    // Follow the moved point to its place after sorting: the free point
    // nearest to where it was put (the one nearest its old index on a tie).
    processor.copyLayer (dragRow, gestureCopy);
    const auto& curve = gestureCopy.curve;
    int found = -1;
    float bestDistance = 0.0f;
    for (int i = 0; i < std::clamp (curve.count, 0, maxCurvePoints); ++i)
    {
        if (curve.points[i].linked != 0)
            continue;
        const float distance = std::abs (curve.points[i].x - phase) + std::abs (curve.points[i].y - level);
        if (found < 0 || distance < bestDistance || (distance == bestDistance && std::abs (i - dragPoint) < std::abs (found - dragPoint)))
        {
            found = i;
            bestDistance = distance;
        }
    }
    dragPoint = found;
}

void SequencerGrid::dragStepValue (float dx, float dy)
{
    const float v = clamp01 (dragStartValue.y - dy);
    switch (lane)
    {
        case lanePosition:
        {
            if (processor.isLayerLocked (dragRow))
                return;
            const float position = snapPhase (wrapPhase (dx / getRowWidth (dragRow) + dragStartValue.x), dragRow);
            // Place the base phase so that the effective position lands under the pointer.
            processor.copyLayer (dragRow, gestureCopy);
            const auto& layer = gestureCopy.polygon;
            if (dragStep < std::min (layer.count, maxSteps))
                processor.setStepPosition (dragRow, dragStep, wrapPhase (position - layer.steps[dragStep].offset - layer.rotation));
            break;
        }
        case laneVelocity: processor.setStepVelocity (dragRow, dragStep, (int) (v * 127.0f)); break;
        case laneGate: processor.setStepGate (dragRow, dragStep, 2.0f * v); break;
        case laneProbability: processor.setStepProbability (dragRow, dragStep, v); break;
        case laneJitter: processor.setStepJitter (dragRow, dragStep, v / 2.0f); break;
        case laneNudge: processor.setStepOffset (dragRow, dragStep, juce::jlimit (-0.5f, 0.5f, dragStartValue.y - dy)); break;
        default: break;
    }
}

void SequencerGrid::mouseUp (const juce::MouseEvent&)
{
    dragging = false;
    dragRow = dragStep = dragPoint = dragVertex = -1;
    dragStartValue = {};
    dragStartPos = {};
}

//==============================================================================
void SequencerGrid::mouseDoubleClick (const juce::MouseEvent& e)
{
    const auto at = e.position;
    const int row = rowAt (at.y);
    if (at.y < (float) headerHeight || row < 0 || row >= numLayers || at.x < (float) labelWidth)
        return;

    if (lane == laneCurve)
    {
        // Points go only where they can be seen: on a curve that is on.
        if (processor.getLayerCurve (row).enabled == 0)
            return;
        const int point = hitCurvePoint (row, at.x, at.y);
        if (point >= 0)
            processor.removeCurvePoint (row, point); // linked points stay
        else
            processor.addCurvePoint (row, clamp01 (xToPhase (at.x, row)), clamp01 (1.0f - (at.y - valueAreaTop (row)) / (float) valueHeight));
        return;
    }

    const int step = hitStep (row, at.x);
    if (step < 0)
        return;
    switch (lane)
    {
        case laneVelocity: processor.setStepVelocity (row, step, 0); break; // back to the layer velocity
        case laneGate: processor.setStepGate (row, step, 0.0f); break;      // back to the layer gate
        case laneProbability: processor.setStepProbability (row, step, 1.0f); break;
        case laneJitter: processor.setStepJitter (row, step, 0.0f); break;
        case laneNudge: processor.setStepOffset (row, step, 0.0f); break;
        default: break;
    }
}

void SequencerGrid::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    // Zoom about the pointer: the phase of row 0 under it stays under it.
    const float x = e.position.x;
    const float phase = xToPhase (x, 0);
    const float newZoom = zoom * (1.0f + 0.3f * wheel.deltaY);
    if (! std::isfinite (newZoom))
        return;
    zoom = juce::jlimit (0.25f, 8.0f, newZoom);
    scroll = juce::jlimit (0.0f, getMaxScroll(), (float) labelWidth + phase * getRowWidth (0) - x);
    updateScrollBar();
    repaint();
}

} // namespace Kstr
