// The canvas's cached picture, drawn anew only where the layers changed, each
// shape clipped to its own box: after any run of edits it is, pixel for pixel,
// the picture of every shape drawn unclipped over the whole image, as the
// canvas has always drawn it.
#include "tests/views/BusyPatch.h"
#include "tests/views/PolygonCanvasFixture.h"

namespace Kstr
{
namespace
{

using Access = PolygonCanvasAccess;

const juce::Colour ground (0xff111111);

/** The picture's shapes drawn one after another over the whole image. */
juce::Image drawnWhole (const RingPicture& picture)
{
    const auto& shown = picture.getImage();
    juce::Image image (juce::Image::RGB, shown.getWidth(), shown.getHeight(), false, juce::SoftwareImageType());
    juce::Graphics g (image);
    g.fillAll (ground);
    picture.getShapes().drawAll (g);
    return image;
}

class CanvasPicture : public TestTools::PolygonCanvasFixture
{
protected:
    /** A paint (which brings the picture up to date), then the comparison. */
    int differingAfterPaint()
    {
        paintCanvas();
        return TestTools::differingPixels (Access::picture (canvas).getImage(), drawnWhole (Access::picture (canvas)));
    }
};

TEST_F (CanvasPicture, AfterAnyRunOfEditsThePictureIsTheOneDrawnWhole)
{
    TestTools::makeBusiestPatch (processor);
    // Each size at the zoom it opens at, zoomed out and zoomed in: the shapes
    // then lie at fractions of a pixel of their own.
    struct Case
    {
        juce::Point<int> size;
        int wheelSteps;
    };
    for (const auto c : { Case { { 392, 344 }, 0 }, Case { { 600, 600 }, 0 }, Case { { 600, 600 }, -4 }, Case { { 392, 344 }, 3 } })
    {
        const auto size = c.size;
        SCOPED_TRACE (size.toString() + " " + juce::String (c.wheelSteps));
        canvas.setSize (size.x, size.y);
        for (int w = 0; w < std::abs (c.wheelSteps); ++w)
            mouse.wheel ({ 10.0f, 10.0f }, c.wheelSteps > 0 ? 1.0f : -1.0f);
        ASSERT_EQ (differingAfterPaint(), 0);

        juce::Random random (11);
        const std::function<void()> edits[] = {
            [&] { processor.setStepOffset (random.nextInt (8), random.nextInt (64), random.nextFloat() * 0.2f - 0.1f); },
            [&] { processor.setStepProbability (random.nextInt (8), random.nextInt (64), random.nextFloat()); },
            [&]
            {
                const int l = random.nextInt (8), k = random.nextInt (64);
                processor.setStepActive (l, k, processor.getLayerPolygon (l).steps[k].active == 0);
            },
            [&] { processor.setLayerStepCount (random.nextInt (8), 1 + random.nextInt (64)); },
            [&]
            {
                const int l = random.nextInt (8);
                processor.setLayerMute (l, processor.getLayerPolygon (l).mute == 0);
            },
            [&]
            {
                const int l = random.nextInt (8);
                processor.setLayerSolo (l, ! processor.isLayerSolo (l));
            },
            [&] { processor.setLayerColour (random.nextInt (8), random.nextBool() ? 0 : (int) 0xff40ffff); },
            [&] { processor.setLayerRotation (random.nextInt (8), random.nextFloat() - 0.5f); },
            [&] { canvas.setSelectedLayer (random.nextInt (8)); },
            [&]
            {
                processor.setProbabilityScatter (random.nextInt (8), random.nextFloat());
                processor.applyProbabilityScatter (random.nextInt (8));
            },
        };

        for (int n = 0; n < 60; ++n)
        {
            const int which = random.nextInt ((int) std::size (edits));
            edits[which]();
            ASSERT_EQ (differingAfterPaint(), 0) << "edit " << n << " (kind " << which << ")";
        }

        // Flat edges (a polygon turned by half a step has two, at the top and
        // the bottom), with what lies around them changing.
        processor.setLayerRotation (5, 0.5f / 64.0f);
        ASSERT_EQ (differingAfterPaint(), 0);
        for (int k : { 63, 0, 1, 31, 32, 33, 62, 2 })
        {
            processor.setStepProbability (5, k, 0.3f);
            processor.setStepActive (4, k, processor.getLayerPolygon (4).steps[k].active == 0);
            ASSERT_EQ (differingAfterPaint(), 0) << "vertex " << k;
        }

        // Across modes and zooms, which draw everything anew.
        canvas.setCurveMode (true);
        EXPECT_EQ (differingAfterPaint(), 0);
        canvas.setCurveMode (false);
        mouse.wheel ({ 10.0f, 10.0f }, 1.0f);
        EXPECT_EQ (differingAfterPaint(), 0);
        mouse.wheel ({ 10.0f, 10.0f }, -1.0f);
        for (int w = 0; w < std::abs (c.wheelSteps); ++w)
            mouse.wheel ({ 10.0f, 10.0f }, c.wheelSteps > 0 ? -1.0f : 1.0f);
    }
}

TEST_F (CanvasPicture, TicksBlendedAnewWhereThePictureChangedAreThoseBlendedWhole)
{
    TestTools::makeBusiestPatch (processor);
    canvas.setSize (392, 344);
    canvas.markScatterChanges (juce::Time::currentTimeMillis() + 60000); // shown at full strength for a while
    paintCanvas();
    ASSERT_TRUE (Access::ticksBlended (canvas).isValid());

    juce::Random random (5);
    for (int n = 0; n < 12; ++n)
    {
        // Edits that leave the ticks where they are.
        processor.setStepProbability (random.nextInt (8), random.nextInt (64), random.nextFloat());
        const int layer = random.nextInt (8), k = random.nextInt (64);
        processor.setStepActive (layer, k, processor.getLayerPolygon (layer).steps[k].active == 0);
        paintCanvas();
        ASSERT_EQ (TestTools::differingPixels (Access::ticksBlended (canvas), Access::ticksBlendedWhole (canvas)), 0) << "edit " << n;
    }
}

TEST (RingPictureTest, AMovedDotRedrawsWhereItWasAndIsOnly)
{
    const auto listWith = [] (float x)
    {
        RingShapes shapes;
        shapes.beginGroup();
        shapes.outline ({ 100.0f, 100.0f }, 150.0f, 1.2f, juce::Colours::green.withAlpha (0.4f));
        shapes.beginGroup();
        shapes.disc ({ x, 60.0f }, 9.0f, juce::Colours::white);
        shapes.line ({ 20.0f, 140.0f, 180.0f, 150.0f }, 2.0f, juce::Colours::orange);
        return shapes;
    };

    RingPicture picture;
    auto first = listWith (50.0f);
    EXPECT_EQ (picture.update (200, 200, ground, first).getBounds(), juce::Rectangle<int> (0, 0, 200, 200));

    auto moved = listWith (53.5f);
    const auto changed = picture.update (200, 200, ground, moved);
    // Where the dot was and is, and nothing far from it: not the ring, not the line.
    const auto dot = listWith (50.0f).shapes[1].box.getUnion (listWith (53.5f).shapes[1].box);
    EXPECT_TRUE (changed.containsRectangle (dot));
    EXPECT_TRUE (dot.expanded (DirtyTiles::tileSize).contains (changed.getBounds()));
    EXPECT_EQ (TestTools::differingPixels (picture.getImage(), drawnWhole (picture)), 0);

    auto same = listWith (53.5f);
    EXPECT_TRUE (picture.update (200, 200, ground, same).isEmpty());
}

TEST (RingPictureTest, WhatTheAreaCutsIsDrawnAsTheWholeImageDrawsIt)
{
    // Shapes an area cuts, each with a dot moving beside it: a flat line, a
    // large ring near the image's right edge (203 wide, not a whole number of
    // tiles), and a vertex's ring as the canvas draws it at one zoom, whose
    // lowest row the renderer draws as runs that a clip of more than one
    // rectangle merges.
    struct Case
    {
        const char* what;
        int width, height;
        juce::Point<float> dot;
        std::function<void (RingShapes&)> add;
    };
    const juce::Point<float> vertex (0x1.7cc098p+7f, 0x1.912318p+7f);
    const Case cases[] = {
        { "flat line",
          203,
          120,
          { 100.0f, 51.0f },
          [] (RingShapes& s) {
              s.line ({ 10.0f, 50.4f, 190.0f, 50.4f }, 1.3f, juce::Colours::orange.withAlpha (0.8f));
          } },
        { "ring past the right edge",
          203,
          120,
          { 194.0f, 46.0f },
          [] (RingShapes& s) {
              s.outline ({ 150.0f, 300.0f }, 520.0f, 3.0f, juce::Colours::white);
          } },
        { "a small ring's lowest row",
          240,
          240,
          { 178.0f, 205.0f },
          [vertex] (RingShapes& s) { s.outline (vertex, 0x1.833334p+2f, 0x1.99999ap-1f, juce::Colour (0x2e00cfcf)); } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto listWith = [&c] (float dx)
        {
            RingShapes shapes;
            shapes.beginGroup();
            c.add (shapes);
            shapes.beginGroup();
            shapes.disc (c.dot + juce::Point<float> (dx, 0.0f), 5.0f, juce::Colours::white);
            return shapes;
        };

        RingPicture picture;
        auto first = listWith (0.0f);
        picture.update (c.width, c.height, ground, first);
        for (int step = 1; step <= 6; ++step)
        {
            auto next = listWith (0.7f * (float) step);
            picture.update (c.width, c.height, ground, next);
            ASSERT_EQ (TestTools::differingPixels (picture.getImage(), drawnWhole (picture)), 0) << "step " << step;
        }
    }
}

} // namespace
} // namespace Kstr
