// The editor's three views rendered to PNGs a person can open (png/ in the
// build folder), with pixel checks of the layer colour in the band, the lamps
// and the readout bars. The paint draws from the refresh's copy: it takes no lock.

#include "tests/support/KstrProcessorAccess.h"
#include "tests/support/PixelChecks.h"
#include "tests/support/PngSnapshot.h"
#include "tests/views/PolyEditorFixture.h"
#include "views/LayerPalette.h"

#include <thread>

namespace Kstr
{
namespace
{

using TestTools::coloursClose;
using TestTools::over;

const juce::Colour panel { 0xff161616 };
const juce::Colour track { 0xff1e1e1e };
const int w = 240, t = 286; // panel width; top of the readouts

class PolyEditorRendering : public TestTools::PolyEditorFixture
{
protected:
    /** Sets the live values the audio thread publishes, refreshes and renders. */
    juce::Image render (const juce::String& name, bool fired, float distance, float phase)
    {
        processor.layerFired[editorLayer] = fired;
        processor.distanceToNextHit[editorLayer] = distance;
        processor.transport.warpedPhase = phase;
        editor.refreshTexts();
        return TestTools::snapshotToPng (editor, TestTools::pngFolder(), name);
    }

    int editorLayer = 0;
};

TEST_F (PolyEditorRendering, LayerViewDrawsBandLampsAndReadoutsInTheLayerColour)
{
    struct Case
    {
        const char* png;
        int layer;
        int ownColour;
        bool fired;
        float distance, phase;
    };
    const Case cases[] = {
        { "poly-editor-layer", 3, 0, true, 0.25f, 0.5f },
        { "poly-editor-layer-own-colour", 1, (int) 0xff20a0f0, false, 0.25f, 0.5f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.png);
        processor.setLayerColour (c.layer, c.ownColour);
        processor.setLayerName (c.layer, "tom");
        editorLayer = c.layer;
        editor.setSelection (c.layer, -1);
        const auto image = render (c.png, c.fired, c.distance, c.phase);
        const auto colour = layerDisplayColour (c.layer, c.ownColour);
        ASSERT_EQ (image.getWidth(), w);

        EXPECT_TRUE (coloursClose (image.getPixelAt (w / 2, 1), over (panel, colour.withAlpha ((juce::uint8) 0x99))));
        EXPECT_TRUE (coloursClose (image.getPixelAt (w / 2, 10), panel));
        EXPECT_TRUE (coloursClose (image.getPixelAt (0, 100), over (panel, juce::Colour (0xff333333))));

        // Header lamp at (w - 19, 4, 10, 10) and trigger lamp at (w - 16, t - 3, 10, 10), sampled at their centres.
        const auto header = c.fired ? colour.brighter (0.5f) : over (panel, colour.withAlpha ((juce::uint8) 0x40));
        const auto trigger = c.fired ? colour.brighter (0.3f) : over (panel, colour.withAlpha ((juce::uint8) 0x33));
        EXPECT_TRUE (coloursClose (image.getPixelAt (w - 14, 9), header));
        EXPECT_TRUE (coloursClose (image.getPixelAt (w - 11, t + 2), trigger));

        // PHASE: 1 - 0.25 of the track is lit; ANGLE: half of it, in white.
        const int lit = 6 + (int) (0.75f * (w - 12));
        EXPECT_TRUE (coloursClose (image.getPixelAt (lit - 10, t + 22), over (track, colour.withAlpha ((juce::uint8) 0xbf))));
        EXPECT_TRUE (coloursClose (image.getPixelAt (lit + 10, t + 22), track));
        EXPECT_TRUE (coloursClose (image.getPixelAt (w / 2 - 10, t + 42), over (track, juce::Colours::white.withAlpha ((juce::uint8) 0x73))));
        EXPECT_TRUE (coloursClose (image.getPixelAt (w / 2 + 10, t + 42), track));
    }
}

TEST_F (PolyEditorRendering, ReadoutBarsFollowDistanceAndPhase)
{
    const auto colour = layerDefaultColour (0);
    const auto lit = over (track, colour.withAlpha ((juce::uint8) 0xbf));
    const auto white = over (track, juce::Colours::white.withAlpha ((juce::uint8) 0x73));

    struct Case
    {
        float distance, phase;
        bool phaseFull, phaseEmpty, angleFull, angleEmpty;
    };
    const Case cases[] = {
        { 0.0f, 0.0f, true, false, false, true },    // a hit right now; phase 0 draws no bar
        { 1.0f, 1.0f, false, true, true, false },    // a whole cycle away; the end of the cycle
        { 1.5f, 2.0f, false, true, true, false },    // out of range: no bar, a full bar
        { -0.5f, -0.25f, true, false, false, true }, // out of range the other way: a full bar, no bar
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("distance " + juce::String (c.distance) + " phase " + juce::String (c.phase));
        const auto image = render ("poly-editor-readouts", false, c.distance, c.phase);
        const auto left = image.getPixelAt (12, t + 22), right = image.getPixelAt (w - 12, t + 22);
        const auto angleLeft = image.getPixelAt (12, t + 42), angleRight = image.getPixelAt (w - 12, t + 42);

        if (c.phaseFull)
        {
            EXPECT_TRUE (coloursClose (left, lit));
            EXPECT_TRUE (coloursClose (right, lit));
        }
        if (c.phaseEmpty)
        {
            EXPECT_TRUE (coloursClose (left, track));
            EXPECT_TRUE (coloursClose (right, track));
        }
        if (c.angleFull)
        {
            EXPECT_TRUE (coloursClose (angleLeft, white));
            EXPECT_TRUE (coloursClose (angleRight, white));
        }
        if (c.angleEmpty)
        {
            EXPECT_TRUE (coloursClose (angleLeft, track));
            EXPECT_TRUE (coloursClose (angleRight, track));
        }
    }
}

TEST_F (PolyEditorRendering, VertexAndCurveViewsDrawTheBandButNoReadouts)
{
    processor.setLayerStepCount (5, 6);
    processor.setStepOffset (5, 2, 0.1f);
    processor.setStepProbability (5, 2, 0.6f);
    processor.setCurveEnabled (5, true);
    processor.setCurveStyle (5, 3);
    processor.setCurveRange (5, 0.2f, 0.9f);
    editorLayer = 5;
    const auto colour = layerDefaultColour (5);

    struct Case
    {
        const char* png;
        bool curve;
    };
    for (const auto& c : { Case { "poly-editor-vertex", false }, Case { "poly-editor-curve", true } })
    {
        SCOPED_TRACE (c.png);
        editor.setCurveMode (c.curve);
        editor.setSelection (5, c.curve ? -1 : 2);
        const auto image = render (c.png, true, 0.0f, 0.5f);

        EXPECT_TRUE (coloursClose (image.getPixelAt (w / 2, 1), over (panel, colour.withAlpha ((juce::uint8) 0x99))));
        EXPECT_TRUE (coloursClose (image.getPixelAt (w - 14, 9), colour.brighter (0.5f)));
        for (int y : { t - 8, t + 6, t + 22, t + 42 })
            EXPECT_TRUE (coloursClose (image.getPixelAt (30, y), panel)) << y;
        EXPECT_TRUE (coloursClose (image.getPixelAt (w - 11, t + 6), panel));

        if (c.curve)
        {
            // The current style's button is lit amber, the others are not.
            const auto amber = over (panel, juce::Colour (0xffc95500).withAlpha ((juce::uint8) 0x2e));
            EXPECT_TRUE (coloursClose (image.getPixelAt (6 + 3 * 45 + 4, 34), amber));
            EXPECT_TRUE (coloursClose (image.getPixelAt (6 + 1 * 45 + 4, 34), juce::Colour (0xff0e1820)));
        }
    }
}

TEST_F (PolyEditorRendering, PaintTakesNoLock)
{
    editor.setSelection (0, -1);
    std::atomic<bool> painted { false }, gaveUp { false }, holding { false };

    // Another thread holds the sequencer lock until the paint is done, or
    // gives up after a while (a paint that waits on the lock finishes only then).
    std::thread holder (
        [&]
        {
            const juce::ScopedLock hold (KstrProcessorAccess::lock (processor));
            holding = true;
            for (int i = 0; i < 5000 && ! painted; ++i)
                juce::Thread::sleep (1);
            gaveUp = ! painted;
        });
    while (! holding)
        juce::Thread::yield();

    juce::Image image (juce::Image::ARGB, w, 360, true);
    {
        juce::Graphics g (image);
        editor.paintEntireComponent (g, false);
    }
    painted = true;
    holder.join();

    EXPECT_FALSE (gaveUp);
}

} // namespace
} // namespace Kstr
