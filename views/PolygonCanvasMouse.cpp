/*
 * Turns mouse events into engine edits and selection changes. A press hit-tests a fresh copy and
 * records what was grabbed; drag events then turn the pointer's angle and distance from the centre
 * into an offset, rotation or level, and release clears the drag. Curve mode and polygon mode keep
 * separate drag state, and mouseDown and mouseDrag choose between them by curveMode. After an edit
 * the picture is marked dirty before refresh() is called.
 */
#include "views/PolygonCanvas.h"

#include "engine/KstrProcessor.h"

// The canvas's mouse gestures. Each reads the layers in one lock hold (a copy)
// and changes them only through the engine's edit operations, which apply
// their own refusals (locked layers, full curves, vanished steps and points).
namespace Kstr
{

namespace
{
constexpr float zoomIn = 1.15f;
constexpr float zoomOut = 0.86956525f; // 1 / 1.15
constexpr float tensionPerWheelUnit = 2.0f;

/** A phase difference brought into -0.5..0.5 by whole turns. */
float intoHalfTurn (float x) noexcept
{
    // Both ends of the range stay as they are. For example, 1.7 becomes 0.7 and then -0.3.
    while (x > 0.5f)
        x -= 1.0f;
    while (x < -0.5f)
        x += 1.0f;
    return x;
}
} // namespace

void PolygonCanvas::selectAndNotify (int layer, int vertex)
{
    selectedLayer = layer;
    selectedVertex = vertex;
    dirty = true;
    refresh();

    // A copy, so the call stays valid even if the owner deletes this canvas in it.
    if (auto callback = onSelectionChanged)
        callback (layer, vertex);
}

//==============================================================================
void PolygonCanvas::mouseMove (const juce::MouseEvent& e)
{
    if (curveMode)
    {
        // Hovering concerns the selected layer alone, so one layer is copied. A disabled curve
        // yields -1, which also clears an earlier hover.
        processor.copyLayer (selectedLayer, layersCopy.layers[selectedLayer]);
        const int hovered = hitCurvePoint (e.position);
        if (hovered < 0)
            setMouseCursor (juce::MouseCursor::NormalCursor);
        else if (layersCopy.layers[selectedLayer].curve.points[hovered].linked != 0)
            setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
        else
            setMouseCursor (juce::MouseCursor::CrosshairCursor);

        // Refreshes when the hovered point changes, not on every mouse move.
        if (hovered != hoveredCurvePoint)
        {
            hoveredCurvePoint = hovered;
            refresh();
        }
        return;
    }

    hoveredCurvePoint = -1;
    processor.copyLayers (layersCopy);
    if (findVertex (e.position).layer >= 0)
        setMouseCursor (juce::MouseCursor::CrosshairCursor);
    else if (findRing (e.position) >= 0)
        setMouseCursor (juce::MouseCursor::UpDownLeftRightResizeCursor);
    else
        setMouseCursor (juce::MouseCursor::NormalCursor);
}

void PolygonCanvas::mouseDown (const juce::MouseEvent& e)
{
    // Closes a curve drag still open, for instance when a second button goes down. The sort it may
    // cause must come before the press is hit-tested, because sorting can change point indices.
    endCurveDrag();
    if (curveMode)
        curvePress (e);
    else
        polygonPress (e);
}

void PolygonCanvas::polygonPress (const juce::MouseEvent& e)
{
    processor.copyLayers (layersCopy);
    const auto hit = findVertex (e.position);

    if (e.mods.isPopupMenu())
    {
        dragging = false;
        if (hit.layer < 0)
            return;
        // On a locked layer the toggle is skipped, but the vertex is still selected below.
        if (! processor.isLayerLocked (hit.layer))
        {
            const bool active = layersCopy.layers[hit.layer].polygon.steps[hit.vertex].active != 0;
            processor.setStepActive (hit.layer, hit.vertex, ! active);
        }
        selectAndNotify (hit.layer, hit.vertex);
        return;
    }

    if (! e.mods.isLeftButtonDown())
        return;

    if (hit.layer >= 0)
    {
        // The drag flags are set before selectAndNotify, since the owner may delete the canvas in
        // that call; no member may be touched after it.
        dragging = true;
        rotatingLayer = false;
        selectAndNotify (hit.layer, hit.vertex);
        return;
    }

    if (const int ring = findRing (e.position); ring >= 0)
    {
        dragging = true;
        rotatingLayer = true;
        // Both starting values are kept so that the ring turns by the pointer's movement and does
        // not jump to the pointer.
        dragStartPhase = geometry().phaseAt (e.position);
        dragStartRotation = layersCopy.layers[ring].polygon.rotation;
        selectAndNotify (ring, -1);
    }
}

void PolygonCanvas::curvePress (const juce::MouseEvent& e)
{
    const int layer = selectedLayer;
    processor.copyLayer (layer, layersCopy.layers[layer]);
    const auto& curve = layersCopy.layers[layer].curve;
    const int hit = hitCurvePoint (e.position);

    if (e.mods.isPopupMenu())
    {
        // A linked point belongs to a vertex and is not removed here; the right click then does
        // nothing.
        if (hit >= 0 && curve.points[hit].linked == 0)
        {
            processor.removeCurvePoint (layer, hit);
            hoveredCurvePoint = -1;
            dirty = true;
            refresh();
        }
        return;
    }

    if (! e.mods.isLeftButtonDown())
        return;

    if (hit >= 0)
    {
        // Grabbing a point changes nothing in the engine until the mouse is dragged.
        curveDragLayer = layer;
        curveDragPoint = hit;
        curveDragLinked = curve.points[hit].linked != 0;
        dragging = true;
        return;
    }

    // A point added to a curve that is switched off would be neither drawn nor hit.
    if (curve.enabled == 0)
        return;

    const auto g = geometry();
    // The level is the distance from the centre as a share of the outer radius: 150 pixels out of
    // 200 give 0.75, and anything beyond the rim gives 1.
    const float level = juce::jlimit (0.0f, 1.0f, g.distanceFromCentre (e.position) / g.outerRadius());
    const int added = processor.addCurvePoint (layer, g.phaseAt (e.position), level);
    if (added < 0)
        return;

    // The new point is grabbed at once under the index the engine returned, so the same press can
    // go on to drag it.
    curveDragLayer = layer;
    curveDragPoint = added;
    curveDragLinked = false;
    dragging = true;
    dirty = true;
    refresh();
}

//==============================================================================
void PolygonCanvas::mouseDrag (const juce::MouseEvent& e)
{
    if (curveMode)
    {
        dragCurvePoint (e.position);
        return;
    }
    if (! dragging)
        return;
    if (rotatingLayer)
        dragRing (e.position);
    else
        dragVertex (e.position);
}

void PolygonCanvas::dragVertex (juce::Point<float> p)
{
    if (selectedVertex < 0)
        return;

    processor.copyLayer (selectedLayer, layersCopy.layers[selectedLayer]);
    const auto& polygon = layersCopy.layers[selectedLayer].polygon;
    const float base = selectedVertex < juce::jlimit (0, maxSteps, polygon.count) ? polygon.steps[selectedVertex].phase : 0.0f;
    // The offset is what remains of the pointer's phase after the step's own phase and the layer's
    // rotation. With the pointer at 0.05, a step at 0.75 and rotation 0.25, the difference of
    // -0.95 wraps to 0.05, not almost a full turn back.
    const float offset = intoHalfTurn (geometry().phaseAt (p) - base - polygon.rotation);
    processor.setStepOffset (selectedLayer, selectedVertex, offset);
    dirty = true;
    refresh();
}

void PolygonCanvas::dragRing (juce::Point<float> p)
{
    // Measured from the press, not from the previous event, so rounding does not add up. Crossing
    // the zero angle is undone by one turn: from 0.95 to 0.05 the difference of -0.9 becomes 0.1.
    float delta = geometry().phaseAt (p) - dragStartPhase;
    if (delta > 0.5f)
        delta -= 1.0f;
    else if (delta < -0.5f)
        delta += 1.0f;

    // The sum can leave the half-turn range again: 0.45 plus 0.1 is stored as -0.45.
    processor.setLayerRotation (selectedLayer, intoHalfTurn (dragStartRotation + delta));
    dirty = true;
    refresh();
}

void PolygonCanvas::dragCurvePoint (juce::Point<float> p)
{
    if (curveDragPoint < 0 || ! isValidLayer (curveDragLayer))
        return;

    const auto g = geometry();
    const float level = juce::jlimit (0.0f, 1.0f, g.distanceFromCentre (p) / g.outerRadius());

    if (curveDragLinked)
    {
        // The level belongs to the vertex; the engine moves the linked point with it.
        processor.copyLayer (curveDragLayer, layersCopy.layers[curveDragLayer]);
        const auto& curve = layersCopy.layers[curveDragLayer].curve;
        // The copy was just taken, so an index beyond the current count or a point without a
        // vertex ends the step here. The pointer's angle is ignored for linked points.
        const int vertex = curveDragPoint < juce::jlimit (0, maxCurvePoints, curve.count) ? curve.points[curveDragPoint].vertexIndex : -1;
        if (vertex < 0)
            return;
        processor.setStepLevel (curveDragLayer, vertex, level);
    }
    else
    {
        processor.setCurvePoint (curveDragLayer, curveDragPoint, g.phaseAt (p), level);
    }

    dirty = true;
    refresh();
}

// Without a curve drag this just resets the fields, so it can be called on every press and
// release. Linked points need no sort, as dragging them changes their level and not their phase.
void PolygonCanvas::endCurveDrag()
{
    // A free point keeps its index while it is dragged; the curve is put back in order at the end.
    if (curveDragPoint >= 0 && ! curveDragLinked && isValidLayer (curveDragLayer))
        processor.sortCurvePoints (curveDragLayer);

    curveDragLayer = -1;
    curveDragPoint = -1;
    curveDragLinked = false;
}

void PolygonCanvas::mouseUp (const juce::MouseEvent&)
{
    dragging = false;
    endCurveDrag();
}

void PolygonCanvas::mouseDoubleClick (const juce::MouseEvent& e)
{
    if (curveMode)
        return;

    processor.copyLayers (layersCopy);
    const auto hit = findVertex (e.position);
    if (hit.layer < 0)
        return;

    // The step is reset first, so the refresh inside selectAndNotify already shows it; the
    // selection then falls back to the layer without a vertex.
    processor.resetStep (hit.layer, hit.vertex);
    selectAndNotify (hit.layer, -1);
}

//==============================================================================
void PolygonCanvas::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    // Over a curve point the wheel bends the curve instead of zooming; a deltaY of 0.1 raises the
    // tension by 0.2.
    if (curveMode && hoveredCurvePoint >= 0)
    {
        processor.copyLayer (selectedLayer, layersCopy.layers[selectedLayer]);
        const auto& curve = layersCopy.layers[selectedLayer].curve;
        if (curve.enabled != 0)
        {
            if (hoveredCurvePoint < juce::jlimit (0, maxCurvePoints, curve.count))
            {
                const float tension = curve.points[hoveredCurvePoint].tension;
                processor.setCurvePointTension (selectedLayer, hoveredCurvePoint, tension + tensionPerWheelUnit * wheel.deltaY);
                dirty = true;
                refresh();
            }
            // Also reached when the hovered index lies past the curve's end, so the wheel then
            // neither bends nor zooms.
            return;
        }
        hoveredCurvePoint = -1; // the curve was switched off under the pointer
    }

    changeZoom (wheel.deltaY);
}

void PolygonCanvas::changeZoom (float deltaY)
{
    // The first turn of the wheel starts from the fitting zoom; from then on the user's zoom stands.
    zoom = juce::jlimit (RingGeometry::minZoom, RingGeometry::maxZoom, currentZoom() * (deltaY > 0.0f ? zoomIn : zoomOut));
    // Set after the new zoom is computed, because from here on currentZoom() returns the stored
    // value instead of the fitting one.
    zoomedByWheel = true;
    refreshPicture();
    repaintWhole();
}

} // namespace Kstr
