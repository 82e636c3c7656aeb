#pragma once

#include "engine/KstrProcessor.h"
#include "tests/support/MouseDriver.h"
#include "tests/support/PixelChecks.h"
#include "tests/support/PngSnapshot.h"
#include "tests/views/PolygonCanvasAccess.h"
#include "tools/host/TransportRunner.h"
#include "views/LayerPalette.h"
#include "views/PolygonCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace Kstr::TestTools
{

using Selection = std::pair<int, int>;

/** The point of a 600 x 600 canvas at a phase (0 at 12 o'clock, clockwise) and a radius. */
inline juce::Point<float> canvasPoint (float phase, float radius)
{
    const double angle = phase * 2.0 * juce::MathConstants<double>::pi - juce::MathConstants<double>::halfPi;
    return { (float) (300.0 + radius * std::cos (angle)), (float) (300.0 + radius * std::sin (angle)) };
}

/** The selections list holding exactly one. */
inline std::vector<Selection> just (int layer, int vertex)
{
    return { Selection (layer, vertex) };
}

/** A processor with its transport stopped and a 600 x 600 canvas on it, centred
    at (300, 300), recording every selection the canvas reports. The positions
    below are worked out here from the layers' state, apart from the canvas. */
class PolygonCanvasFixture : public ::testing::Test
{
protected:
    PolygonCanvasFixture()
    {
        canvas.setBounds (0, 0, 600, 600);
        canvas.onSelectionChanged = [this] (int layer, int vertex) { selections.emplace_back (layer, vertex); };
    }

    static constexpr float outer = 251.0f; // the outer radius at zoom 1

    static float ring (int layer, float zoom = 1.0f) { return zoom * (55.0f + 28.0f * (float) layer); }

    static juce::Point<float> at (float phase, float radius) { return canvasPoint (phase, radius); }

    static float frac (float x) { return x - std::floor (x); }

    float vertexPhase (int layer, int k) const
    {
        const auto p = processor.getLayerPolygon (layer);
        return frac (p.steps[k].phase + p.steps[k].offset + p.rotation);
    }

    juce::Point<float> vertex (int layer, int k, float zoom = 1.0f) const { return at (vertexPhase (layer, k), ring (layer, zoom)); }

    juce::Point<float> curvePoint (int layer, int i) const
    {
        const auto c = processor.getLayerCurve (layer);
        return at (c.points[i].x, outer * c.points[i].y);
    }

    void doubleClick (juce::Point<float> p)
    {
        mouse.click (p);
        mouse.click (p);
        canvas.mouseDoubleClick (mouse.event (p, {}, p, false));
    }

    /** Paints the canvas the way its window would, into a fresh image. */
    juce::Image paintCanvas()
    {
        juce::Image image (juce::Image::ARGB, canvas.getWidth(), canvas.getHeight(), true);
        juce::Graphics g (image);
        canvas.paintEntireComponent (g, false);
        return image;
    }

    /** Starts the transport at the given position in quarter notes (4/4: a cycle
        is 4 of them) and plays one block. A stopped block comes first, so this is
        a start even while playing: a host position just behind the playhead
        would otherwise be taken for rounding. */
    void playFrom (double ppq)
    {
        transport.playing = false;
        transport.runBlock (0);
        transport.playing = true;
        transport.ppq = ppq;
        transport.runBlock (64);
        ASSERT_TRUE (processor.isPlaying());
    }

    void stopAt (double ppq)
    {
        playFrom (ppq);
        transport.playing = false;
        transport.runBlock (64);
        ASSERT_FALSE (processor.isPlaying());
    }

    KstrProcessor processor;
    Host::TransportRunner transport { processor, 48000.0, 64 };
    PolygonCanvas canvas { processor };
    MouseDriver mouse { canvas };
    std::vector<std::pair<int, int>> selections;
};

} // namespace Kstr::TestTools
