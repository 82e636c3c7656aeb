// The canvas painted into images, written as PNG files, with spot checks of the colours.

#include "tests/nodes_ui/CanvasFixture.h"
#include "tests/support/PaintedLayout.h"
#include "tests/support/PixelChecks.h"
#include "tests/support/PngSnapshot.h"

namespace Kstr
{
namespace
{

using Access = PatchCanvasAccess;
using TestTools::coloursClose;
using TestTools::differingPixels;
using TestTools::over;
using Painting = TestTools::CanvasFixture;

const juce::Colour canvasBackground { 0xff0d0d0d };

/** The background and grid of a 1000 x 640 canvas with no nodes, each dot
    drawn on its own as the canvas's transform places it. */
juce::Image dotsDrawnOneByOne (float zoom, juce::Point<float> offset)
{
    juce::Image expected (juce::Image::ARGB, 1000, 640, true);
    juce::Graphics g (expected);
    g.fillAll (canvasBackground);
    g.addTransform (juce::AffineTransform::scale (zoom).translated (offset.x, offset.y));
    g.setColour (juce::Colour (0xff1e1e1e));
    const float s = 1.0f / zoom;
    const float x0 = std::floor (-offset.x * s / 20.0f) * 20.0f, y0 = std::floor (-offset.y * s / 20.0f) * 20.0f;
    for (float x = x0; x < 1000.0f * s + x0 + 40.0f; x += 20.0f)
        for (float y = y0; y < 640.0f * s + y0 + 40.0f; y += 20.0f)
            g.fillEllipse (x - 0.7f, y - 0.7f, 1.4f, 1.4f);
    return expected;
}

juce::Image snapshot (juce::Component& c, const char* name)
{
    return TestTools::snapshotToPng (c, TestTools::pngFolder(), name);
}

/** The canvas as it shows once its view has come to rest: a paint, the exact
    grid drawn as the view's rest has it drawn, and the paint after that. */
juce::Image settled (PatchCanvas& canvas)
{
    canvas.createComponentSnapshot (canvas.getLocalBounds(), true, 1.0f);
    Access::settleGrid (canvas);
    return canvas.createComponentSnapshot (canvas.getLocalBounds(), true, 1.0f);
}

TEST_F (Painting, DefaultPatchShowsBoxesCablesAndGrid)
{
    mouse.move ({ 213.0f, 65.0f }); // highlight the CLOCK IN -> POLYGON cable
    mouse.move ({ 213.0f, 65.0f });
    ASSERT_EQ (Access::hoverCableIndex (canvas), 0);
    const auto image = snapshot (canvas, "canvas-default");

    EXPECT_EQ (image.getPixelAt (610, 410), canvasBackground);
    EXPECT_NE (image.getPixelAt (600, 400), canvasBackground) << "a grid dot at (600, 400)";
    EXPECT_EQ (image.getPixelAt (213, 64), PatchCanvas::signalColour (SignalType::Pulse)) << "highlighted clock cable";
    EXPECT_EQ (image.getPixelAt (213, 65), PatchCanvas::signalColour (SignalType::Pulse));
    EXPECT_EQ (image.getPixelAt (260, 205), juce::Colour (0xff1a1a1a)) << "MIDI IN body";
    EXPECT_EQ (image.getPixelAt (338, 181), juce::Colour (0xff242424)) << "MIDI IN header";
    EXPECT_EQ (image.getPixelAt (350, 41), juce::Colour (0xff1e3555)) << "POLYGON's lit button 1";
    EXPECT_EQ (image.getPixelAt (365, 41), juce::Colour (0xff141414)) << "POLYGON's unlit button 2";
    EXPECT_TRUE (coloursClose (image.getPixelAt (398, 204), over (canvasBackground, juce::Colour (0xffeeeeee).withAlpha (0.4f))))
        << "MIDI IN's free output marker";
}

TEST_F (Painting, UnhighlightedCableAndHoveredPort)
{
    mouse.move ({ 404.0f, 205.0f }); // MIDI IN's output port
    const auto image = snapshot (canvas, "canvas-hover-port");

    EXPECT_EQ (image.getPixelAt (398, 204), juce::Colour (0xffeeeeee)) << "hovered marker at full alpha";
    const auto cable = image.getPixelAt (213, 64);
    EXPECT_NE (cable, PatchCanvas::signalColour (SignalType::Pulse));
    EXPECT_TRUE (coloursClose (
        cable, over (over (canvasBackground, juce::Colour (0xffffcc00).withAlpha (0.75f * 0.18f)), juce::Colour (0xffffcc00).withAlpha (0.75f)), 3));
}

TEST_F (Painting, ZoomedInGridDotsSitOnMultiplesOfTwenty)
{
    for (int i = 0; i < 13; ++i)
        mouse.wheel ({ 500.0f, 320.0f }, 1.0f);
    mouse.dragFromTo ({ 990.0f, 630.0f }, { 967.0f, 611.0f }); // some pan as well
    ASSERT_EQ (Access::zoom (canvas), 4.0f);
    const auto image = snapshot (canvas, "canvas-zoom4");

    const auto offset = Access::offset (canvas);
    int dotsChecked = 0;
    for (float cx = std::ceil (-offset.x / 4.0f / 20.0f) * 20.0f; cx * 4.0f + offset.x < 1000.0f; cx += 20.0f)
    {
        const float px = cx * 4.0f + offset.x, py = 600.0f; // a row of dots near the bottom, below every box
        const float cy = std::round ((py - offset.y) / 4.0f / 20.0f) * 20.0f;
        const auto pixel = image.getPixelAt ((int) std::floor (px), (int) std::floor (cy * 4.0f + offset.y));
        if (canvas.hitTestNode ({ cx, cy }) >= 0)
            continue;
        EXPECT_EQ (pixel, juce::Colour (0xff1e1e1e)) << "dot at canvas (" << cx << ", " << cy << ")";
        ++dotsChecked;
    }
    EXPECT_GT (dotsChecked, 5);
}

TEST_F (Painting, GridDotsFillEveryMultipleOfTwentyAtAnyZoom)
{
    // The dots of an empty graph against each dot drawn on its own, as the
    // canvas's transform places it.
    canvas.graph = NodeGraph();

    struct Case
    {
        int wheelSteps;
        float delta;
        juce::Point<float> pan;
    };
    const Case cases[] = {
        { 15, -1.0f, { 37.0f, -23.0f } }, // zoom 0.2: five times the range, a dot every 4 pixels
        { 3, -1.0f, { -5.0f, 11.0f } },
        { 0, 1.0f, { 0.0f, 0.0f } },
        { 2, 1.0f, { 333.0f, 201.0f } },
    };

    for (const auto& c : cases)
    {
        canvas.autoArrange();
        for (int i = 0; i < c.wheelSteps; ++i)
            mouse.wheel ({ 517.0f, 293.0f }, c.delta);
        mouse.dragFromTo ({ 500.0f, 300.0f }, juce::Point<float> (500.0f, 300.0f) + c.pan);
        const float zoom = Access::zoom (canvas);
        const auto offset = Access::offset (canvas);
        SCOPED_TRACE ("zoom " + juce::String (zoom) + ", pan " + offset.toString());

        EXPECT_EQ (differingPixels (settled (canvas), dotsDrawnOneByOne (zoom, offset)), 0);
    }
}

TEST_F (Painting, GridFollowsADraggedViewAndIsExactOnceTheDragEnds)
{
    // While the view is dragged the kept picture moves by whole pixels and only
    // what it uncovers is drawn: every dot stays where it belongs, to within
    // the rounding of its edges. Once the drag ends the grid is exact again.
    canvas.graph = NodeGraph();

    const auto largestDifference = [] (const juce::Image& a, const juce::Image& b)
    {
        int largest = 0;
        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
            {
                const auto p = a.getPixelAt (x, y), q = b.getPixelAt (x, y);
                largest =
                    juce::jmax (largest, std::abs (p.getRed() - q.getRed()), std::abs (p.getGreen() - q.getGreen()), std::abs (p.getBlue() - q.getBlue()));
            }
        return largest;
    };

    const juce::Point<float> start { 500.0f, 300.0f };
    const juce::Point<float> steps[] = { { 7, 3 }, { 13, -5 }, { -40, 22 }, { 1500, 0 }, { 0, -900 }, { -3, 1 } };

    for (int wheelSteps : { 15, 6 }) // zoom 0.2 and about 0.51
    {
        canvas.autoArrange();
        for (int i = 0; i < wheelSteps; ++i)
            mouse.wheel ({ 517.0f, 293.0f }, -1.0f);
        const float zoom = Access::zoom (canvas);
        SCOPED_TRACE ("zoom " + juce::String (zoom));

        mouse.press (start);
        auto at = start;
        for (auto step : steps)
        {
            at += step;
            mouse.drag (at);
            const auto offset = Access::offset (canvas);
            SCOPED_TRACE ("pan " + offset.toString());
            const auto shown = canvas.createComponentSnapshot (canvas.getLocalBounds(), true, 1.0f);
            EXPECT_LE (largestDifference (shown, dotsDrawnOneByOne (zoom, offset)), 2);
        }

        mouse.release (at);
        settled (canvas);
        EXPECT_EQ (differingPixels (snapshot (canvas, "canvas-after-drag"), dotsDrawnOneByOne (zoom, Access::offset (canvas))), 0);
    }
}

TEST_F (Painting, AfterAWheelStepALikenessOfTheGridShowsUntilTheViewRestsAndTheExactGridTakesItsPlace)
{
    // Zoomed far out the dots are too many to draw within a frame: each paint
    // of a moving view shows each dot as one pixel of the colour its area
    // gives it; once the view rests the settler draws the exact grid a few
    // bands at a time, and then the paint shows it.
    canvas.graph = NodeGraph();
    for (int i = 0; i < 15; ++i)
        mouse.wheel ({ 517.0f, 293.0f }, -1.0f);
    const float zoom = Access::zoom (canvas);
    const auto offset = Access::offset (canvas);
    ASSERT_FLOAT_EQ (zoom, 0.2f);

    const auto likeness = canvas.createComponentSnapshot (canvas.getLocalBounds(), true, 1.0f);
    EXPECT_FALSE (Access::gridExact (canvas));
    EXPECT_TRUE (Access::gridSettling (canvas));
    const auto exact = dotsDrawnOneByOne (zoom, offset);
    EXPECT_GT (differingPixels (likeness, exact), 0);

    // A dot of the likeness lies where the exact grid has one.
    const juce::Point<float> dot { 40.0f * zoom + offset.x, 60.0f * zoom + offset.y };
    const auto inLikeness = likeness.getPixelAt ((int) std::floor (dot.x), (int) std::floor (dot.y));
    EXPECT_NE (inLikeness, canvasBackground);

    // The view still moves: the settler waits.
    Access::settleSlice (canvas);
    EXPECT_TRUE (Access::gridSettling (canvas));

    juce::Thread::sleep (200);
    for (int i = 0; i < 100 && Access::gridSettling (canvas); ++i)
        Access::settleSlice (canvas);
    EXPECT_FALSE (Access::gridSettling (canvas));
    EXPECT_TRUE (Access::gridExact (canvas));
    EXPECT_EQ (differingPixels (canvas.createComponentSnapshot (canvas.getLocalBounds(), true, 1.0f), exact), 0);
}

TEST_F (Painting, HeaderButtonsLookTheSameWhereverTheNodeStands)
{
    // Three mixers whose header buttons stand at half-pixel heights: 304.5, 405.5 and,
    // above the canvas origin, -44.5 (shown at 55.5 once the view is panned down by 100).
    canvas.addNode ("MixerNode", { 450.0f, 300.0f });
    canvas.addNode ("MixerNode", { 650.0f, 401.0f });
    canvas.addNode ("MixerNode", { 850.0f, -49.0f });
    mouse.dragFromTo ({ 990.0f, 630.0f }, { 990.0f, 730.0f });
    const auto image = snapshot (canvas, "canvas-header-buttons");

    const auto buttonArea = [&] (int id, int button)
    {
        const auto r = PatchCanvas::getHeaderButtonBounds (node (id), button) + Access::offset (canvas);
        return image.getClippedImage (juce::Rectangle<int> ((int) r.getX() - 1, (int) std::floor (r.getY()) - 1, 15, 16));
    };

    for (int button : { 0, 1, 2 })
        for (int other : { 5, 6 })
            EXPECT_EQ (differingPixels (buttonArea (4, button), buttonArea (other, button)), 0) << "button " << button << " of node " << other;
}

TEST_F (Painting, BannerShowsOnlyWhileTheTransportRuns)
{
    const juce::Point<int> insideBanner { 991, 6 };
    EXPECT_EQ (snapshot (canvas, "canvas-stopped").getPixelAt (insideBanner.x, insideBanner.y), canvasBackground);

    setPlaying (true);
    mouse.wheel ({ 10.0f, 10.0f }, -1.0f); // the banner ignores zoom and pan
    const auto image = snapshot (canvas, "canvas-playing");

    EXPECT_TRUE (coloursClose (image.getPixelAt (insideBanner.x, insideBanner.y), over (canvasBackground, juce::Colour (0xcc1a0a00))));
    bool textDrawn = false;
    for (int x = 700; x < 994 && ! textDrawn; ++x)
        textDrawn = image.getPixelAt (x, 12).getRed() > 0x80;
    EXPECT_TRUE (textDrawn) << "orange banner text";
}

TEST_F (Painting, InANarrowCanvasTheBannerFitsWithItsWholeTextSmaller)
{
    setPlaying (true);
    const auto text = juce::String::fromUTF8 ("TRANSPORT RUNNING  \xe2\x80\x94  topology locked");
    for (const int width : { 1000, 276, 196, 160 })
    {
        SCOPED_TRACE (width);
        canvas.setSize (width, 300);
        const auto image = TestTools::snapshotToPng (canvas, TestTools::pngFolder(), "canvas-banner-" + juce::String (width));

        // 6 pixels of canvas on either side of the banner, then its fill.
        EXPECT_EQ (image.getPixelAt (width - 3, 12), canvasBackground);
        EXPECT_TRUE (coloursClose (image.getPixelAt (width - 7, 12), over (canvasBackground, juce::Colour (0xcc1a0a00))));

        // The whole text inside the banner: at height 10 where there is room, smaller (not
        // below 8) in the overview's column, down to its narrowest.
        const auto record = TestTools::recordPaint (canvas);
        const auto banner = std::find_if (record.texts.begin(), record.texts.end(), [] (const auto& t) { return t.text.startsWith ("TRANSPORT"); });
        ASSERT_NE (banner, record.texts.end());
        EXPECT_TRUE (juce::Rectangle<float> (6.0f, 4.0f, (float) width - 12.0f, 16.0f).contains (banner->ink));
        EXPECT_EQ (banner->text.removeCharacters (" "), text.removeCharacters (" "));
        if (width >= 276)
            EXPECT_EQ (banner->height, 10.0f);
        else
            EXPECT_TRUE (banner->height >= 8.0f && banner->height < 10.0f) << banner->height;
    }
}

TEST (PatchCanvasPaintTest, EmptyGraphPaintsOnlyBackgroundAndDots)
{
    TestTools::TestUIContext context;
    PatchCanvas canvas (context);
    canvas.setBounds (0, 0, 300, 200);
    const auto image = TestTools::snapshotToPng (canvas, TestTools::pngFolder(), "canvas-empty");

    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
        {
            const auto c = image.getPixelAt (x, y);
            ASSERT_TRUE (c.getRed() == c.getGreen() && c.getGreen() == c.getBlue() && c.getRed() >= 0x0d && c.getRed() <= 0x1e)
                << x << ", " << y << ": " << c.toDisplayString (true);
        }
}

} // namespace
} // namespace Kstr
