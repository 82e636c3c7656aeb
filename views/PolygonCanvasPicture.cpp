#include "views/PolygonCanvas.h"

#include "engine/KstrProcessor.h"
#include "nodes/ui/Palette.h"

// The cached picture: the rings, polygons and vertices (or, in curve mode, the
// selected layer's curve), listed as shapes from the layers' copy and drawn
// anew, where they changed, when the layers, their colours or their step
// probabilities change.
namespace Kstr
{

namespace
{
const juce::Colour background (Palette::canvasGround);
const juce::Colour centreDot (Palette::edgeGrey);
const juce::Colour white = juce::Colour (Palette::white);

constexpr int curveSamples = 256;
} // namespace

bool PolygonCanvas::needsRender (int revision) const noexcept
{
    if (dirty || revision != cachedRevision)
        return true;

    // Colour edits and the probability scatter leave the revision alone.
    for (int i = 0; i < numLayers; ++i)
    {
        if (copiedColour (i) != pictureColours[i])
            return true;

        const auto& polygon = layersCopy.layers[i].polygon;
        const auto& drawn = pictureProbabilities[i];
        if (polygon.count != drawn.count)
            return true;
        for (int k = 0; k < juce::jlimit (0, maxSteps, polygon.count); ++k)
            if (polygon.steps[k].prob != drawn.prob[k])
                return true;
    }
    return false;
}

void PolygonCanvas::resized()
{
    // The framework repaints a resized component whole; that paint takes the frame.
    refreshPicture();
    frameTaken = false;
}

void PolygonCanvas::refreshPicture()
{
    const int revision = processor.stateRevision.load();
    processor.copyLayers (layersCopy);
    dirty = true;
    renderLayers (revision);
}

void PolygonCanvas::renderLayers (int revision)
{
    const int w = getWidth(), h = getHeight();
    if (w <= 0 || h <= 0)
        return;

    // The shapes as the picture shows them, in the order they are drawn:
    // the centre dot, then a group per layer (or the curve's group).
    const auto geo = geometry();
    nextShapes.clear();
    nextShapes.beginGroup();
    nextShapes.disc (geo.centre, 6.0f, centreDot);

    if (curveMode)
        listCurveShapes (geo);
    else
        listPolygonShapes (geo);

    // The picture is opaque: kept without alpha, a paint copies it rather than blending it.
    pictureChanges.add (cachedImage.update (w, h, background, nextShapes));

    for (int i = 0; i < numLayers; ++i)
    {
        const auto& polygon = layersCopy.layers[i].polygon;
        auto& drawn = pictureProbabilities[i];
        pictureColours[i] = copiedColour (i);
        drawn.count = polygon.count;
        for (int k = 0; k < juce::jlimit (0, maxSteps, polygon.count); ++k)
            drawn.prob[k] = polygon.steps[k].prob;
    }

    // The revision was read before the copy, so an edit made since shows at the next frame.
    cachedRevision = revision;
    dirty = false;
}

void PolygonCanvas::listCurveShapes (const RingGeometry& geo)
{
    auto& shapes = nextShapes;
    shapes.beginGroup();

    const int layer = selectedLayer;
    const auto& polygon = layersCopy.layers[layer].polygon;
    const auto& curve = layersCopy.layers[layer].curve;
    const auto colour = copiedColour (layer);
    const float fade = polygon.mute != 0 ? 0.2f : 1.0f;
    const float outer = geo.outerRadius();
    const int count = juce::jlimit (0, maxCurvePoints, curve.count);

    if (curve.enabled == 0 || count < 1)
    {
        // No curve to show: the vertices' places on the outer circle.
        shapes.outline (geo.centre, 2.0f * outer, 1.5f, colour.withAlpha (0.3f * fade));
        for (int k = 0; k < juce::jlimit (0, maxSteps, polygon.count); ++k)
            shapes.outline (geo.atPhase (polygon.effectivePhase (k), outer), 11.0f, 1.5f, colour.withAlpha (0.45f * fade));
        return;
    }

    shapes.outline (geo.centre, 2.0f * outer, 1.0f, colour.withAlpha (0.18f * fade));

    // The line follows the curve's output: smooth loop, inversion and range applied.
    juce::Path line;
    for (int k = 0; k <= curveSamples; ++k)
    {
        const float t = (float) (k % curveSamples) / (float) curveSamples;
        const auto at = geo.atPhase (t, curve.getOutput (t) * outer);
        if (k == 0)
            line.startNewSubPath (at);
        else
            line.lineTo (at);
    }
    shapes.stroke (line, 2.2f, colour.withAlpha (0.9f * fade));

    // The points sit at their own level, neither range-mapped nor inverted.
    for (int i = 0; i < count; ++i)
    {
        const auto& point = curve.points[i];
        const bool linked = point.linked != 0;
        const float size = linked ? 5.5f : 4.5f;
        const auto at = geo.atPhase (point.x, outer * point.y);

        shapes.line ({ geo.atPhase (point.x, outer), at }, 1.0f, colour.withAlpha (0.2f * fade));
        shapes.disc (at, 2.0f * 2.2f * size, colour.withAlpha (0.25f * fade));
        shapes.disc (at, 2.0f * size, linked ? colour.withAlpha (fade) : white.withAlpha (0.85f * fade));
    }
}

void PolygonCanvas::listPolygonShapes (const RingGeometry& geo)
{
    auto& shapes = nextShapes;
    const bool anySolo = layersCopy.anySolo();
    juce::Point<float> at[maxSteps];

    for (int i = 0; i < numLayers; ++i)
    {
        // Every layer has its group, so that one layer's count moves no other's shapes.
        shapes.beginGroup();

        const auto& polygon = layersCopy.layers[i].polygon;
        const int count = juce::jlimit (0, maxSteps, polygon.count);
        if (count < 1)
            continue;

        const float fade = polygon.mute != 0 ? 0.1f : (anySolo && polygon.solo == 0 ? 0.15f : 1.0f);
        const bool selected = i == selectedLayer;
        const auto colour = copiedColour (i);
        const float radius = geo.ringRadius (i);

        shapes.outline (geo.centre, 2.0f * radius, selected ? 1.2f : 0.6f, colour.withAlpha ((selected ? 0.35f : 0.12f) * fade));

        for (int k = 0; k < count; ++k)
            at[k] = geo.vertexAt (polygon, i, k);

        if (count >= 2)
        {
            const auto edgeColour = colour.withAlpha ((selected ? 0.9f : 0.55f) * fade);
            for (int k = 0; k < count; ++k)
                shapes.line ({ at[k], at[(k + 1) % count] }, selected ? 2.0f : 1.2f, edgeColour);
        }

        for (int k = 0; k < count; ++k)
        {
            const auto& step = polygon.steps[k];
            if (step.active != 0)
            {
                shapes.outline (at[k], 11.0f, 1.5f, colour.withAlpha (0.55f * fade));
                if (step.prob > 0.005f)
                    shapes.disc (at[k], 2.0f * 5.5f * step.prob, colour.withAlpha (fade));
            }
            else
            {
                shapes.outline (at[k], 6.05f, 0.8f, colour.withAlpha (0.18f * fade));
            }
        }
    }
}

} // namespace Kstr
