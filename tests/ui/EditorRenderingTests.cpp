#include "editor/KstrEditor.h"
#include "engine/KstrProcessor.h"
#include "tests/support/PngSnapshot.h"
#include "tests/ui/KstrEditorAccess.h"
#include "tests/views/BusyPatch.h"
#include "tests/views/PaintProbe.h"
#include "tests/views/PolygonNodeDisplayAccess.h"
#include "tools/host/TransportRunner.h"
#include "views/LayerPalette.h"
#include "views/PolygonNodeDisplay.h"

#include <gtest/gtest.h>

namespace Kstr::TestTools
{

namespace
{
const juce::Colour background { 0xff0c1318 };
const juce::Colour current { 0xffc95500 };
const juce::Colour lockedFrame { 0xffb0c8d8 };
const juce::Colour idleFrame { 0xff5a7080 };
} // namespace

/** The plug-in window at 1000 x 640 with the interfaces it registers itself,
    pictured as a host shows it. */
class EditorRenderingTest : public ::testing::Test
{
protected:
    EditorRenderingTest() : editor (std::make_unique<KstrEditor> (processor)) {}

    ~EditorRenderingTest() override
    {
        processor.editorBeingDeleted (editor.get());
        editor.reset();
    }

    PolygonNodeDisplay& display() { return *dynamic_cast<PolygonNodeDisplay*> (KstrEditorAccess::display1 (*editor)); }

    /** A run of host blocks, then one tick of the window and of the display. */
    void play (bool on)
    {
        transport.playing = on;
        transport.runBlock (1600);
        editor->timerCallback();
        display().timerCallback();
    }

    /** Where a point of the display lies in the window. */
    juce::Point<int> inWindow (int x, int y) { return display().getBounds().getPosition() + juce::Point<int> (x, y); }

    /** The colour of layer i's frame below the count buttons, at the edge that
        lies away from the window's frame around the display (the first
        column's right edge, every other column's left edge). */
    juce::Colour frameColour (const juce::Image& window, int layer)
    {
        const int d = display().getWidth() / 8;
        const int x = layer == 0 ? d - 2 : 1 + d * layer;
        const auto p = inWindow (x, display().getHeight() - 50);
        return window.getPixelAt (p.x, p.y);
    }

    /** The window's picture, written to png/<name>.png. */
    juce::Image picture (const char* name) { return snapshotToPng (*editor, pngFolder(), name); }

    /** The strip of the display, four times enlarged, for the small marks. */
    juce::Image stripCloseUp()
    {
        const auto b = display().getBounds();
        return editor->createComponentSnapshot (b.withTrimmedTop (b.getHeight() - 212), true, 4.0f);
    }

    KstrProcessor processor;
    Host::TransportRunner transport { processor, 48000.0, 1600 };
    std::unique_ptr<KstrEditor> editor;
};

TEST_F (EditorRenderingTest, StoppedTheFirstLayerIsFramedAsCurrentAndTheMutedOnesDimly)
{
    ASSERT_NE (dynamic_cast<PolygonNodeDisplay*> (KstrEditorAccess::display1 (*editor)), nullptr);
    play (false);
    const auto window = picture ("editor-stopped");

    EXPECT_TRUE (coloursClose (frameColour (window, 0), current));
    for (int i = 1; i < numLayers; ++i) // the standard layers 2..8 start muted
        EXPECT_TRUE (coloursClose (frameColour (window, i), over (background, idleFrame.withAlpha ((juce::uint8) 0x59)))) << "layer " << i + 1;
}

TEST_F (EditorRenderingTest, PlayingTheBusiestPatchEveryLayerIsFramedAndItsCurveBadgeShows)
{
    makeBusiestPatch (processor);
    display().selectLayer (4);
    play (true);
    ASSERT_TRUE (processor.isPlaying());
    ASSERT_LT (PolygonNodeDisplayAccess::blinkTick (display()), 5); // the badges' shown half

    const auto window = picture ("editor-playing-busy");
    for (int i = 0; i < numLayers; ++i)
        EXPECT_TRUE (coloursClose (frameColour (window, i), i == 4 ? current : idleFrame)) << "layer " << i + 1;

    const auto strip = stripCloseUp();
    const int d = display().getWidth() / 8;
    for (int i = 0; i < numLayers; ++i)
    {
        const auto badge = juce::Rectangle<float> ((float) (d * (i + 1) - 12), 75.0f, 10.0f, 10.0f).reduced (2.0f);
        const auto colour = layerHighlight (layerDisplayColour (i, processor.getLayerColour (i)));
        EXPECT_TRUE (coloursClose (strongestInk (strip, scaled (badge, 4.0f), background), colour)) << "layer " << i + 1;
    }
}

TEST_F (EditorRenderingTest, ALockedLayerIsFramedAndPadlockedAndASoloedOneLit)
{
    makeBusiestPatch (processor);
    processor.setLayerLocked (3, true);
    processor.setLayerSolo (5, true);
    play (true);

    const auto window = picture ("editor-locked-soloed");
    EXPECT_TRUE (coloursClose (frameColour (window, 3), lockedFrame));
    EXPECT_TRUE (coloursClose (frameColour (window, 5), idleFrame));
    EXPECT_TRUE (coloursClose (frameColour (window, 0), current));

    // The padlock over layer 4's pill, and layer 6's solo button lit.
    const int d = display().getWidth() / 8;
    const auto strip = stripCloseUp();
    const float b = (float) (d * 3 + 5) + (float) (d - 10) / 2.0f + 9.9f;
    const auto body = strip.getPixelAt ((int) (b * 4.0f), (int) ((72.0f + 2.36f + 5.25f) * 4.0f));
    EXPECT_TRUE (coloursClose (body, layerDefaultColour (3).overlaidWith (lockedFrame.withAlpha ((juce::uint8) 235))));

    const auto solo = display().soloButtons[5].getBounds();
    EXPECT_TRUE (display().soloButtons[5].getToggleState());
    const auto lit = inWindow (solo.getX() + 3, solo.getCentreY());
    EXPECT_TRUE (coloursClose (window.getPixelAt (lit.x, lit.y), over (background, current.withAlpha ((juce::uint8) 0x2e))));
}

} // namespace Kstr::TestTools
