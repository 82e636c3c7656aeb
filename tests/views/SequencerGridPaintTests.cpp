// The grid painted into images, one per lane and state, written as PNG files,
// with spot checks of the layer colours and of the curve line against the engine.

#include "tests/support/KstrProcessorAccess.h"
#include "tests/support/PixelChecks.h"
#include "tests/views/PaintProbe.h"
#include "tests/support/PngSnapshot.h"
#include "tests/views/SequencerGridFixture.h"
#include "views/LayerPalette.h"

namespace Kstr
{
namespace
{

using Access = SequencerGridAccess;
using TestTools::coloursClose;
using TestTools::over;

const juce::Colour deepSlate { 0xff0a1218 }, slate { 0xff0e1820 }, slateLine { 0xff243040 };
const juce::Colour rowEven { 0xff0a1620 }, rowOdd { 0xff08141c }, labelOdd { 0xff0c1620 };
const juce::Colour minorLine { 0xff162028 }, rowSeparator { 0xff182028 }, amber { 0xffc95500 };
const juce::Colour kickColour { 0xff3366ff };

/** Layers with something to show in every lane:
    0 "Hat": four steps, rotated 0.05, with overrides, an inactive step, offsets,
      its curve on with a free point and the smooth loop;
    1 "Kick": muted, eight steps, its own colour, its curve on;
    2 "Snare": three steps, its curve off;
    4: one step, its curve on with the one linked point at level 0.4;
    the others as they start (muted, one step, no name). */
struct GridPainting : TestTools::GridFixture
{
    void SetUp() override
    {
        spreadSteps (0, 4);
        processor.setLayerRotation (0, 0.05f);
        processor.setStepVelocity (0, 1, 127);
        processor.setStepProbability (0, 1, 0.5f);
        processor.setStepOffset (0, 1, 0.1f);  // at 0.4
        processor.setStepActive (0, 2, false); // at 0.55
        processor.setStepGate (0, 3, 2.0f);    // at 0.75
        processor.setStepJitter (0, 3, 0.25f);
        processor.setStepOffset (0, 3, -0.05f); // at 0.75
        processor.setCurveEnabled (0, true);
        processor.addCurvePoint (0, 0.9f, 0.1f);
        processor.setCurveSmoothLoop (0, true);
        processor.setLayerName (0, "Hat");

        spreadSteps (1, 8);
        processor.setLayerColour (1, (int) kickColour.getARGB());
        processor.setCurveEnabled (1, true);
        processor.setLayerName (1, "Kick");

        spreadSteps (2, 3);
        processor.setLayerMute (2, false);
        processor.setLayerName (2, "Snare");

        processor.setCurveEnabled (4, true);
        processor.setStepLevel (4, 0, 0.4f);
    }

    juce::Image render (const juce::String& name) { return TestTools::snapshotToPng (grid, TestTools::pngFolder(), "sequencer-grid-" + name); }

