#include "views/PolygonCanvas.h"

#include "engine/KstrProcessor.h"
#include "views/CircleDrawing.h"
#include "views/ViewColours.h"

// The cached picture: the rings, polygons and vertices (or, in curve mode, the
// selected layer's curve), drawn from the layers' copy and kept until the
// layers, their colours or their step probabilities change.
namespace Kstr
{

namespace
{
    const juce::Colour background (ViewColours::canvasGround);
    const juce::Colour centreDot (ViewColours::edgeGrey);
    const juce::Colour white = juce::Colours::white;

    constexpr int curveSamples = 256;
}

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
    refreshPicture();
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

    // The picture is opaque: kept without alpha, a paint copies it rather than blending it.
    if (! cachedImage.isValid() || cachedImage.getWidth() != w || cachedImage.getHeight() != h)
        cachedImage = juce::Image (juce::Image::RGB, w, h, false, juce::SoftwareImageType());

    {
        juce::Graphics g (cachedImage);
        g.fillAll (background);
        const auto geo = geometry();
        g.setColour (centreDot);
        fillCircle (g, geo.centre, 6.0f);

        if (curveMode)
            drawCurvePicture (g, geo);
        else
            drawPolygonPicture (g, geo);
    }

    for (int i = 0; i < numLayers; ++i)
    {
        const auto& polygon = layersCopy.layers[i].polygon;
        auto& drawn = pictureProbabilities[i];
        pictureColours[i] = copiedColour (i);
        drawn.count = polygon.count;
        for (int k = 0; k < juce::jlimit (0, maxSteps, polygon.count); ++k)
            drawn.prob[k] = polygon.steps[k].prob;
    }

    // The revision was read before the copy, so an edit made since shows at the next paint.
    cachedRevision = revision;
    dirty = false;
}

void PolygonCanvas::drawCurvePicture (juce::Graphics& g, const RingGeometry& geo)
{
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
        g.setColour (colour.withAlpha (0.3f * fade));
        drawCircle (g, geo.centre, 2.0f * outer, 1.5f);
        g.setColour (colour.withAlpha (0.45f * fade));
        for (int k = 0; k < juce::jlimit (0, maxSteps, polygon.count); ++k)
            drawCircle (g, geo.atPhase (polygon.effectivePhase (k), outer), 11.0f, 1.5f);
        return;
    }

    g.setColour (colour.withAlpha (0.18f * fade));
    drawCircle (g, geo.centre, 2.0f * outer, 1.0f);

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
    g.setColour (colour.withAlpha (0.9f * fade));
    g.strokePath (line, juce::PathStrokeType (2.2f));

    // The points sit at their own level, neither range-mapped nor inverted.
    for (int i = 0; i < count; ++i)
    {
        const auto& point = curve.points[i];
        const bool linked = point.linked != 0;
        const float size = linked ? 5.5f : 4.5f;
        const auto at = geo.atPhase (point.x, outer * point.y);

        g.setColour (colour.withAlpha (0.2f * fade));
        g.drawLine ({ geo.atPhase (point.x, outer), at }, 1.0f);
        g.setColour (colour.withAlpha (0.25f * fade));
        fillCircle (g, at, 2.0f * 2.2f * size);
        g.setColour (linked ? colour.withAlpha (fade) : white.withAlpha (0.85f * fade));
        fillCircle (g, at, 2.0f * size);
    }
}

void PolygonCanvas::drawPolygonPicture (juce::Graphics& g, const RingGeometry& geo)
{
    const bool anySolo = layersCopy.anySolo();
    juce::Point<float> at[maxSteps];

    for (int i = 0; i < numLayers; ++i)
    {
        const auto& polygon = layersCopy.layers[i].polygon;
        const int count = juce::jlimit (0, maxSteps, polygon.count);
        if (count < 1)
            continue;

        const float fade = polygon.mute != 0 ? 0.1f : (anySolo && polygon.solo == 0 ? 0.15f : 1.0f);
        const bool selected = i == selectedLayer;
        const auto colour = copiedColour (i);
        const float radius = geo.ringRadius (i);

        g.setColour (colour.withAlpha ((selected ? 0.35f : 0.12f) * fade));
        drawCircle (g, geo.centre, 2.0f * radius, selected ? 1.2f : 0.6f);

        for (int k = 0; k < count; ++k)
            at[k] = geo.vertexAt (polygon, i, k);

        if (count >= 2)
        {
            g.setColour (colour.withAlpha ((selected ? 0.9f : 0.55f) * fade));
            for (int k = 0; k < count; ++k)
                g.drawLine ({ at[k], at[(k + 1) % count] }, selected ? 2.0f : 1.2f);
        }

        for (int k = 0; k < count; ++k)
        {
            const auto& step = polygon.steps[k];
            if (step.active != 0)
            {
                g.setColour (colour.withAlpha (0.55f * fade));
                drawCircle (g, at[k], 11.0f, 1.5f);
                if (step.prob > 0.005f)
                {
                    g.setColour (colour.withAlpha (fade));
                    fillCircle (g, at[k], 2.0f * 5.5f * step.prob);
                }
            }
            else
            {
                g.setColour (colour.withAlpha (0.18f * fade));
                drawCircle (g, at[k], 6.05f, 0.8f);
            }
        }
    }
}

} // namespace Kstr
