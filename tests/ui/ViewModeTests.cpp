/*
 * Drives the editor through its normal, overview and patch edit views and checks what each one
 * shows, where the patch canvas lies and when the host's transport overrules the user. Tests click
 * the buttons and call timerCallback by hand, so they choose the moment at which the editor
 * notices the transport. A start of the host ends patch edit only at such a tick, while a press of
 * the patch edit button during playback is refused at once. Pressing the button of the current
 * view returns to the normal one.
 */
#include "tests/ui/EditorFixture.h"

namespace Kstr::TestTools
{

using ViewModeTest = EditorFixture;

namespace
{
// Names a view for the trace text of a failed step. The switch has no default, so a compiler that
// warns about unhandled enumerators can point here when a view is added.
const char* name (ViewMode m)
{
    switch (m)
    {
        case ViewMode::normal: return "normal";
        case ViewMode::overview: return "overview";
        case ViewMode::patchEdit: return "patchEdit";
    }
    return "?";
}
} // namespace

TEST_F (ViewModeTest, ButtonsSwitchTheViews)
{
    enum Press
    {
        overviewButton,
        patchEditButton
    };
    struct Step
    {
        Press press;
        bool playing;
        ViewMode expected;
        bool overviewOn, patchEditOn;
    };
    // The steps run on one editor and each starts in the view the last one left. Pressing overview
    // twice therefore gives overview, then normal, and a row put in between changes what the rows
    // after it must expect.
    const Step steps[] = {
        { overviewButton, false, ViewMode::overview, true, false },
        { overviewButton, false, ViewMode::normal, false, false },
        { patchEditButton, false, ViewMode::patchEdit, false, true },
        { patchEditButton, false, ViewMode::normal, false, false },
        { overviewButton, false, ViewMode::overview, true, false },
        { patchEditButton, false, ViewMode::patchEdit, false, true }, // from the overview
        { overviewButton, false, ViewMode::overview, true, false },   // and back
        { overviewButton, false, ViewMode::normal, false, false },
        { patchEditButton, true, ViewMode::normal, false, false }, // refused while the host plays
        { overviewButton, true, ViewMode::overview, true, false },
        { patchEditButton, true, ViewMode::overview, true, false }, // refused from the overview too
    };

    for (const auto& step : steps)
    {
        SCOPED_TRACE (juce::String (step.press == overviewButton ? "overview" : "patch edit") + " button to " + name (step.expected)
                      + (step.playing ? " while playing" : ""));
        // The transport is set before the click because the patch edit button is judged by whether
        // the host plays at that moment.
        setPlaying (step.playing);
        click (step.press == overviewButton ? Access::overviewButton (*editor) : Access::patchEditButton (*editor));

        // Stops the test on a wrong view: the checks below and all later steps build on it.
        ASSERT_EQ (mode(), step.expected);
        EXPECT_EQ (Access::overviewButton (*editor).getToggleState(), step.overviewOn);
        EXPECT_EQ (Access::patchEditButton (*editor).getToggleState(), step.patchEditOn);

        // What each view shows.
        const bool patchEdit = step.expected == ViewMode::patchEdit;
        // The canvas serves two views: read-only in the overview, editable in patch edit, hidden
        // in the normal view.
        EXPECT_EQ (canvas().isVisible(), step.expected != ViewMode::normal);
        EXPECT_EQ (canvas().readOnly, step.expected == ViewMode::overview);
        EXPECT_EQ (Access::display1 (*editor)->isVisible(), ! patchEdit);
        EXPECT_EQ (Access::divider1 (*editor).isVisible(), ! patchEdit);
        ASSERT_NE (Access::inspector (*editor), nullptr);
        EXPECT_EQ (Access::inspector (*editor)->isVisible(), step.expected != ViewMode::overview);

        // Patch edit spreads the canvas over 392 + 392 + 4 = 788 pixels, from x 6 to 794. The
        // overview keeps it in a column from x 798 to 994. Both end at y 612.
        const auto expectedCanvas = patchEdit ? juce::Rectangle<int> (6, 56, 392 + 392 + 4, 556) : juce::Rectangle<int> (798, 84, 196, 528);
        if (step.expected != ViewMode::normal)
        {
            EXPECT_EQ (canvas().getBounds(), expectedCanvas);
        }
    }
}

TEST_F (ViewModeTest, OverviewArrangesThePatch)
{
    // Moves the node away first, so that finding it at x 30 proves the overview arranged the patch
    // and did not merely leave it alone.
    canvas().graph.findNode (midiOutNode)->x = 700.0f;
    click (Access::overviewButton (*editor));
    EXPECT_EQ (canvas().graph.findNode (midiOutNode)->x, 30.0f);
    EXPECT_EQ (canvas().graph.findNode (midiOutNode)->y, 170.0f);
}

TEST_F (ViewModeTest, TheOverviewShowsTheWholePatchInItsColumn)
{
    // The same patch must fit at each size, so zoom and offset have to follow the window.
    for (const auto size : { juce::Point<int> (1000, 580), juce::Point<int> (1000, 640), juce::Point<int> (1400, 900) })
    {
        SCOPED_TRACE (size.toString());
        editor->setSize (size.x, size.y);
        click (Access::overviewButton (*editor));
        ASSERT_EQ (mode(), ViewMode::overview);

        // Every box, with its port markers, lies inside the canvas, below the banner's band.
        const auto view = canvas().getLocalBounds().toFloat().withTrimmedTop (24.0f);
        for (const auto& node : canvas().graph.getNodes())
        {
            // The box is widened by 8 on its left and right, where the port markers stick out; its
            // height stays.
            const auto box = PatchCanvas::getNodeBounds (*node).expanded (8.0f, 0.0f);
            // Graph units become canvas pixels by zoom first, then offset: with zoom 0.5 and
            // offset 10, an x of 100 lands at 60.
            const auto inPixels = box * PatchCanvasAccess::zoom (canvas()) + PatchCanvasAccess::offset (canvas());
            EXPECT_TRUE (view.contains (inPixels)) << node->getDisplayName() << " at " << inPixels.toString();
        }

        // Patch edit, straight from there or through the normal view, shows the arrangement at zoom 1, unpanned.
        if (size.y == 640)
            click (Access::overviewButton (*editor));
        // At height 640 the extra overview click has already led back to the normal view; at the
        // other sizes this press comes straight from the overview. Both ways must end alike.
        click (Access::patchEditButton (*editor));
        ASSERT_EQ (mode(), ViewMode::patchEdit);
        EXPECT_EQ (PatchCanvasAccess::zoom (canvas()), 1.0f);
        EXPECT_EQ (PatchCanvasAccess::offset (canvas()), juce::Point<float>());
        EXPECT_EQ (canvas().graph.findNode (midiOutNode)->x, 30.0f);
        // Back to the normal view, or the overview click of the next round would not start from
        // there.
        click (Access::patchEditButton (*editor));
    }
}

TEST_F (ViewModeTest, EnteringPatchEditSwitchesCurveModeOffAndRebuildsTheInspector)
{
    // Switched on by hand, so that the press has something to switch off.
    display1()->curveMode = true;
    click (Access::patchEditButton (*editor));

    EXPECT_FALSE (display1()->curveMode);
    // The whole log is compared: the old inspector goes before the new one is made, and this
    // happens once.
    const std::vector<std::string> rebuilt { "inspector destroyed 1", "inspector made 1" };
    EXPECT_EQ (hostingLog(), rebuilt);
    ASSERT_NE (inspector(), nullptr);
    EXPECT_FALSE (inspector()->hadDisplay);
}

TEST_F (ViewModeTest, TimerFollowsTheTransport)
{
    struct Tick
    {
        bool playing;
        int period;
    };
    // The period changes only when the transport does. The first row is stopped yet keeps the
    // playing period, since the editor opened with it and has seen no change; the stopped period
    // first appears after a real stop.
    const Tick ticks[] = {
        { false, KstrEditor::framePeriodPlayingMs }, // no change yet: the opening period stays
        { true, KstrEditor::framePeriodPlayingMs },  { true, KstrEditor::framePeriodPlayingMs }, { false, KstrEditor::framePeriodStoppedMs },
        { false, KstrEditor::framePeriodStoppedMs }, { true, KstrEditor::framePeriodPlayingMs },
    };

    EXPECT_EQ (KstrEditor::framePeriodPlayingMs, 33);
    EXPECT_EQ (KstrEditor::framePeriodStoppedMs, 125);

    // Counted from whatever the inspector has already done, then raised by one for each tick: a
    // tick refreshes it exactly once, playing or stopped.
    int refreshes = inspector()->refreshes;
    for (const auto& tick : ticks)
    {
        setPlaying (tick.playing);
        editor->timerCallback();
        EXPECT_EQ (editor->getTimerInterval(), tick.period) << (tick.playing ? "playing" : "stopped");
        EXPECT_EQ (inspector()->refreshes, ++refreshes);
    }
}

TEST_F (ViewModeTest, TransportStartLeavesPatchEditAtTheNextTick)
{
    click (Access::patchEditButton (*editor));
    ASSERT_EQ (mode(), ViewMode::patchEdit);

    setPlaying (true);
    // The start alone changes nothing; the editor looks at the transport in its timer callback.
    EXPECT_EQ (mode(), ViewMode::patchEdit);
    editor->timerCallback();

    EXPECT_EQ (mode(), ViewMode::normal);
    EXPECT_FALSE (Access::patchEditButton (*editor).getToggleState());
    EXPECT_FALSE (canvas().isVisible());
    EXPECT_TRUE (Access::display1 (*editor)->isVisible());
}

TEST_F (ViewModeTest, ThePatchCanvasLocksItsTopologyWhileTheHostPlays)
{
    // Between the start and the next tick the canvas is still editable, and
    // refuses the "Add Node" menu for the transport the window reports.
    click (Access::patchEditButton (*editor));
    ASSERT_EQ (mode(), ViewMode::patchEdit);
    // Taken from the canvas size in patch edit, 40 pixels in from the right and bottom edges, so
    // it must be computed after the view has changed.
    const juce::Point<float> emptySpot { (float) canvas().getWidth() - 40.0f, (float) canvas().getHeight() - 40.0f };
    // An open popup menu counts as a modal component, which makes this number show whether a right
    // click opened one.
    const auto menusOpen = [] { return juce::ModalComponentManager::getInstance()->getNumModalComponents(); };

    setPlaying (true);
    MouseDriver (canvas()).click (emptySpot, juce::ModifierKeys::rightButtonModifier);
    EXPECT_EQ (menusOpen(), 0);

    setPlaying (false);
    // The same click on the same spot now opens the menu, so the zero above came from the
    // transport and not from a missed click.
    MouseDriver (canvas()).click (emptySpot, juce::ModifierKeys::rightButtonModifier);
    EXPECT_EQ (menusOpen(), 1);

    juce::PopupMenu::dismissAllActiveMenus();
    // Menus close through the message loop. Waiting here keeps this one from staying modal into
    // the next test.
    EXPECT_TRUE (pumpUntil ([&] { return menusOpen() == 0; }));
}

TEST_F (ViewModeTest, EachEditorFollowsItsOwnTransport)
{
    KstrProcessor otherProcessor;
    Host::TransportRunner otherTransport { otherProcessor, 48000.0, 64 };
    KstrEditor other (otherProcessor);

    click (Access::patchEditButton (*editor));
    click (Access::patchEditButton (other));
    ASSERT_EQ (Access::viewMode (other), ViewMode::patchEdit);

    // Only the fixture's host starts. The second editor ticks as well but has to stay in patch
    // edit until its own transport has run a block.
    setPlaying (true);
    editor->timerCallback();
    other.timerCallback();
    EXPECT_EQ (mode(), ViewMode::normal);
    EXPECT_EQ (Access::viewMode (other), ViewMode::patchEdit);

    otherTransport.playing = true;
    otherTransport.runBlock (64);
    other.timerCallback();
    EXPECT_EQ (Access::viewMode (other), ViewMode::normal);

    // JUCE wants the processor told before its editor is destroyed, and this editor is a local
    // that goes at the closing brace.
    otherProcessor.editorBeingDeleted (&other);
}

TEST_F (ViewModeTest, InfoButtonTogglesHoverHelp)
{
    auto& info = Access::infoButton (*editor);
    // Hover help is on when the editor opens, so the first click turns it off.
    click (info);
    EXPECT_FALSE (Access::infoMode (*editor));
    EXPECT_FALSE (info.getToggleState());
    click (info);
    EXPECT_TRUE (Access::infoMode (*editor));
}

} // namespace Kstr::TestTools