    static juce::Colour hat() { return layerDefaultColour (0); }
    static int valueTop (int row) { return 26 + 72 * row + 28; }
};

TEST_F (GridPainting, EveryLane)
{
    // x of layer 0's steps: 0 at 168, 1 at 280, 2 (inactive) at 328, 3 at 392.
    struct Check
    {
        const char* what;
        int x, y;
        juce::Colour expected;
    };
    struct Case
    {
        int lane;
        const char* name;
        std::vector<Check> checks;
    };
    const int t0 = valueTop (0), t1 = valueTop (1);
    const Case cases[] = {
        { lanePosition,
          "pos",
          { { "step bar", 278, t0 + 20, over (rowEven, hat().withAlpha (0.85f)) },
            { "inactive step bar", 326, t0 + 20, over (rowEven, hat().withAlpha (0.85f * 0.22f)) },
            { "muted layer's bar", 190, t1 + 20, over (rowOdd, kickColour.withAlpha (0.85f * 0.35f)) },
            { "active step's top line", 278, t0 + 2, over (over (rowEven, hat().withAlpha (0.85f)), hat()) },
            { "no baseline", 600, t0 + 42, rowEven } } },
        { laneVelocity,
          "vel",
          { { "override 127: full height", 278, t0 + 3, over (rowEven, hat().withAlpha (0.75f)) },
            { "layer velocity 100", 166, t0 + 9, rowEven },
            { "layer velocity 100", 166, t0 + 12, over (rowEven, hat().withAlpha (0.75f)) },
            { "inactive step", 326, t0 + 30, over (rowEven, hat().withAlpha (0.75f * 0.22f)) },
            { "muted layer", 190, t1 + 30, over (rowOdd, kickColour.withAlpha (0.75f * 0.35f)) },
            { "baseline", 600, t0 + 42, slateLine },
            { "selected tab", 263, 5, over (slate, amber.withAlpha ((juce::uint8) 0x1f)) },
            { "tab underline", 263, 24, amber },
            { "other tab", 160, 5, slate } } },
        { laneGate,
          "gate",
          { { "override 2 fills the bar", 390, t0 + 3, over (rowEven, hat().withAlpha (0.75f)) },
            { "half the layer gate", 166, t0 + 31, rowEven },
            { "half the layer gate", 166, t0 + 33, over (rowEven, hat().withAlpha (0.75f)) },
            { "baseline", 600, t0 + 42, slateLine } } },
        { laneProbability,
          "prob",
          { { "probability 0.5", 278, t0 + 21, rowEven },
            { "probability 0.5", 278, t0 + 23, over (rowEven, hat().withAlpha (0.75f)) },
            { "probability 1", 166, t0 + 3, over (rowEven, hat().withAlpha (0.75f)) } } },
        { laneJitter,
          "jitter",
          { { "jitter 0.25 at half height", 390, t0 + 23, over (rowEven, hat().withAlpha (0.75f)) },
            { "no jitter: 2 pixels", 166, t0 + 41, over (rowEven, hat().withAlpha (0.75f)) },
            { "no jitter: 2 pixels", 166, t0 + 39, rowEven },
            { "no baseline", 600, t0 + 42, rowEven } } },
        { laneNudge,
          "nudge",
          { { "offset 0.1 up", 278, t0 + 19, over (rowEven, hat().withAlpha (0.75f)) },
            { "offset 0.1 up", 278, t0 + 16, rowEven },
            { "offset -0.05 down", 390, t0 + 23, over (rowEven, hat().withAlpha (0.75f)) },
            { "zero line", 600, t0 + 22, slateLine } } },
        { laneCurve,
          "ctrl",
          { { "smooth loop zone", 450, t0 + 1, over (rowEven, hat().withAlpha ((juce::uint8) 0x0d)) },
            { "smooth loop edge", 424, t0 + 1, over (over (rowEven, hat().withAlpha ((juce::uint8) 0x0d)), hat().withAlpha ((juce::uint8) 0x33)) },
            { "free point's ring", 440, t0 + 36, hat() },
            { "free point's centre", 440, t0 + 39, deepSlate },
            { "one point: a flat line", 300, valueTop (4) + 26, over (rowEven, layerDefaultColour (4).withAlpha ((juce::uint8) 0xbf)) },
            { "no zone without the smooth loop", 450, t1 + 1, rowOdd } } },
    };

    for (const auto& c : cases)
    {
        showLane (c.lane);
        const auto image = render (c.name);
        for (const auto& check : c.checks)
            EXPECT_TRUE (coloursClose (image.getPixelAt (check.x, check.y), check.expected, 3))
                << c.name << ": " << check.what << " at " << check.x << ", " << check.y;

        // Common to every lane: the layer stripes, grid lines and the eight rows filling the window.
        EXPECT_TRUE (coloursClose (image.getPixelAt (1, 62), over (slate, hat().withAlpha ((juce::uint8) 0xd9)))) << c.name;
        EXPECT_TRUE (coloursClose (image.getPixelAt (1, 134), over (labelOdd, kickColour.withAlpha ((juce::uint8) 0xd9)))) << c.name;
        EXPECT_EQ (image.getPixelAt (212, 30), minorLine) << c.name << ": a 1/16 line";
        EXPECT_EQ (image.getPixelAt (472, 30), slateLine) << c.name << ": the line of a whole cycle";
        EXPECT_EQ (image.getPixelAt (500, 601), rowSeparator) << c.name << ": the last row's bottom line";
        EXPECT_EQ (image.getPixelAt (500, 608), deepSlate) << c.name << ": nothing below the rows";
    }
}

TEST_F (GridPainting, TheCurveLaneOfALayerWithItsCurveOffSaysSo)
{
    showLane (laneCurve);
    const auto image = render ("ctrl-off");
    const int top = valueTop (2);
    int text = 0;
    for (int y = top; y < top + 44; ++y)
        for (int x = 156; x < 276; ++x)
            text += image.getPixelAt (x, y) != rowEven && image.getPixelAt (x, y) != minorLine && image.getPixelAt (x, y) != slateLine ? 1 : 0;
    EXPECT_GT (text, 20) << "\"CTRL disabled\"";
    EXPECT_EQ (image.getPixelAt (450, top + 22), rowEven) << "no line";

    // Its text stands out from the row as the other dim texts of the grid do.
    const auto ink = TestTools::strongestInk (image, { 156, top, 120, 44 }, rowEven);
    EXPECT_GE (TestTools::channelDistance (ink, rowEven), 48) << ink.toDisplayString (true);
}

TEST_F (GridPainting, TheDivisionSignOfThePolygonSnapReadsAsOne)
{
    mouse.click (inLabel (3, 70.0f));  // row 3: POLY
    mouse.click (inLabel (3, 140.0f)); // ÷2
    const auto image = render ("division-sign");
    const int top = 26 + 72 * 3;
    const juce::Colour buttonFill { 0xff111b26 };

    // In the "÷n" box (x 110..132), the column through the sign shows a dot, the
    // bar and a dot, apart; a plus would be one stroke. Its ink, left of the number.
    int signColumn = -1, strongest = 0;
    for (int x = 111; x < 120; ++x)
    {
        int inked = 0;
        for (int y = top + 4; y < top + 26; ++y)
            inked = std::max (inked, TestTools::channelDistance (image.getPixelAt (x, y), buttonFill));
        if (inked > strongest)
        {
            strongest = inked;
            signColumn = x;
        }
    }
    ASSERT_GE (signColumn, 0);
    int strokes = 0;
    bool inStroke = false;
    for (int y = top + 4; y < top + 26; ++y)
    {
        const bool inked = TestTools::channelDistance (image.getPixelAt (signColumn, y), buttonFill) > 60;
        strokes += inked && ! inStroke ? 1 : 0;
        inStroke = inked;
    }
    EXPECT_EQ (strokes, 3) << "at x " << signColumn;
}

TEST_F (GridPainting, NamesShrinkWithTheirLengthAndAnEmptyNameShowsTheNumber)
{
    const auto image = render ("labels");

    // The box around the ink of a text in the name area of a row.
    const auto inkBox = [] (const juce::Image& im, int top, juce::Colour background)
    {
        juce::Rectangle<int> box;
        for (int y = top + 30; y < top + 66; ++y)
            for (int x = 9; x < 146; ++x)
                if (! coloursClose (im.getPixelAt (x, y), background, 8))
                    box = box.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : box.getUnion ({ x, y, 1, 1 });
        return box;
    };

    struct Case
    {
        int row;
        const char* text;
        float height;
    };
    const Case cases[] = { { 0, "Hat", 14.0f }, { 1, "Kick", 12.0f }, { 2, "Snare", 10.0f }, { 6, "7", 14.0f } };
    for (const auto& c : cases)
    {
        const int top = 26 + 72 * c.row;
        juce::Image expected (juce::Image::ARGB, 152, 72 + top, true);
        {
            juce::Graphics g (expected);
            g.fillAll (juce::Colour (0xff0b1620));
            g.setColour (juce::Colour (0xff9ab0c0));
            g.setFont (juce::Font (c.height, juce::Font::bold));
            g.drawText (c.text, juce::Rectangle<int> (9, top + 30, 137, 40), juce::Justification::centredLeft, true);
        }
        EXPECT_EQ (inkBox (image, top, juce::Colour (0xff0b1620)), inkBox (expected, top, juce::Colour (0xff0b1620))) << c.text;
    }
}

TEST_F (GridPainting, ThePlayheadShowsOnlyWhileTheTransportRuns)
{
    processor.transport.warpedPhase = 0.5f; // x 312, on a 1/16 line
    const int y = 26 + 72 * 5 + 10;
    EXPECT_EQ (render ("stopped").getPixelAt (312, y), minorLine);

    processor.transport.playing = true;
    const auto image = render ("playing");
    EXPECT_TRUE (coloursClose (image.getPixelAt (312, y), over (minorLine, juce::Colours::white.withAlpha ((juce::uint8) 0x99))));
    EXPECT_TRUE (coloursClose (image.getPixelAt (311, y), over (rowOdd, juce::Colours::white.withAlpha ((juce::uint8) 0x26))));
    EXPECT_TRUE (coloursClose (image.getPixelAt (313, y), over (rowOdd, juce::Colours::white.withAlpha ((juce::uint8) 0x26))));
    EXPECT_EQ (image.getPixelAt (310, y), rowOdd);
}

TEST_F (GridPainting, InPolymeterModeEachRowHasItsWidthAndItsOwnPlayhead)
{
    processor.seqMode = 1;
    processor.transport.playing = true;
    processor.layerPhases[2] = 0.5f;  // three steps: 60 pixels, x 182
    processor.layerPhases[5] = 0.25f; // one step: 20 pixels, x 157
    showLane (lanePosition);
    const auto image = render ("polymeter");

    const auto brightness = [&] (int x, int y) { return image.getPixelAt (x, y).getBrightness(); };
    const int y2 = 26 + 72 * 2 + 5, y5 = 26 + 72 * 5 + 5;
    EXPECT_GT (brightness (182, y2), 0.55f);
    EXPECT_LT (brightness (186, y2), 0.3f);
    EXPECT_GT (brightness (157, y5), 0.55f);
    EXPECT_LT (brightness (182, y5), 0.3f);

    // Layer 2's (yellow) steps at 0, 20 and 40 pixels from the row's start.
    for (int x : { 152 + 1, 152 + 20 + 1, 152 + 40 + 1 })
        EXPECT_GT (image.getPixelAt (x, valueTop (2) + 20).getRed(), 0xb0) << x;
    EXPECT_LT (image.getPixelAt (152 + 10, valueTop (2) + 20).getRed(), 0x40);
}

TEST_F (GridPainting, LabelButtonsInEverySetting)
{
    mouse.click (inLabel (3, 70.0f));  // row 3: POLY
    mouse.click (inLabel (3, 140.0f)); // ÷2
    mouse.click (inLabel (4, 15.0f));  // row 4: SN on
    mouse.click (inLabel (5, 110.0f)); // row 5: 1/32
    const auto image = render ("label-buttons");

    const auto top = [] (int row) { return 26 + 72 * row; };
    EXPECT_EQ (image.getPixelAt (12, top (4) + 6), juce::Colour (0xff1a3520)) << "SN on";
    EXPECT_EQ (image.getPixelAt (12, top (3) + 6), juce::Colour (0xff111b26)) << "SN off";
    EXPECT_EQ (image.getPixelAt (64, top (3) + 6), juce::Colour (0xff1a3520)) << "POLY on";
    EXPECT_EQ (image.getPixelAt (32, top (3) + 6), juce::Colour (0xff111b26)) << "DAW off";
    EXPECT_EQ (image.getPixelAt (96, top (5) + 6), juce::Colour (0xff1a3520)) << "the DAW grid box";
    EXPECT_EQ (image.getPixelAt (135, top (5) + 6), juce::Colour (0xff111b26)) << "Q";
    EXPECT_EQ (image.getPixelAt (96, top (3) + 6), juce::Colour (0xff111b26)) << "POLY's -";

    // Row 3's grid follows its POLY setting: one active step, two divisions: a line at half a cycle.
    EXPECT_EQ (image.getPixelAt (312, top (3) + 5), minorLine);
    EXPECT_EQ (image.getPixelAt (232, top (3) + 5), rowOdd);

    showLane (laneCurve);
    const auto ctrl = render ("label-buttons-ctrl");
    EXPECT_EQ (ctrl.getPixelAt (12, top (0) + 6), juce::Colour (0xff1a3520)) << "layer 0's smooth loop";
    EXPECT_EQ (ctrl.getPixelAt (12, top (4) + 6), juce::Colour (0xff111b26)) << "the loop, not SN";
}

TEST_F (GridPainting, ZoomedAndScrolled)
{
    Access::setView (grid, 3.0f, 200.0f); // 960 pixels per cycle
    showLane (laneVelocity);
    const auto image = render ("zoomed");
    // Layer 0's step 1 at phase 0.4: x = 152 + 384 - 200 = 336.
    EXPECT_TRUE (coloursClose (image.getPixelAt (334, valueTop (0) + 3), over (rowEven, hat().withAlpha (0.75f)), 3));
    EXPECT_EQ (image.getPixelAt (140, valueTop (0) + 3), juce::Colour (0xff0b1620)) << "the labels stay put";
}

/** Changes all eight layer colours together, in one hold of the sequencer lock
    (as a state load changes every layer at once), again and again, from its
    own thread. */
class AllLayersRecolouring : public juce::Thread
{
public:
    AllLayersRecolouring (KstrProcessor& p, juce::uint32 a, juce::uint32 b) : juce::Thread ("recolouring"), processor (p), colours { a, b } { startThread(); }
    ~AllLayersRecolouring() override { stopThread (2000); }

private:
    void run() override
    {
        for (int n = 0; ! threadShouldExit(); ++n)
        {
            {
                const juce::ScopedLock hold (KstrProcessorAccess::lock (processor));
                for (int i = 0; i < numLayers; ++i)
                    KstrProcessorAccess::labels (processor)[i].colour = (int) colours[n % 2];
            }
            juce::Thread::yield();
        }
    }

