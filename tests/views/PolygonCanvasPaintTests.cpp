// The canvas's picture and what each paint draws over it: renderings a person
// can open (written to the png folder) with pixel checks of layer colours, the
// rebuild rule (revision, colours, probabilities), the playheads in both
// timing modes, lit steps, scatter ticks and their fade, and the markers.
#include "engine/ScatterValues.h"
#include "nodes/ui/Palette.h"
#include "tests/views/BusyPatch.h"
#include "tests/views/PolygonCanvasFixture.h"
#include "views/ScatterColours.h"

namespace Kstr
{
namespace
{

using Access = PolygonCanvasAccess;
using CanvasPainting = TestTools::PolygonCanvasFixture;
using TestTools::coloursClose;
using TestTools::over;

const juce::Colour background (0xff111111);
const juce::Colour white = juce::Colours::white;

juce::Colour pixel (const juce::Image& image, juce::Point<float> p)
{
    return image.getPixelAt ((int) p.x, (int) p.y);
}

juce::Colour layerColour (int layer)
{
    return layerDefaultColour (layer);
}

TEST_F (CanvasPainting, DefaultLayers)
{
    stopAt (2.0); // the playhead rests at 6 o'clock, clear of the vertices
    const auto image = TestTools::snapshotToPng (canvas, TestTools::pngFolder(), "polygon-canvas-default-layers");

    EXPECT_TRUE (coloursClose (image.getPixelAt (3, 3), background));
    EXPECT_TRUE (coloursClose (pixel (image, vertex (0, 0)), layerColour (0))); // audible: full colour

    // Muted layers are drawn at a tenth of their colour.
    for (int layer = 1; layer < numLayers; ++layer)
    {
        const auto c = pixel (image, vertex (layer, 0));
        EXPECT_LT (c.getBrightness(), 0.35f) << layer;
        EXPECT_NE (c, background) << layer;
    }

    // The playhead: from the centre past the outer ring.
    EXPECT_TRUE (coloursClose (pixel (image, at (0.5f, 200.0f)), white, 8));
    EXPECT_TRUE (coloursClose (pixel (image, at (0.5f, outer + 30.0f)), background));
}

TEST_F (CanvasPainting, BusiestPatch)
{
    TestTools::makeBusiestPatch (processor);
    for (int i = 1; i < 4; ++i) // no ticks on layers 1 to 3, so their vertices show their colour
    {
        processor.setVelocityScatter (i, 0.0f);
        processor.setGateScatter (i, 0.0f);
        processor.setProbabilityScatter (i, 0.0f);
    }
    playFrom (2.0);

    const auto image = TestTools::snapshotToPng (canvas, TestTools::pngFolder(), "polygon-canvas-busy-patch");

    // Active vertices of full probability, in each layer's display colour
    // (layer 2 has a colour of its own), away from the playhead.
    const struct
    {
        int layer, vertex;
        juce::Colour colour;
    } vertices[] = {
        { 1, 8, layerColour (1) },
        { 2, 9, juce::Colour (0xff8080ff) },
        { 3, 10, layerColour (3) },
    };
    for (const auto& v : vertices)
    {
        const auto step = processor.getLayerPolygon (v.layer).steps[v.vertex];
        ASSERT_FLOAT_EQ (step.prob, 1.0f) << v.layer;
        ASSERT_NE (step.active, 0) << v.layer;
        EXPECT_TRUE (coloursClose (pixel (image, vertex (v.layer, v.vertex)), v.colour, 12)) << v.layer;
    }

    // Layer 0's ticks: every vertex's strongest kind shows beyond its ring.
    int tinted = 0;
    for (int k = 0; k < maxSteps; ++k)
    {
        const auto seen = pixel (image, at (vertexPhase (0, k), ring (0) + 4.5f));
        tinted += std::abs (seen.getRed() - background.getRed()) > 40 ? 1 : 0; // layer 0 itself has no red
    }
    EXPECT_GT (tinted, maxSteps / 2);
}

TEST_F (CanvasPainting, CurveMode)
{
    processor.setLayerStepCount (0, 8);
    processor.setCurveEnabled (0, true); // linked points alternate between levels 1 and 0.3
    processor.setCurveStyle (0, 1);
    const int free = processor.addCurvePoint (0, 0.32f, 0.55f);
    processor.setCurvePointTension (0, free, 2.5f);
    canvas.setCurveMode (true);
    mouse.move (curvePoint (0, free));
    playFrom (0.75); // between two linked points: the marker rides on the line there

    const auto image = TestTools::snapshotToPng (canvas, TestTools::pngFolder(), "polygon-canvas-curve-mode");

    const auto c = processor.getLayerCurve (0);
    for (int i = 0; i < c.count; ++i)
    {
        const auto seen = pixel (image, curvePoint (0, i));
        if (c.points[i].linked != 0)
            EXPECT_TRUE (coloursClose (seen, layerColour (0), 6)) << i;
        else
            EXPECT_GT (seen.getBrightness(), 0.8f) << i; // free points are white
    }

    // The marker: the layer colour brightened, at the playhead on the curve's output.
    const float output = processor.curveOutputs[0].load();
    const auto marker = at (processor.transport.warpedPhase.load(), outer * output);
    EXPECT_TRUE (coloursClose (pixel (image, marker), layerColour (0).brighter (0.4f), 16)) << marker.toString();

    // The hovered point's tension written below its ring: grey-white text in the box under it.
    const auto hovered = curvePoint (0, free);
    const int radius = (int) (10.0f + 4.0f * 2.5f);
    int written = 0;
    for (int y = (int) hovered.y + radius + 2; y < (int) hovered.y + radius + 14; ++y)
        for (int x = (int) hovered.x - 20; x < (int) hovered.x + 20; ++x)
        {
            const auto p = image.getPixelAt (x, y);
            written += p.getRed() > 90 && p.getGreen() > 90 && p.getBlue() > 90 ? 1 : 0;
        }
    EXPECT_GT (written, 5);
}

TEST_F (CanvasPainting, CurveModeOnACurveThatIsOff)
{
    processor.setLayerStepCount (0, 5);
    processor.setCurveEnabled (0, true);
    const int free = processor.addCurvePoint (0, 0.3f, 0.5f);
    const auto hidden = curvePoint (0, free);
    processor.setCurveEnabled (0, false);
    canvas.setCurveMode (true);
    stopAt (2.0);

    const auto image = TestTools::snapshotToPng (canvas, TestTools::pngFolder(), "polygon-canvas-curve-off");

    // No point is drawn; vertex 0 shows as an open ring on the outer circle at 12 o'clock.
    EXPECT_TRUE (coloursClose (pixel (image, hidden), background));
    const auto top = at (0.0f, outer);
    EXPECT_TRUE (coloursClose (pixel (image, top - juce::Point<float> (0.0f, 5.5f)), over (background, layerColour (0).withAlpha (0.45f)), 10));
    EXPECT_TRUE (coloursClose (pixel (image, top - juce::Point<float> (0.0f, 3.0f)), background));
}

TEST_F (CanvasPainting, CurveLineFollowsTheOutputWhilePointsKeepTheirRawLevel)
{
    // A held curve: the linked point at (0, 1) until the free point at (0.5, 0.2).
    processor.setCurveEnabled (0, true);
    processor.setCurveStyle (0, 0);
    processor.addCurvePoint (0, 0.5f, 0.2f);
    canvas.setCurveMode (true);
    stopAt (2.0);

    // At phase `at` the line lies at radius R x output; the held value alone (raw) would put it elsewhere.
    const struct
    {
        const char* what;
        float rangeMin, rangeMax;
        bool invert, smooth;
        float at, raw, output;
    } cases[] = {
        { "full range", 0.0f, 1.0f, false, false, 0.25f, 1.0f, 1.0f },
        { "range 0.2..0.6", 0.2f, 0.6f, false, false, 0.25f, 1.0f, 0.6f },
        { "inverted in 0.2..0.6", 0.2f, 0.6f, true, false, 0.25f, 1.0f, 0.2f },
        { "inverted in 0.2..0.6, held low", 0.2f, 0.6f, true, false, 0.9375f, 0.2f, 0.52f },
        { "smooth loop: bends towards the start", 0.0f, 1.0f, false, true, 0.9375f, 0.2f, 0.70353f }, // 0.2 + 0.8 x 0.6294
    };
    for (const auto& c : cases)
    {
        processor.setCurveRange (0, c.rangeMin, c.rangeMax);
        processor.setCurveInvert (0, c.invert);
        processor.setCurveSmoothLoop (0, c.smooth);
        const auto image = paintCanvas();

        // Layer 0 is green: the line (alpha 0.9) is bright green, the faint outer circle is not.
        const auto line = pixel (image, at (c.at, outer * c.output));
        EXPECT_GT (line.getGreen(), 120) << c.what << ": " << line.toDisplayString (true);
        if (std::abs (c.output - c.raw) > 0.1f)
        {
            EXPECT_LT (pixel (image, at (c.at, outer * c.raw)).getGreen(), 90) << c.what << ": nothing at the held value";
        }

        // The points stay where their levels put them.
        EXPECT_TRUE (coloursClose (pixel (image, curvePoint (0, 0)), layerColour (0), 6)) << c.what;
        EXPECT_GT (pixel (image, curvePoint (0, 1)).getBrightness(), 0.8f) << c.what;
    }
}

TEST_F (CanvasPainting, PictureFollowsColourAndProbabilityWithoutARevision)
{
    stopAt (2.0);
    const auto place = vertex (0, 0);

    const struct
    {
        const char* what;
        std::function<void()> change;
        juce::Colour expected;
    } cases[] = {
        { "colour set", [&] { processor.setLayerColour (0, (int) Palette::layerColours[5]); }, juce::Colour (Palette::layerColours[5]) },
        { "colour reset", [&] { processor.setLayerColour (0, 0); }, layerColour (0) },
        { "probability scatter",
          [&]
          {
              processor.setProbabilityScatter (0, 1.0f);
              processor.prSd[0] = 0x12345678u;
              processor.applyProbabilityScatter (0);
          },
          layerColour (0) },
    };
    for (const auto& c : cases)
    {
        const auto before = paintCanvas();
        const int revision = processor.stateRevision.load();
        c.change();
        ASSERT_EQ (processor.stateRevision.load(), revision) << c.what;
        const auto after = paintCanvas();
        EXPECT_GT (TestTools::differingPixels (before, after), 0) << c.what;
        EXPECT_TRUE (coloursClose (pixel (after, place), c.expected, 6)) << c.what;
    }
    EXPECT_LT (processor.getLayerPolygon (0).steps[0].prob, 1.0f);

    // A revision redraws too: a vertex moved by another view.
    const auto before = paintCanvas();
    processor.setStepOffset (0, 0, 0.25f);
    EXPECT_GT (TestTools::differingPixels (before, paintCanvas()), 0);
    EXPECT_EQ (Access::cachedRevision (canvas), processor.stateRevision.load());
}

TEST_F (CanvasPainting, PlayheadsByTimingModeAndTransport)
{
    const struct
    {
        int seqMode;
        bool playing;
        bool hand, ringHeads;
    } cases[] = {
        { 0, false, true, false }, // polyrhythm, stopped: at the last published phase
        { 0, true, true, false },
        { 1, false, false, false }, // polymeter, stopped: no playhead
        { 1, true, false, true },   // polymeter, playing: one across each ring
    };
    for (const auto& c : cases)
    {
        processor.setSeqMode (c.seqMode);
        if (c.playing)
            playFrom (2.5);
        else
            stopAt (2.5);

        const auto image = c.ringHeads ? TestTools::snapshotToPng (canvas, TestTools::pngFolder(), "polygon-canvas-polymeter") : paintCanvas();
        const float phase = processor.transport.warpedPhase.load();
        EXPECT_EQ (coloursClose (pixel (image, at (phase, 40.0f)), white, 8), c.hand) << c.seqMode << " " << c.playing;

        // Each layer's own head: a short bar across its ring at its own phase.
        for (int layer = 0; layer < numLayers; ++layer)
        {
            const auto head = at (processor.layerPhases[layer].load(), ring (layer) + 7.0f);
            const auto seen = pixel (image, head);
            EXPECT_EQ (coloursClose (seen, layerColour (layer), 24), c.ringHeads)
                << c.seqMode << " " << c.playing << " layer " << layer << " " << seen.toDisplayString (true);
        }
    }
}

TEST_F (CanvasPainting, LitStepsShowOnAudibleLayersOnly)
{
    // The playhead at 12 o'clock lights layer 0's vertex there; the point checked
    // lies in the glow (radius 11), off the vertex, its ring and the playhead's core.
    const juce::Point<float> glow { 292.0f, 239.0f };
    const auto unlit = over (background, white.withAlpha ((juce::uint8) 0x12));
    const auto lit = over (over (background, layerColour (0).withAlpha (0.5f)), white.withAlpha ((juce::uint8) 0x12));

    const struct
    {
        const char* what;
        std::function<void()> setUp;
        bool playing, curveMode, lit;
    } cases[] = {
        { "audible", [] {}, true, false, true },
        { "inactive vertex", [&] { processor.setStepActive (0, 0, false); }, true, false, true },
        { "muted", [&] { processor.setLayerMute (0, true); }, true, false, false },
        { "silenced by another's solo", [&] { processor.setLayerSolo (3, true); }, true, false, false },
        { "soloed",
          [&]
          {
              processor.setLayerSolo (0, true);
              processor.setLayerSolo (3, true);
          },
          true, false, true },
        { "stopped", [] {}, false, false, false },
        { "curve mode", [] {}, true, true, false },
    };
    for (const auto& c : cases)
    {
        processor.resetAllLayers();
        c.setUp();
        canvas.setCurveMode (c.curveMode);
        if (c.playing)
            playFrom (0.0);
        else
            stopAt (0.0);
        ASSERT_NEAR (processor.transport.warpedPhase.load(), 0.0f, 1.0e-3f);

        const auto seen = pixel (paintCanvas(), glow);
        EXPECT_TRUE (coloursClose (seen, c.lit ? lit : unlit, 4)) << c.what << ": " << seen.toDisplayString (true);
    }
}

TEST_F (CanvasPainting, ScatterTicksShowForTwoSecondsAfterAChange)
{
    stopAt (2.0);
    processor.velSd[0] = 12345u;
    const float u = Scatter::perStepDraw (12345u, 0);
    ASSERT_GT (u, 0.3f);

    // Layer 0's vertex is at 12 o'clock: its tick points up, 1.5 px wide over two pixel columns.
    const auto onTick = vertex (0, 0) - juce::Point<float> (0.0f, 8.0f);
    const auto velocity = juce::Colour (Palette::scatterKindColours[velocityScatter]);
    auto tickAt = [&] (float fade) { return over (background, velocity.withAlpha (0.75f * fade * 0.75f)); };

    const auto now = [] { return juce::Time::currentTimeMillis(); };
    const struct
    {
        const char* what;
        std::function<void()> step;
        float fade; // 0 = no tick
    } cases[] = {
        { "amount turned up", [&] { processor.setVelocityScatter (0, 1.0f); }, 1.0f },
        { "one second on", [&] { canvas.scatterChangedAt[0][velocityScatter] = now() - 1000; }, 0.5f },
        { "past two seconds", [&] { canvas.scatterChangedAt[0][velocityScatter] = now() - 2100; }, 0.0f },
        { "turned again", [&] { processor.setVelocityScatter (0, 0.9f); }, 1.0f },
        { "ended by the owner", [&] { canvas.scatterChangedAt[0][velocityScatter] = -100000; }, 0.0f },
        { "turned off", [&] { processor.setVelocityScatter (0, 0.0f); }, 0.0f },
    };
    for (const auto& c : cases)
    {
        c.step();
        const auto seen = pixel (paintCanvas(), onTick);
        EXPECT_TRUE (coloursClose (seen, c.fade > 0.0f ? tickAt (c.fade) : background, 5)) << c.what << ": " << seen.toDisplayString (true);
    }
    EXPECT_EQ (canvas.scatterChangedAt[0][gateScatter], 0); // amounts that never moved
}

TEST_F (CanvasPainting, SelectedVertexIsRinged)
{
    processor.setLayerStepCount (4, 4);
    processor.setLayerMute (4, false);
    stopAt (2.0);
    const auto v = vertex (4, 1); // 3 o'clock
    const auto ringed = v + juce::Point<float> (7.15f, 0.0f);

    const auto before = paintCanvas();
    mouse.click (v);
    const auto image = TestTools::snapshotToPng (canvas, TestTools::pngFolder(), "polygon-canvas-selected-vertex");
    EXPECT_LT (pixel (before, ringed).getBrightness(), 0.4f);
    EXPECT_GT (pixel (image, ringed).getBrightness(), 0.7f);

    canvas.setCurveMode (true); // no vertex ring over the curve
    EXPECT_LT (pixel (paintCanvas(), ringed).getBrightness(), 0.4f);
}

} // namespace
} // namespace Kstr
