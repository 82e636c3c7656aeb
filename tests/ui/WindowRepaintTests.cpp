// The plug-in window on the (virtual) desktop repaints only what changes, and
// what its partial repaints leave on the screen is, pixel for pixel, what a
// repaint of the whole window shows: after every tick of a run of playing, and
// after edits of every kind made between the ticks, the screen is compared
// with the window painted whole.
#include "editor/KstrEditor.h"
#include "engine/KstrProcessor.h"
#include "tests/support/MouseDriver.h"
#include "tests/support/PixelChecks.h"
#include "tests/support/RepaintRecorder.h"
#include "tests/ui/KstrEditorAccess.h"
#include "tests/views/BusyPatch.h"
#include "tools/host/TransportRunner.h"
#include "views/LayerMenus.h"
#include "views/PolygonNodeDisplay.h"
#include "views/PolygonNodeInspector.h"
#include "views/RingGeometry.h"

#include <gtest/gtest.h>

namespace Kstr::TestTools
{

namespace
{
constexpr int blockSamples = 1600; // one 33 ms tick at 48 kHz
}

class WindowRepaintTest : public ::testing::Test
{
protected:
    WindowRepaintTest()
    {
        makeBusiestPatch (processor);
        transport.runBlock (blockSamples);
        editor = std::make_unique<KstrEditor> (processor);
        editor->setSize (1000, 640);
        recorder = std::make_unique<RepaintRecorder> (*editor);
        recorder->paintPending();
    }

    ~WindowRepaintTest() override
    {
        recorder.reset();
        processor.editorBeingDeleted (editor.get());
        editor.reset();
    }

    PolygonNodeDisplay& display() { return *dynamic_cast<PolygonNodeDisplay*> (KstrEditorAccess::display1 (*editor)); }
    PolygonNodeInspector* inspector() { return dynamic_cast<PolygonNodeInspector*> (KstrEditorAccess::inspector (*editor)); }
    PolygonCanvas& canvas() { return display().canvas; }

    /** One block of the host, then the window's timers as the message loop runs them. */
    void tick()
    {
        transport.runBlock (blockSamples);
        editor->timerCallback();
        display().timerCallback();
        if (auto* i = inspector())
            i->timerCallback();
    }

    /** Ends every scatter preview, as the RSD button does, so that a tick
        repaints what moves and no more. */
    void endPreviews() { canvas().markScatterChanges (PolygonCanvas::previewsEnded); }

    /** Paints what was asked for and compares the screen with a whole repaint;
        on a difference both pictures go to the png folder. */
    ::testing::AssertionResult screenShowsTheWholeRepaint (const juce::String& step)
    {
        const auto painted = recorder->paintPending();
        const auto whole = recorder->paintWhole();
        const int differing = differingPixels (recorder->screen, whole);
        if (differing == 0)
            return ::testing::AssertionSuccess();

        for (const auto& [image, name] : { std::pair (recorder->screen, "window-repaints-screen"), std::pair (whole, "window-repaints-whole") })
        {
            pngFolder().createDirectory();
            const auto file = pngFolder().getChildFile (juce::String (name) + ".png");
            file.deleteFile();
            if (juce::FileOutputStream out (file); out.openedOk())
                juce::PNGImageFormat().writeImageToStream (image, out);
        }
        return ::testing::AssertionFailure() << step << ": " << differing << " pixels differ";
    }

    void ticksChecked (int n, const juce::String& during)
    {
        for (int i = 0; i < n; ++i)
        {
            tick();
            ASSERT_TRUE (screenShowsTheWholeRepaint (during + ", tick " + juce::String (i)));
        }
    }

    juce::Point<float> vertexOnCanvas (int layer, int k)
    {
        const auto geometry = RingGeometry::of (canvas().getWidth(), canvas().getHeight(), 1.0f);
        return geometry.vertexAt (processor.getLayerPolygon (layer), layer, k);
    }

    /** A pointer move over the window, as the editor hears it from any child. */
    void hover (juce::Point<float> inWindow) { MouseDriver (*editor).move (inWindow); }