    KstrProcessor& processor;
    const juce::uint32 colours[2];
};

using GridSnapshot = TestTools::GridFixture;

TEST_F (GridSnapshot, EachPaintShowsAllEightLayersAsTheyWereAtOneMoment)
{
    const juce::Colour a (0xff20e0a0), b (0xffa020e0); // neither a standard layer colour
    AllLayersRecolouring edits (processor, a.getARGB(), b.getARGB());
    while (processor.getLayerColour (7) == 0)
        juce::Thread::yield();

    // The layer stripes left of each row's label, in one of the two colours, the same in every row.
    juce::Image image (juce::Image::RGB, grid.getWidth(), grid.getHeight(), true);
    for (int paint = 0; paint < 100; ++paint)
    {
        {
            juce::Graphics g (image);
            grid.paint (g);
        }
        juce::String stripes;
        for (int row = 0; row < numLayers; ++row)
        {
            const auto ground = row % 2 == 1 ? labelOdd : slate;
            const auto seen = image.getPixelAt (1, 26 + 72 * row + 36);
            const auto shows = [&] (juce::Colour c) { return coloursClose (seen, over (ground, c.withAlpha ((juce::uint8) 0xd9))); };
            stripes << (shows (a) ? "a" : shows (b) ? "b" : "(" + seen.toDisplayString (true) + ")");
        }
        ASSERT_TRUE (stripes == "aaaaaaaa" || stripes == "bbbbbbbb") << "paint " << paint << ": " << stripes;
    }
}

//==============================================================================
TEST (SequencerGridCurveLine, FollowsTheEnginesOutputAndBlendsIntoItsValueAtPhaseZero)
{
    // With the cosine style and no tensions the engine's output is the grid's
    // raised cosine line, smooth loop included.
    const auto curveOf = [] (std::initializer_list<std::pair<float, float>> points, bool smooth)
    {
        LayerCurve c;
        c.enabled = 1;
        c.style = 2;
        c.smoothLoop = smooth ? 1 : 0;
        for (const auto& [x, y] : points)
            c.addPoint (x, y);
        return c;
    };

    struct Case
    {
        const char* what;
        LayerCurve curve;
    };
    const Case cases[] = {
        { "first point after phase 0, smooth", curveOf ({ { 0.05f, 1.0f }, { 0.4f, 0.3f }, { 0.65f, 1.0f }, { 0.9f, 0.1f } }, true) },
        { "the same, not smooth", curveOf ({ { 0.05f, 1.0f }, { 0.4f, 0.3f }, { 0.65f, 1.0f }, { 0.9f, 0.1f } }, false) },
        { "a point on phase 0", curveOf ({ { 0.0f, 0.2f }, { 0.5f, 0.9f } }, true) },
        { "last point inside the blend", curveOf ({ { 0.3f, 0.0f }, { 0.95f, 1.0f } }, true) },
        { "one point", curveOf ({ { 0.6f, 0.4f } }, true) },
    };
    for (const auto& c : cases)
        for (int i = 0; i <= 256; ++i)
        {
            const float p = (float) i / 256.0f;
            ASSERT_NEAR (SequencerGrid::curvePreviewValue (c.curve, p), c.curve.getOutput (p), 1e-5f) << c.what << " at " << p;
        }

    // The loop closes on the curve's value at phase 0, not on its first point's level.
    const auto& shifted = cases[0].curve;
    EXPECT_NEAR (SequencerGrid::curvePreviewValue (shifted, 1.0f), SequencerGrid::curvePreviewValue (shifted, 0.0f), 1e-6f);
    EXPECT_GT (std::abs (SequencerGrid::curvePreviewValue (shifted, 1.0f) - shifted.points[0].y), 0.2f);
}

TEST (SequencerGridCurveLine, InEveryStyleTheLoopClosesOnTheEnginesOutputAtPhaseZero)
{
    // The preview draws its raised cosine whatever the style; its smooth loop
    // blends into the engine's own output at phase 0 (range 0..1, not inverted),
    // so at the loop's end the two agree in all five styles.
    const char* styles[] = { "hold", "linear", "cosine", "peaks", "bezier" };
    std::vector<float> valuesAtZero;
    for (int style = 0; style < 5; ++style)
    {
        LayerCurve curve;
        curve.enabled = 1;
        curve.smoothLoop = 1;
        curve.style = (uint8_t) style;
        for (const auto& [x, y] : { std::pair { 0.05f, 1.0f }, { 0.4f, 0.3f }, { 0.65f, 1.0f }, { 0.9f, 0.1f } })
            curve.addPoint (x, y);
        curve.points[3].tension = 1.5f; // the wrap segment's own shape, where the styles part ways

        const float atZero = curve.getOutput (0.0f);
        EXPECT_NEAR (SequencerGrid::curvePreviewValue (curve, 1.0f), atZero, 1e-5f) << styles[style];
        EXPECT_NEAR (curve.getOutput (1.0f), atZero, 1e-6f) << styles[style];
        valuesAtZero.push_back (atZero);
    }

    // The styles do part ways there: the preview's own line at phase 0 would miss most of them.
    const int missed = (int) std::count_if (valuesAtZero.begin(), valuesAtZero.end(), [&] (float v) { return std::abs (v - valuesAtZero[2]) > 0.05f; });
    EXPECT_GE (missed, 3);
}

} // namespace
} // namespace Kstr
