#pragma once

#include "engine/LayerRecords.h"

#include <juce_graphics/juce_graphics.h>

#include <algorithm>
#include <cmath>

namespace Kstr
{

/** Where things sit on the polygon canvas: one ring per layer around the
    centre, phase 0 at 12 o'clock and phases growing clockwise (screen y
    downwards), every radius scaled by the zoom. */
struct RingGeometry
{
    static constexpr float twoPi = 6.2831855f;
    static constexpr float halfPi = 1.5707964f;

    // The wheel zooms within these limits.
    static constexpr float minZoom = 0.25f;
    static constexpr float maxZoom = 4.0f;
    /** How far beyond the outer ring the picture reaches: the playhead, 22
        pixels, passes every vertex marker (the lit step's halo reaches 11);
        two more keep it off the edge. */
    static constexpr float outerReach = 24.0f;

    juce::Point<float> centre;
    float zoom = 1.0f;

    /** The geometry of a component of the given size at the given zoom. */
    static RingGeometry of (int width, int height, float zoom) noexcept { return { { (float) width / 2.0f, (float) height / 2.0f }, zoom }; }

    static float ringRadiusAtZoom1 (int layer) noexcept { return 55.0f + 28.0f * (float) layer; }
    float ringRadius (int layer) const noexcept { return zoom * ringRadiusAtZoom1 (layer); }
    /** The outer radius R: that of the last layer's ring. */
    float outerRadius() const noexcept { return ringRadius (numLayers - 1); }

    /** The zoom at which the outer ring, with all that is drawn about it, fits
        the smaller side of a component of the given size; never above 1, and
        within the wheel's limits. */
    static float fittingZoom (int width, int height) noexcept
    {
        const float room = 0.5f * (float) std::min (width, height) - outerReach;
        return std::clamp (room / ringRadiusAtZoom1 (numLayers - 1), minZoom, 1.0f);
    }

    static float angleOf (float phase) noexcept { return phase * twoPi - halfPi; }

    juce::Point<float> atAngle (float angle, float radius) const noexcept
    {
        return { centre.x + radius * std::cos (angle), centre.y + radius * std::sin (angle) };
    }

    juce::Point<float> atPhase (float phase, float radius) const noexcept { return atAngle (angleOf (phase), radius); }

    /** Vertex k of a layer, on the layer's ring at its effective position. */
    juce::Point<float> vertexAt (const LayerPolygon& polygon, int layer, int k) const noexcept
    {
        return atPhase (polygon.effectivePhase (k), ringRadius (layer));
    }

    /** The phase of a direction from the centre, 0..1. */
    static float phaseOf (float dx, float dy) noexcept { return wrapPhase ((std::atan2 (dy, dx) + halfPi) / twoPi); }

    float phaseAt (juce::Point<float> p) const noexcept { return phaseOf (p.x - centre.x, p.y - centre.y); }
    float distanceFromCentre (juce::Point<float> p) const noexcept { return p.getDistanceFrom (centre); }
};

} // namespace Kstr