    KstrProcessor processor;
    Host::TransportRunner transport { processor, 48000.0, blockSamples };
    std::unique_ptr<KstrEditor> editor;
    std::unique_ptr<RepaintRecorder> recorder;
};

TEST_F (WindowRepaintTest, WhilePlayingATickRepaintsAPartOfTheWindow)
{
    ASSERT_TRUE (screenShowsTheWholeRepaint ("opened"));
    tick();
    ASSERT_TRUE (screenShowsTheWholeRepaint ("first tick"));

    // Past the scatter previews' two seconds, a tick repaints the playhead,
    // the lit steps, the readouts and the moving bars, a small part.
    for (int i = 0; i < 70; ++i)
        tick();
    recorder->paintPending();
    int largest = 0;
    for (int i = 0; i < 20; ++i)
    {
        tick();
        const auto area = recorder->pending();
        int pixels = 0;
        for (const auto& r : area)
            pixels += r.getWidth() * r.getHeight();
        largest = juce::jmax (largest, pixels);
        ASSERT_TRUE (screenShowsTheWholeRepaint ("playing, tick " + juce::String (i)));
    }
    EXPECT_GT (largest, 0);
    EXPECT_LT (largest, editor->getWidth() * editor->getHeight() / 2);
}

TEST_F (WindowRepaintTest, EveryRunOfTicksAndEditsLeavesTheScreenAsAWholeRepaintShowsIt)
{
    ticksChecked (2, "playing");
    endPreviews();
    ticksChecked (3, "playing");

    // A vertex dragged along its ring, between ticks.
    MouseDriver mouse (canvas());
    const auto from = vertexOnCanvas (3, 5);
    mouse.press (from);
    ASSERT_TRUE (screenShowsTheWholeRepaint ("vertex pressed"));
    for (int step = 1; step <= 4; ++step)
    {
        mouse.drag (vertexOnCanvas (3, 5) + juce::Point<float> (1.5f * (float) step, 2.0f));
        ASSERT_TRUE (screenShowsTheWholeRepaint ("vertex dragged " + juce::String (step)));
        ticksChecked (1, "dragging");
    }
    mouse.release (vertexOnCanvas (3, 5));
    ticksChecked (2, "after the drag");

    // The PROB scatter knob turned: the previews show and fade.
    display().probabilityScatterKnob.setValue (0.3, juce::sendNotificationSync);
    ASSERT_TRUE (screenShowsTheWholeRepaint ("knob turned"));
    ticksChecked (5, "previews fading");
    endPreviews();
    ticksChecked (2, "previews ended");

    // Hover help following the pointer across the canvas while the playhead turns.
    const auto canvasInWindow = canvas().getScreenPosition() - editor->getScreenPosition();
    for (int i = 0; i < 6; ++i)
    {
        hover (canvasInWindow.toFloat() + juce::Point<float> (60.0f + 45.0f * (float) i, 90.0f + 30.0f * (float) i));
        ASSERT_TRUE (screenShowsTheWholeRepaint ("hovering " + juce::String (i)));
        ticksChecked (1, "hovering");
    }
    hover ({ 300.0f, 630.0f }); // over the status bar, its help above it
    ticksChecked (3, "hovering the status bar");

    // Mute, solo, lock, colour and selection.
    display().muteButtons[2].onClick();
    ticksChecked (2, "muted");
    display().soloButtons[6].onClick();
    ticksChecked (2, "soloed");
    display().handleTabMenuResult (4, false, LayerMenuIds::toggleLock);
    ticksChecked (2, "locked");
    display().applyColourMenuResult (5, LayerMenuIds::firstSwatch + 2);
    ticksChecked (2, "coloured");
    display().selectLayer (6);
    ticksChecked (2, "layer selected");
    mouse.click (vertexOnCanvas (1, 9)); // a vertex: the inspector's vertex view
    ticksChecked (2, "vertex selected");

    // Curve mode, timing mode, the zoom, and the transport stopping and starting.
    display().curveButton.setToggleState (true, juce::dontSendNotification);
    display().toggleCurveMode();
    ticksChecked (3, "curve mode");
    display().curveButton.setToggleState (false, juce::dontSendNotification);
    display().toggleCurveMode();
    display().polymeterButton.onClick();
    ticksChecked (3, "polymeter");
    display().polyrhythmButton.onClick();
    mouse.wheel ({ 100.0f, 100.0f }, 1.0f);
    ticksChecked (2, "zoomed");
    transport.playing = false;
    ticksChecked (3, "stopped");
    transport.playing = true;
    ticksChecked (3, "started again");
}

TEST_F (WindowRepaintTest, TheOtherViewsAndBackRepaintAlike)
{
    ticksChecked (2, "normal");
    endPreviews();
    MouseDriver (KstrEditorAccess::overviewButton (*editor)).click ({ 5.0f, 5.0f });
    ASSERT_EQ (KstrEditorAccess::viewMode (*editor), ViewMode::overview);
    ticksChecked (3, "overview");
    MouseDriver (KstrEditorAccess::overviewButton (*editor)).click ({ 5.0f, 5.0f });
    ticksChecked (3, "normal again");

    // Patch edit, with the displays out of sight while the layers change.
    transport.playing = false;
    ticksChecked (2, "stopped");
    MouseDriver (KstrEditorAccess::patchEditButton (*editor)).click ({ 5.0f, 5.0f });
    ASSERT_EQ (KstrEditorAccess::viewMode (*editor), ViewMode::patchEdit);
    ticksChecked (2, "patch edit");
    processor.setStepOffset (3, 7, 0.02f);
    processor.setLayerMute (5, true);
    ticksChecked (2, "patch edit, layers changed");
    MouseDriver (KstrEditorAccess::patchEditButton (*editor)).click ({ 5.0f, 5.0f });
    ASSERT_EQ (KstrEditorAccess::viewMode (*editor), ViewMode::normal);
    ticksChecked (3, "back from patch edit");
}

} // namespace Kstr::TestTools
