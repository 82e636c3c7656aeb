#include "views/PolygonCanvas.h"

#include "engine/KstrProcessor.h"
#include "engine/ScatterValues.h"
#include "views/CircleDrawing.h"
#include "views/ScatterColours.h"
#include "views/StrokeBlending.h"

#include <cstring>

// A paint: the cached picture (rebuilt when it is stale), then what moves over
// it: the scatter preview, the lit steps, the playheads and the markers. The
// layers are copied in one hold of the sequencer lock and everything is drawn
// from that copy, with the lock free.
namespace Kstr
{

namespace
{
    const juce::Colour white = juce::Colours::white;

    constexpr float pi = 3.1415927f;
    constexpr float litWindow = 0.12f;          // radians either side of the playhead
    constexpr float scatterShown = 0.005f;      // smallest scatter amount with a preview
    constexpr float scatterChangeStep = 0.001f; // an amount change that restarts its preview
    constexpr double scatterFadeMs = 2000.0;

    /** An angle difference brought into -pi..pi. */
    float intoHalfCircle (float a) noexcept
    {
        while (a > pi)
            a -= 2.0f * pi;
        while (a < -pi)
            a += 2.0f * pi;
        return a;
    }

    float layerPlayheadPhase (const KstrProcessor& p, int layer) noexcept
    {
        return wrapPhase (p.layerPhases[layer].load());
    }
}

void PolygonCanvas::paint (juce::Graphics& g)
{
    if (getWidth() <= 0 || getHeight() <= 0)
        return;

    // The revision and the transport first, then the paint's one hold of the lock.
    const int revision = processor.stateRevision.load();
    overlays.playing = processor.transport.playing.load();
    overlays.playheadAngle = RingGeometry::angleOf (wrapPhase (processor.transport.warpedPhase.load()));
    processor.copyLayers (layersCopy);

    if (needsRender (revision))
        renderLayers (revision);

    const auto now = juce::Time::currentTimeMillis();
    gatherOverlays();
    noteScatterChanges (now);
    g.drawImageAt (composeScatterTicks (now) ? frameImage : cachedImage, 0, 0);
    drawOverlays (g);
}

//==============================================================================
void PolygonCanvas::gatherOverlays()
{
    auto& o = overlays;
    const auto geo = geometry();
    const bool anySolo = layersCopy.anySolo();
    o.polymeter = processor.seqMode.load() == 1;

    for (int i = 0; i < numLayers; ++i)
    {
        o.colours[i] = copiedColour (i);
        o.layerAngles[i] = RingGeometry::angleOf (layerPlayheadPhase (processor, i));
        o.scatterAmounts[i][velocityScatter] = processor.velSc[i].load();
        o.scatterAmounts[i][gateScatter] = processor.gtSc[i].load();
        o.scatterAmounts[i][probabilityScatter] = processor.prSc[i].load();
    }

    // Steps near the playhead of every audible layer, active or not.
    o.numLit = 0;
    if (o.playing && ! curveMode)
    {
        for (int i = 0; i < numLayers; ++i)
        {
            const auto& polygon = layersCopy.layers[i].polygon;
            const int count = juce::jlimit (0, maxSteps, polygon.count);
            if (polygon.mute != 0 || count < 1 || (anySolo && polygon.solo == 0))
                continue;

            const float head = o.polymeter ? o.layerAngles[i] : o.playheadAngle;
            for (int k = 0; k < count && o.numLit < maxOverlayEntries; ++k)
            {
                const float diff = std::abs (intoHalfCircle (RingGeometry::angleOf (polygon.effectivePhase (k)) - head));
                if (diff < litWindow)
                    o.lit[o.numLit++] = { geo.vertexAt (polygon, i, k), 1.0f - diff / litWindow, o.colours[i] };
            }
        }
    }

    // Every step's scatter value for the kinds whose amount is up.
    o.numTicks = 0;
    if (! curveMode)
    {
        const std::atomic<uint32_t>* seeds[numScatterKinds] = { processor.velSd, processor.gtSd, processor.prSd };
        for (int i = 0; i < numLayers; ++i)
        {
            const auto* amounts = o.scatterAmounts[i];
            if (amounts[0] <= scatterShown && amounts[1] <= scatterShown && amounts[2] <= scatterShown)
                continue;

            uint32_t seed[numScatterKinds];
            for (int kind = 0; kind < numScatterKinds; ++kind)
                seed[kind] = seeds[kind][i].load();

            const auto& polygon = layersCopy.layers[i].polygon;
            for (int k = 0; k < juce::jlimit (0, maxSteps, polygon.count) && o.numTicks < maxOverlayEntries; ++k)
            {
                auto& tick = o.ticks[o.numTicks++];
                const float phase = polygon.effectivePhase (k);
                tick.at = geo.atPhase (phase, geo.ringRadius (i));
                tick.angle = RingGeometry::angleOf (phase);
                tick.layer = i;
                for (int kind = 0; kind < numScatterKinds; ++kind)
                    tick.value[kind] = amounts[kind] > scatterShown ? Scatter::perStepDraw (seed[kind], k) * amounts[kind] : -1.0f;
            }
        }
    }

    const auto& selected = layersCopy.layers[selectedLayer];
    const auto& curve = selected.curve;
    const int points = juce::jlimit (0, maxCurvePoints, curve.count);

    o.hasCurveMarker = curveMode && curve.enabled != 0 && points >= 2;
    if (o.hasCurveMarker)
        o.curveMarkerRadius = geo.outerRadius() * processor.curveOutputs[selectedLayer].load();

    o.hasHoveredPoint = curveMode && curve.enabled != 0 && hoveredCurvePoint >= 0 && hoveredCurvePoint < points;
    if (o.hasHoveredPoint)
    {
        const auto& point = curve.points[hoveredCurvePoint];
        o.hoveredAt = geo.atPhase (point.x, geo.outerRadius() * point.y);
        o.hoveredTension = point.tension;
    }

    const int vertices = juce::jlimit (0, maxSteps, selected.polygon.count);
    o.hasSelectedVertex = ! curveMode && selectedVertex >= 0 && selectedVertex < vertices;
    if (o.hasSelectedVertex)
        o.selectedVertexAt = geo.vertexAt (selected.polygon, selectedLayer, selectedVertex);
}

void PolygonCanvas::noteScatterChanges (int64_t now)
{
    for (int i = 0; i < numLayers; ++i)
        for (int kind = 0; kind < numScatterKinds; ++kind)
            if (std::abs (overlays.scatterAmounts[i][kind] - scatterSeen[i][kind]) > scatterChangeStep)
            {
                scatterSeen[i][kind] = overlays.scatterAmounts[i][kind];
                scatterChangedAt[i][kind] = now;
            }
}

//==============================================================================
bool PolygonCanvas::composeScatterTicks (int64_t now)
{
    // A changed scatter amount shows its per-step values for two seconds, fading out.
    juce::uint8 alphas[numLayers][numScatterKinds];
    bool any = false;
    for (int i = 0; i < numLayers; ++i)
        for (int kind = 0; kind < numScatterKinds; ++kind)
        {
            const float fade = (float) (1.0 - (double) (now - scatterChangedAt[i][kind]) / scatterFadeMs);
            const bool shown = fade >= 0.01f;
            alphas[i][kind] = shown ? juce::Colours::black.withAlpha (0.75f * std::min (fade, 1.0f)).getAlpha() : (juce::uint8) 0;
            any = any || (shown && overlays.scatterAmounts[i][kind] > scatterShown);
        }

    if (! any || overlays.numTicks == 0 || ! cachedImage.isValid())
        return false;

    // The ticks are many short strokes: blended straight into a copy of the
    // picture, which costs a fraction of filling a path for each.
    const int w = cachedImage.getWidth(), h = cachedImage.getHeight();
    if (! frameImage.isValid() || frameImage.getWidth() != w || frameImage.getHeight() != h)
        frameImage = juce::Image (juce::Image::RGB, w, h, false, juce::SoftwareImageType());

    const juce::Image::BitmapData picture (cachedImage, juce::Image::BitmapData::readOnly);
    juce::Image::BitmapData frame (frameImage, juce::Image::BitmapData::readWrite);
    for (int y = 0; y < h; ++y)
        std::memcpy (frame.getLinePointer (y), picture.getLinePointer (y), (size_t) (w * frame.pixelStride));

    // A vertex's three ticks share its place and direction: one bundle, velocity first.
    for (int n = 0; n < overlays.numTicks; ++n)
    {
        const auto& tick = overlays.ticks[n];
        StrokePart parts[numScatterKinds];
        int numParts = 0;
        for (int kind = 0; kind < numScatterKinds; ++kind)
        {
            const auto alpha = alphas[tick.layer][kind];
            if (tick.value[kind] >= 0.0f && alpha != 0)
                parts[numParts++] = { 4.0f + 18.0f * tick.value[kind], juce::Colour (scatterKindColours[kind]).withAlpha (alpha) };
        }
        blendStrokes (frame, tick.at, { std::cos (tick.angle), std::sin (tick.angle) }, 1.5f, parts, numParts);
    }
    return true;
}

void PolygonCanvas::drawOverlays (juce::Graphics& g)
{
    const auto& o = overlays;
    const auto geo = geometry();

    for (int n = 0; n < o.numLit; ++n)
    {
        const auto& lit = o.lit[n];
        g.setColour (lit.colour.withAlpha (0.5f * lit.intensity));
        fillCircle (g, lit.at, 22.0f);
        g.setColour (white.withAlpha (0.95f * lit.intensity));
        fillCircle (g, lit.at, 11.0f);
    }

    if (o.polymeter)
    {
        // Each layer's own playhead across its ring, only while playing.
        if (o.playing)
        {
            const float halfLength = 0.38f * 28.0f * geo.zoom;
            for (int i = 0; i < numLayers; ++i)
            {
                const float radius = geo.ringRadius (i);
                const juce::Line<float> segment (geo.atAngle (o.layerAngles[i], radius - halfLength),
                                                 geo.atAngle (o.layerAngles[i], radius + halfLength));
                g.setColour (o.colours[i].withAlpha ((juce::uint8) 0x2e));
                g.drawLine (segment, 8.0f);
                g.setColour (o.colours[i].withAlpha ((juce::uint8) 0xf2));
                g.drawLine (segment, 2.2f);
            }
        }
    }
    else
    {
        const juce::Line<float> hand (geo.centre, geo.atAngle (o.playheadAngle, geo.outerRadius() + 22.0f));
        g.setColour (white.withAlpha ((juce::uint8) 0x12));
        g.drawLine (hand, 20.0f);
        g.setColour (white.withAlpha ((juce::uint8) 0x33));
        g.drawLine (hand, 7.0f);
        g.setColour (white.withAlpha ((juce::uint8) 0xff));
        g.drawLine (hand, 2.8f);
    }

    if (o.hasCurveMarker)
    {
        const auto at = geo.atAngle (o.playheadAngle, o.curveMarkerRadius);
        g.setColour (o.colours[selectedLayer].brighter (0.4f).withAlpha ((juce::uint8) 0xf2));
        fillCircle (g, at, 9.0f);
        g.setColour (white.withAlpha ((juce::uint8) 0xcc));
        drawCircle (g, at, 9.0f, 1.2f);
    }

    if (o.hasHoveredPoint)
    {
        const float radius = 10.0f + 4.0f * std::abs (o.hoveredTension);
        g.setColour (white.withAlpha ((juce::uint8) 0x8c));
        drawCircle (g, o.hoveredAt, 2.0f * radius, 1.5f);
        g.setColour (white.withAlpha ((juce::uint8) 0xb2));
        g.setFont (juce::Font (9.0f, juce::Font::plain));
        g.drawText (juce::String (o.hoveredTension, 1),
                    juce::Rectangle<int> ((int) o.hoveredAt.x - 20, (int) o.hoveredAt.y + (int) radius + 2, 40, 12),
                    juce::Justification::centred);
    }

    if (o.hasSelectedVertex)
    {
        g.setColour (white.withAlpha ((juce::uint8) 0xe6));
        drawCircle (g, o.selectedVertexAt, 14.3f, 2.0f);
    }
}

} // namespace Kstr
