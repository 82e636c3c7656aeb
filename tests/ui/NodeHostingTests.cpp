/*
 * Presses nodes and header buttons in an editor with fake displays and inspectors, and checks what
 * the two display columns and the inspector column hold afterwards. The fixture starts in patch
 * edit with an empty hosting log, so the first press on the patch edit button leaves that mode.
 * Display 1, display 2 and the selected node are separate states, and a press may move one without
 * the others. The log gives the order in which hosted components are made and destroyed, while the
 * fakes' fields show what a display passed on to the inspector.
 */
#include "tests/ui/EditorFixture.h"

namespace Kstr::TestTools
{

namespace
{
using Log = std::vector<std::string>;
}

/** The editor in patch edit, where the canvas and its header buttons are shown. */
class NodeHostingTest : public EditorFixture
{
protected:
    NodeHostingTest()
    {
        click (Access::patchEditButton (*editor));
        // Building the editor and entering patch edit may already have logged entries; dropping
        // them lets a test compare the whole log with its own actions.
        hostingLog().clear();
    }
};

TEST_F (NodeHostingTest, Display1ButtonEmptiesAndRefillsDisplay1AndTheInspector)
{
    // Header button 0 toggles display 1. The polygon node already sits there, so this press
    // empties the column and the next one fills it again.
    clickHeaderButton (polygonNode, 0);
    EXPECT_EQ (canvas().display1NodeId, -1);
    EXPECT_EQ (Access::display1 (*editor), nullptr);
    EXPECT_EQ (Access::inspector (*editor), nullptr);

    clickHeaderButton (polygonNode, 0);
    EXPECT_EQ (canvas().display1NodeId, polygonNode);
    ASSERT_NE (display1(), nullptr);
    EXPECT_EQ (display1()->nodeId, polygonNode);
    EXPECT_TRUE (display1()->active);
    EXPECT_FALSE (display1()->isVisible()); // hidden under the canvas in patch edit
    ASSERT_NE (inspector(), nullptr);
    EXPECT_EQ (inspector()->display, display1());
    // A selection is a layer and a vertex, both counted from 0, with -1 for no vertex: the
    // refilled display starts on its first layer.
    EXPECT_EQ (inspector()->selection, juce::Point<int> (0, -1));
}

TEST_F (NodeHostingTest, TheInspectorGoesBeforeTheDisplayItMayPointInto)
{
    // The patch-edit inspector was made without a display: make one with it.
    click (Access::patchEditButton (*editor));
    // Without a display behind the inspector the order below would prove nothing, so this has to
    // hold first.
    ASSERT_TRUE (inspector()->hadDisplay);
    hostingLog().clear();

    editor->selectNode (clockInNode); // replaces both
    editor->clearNodeSelection();     // removes both

    // The number is the node: 1 for the polygon node, 0 for CLOCK IN. When both are replaced, the
    // old inspector goes before the old display, and the new display is made before the inspector
    // that is handed a pointer to it.
    const Log expected { "inspector destroyed 1", "display destroyed 1", "display made 0", "inspector made 0", "inspector destroyed 0", "display destroyed 0" };
    EXPECT_EQ (hostingLog(), expected);
}

TEST_F (NodeHostingTest, Display2ButtonFillsAndEmptiesTheMiddleColumn)
{
    clickHeaderButton (clockInNode, 1);
    EXPECT_EQ (canvas().display2NodeId, clockInNode);
    ASSERT_NE (display2(), nullptr);
    EXPECT_EQ (display2()->nodeId, clockInNode);
    EXPECT_EQ (display2()->caption, "CLOCK IN");
    EXPECT_TRUE (display2()->active); // the press selected it first

    // Patch edit hides the columns under the canvas, so the test leaves it to check visibility and
    // then returns to reach the header buttons again.
    click (Access::patchEditButton (*editor));
    EXPECT_TRUE (display2()->isVisible());
    EXPECT_EQ (display2()->getBounds(), juce::Rectangle<int> (402, 56, 392, 556));
    click (Access::patchEditButton (*editor));

    // A type whose provider makes no display leaves the column empty.
    clickHeaderButton (midiOutNode, 1);
    // The canvas keeps the node as display 2's choice even though the column has nothing to show;
    // the id and the hosted component have to be checked separately.
    EXPECT_EQ (canvas().display2NodeId, midiOutNode);
    EXPECT_EQ (Access::display2 (*editor), nullptr);

    clickHeaderButton (clockInNode, 1);
    ASSERT_NE (display2(), nullptr);
    // The press before moved display 2 from MIDI OUT to CLOCK IN; a second press on the same
    // node's button empties it and sets the id back to -1.
    clickHeaderButton (clockInNode, 1);
    EXPECT_EQ (canvas().display2NodeId, -1);
    EXPECT_EQ (Access::display2 (*editor), nullptr);
}

TEST_F (NodeHostingTest, PressingANodeInPatchEditShowsItsInspector)
{
    clickNode (midiOutNode);
    EXPECT_EQ (Access::selectedNodeId (*editor), midiOutNode);
    ASSERT_NE (inspector(), nullptr);
    EXPECT_EQ (inspector()->nodeId, midiOutNode);
    // Display 1 still shows the polygon node, but it is marked active only while its own node is
    // the selected one.
    EXPECT_FALSE (display1()->active);

    clickNode (polygonNode);
    EXPECT_EQ (inspector()->nodeId, polygonNode);
    EXPECT_TRUE (display1()->active);

    // A type without any interface: the inspector is left as it was.
    clickNode (midiInNode);
    EXPECT_EQ (inspector()->nodeId, polygonNode);
}

TEST_F (NodeHostingTest, LeavingPatchEditShowsTheInspectorOfDisplay1sNode)
{
    clickNode (midiOutNode);
    ASSERT_EQ (inspector()->nodeId, midiOutNode);
    // Picked while MIDI OUT's inspector is shown, so layer 5 can reach the polygon inspector only
    // if that one reads it from the display when it is made.
    display1()->pickLayer (5, -1);

    click (Access::patchEditButton (*editor));
    ASSERT_EQ (mode(), ViewMode::normal);
    // Leaving patch edit moves the selection from MIDI OUT back to the node in display 1, so the
    // inspector and the left column belong together again.
    EXPECT_EQ (Access::selectedNodeId (*editor), polygonNode);
    ASSERT_NE (inspector(), nullptr);
    EXPECT_EQ (inspector()->nodeId, polygonNode);
    EXPECT_TRUE (inspector()->isVisible());
    EXPECT_EQ (inspector()->display, display1());
    EXPECT_EQ (inspector()->selection, juce::Point<int> (5, -1)); // the display's current layer

    // The display's selection reaches the inspector that is shown.
    display1()->pickLayer (3, 7);
    EXPECT_EQ (inspector()->selection, juce::Point<int> (3, 7));
}

TEST_F (NodeHostingTest, AfterPatchEditTheMarkerLightsTheDisplayOfTheSelectedNode)
{
    clickHeaderButton (clockInNode, 1); // CLOCK IN in display 2
    ASSERT_NE (display2(), nullptr);

    // The marker and the column frames follow the selected node, whose inspector the window shows.
    const auto expectMarkersFollowTheSelection = [this]
    {
        // Read at every call, as the selection changes between the calls: with MIDI OUT selected
        // neither display is active, with CLOCK IN only display 2 is.
        const int selected = Access::selectedNodeId (*editor);
        EXPECT_EQ (display1()->active, selected == polygonNode);
        EXPECT_EQ (display2()->active, selected == clockInNode);
    };

    // Out of patch edit straight to the normal view, or through the overview.
    for (const bool throughOverview : { false, true })
        for (const int pressed : { midiOutNode, clockInNode })
        {
            SCOPED_TRACE (juce::String ("pressed node ") + juce::String (pressed) + (throughOverview ? " through the overview" : ""));
            // The button toggles. The first round is already in patch edit, where a press would
            // leave it; the later rounds start from the normal view the round before ended in.
            if (mode() != ViewMode::patchEdit)
                click (Access::patchEditButton (*editor));
            ASSERT_EQ (mode(), ViewMode::patchEdit);
            clickNode (pressed);
            expectMarkersFollowTheSelection();

            if (throughOverview)
            {
                click (Access::overviewButton (*editor));
                ASSERT_EQ (mode(), ViewMode::overview);
                expectMarkersFollowTheSelection();
                // A second press on the overview button leads to the normal view, not back to
                // patch edit.
                click (Access::overviewButton (*editor));
            }
            else
            {
                click (Access::patchEditButton (*editor));
            }
            ASSERT_EQ (mode(), ViewMode::normal);
            EXPECT_EQ (Access::selectedNodeId (*editor), polygonNode); // display 1's node, its inspector shown
            expectMarkersFollowTheSelection();
        }
}

TEST_F (NodeHostingTest, LeavingPatchEditWithDisplay1EmptyShowsNoInspector)
{
    clickHeaderButton (polygonNode, 0); // empties display 1
    clickNode (midiOutNode);
    ASSERT_NE (inspector(), nullptr);

    click (Access::overviewButton (*editor));
    click (Access::overviewButton (*editor));
    ASSERT_EQ (mode(), ViewMode::normal);
    // Display 1 has no node whose inspector could take over, so MIDI OUT's must go rather than
    // stay behind from patch edit.
    EXPECT_EQ (Access::inspector (*editor), nullptr);
}

TEST_F (NodeHostingTest, DisplayCallbacksReachWhicheverInspectorIsShown)
{
    click (Access::patchEditButton (*editor));
    auto* display = display1();
    ASSERT_NE (display, nullptr);

    display->pickLayer (2, 4);
    EXPECT_EQ (inspector()->selection, juce::Point<int> (2, 4));

    // Counted relative to the current value, as earlier steps may have refreshed too. Switching
    // curve mode on adds one refresh; switching it off adds none.
    const int refreshes = inspector()->refreshes;
    display->curveModeChanged (true);
    EXPECT_TRUE (inspector()->curveMode);
    EXPECT_EQ (inspector()->refreshes, refreshes + 1);
    display->curveModeChanged (false);
    EXPECT_FALSE (inspector()->curveMode);
    EXPECT_EQ (inspector()->refreshes, refreshes + 1);

    // With no inspector the links do nothing.
    editor->rebuildInspector (polygonNode);
    // A provider that makes nothing removes the inspector, whereas a type with no provider leaves
    // the old one in place. Display 1 is untouched by this, so its callbacks can still be fired.
    NodeUIRegistry::getInstance().registerProvider ("MidiOutNode", std::make_unique<FakeProvider> (false, false));
    editor->rebuildInspector (midiOutNode);
    ASSERT_EQ (Access::inspector (*editor), nullptr);
    display->pickLayer (1, 1);
    display->curveModeChanged (true);
}

TEST_F (NodeHostingTest, UnknownNodesAndTypesWithoutProviders)
{
    const auto* inspectorBefore = inspector();
    editor->rebuildInspector (99);
    editor->rebuildInspector (midiInNode);
    // Comparing pointers shows that the inspector was not rebuilt, which equal contents would not.
    EXPECT_EQ (inspector(), inspectorBefore);

    editor->openNodePopup (clockInNode);
    ASSERT_NE (display2(), nullptr);
    // Unlike the inspector, display 2 is emptied by an unknown id.
    editor->openNodePopup (99);
    EXPECT_EQ (Access::display2 (*editor), nullptr);

    // Selecting a node without a provider clears display 1 and the inspector, although rebuilding
    // just the inspector for the same node changed nothing.
    editor->selectNode (midiInNode);
    EXPECT_EQ (Access::display1 (*editor), nullptr);
    EXPECT_EQ (Access::inspector (*editor), nullptr);

    // A node deleted on the canvas is no longer found.
    editor->selectNode (polygonNode);
    canvas().graph.removeNode (polygonNode);
    editor->selectNode (polygonNode);
    EXPECT_EQ (Access::display1 (*editor), nullptr);
}

TEST_F (NodeHostingTest, OverviewSelectsWithoutRebuildingAndHidesTheInspector)
{
    click (Access::overviewButton (*editor));
    ASSERT_EQ (mode(), ViewMode::overview);
    // Kept to show by identity that the press on CLOCK IN below selects it without making a new
    // inspector.
    const auto* shown = inspector();
    ASSERT_NE (shown, nullptr);
    EXPECT_FALSE (shown->isVisible());

    clickNode (clockInNode);
    EXPECT_EQ (Access::selectedNodeId (*editor), clockInNode);
    EXPECT_FALSE (display1()->active);
    EXPECT_EQ (inspector(), shown);
    EXPECT_FALSE (shown->isVisible());

    // Selecting display 1's node from the overview keeps the inspector hidden.
    clickHeaderButton (clockInNode, 0);
    // CLOCK IN was selected but not in display 1, so header button 0 loads it there instead of
    // emptying the column.
    EXPECT_EQ (display1()->nodeId, clockInNode);
    EXPECT_FALSE (inspector()->isVisible());

    click (Access::overviewButton (*editor));
    EXPECT_TRUE (inspector()->isVisible());
    EXPECT_EQ (inspector()->nodeId, clockInNode);
}

} // namespace Kstr::TestTools
