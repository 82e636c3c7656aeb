/*
 * Holds the canvas's mode and selection and answers which vertex, ring or curve point lies under a
 * pointer position. The hit tests read layersCopy and never the engine, so a gesture must copy the
 * layers it tests before calling them. All of them measure through geometry(), built afresh from
 * the current size and zoom. State changes here mark the picture dirty instead of drawing it.
 */
#include "views/PolygonCanvas.h"

#include "engine/KstrProcessor.h"
#include "views/LayerPalette.h"

// The canvas's state, its geometry and the hit tests the gestures use.
namespace Kstr
{

namespace
{
constexpr float vertexHitRadius = 12.0f; // scaled by the zoom
constexpr float ringHitBand = 14.0f;     // scaled by the zoom
constexpr float curvePointHitRadius = 12.0f;
} // namespace

PolygonCanvas::PolygonCanvas (KstrProcessor& p) : processor (p)
{
    setMouseCursor (juce::MouseCursor::NormalCursor);
}

PolygonCanvas::~PolygonCanvas() = default;

void PolygonCanvas::setCurveMode (bool on)
{
    // Sorts the curve if a free point is still being dragged; the flags below then drop a vertex
    // or ring drag as well.
    endCurveDrag();
    curveMode = on;
    dragging = false;
    rotatingLayer = false;
    hoveredCurvePoint = -1;
    dirty = true;
    repaintWhole();
}

bool PolygonCanvas::isCurveMode() const noexcept
{
    return curveMode;
}

void PolygonCanvas::setSelectedLayer (int layer)
{
    if (! isValidLayer (layer) || layer == selectedLayer)
        return;
    selectedLayer = layer;
    // A vertex index means nothing on another layer, so the selection falls back to the layer
    // alone.
    selectedVertex = -1;
    hoveredCurvePoint = -1; // it named a point of the other layer's curve
    dirty = true;
}

int PolygonCanvas::getSelectedLayer() const noexcept
{
    return selectedLayer;
}
int PolygonCanvas::getSelectedVertex() const noexcept
{
    return selectedVertex;
}

juce::Colour PolygonCanvas::getLayerColour (int layer) const
{
    return layerDisplayColour (layer, processor.getLayerColour (layer));
}

// Matches the layers copied last, whereas getLayerColour asks the engine. The index is not checked
// here.
juce::Colour PolygonCanvas::copiedColour (int layer) const noexcept
{
    return layerDisplayColour (layer, layersCopy.layers[layer].label.colour);
}

//==============================================================================
float PolygonCanvas::currentZoom() const noexcept
{
    return zoomedByWheel ? zoom : RingGeometry::fittingZoom (getWidth(), getHeight());
}

RingGeometry PolygonCanvas::geometry() const noexcept
{
    return RingGeometry::of (getWidth(), getHeight(), currentZoom());
}

float PolygonCanvas::pointToPhase (float dx, float dy) noexcept
{
    return RingGeometry::phaseOf (dx, dy);
}

int PolygonCanvas::hitVertex (juce::Point<float> p, int layer) const noexcept
{
    const auto g = geometry();
    const auto& polygon = layersCopy.layers[layer].polygon;
    // The reach shrinks and grows with the drawing: at zoom 0.5 a vertex is hit within 6 pixels.
    const float range = vertexHitRadius * g.zoom;
    for (int k = 0; k < juce::jlimit (0, maxSteps, polygon.count); ++k)
        if (g.vertexAt (polygon, layer, k).getDistanceFrom (p) <= range)
            return k;
    return -1;
}

bool PolygonCanvas::hitRing (juce::Point<float> p, int layer) const noexcept
{
    const auto g = geometry();
    return std::abs (g.distanceFromCentre (p) - g.ringRadius (layer)) <= ringHitBand * g.zoom;
}

int PolygonCanvas::hitCurvePoint (juce::Point<float> p) const noexcept
{
    const auto& curve = layersCopy.layers[selectedLayer].curve;
    if (curve.enabled == 0)
        return -1;

    const auto g = geometry();
    // A point's y is a fraction of the outer radius, so 0.5 lies halfway out from the centre. The
    // hit radius stays the same at every zoom.
    const float outer = g.outerRadius();
    for (int i = 0; i < juce::jlimit (0, maxCurvePoints, curve.count); ++i)
        if (g.atPhase (curve.points[i].x, outer * curve.points[i].y).getDistanceFrom (p) <= curvePointHitRadius)
            return i;
    return -1;
}

PolygonCanvas::VertexHit PolygonCanvas::findVertex (juce::Point<float> p) const noexcept
{
    // Every layer's vertices before any ring; the first layer and the first vertex in range win.
    for (int layer = 0; layer < numLayers; ++layer)
        if (const int k = hitVertex (p, layer); k >= 0)
            return { layer, k };
    return {};
}

int PolygonCanvas::findRing (juce::Point<float> p) const noexcept
{
    // Where the bands of neighbouring rings overlap, the lower layer index wins.
    for (int layer = 0; layer < numLayers; ++layer)
        if (hitRing (p, layer))
            return layer;
    return -1;
}

} // namespace Kstr
