/*
 * Drives the patch canvas with simulated mouse input and checks what each gesture does to nodes,
 * cables, view and callbacks. A press picks the drag mode (0 idle, 1 moving a node, 2 drawing a
 * cable, 3 panning), drags act on that mode, and the release commits or drops the result.
 * Read-only state and the running transport are tested again at later stages, because either can
 * change between press and release. Cables are written as source node, source port, target node,
 * target port.
 */
#include "tests/nodes_ui/CanvasFixture.h"

namespace Kstr
{
namespace
{

using Access = PatchCanvasAccess;
using Gestures = TestTools::CanvasFixture;
constexpr auto rightButton = juce::ModifierKeys::rightButtonModifier;
constexpr auto middleButton = juce::ModifierKeys::middleButtonModifier;

// Points on the default patch (pixels equal canvas units).
const juce::Point<float> midiInBody { 260.0f, 200.0f };    // MIDI IN (3), below its header
// Inside the first button, which spans x 348 to 361 and y 174.5 to 187.5; adding 15 or 30 to x
// reaches the next two.
const juce::Point<float> midiInButton1 { 354.0f, 180.0f }; // MIDI IN's header button "1"
const juce::Point<float> polygonClockIn { 240.0f, 65.0f }; // fed by CLOCK IN
const juce::Point<float> polygonMidiIn { 240.0f, 83.0f };  // free
const juce::Point<float> polygonMidiOut { 404.0f, 65.0f }; // feeds MIDI OUT
const juce::Point<float> midiInOut { 404.0f, 205.0f };     // MIDI IN's output, free
const juce::Point<float> midiOutIn { 22.0f, 205.0f };      // MIDI OUT's input, fed by POLYGON
// Halfway between the two markers at x 186 and x 240, and more than the port radius of 11 from
// both, so a port does not win the hit test.
const juce::Point<float> clockCable { 213.0f, 65.0f };     // on the CLOCK IN -> POLYGON cable
const juce::Point<float> emptySpot { 700.0f, 500.0f };

// Popup menus count as modal components, so zero means that no menu is open.
int openMenus()
{
    return juce::ModalComponentManager::getInstance()->getNumModalComponents();
}

TEST_F (Gestures, DraggingANodeMovesItFreely)
{
    std::vector<int> selected;
    canvas.onNodeSelected = [&] (int id) { selected.push_back (id); };
    // Marked by hand so that the press has an earlier selection to clear.
    node (0).selected = true;

    // Selection happens at the press, before any movement.
    mouse.press (midiInBody);
    EXPECT_EQ (selected, std::vector<int> { 3 });
    EXPECT_TRUE (node (3).selected);
    EXPECT_FALSE (node (0).selected);
    EXPECT_EQ (Access::dragMode (canvas), 1);

    mouse.drag ({ 300.0f, 260.0f });
    // The node keeps its distance to the mouse: the pointer moved by (40, 60), so (248, 170)
    // becomes (288, 230).
    EXPECT_EQ (juce::Point<float> (node (3).x, node (3).y), juce::Point<float> (288.0f, 230.0f));
    // Positions are not clamped at zero: the total move of (-360, -300) from the press takes the
    // node to (-112, -130).
    mouse.drag ({ -100.0f, -100.0f });
    mouse.release ({ -100.0f, -100.0f });

    EXPECT_EQ (juce::Point<float> (node (3).x, node (3).y), juce::Point<float> (-112.0f, -130.0f));
    EXPECT_EQ (Access::dragMode (canvas), 0);
    EXPECT_EQ (cables().size(), 2u);
}

TEST_F (Gestures, CableDrawnFromAnOutputConnectsOnAFreeInput)
{
    canvas.addNode ("MidiOutNode", { 500.0f, 300.0f }); // id 4, input marker at (492, 335)

    mouse.press (polygonMidiOut);
    EXPECT_EQ (Access::dragMode (canvas), 2);
    mouse.drag ({ 450.0f, 200.0f });
    // About 5.8 units from the marker at (492, 335), within the port radius of 11, so the drop
    // need not be exact.
    mouse.release ({ 495.0f, 330.0f });

    EXPECT_EQ (cables().back(), (NodeConnection { 1, 2, 4, 0 }));
    EXPECT_EQ (cables().size(), 3u);
    EXPECT_EQ (Access::cableSourceNode (canvas), -1);
}

TEST_F (Gestures, PendingCableDroppedElsewhereChangesNothing)
{
    const std::pair<const char*, juce::Point<float>> drops[] = {
        { "an output", midiInOut },    { "its own node's input", polygonMidiIn }, { "an input already fed", midiOutIn }, { "the empty canvas", emptySpot },
        { "a node body", midiInBody },
    };

    for (const auto& [what, drop] : drops)
    {
        // Taken anew for each drop, so a failure is reported under the drop that caused it and
        // does not spread to later ones.
        const auto before = cables();
        mouse.dragFromTo (polygonMidiOut, drop);
        EXPECT_EQ (cables(), before) << what;
        EXPECT_EQ (Access::dragMode (canvas), 0) << what;
        EXPECT_EQ (Access::cableSourceNode (canvas), -1) << what;
    }
}

TEST_F (Gestures, PressingAFedInputDetachesItsCable)
{
    // The press itself removes the cable from the graph and turns it into a pending one that
    // starts at its old source. That is why the source below is node 0, CLOCK IN, and not the
    // pressed node 1.
    mouse.press (polygonClockIn);
    EXPECT_EQ (cables(), (std::vector<NodeConnection> { { 1, 2, 2, 0 } }));
    EXPECT_EQ (Access::dragMode (canvas), 2);
    EXPECT_EQ (Access::cableSourceNode (canvas), 0);
    mouse.drag (emptySpot);
    mouse.release (emptySpot);
    EXPECT_EQ (cables().size(), 1u) << "dropped on nothing: deleted";

    canvas.loadDefaultPatch();
    // A move of (3, 2) stays within the port radius, so the release reconnects. The cable is
    // appended, which changes its index from 0 to 1; cable indices do not survive a detach.
    mouse.dragFromTo (polygonClockIn, polygonClockIn + juce::Point<float> (3.0f, 2.0f));
    EXPECT_EQ (cables(), (std::vector<NodeConnection> { { 1, 2, 2, 0 }, { 0, 0, 1, 0 } })) << "dropped on the same input: reconnected last";
}

TEST_F (Gestures, DetachedCableReleasedWhenEditsAreRefusedGoesBack)
{
    // Detached while stopped; released after the transport started, or once the
    // canvas turned read-only: the release is refused and the cable is put back.
    struct Case
    {
        const char* what;
        bool startPlaying;
        bool readOnly;
        juce::Point<float> releaseAt;
    };
    const Case cases[] = {
        { "playing, over nothing", true, false, emptySpot },
        { "playing, over a free input", true, false, polygonMidiIn },
        { "playing, over its own input", true, false, polygonClockIn },
        { "read-only, over nothing", false, true, emptySpot },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Undo the previous case first: while playing or read-only, the press below would not
        // detach anything.
        setPlaying (false);
        canvas.readOnly = false;
        canvas.loadDefaultPatch();

        mouse.press (polygonClockIn);
        ASSERT_EQ (cables().size(), 1u);
        mouse.drag (c.releaseAt);
        // The state changes between drag and release, so the check made at the press has already
        // passed and the release has to check again.
        if (c.startPlaying)
            setPlaying (true);
        canvas.readOnly = c.readOnly;
        mouse.release (c.releaseAt);

        // The restored cable comes last, in the same order as after a reconnect, even when the
        // mouse was over another free input.
        EXPECT_EQ (cables(), (std::vector<NodeConnection> { { 1, 2, 2, 0 }, { 0, 0, 1, 0 } }));
        EXPECT_EQ (Access::dragMode (canvas), 0);
    }

    // A new cable drawn from an output and refused is not mistaken for a detached one.
    setPlaying (false);
    canvas.readOnly = false;
    canvas.loadDefaultPatch();
    mouse.press (polygonClockIn);
    mouse.release (emptySpot); // detached and deleted while stopped
    // This press starts a fresh cable. If the canvas still remembered the one deleted above, the
    // refused release would bring { 0, 0, 1, 0 } back.
    mouse.press (midiInOut);
    setPlaying (true);
    mouse.release (polygonMidiIn);
    EXPECT_EQ (cables(), (std::vector<NodeConnection> { { 1, 2, 2, 0 } }));
}

TEST_F (Gestures, PressingAFreeInputDoesNothing)
{
    // Cables are drawn from outputs; an input without a cable has nothing to detach, so no drag
    // begins.
    mouse.press (polygonMidiIn);

    EXPECT_EQ (Access::dragMode (canvas), 0);
    EXPECT_EQ (cables().size(), 2u);
}

TEST_F (Gestures, RightPressOnACableDeletesIt)
{
    // The cable takes the right press, so the Add Node menu does not open as it would on empty
    // canvas.
    mouse.click (clockCable, rightButton);

    EXPECT_EQ (cables(), (std::vector<NodeConnection> { { 1, 2, 2, 0 } }));
    EXPECT_EQ (openMenus(), 0);
}

TEST_F (Gestures, PressOnEmptyCanvasDeselectsAndPans)
{
    node (2).selected = true;

    mouse.press (emptySpot);
    mouse.drag (emptySpot + juce::Point<float> (20.0f, 30.0f));
    // The pan is measured from the press point: the offset ends at (50, 40), not at the sum of
    // both drags, (70, 70).
    mouse.drag (emptySpot + juce::Point<float> (50.0f, 40.0f));
    mouse.release (emptySpot + juce::Point<float> (50.0f, 40.0f));

    EXPECT_FALSE (node (2).selected);
    EXPECT_EQ (Access::offset (canvas), juce::Point<float> (50.0f, 40.0f));
    // The node's canvas point still hits, although on screen it is now drawn at (310, 240).
    EXPECT_EQ (canvas.hitTestNode ({ 260.0f, 200.0f }), 3) << "hit tests take canvas points";
}

TEST_F (Gestures, MiddleButtonPansEvenOverANode)
{
    int selections = 0;
    canvas.onNodeSelected = [&] (int) { ++selections; };

    // The middle button is handled ahead of the node under it, which is neither selected nor
    // moved.
    mouse.press (midiInBody, middleButton);
    mouse.drag (midiInBody + juce::Point<float> (-30.0f, 10.0f));
    mouse.release (midiInBody + juce::Point<float> (-30.0f, 10.0f));

    EXPECT_EQ (Access::offset (canvas), juce::Point<float> (-30.0f, 10.0f));
    EXPECT_EQ (juce::Point<float> (node (3).x, node (3).y), juce::Point<float> (248.0f, 170.0f));
    EXPECT_EQ (selections, 0);
}

TEST_F (Gestures, WheelZoomsInStepsAboutTheMouse)
{
    struct Case
    {
        int steps;
        float delta;
        float expected;
    };
    // Each step multiplies or divides the zoom by 1.12, clamped to 0.2 and 4. Two steps in give
    // 1.2544. Thirteen would give about 4.36 and stop at 4; fifteen out would give about 0.18 and
    // stop at 0.2.
    const Case cases[] = {
        { 1, 1.0f, 1.12f },   { 1, -1.0f, 0.89285713f }, { 1, 0.0f, 0.89285713f }, // no vertical movement zooms out
        { 2, 1.0f, 1.2544f }, { 13, 1.0f, 4.0f },                                  // 1.12^13 is past the limit
        { 15, -1.0f, 0.2f },
    };
    const juce::Point<float> at { 420.0f, 310.0f };
    // Converts the mouse pixel to canvas units with the current view: subtract the offset, then
    // divide by the zoom.
    const auto canvasPointUnderMouse = [&] { return (at - Access::offset (canvas)) / Access::zoom (canvas); };

    for (const auto& c : cases)
    {
        canvas.autoArrange(); // zoom 1, no pan

        for (int i = 0; i < c.steps; ++i)
        {
            // Compared at each step, so the clamped one counts too: from about 3.90 to 4 the
            // offset has to follow the zoom really applied, not the full factor of 1.12.
            const auto before = canvasPointUnderMouse();
            mouse.wheel (at, c.delta);
            EXPECT_NEAR (canvasPointUnderMouse().x, before.x, 1e-3f);
            EXPECT_NEAR (canvasPointUnderMouse().y, before.y, 1e-3f);
        }

        EXPECT_NEAR (Access::zoom (canvas), c.expected, 1e-5f) << c.steps << " steps of " << c.delta;
    }
}

TEST_F (Gestures, WheelAtAZoomLimitChangesNothing)
{
    for (float delta : { 1.0f, -1.0f })
    {
        canvas.autoArrange();
        // Twenty steps are more than enough to reach either limit from zoom 1.
        for (int i = 0; i < 20; ++i)
            mouse.wheel ({ 100.0f, 80.0f }, delta);
        const float zoom = Access::zoom (canvas);
        const auto offset = Access::offset (canvas);

        // A different mouse position from before: an offset worked out again from an unclamped
        // factor would shift the view here, although the zoom stays put.
        mouse.wheel ({ 530.0f, 20.0f }, delta);

        EXPECT_EQ (zoom, delta > 0 ? 4.0f : 0.2f);
        EXPECT_EQ (Access::zoom (canvas), zoom);
        EXPECT_EQ (Access::offset (canvas), offset);
    }
}

TEST_F (Gestures, HoverFindsPortsThenNodesThenCables)
{
    struct Case
    {
        const char* what;
        juce::Point<float> at;
        int node, cable, portNode, port;
        juce::MouseCursor::StandardCursorType cursor;
    };
    // The port point is also the end of cable 0, yet the cable is not reported: the first kind
    // found wins and the other hover fields stay at -1. Running all cases on one canvas also shows
    // that each move clears the previous hover.
    const Case cases[] = {
        { "port", polygonClockIn, -1, -1, 1, 0, juce::MouseCursor::CrosshairCursor },
        { "node", midiInBody, 3, -1, -1, -1, juce::MouseCursor::DraggingHandCursor },
        { "cable", clockCable, -1, 0, -1, -1, juce::MouseCursor::PointingHandCursor },
        { "nothing", emptySpot, -1, -1, -1, -1, juce::MouseCursor::DraggingHandCursor },
    };

    for (const auto& c : cases)
    {
        mouse.move (c.at);
        EXPECT_EQ (Access::hoverNodeId (canvas), c.node) << c.what;
        EXPECT_EQ (Access::hoverCableIndex (canvas), c.cable) << c.what;
        EXPECT_EQ (Access::hoverPortNode (canvas), c.portNode) << c.what;
        EXPECT_EQ (Access::hoverPortIndex (canvas), c.port) << c.what;
        EXPECT_TRUE (canvas.getMouseCursor() == juce::MouseCursor (c.cursor)) << c.what;
    }
}

TEST_F (Gestures, HeaderButtonSelectsThenCallsItsCallback)
{
    std::vector<juce::String> calls;
    canvas.onNodeSelected = [&] (int id) { calls.push_back ("selected " + juce::String (id)); };
    canvas.onDisplay1Button = [&] (int id) { calls.push_back ("1 " + juce::String (id)); };
    canvas.onDisplay2Button = [&] (int id) { calls.push_back ("2 " + juce::String (id)); };
    canvas.onWindowButton = [&] (int id) { calls.push_back ("window " + juce::String (id)); };

    // A click on the body reports the selection alone; the button clicks that follow report the
    // selection first and then their own callback.
    mouse.click (midiInBody);
    for (float dx : { 0.0f, 15.0f, 30.0f })
        mouse.click (midiInButton1 + juce::Point<float> (dx, 0.0f));

    EXPECT_EQ (calls, (std::vector<juce::String> { "selected 3", "selected 3", "1 3", "selected 3", "2 3", "selected 3", "window 3" }));
    EXPECT_EQ (Access::dragMode (canvas), 0);
    EXPECT_EQ (canvas.display1NodeId, 1) << "the canvas leaves the display ids to its owner";
}

TEST_F (Gestures, HeaderButtonUnderAnotherBodyBelongsToTheLowerNode)
{
    // The mixer's body covers x 330 to 478, while its own buttons start at x 430, so the click at
    // x 354 can hit just MIDI IN's button.
    canvas.addNode ("MixerNode", { 330.0f, 160.0f }); // id 4, its body over MIDI IN's buttons
    int pressed = -1;
    canvas.onDisplay1Button = [&] (int id) { pressed = id; };

    mouse.click (midiInButton1);

    EXPECT_EQ (pressed, 3);
    EXPECT_TRUE (node (3).selected);
    EXPECT_FALSE (node (4).selected);
}

TEST_F (Gestures, CanvasDestroyedBySelectionCallbackStopsThePress)
{
    auto doomed = std::make_unique<PatchCanvas> (context);
    doomed->loadDefaultPatch();
    bool buttonCalled = false;
    // Destroys the canvas while its own press is still running. After this callback returns, the
    // press may not touch a member, so the button callback that is due next must not be reached.
    doomed->onNodeSelected = [&] (int) { doomed.reset(); };
    doomed->onDisplay1Button = [&] (int) { buttonCalled = true; };

    TestTools::MouseDriver (*doomed).press (midiInButton1);

    EXPECT_EQ (doomed, nullptr);
    EXPECT_FALSE (buttonCalled);
}

TEST_F (Gestures, ReadOnlyShowsSelectsAndPansButNeverEdits)
{
    canvas.readOnly = true;
    std::vector<int> selected;
    canvas.onNodeSelected = [&] (int id) { selected.push_back (id); };

    // This point does hover a port on an editable canvas.
    mouse.move (polygonClockIn);
    EXPECT_EQ (Access::hoverPortNode (canvas), -1) << "ports are not hovered";
    mouse.move (midiInBody);
    EXPECT_EQ (Access::hoverNodeId (canvas), 3);
    EXPECT_TRUE (canvas.getMouseCursor() == juce::MouseCursor (juce::MouseCursor::DraggingHandCursor));

    mouse.press (midiInBody, rightButton); // acts as a left press: select, then pan
    EXPECT_EQ (openMenus(), 0);
    EXPECT_EQ (Access::dragMode (canvas), 3);
    mouse.drag (midiInBody + juce::Point<float> (10.0f, 5.0f));
    mouse.release (midiInBody + juce::Point<float> (10.0f, 5.0f));
    EXPECT_EQ (selected, std::vector<int> { 3 });
    EXPECT_TRUE (node (3).selected);
    EXPECT_EQ (juce::Point<float> (node (3).x, node (3).y), juce::Point<float> (248.0f, 170.0f));
    EXPECT_EQ (Access::offset (canvas), juce::Point<float> (10.0f, 5.0f));

    // Port presses fall through to whatever lies beneath: here the empty canvas.
    const auto fedInput = polygonClockIn + Access::offset (canvas);
    // The start point includes the pan made above, so it still lies on the marker. This drag pans
    // once more, which is why the next line reads the offset again.
    mouse.dragFromTo (fedInput, midiOutIn);
    mouse.click (clockCable + Access::offset (canvas), rightButton);
    EXPECT_EQ (cables().size(), 2u);
    EXPECT_EQ (openMenus(), 0);

    mouse.wheel ({ 100.0f, 100.0f }, 1.0f);
    EXPECT_NEAR (Access::zoom (canvas), 1.12f, 1e-6f);
}

TEST_F (Gestures, ReadOnlySetDuringAGestureStillNeverEdits)
{
    mouse.press (midiInBody);
    // Set after the press has already begun a node move, so the drag has to check it as well.
    canvas.readOnly = true;
    mouse.drag (midiInBody + juce::Point<float> (40.0f, 0.0f));
    mouse.release (midiInBody + juce::Point<float> (40.0f, 0.0f));
    EXPECT_EQ (node (3).x, 248.0f);

    canvas.readOnly = false;
    canvas.addNode ("MidiOutNode", { 500.0f, 300.0f }); // id 4, a free input at (492, 335)
    mouse.press (polygonMidiOut);
    canvas.readOnly = true;
    // Released exactly on a free input, so read-only is what stops the connection. The pending
    // source is cleared all the same.
    mouse.release ({ 492.0f, 335.0f });
    EXPECT_EQ (cables().size(), 2u);
    EXPECT_EQ (Access::cableSourceNode (canvas), -1);
}

TEST_F (Gestures, TopologyIsLockedWhileTheTransportRuns)
{
    setPlaying (true);
    std::vector<int> selected;
    canvas.onNodeSelected = [&] (int id) { selected.push_back (id); };
    // addNode itself works while playing; the lock covers the menu and the cables. The last step
    // of this test connects to this node.
    canvas.addNode ("MidiOutNode", { 500.0f, 300.0f }); // id 4, a free input at (492, 335)

    mouse.click (clockCable, rightButton);
    mouse.click (emptySpot, rightButton);
    EXPECT_EQ (openMenus(), 0) << "no Add Node menu";
    mouse.press (polygonClockIn);
    EXPECT_EQ (Access::dragMode (canvas), 0) << "no detach";
    mouse.release (polygonClockIn);

    mouse.press (polygonMidiOut);
    mouse.drag ({ 480.0f, 320.0f });
    EXPECT_EQ (Access::dragMode (canvas), 2) << "a pending cable may still be drawn";
    // A drop that would connect if the transport were stopped.
    mouse.release ({ 492.0f, 335.0f });
    EXPECT_EQ (Access::cableSourceNode (canvas), -1);

    EXPECT_EQ (cables(), (std::vector<NodeConnection> { { 0, 0, 1, 0 }, { 1, 2, 2, 0 } }));

    // Selecting, moving, panning and zooming stay allowed.
    mouse.dragFromTo (midiInBody, midiInBody + juce::Point<float> (10.0f, 10.0f));
    EXPECT_EQ (node (3).x, 258.0f);
    // The port and cable presses before this one reported no selection.
    EXPECT_EQ (selected, std::vector<int> { 3 });
    mouse.wheel (emptySpot, 1.0f);
    EXPECT_NEAR (Access::zoom (canvas), 1.12f, 1e-6f);
    // The wheel zoomed about this same pixel, so it still shows canvas point (700, 500), which is
    // empty, and the drag pans.
    mouse.dragFromTo (emptySpot, emptySpot + juce::Point<float> (5.0f, 0.0f));
    EXPECT_EQ (Access::dragMode (canvas), 0);

    setPlaying (false);
    canvas.autoArrange(); // zoom 1, no pan; POLYGON stays, MIDI OUT 4 goes to (248, 170), its input to (240, 205)
    mouse.dragFromTo (polygonMidiOut, { 240.0f, 205.0f });
    EXPECT_EQ (cables().back(), (NodeConnection { 1, 2, 4, 0 })) << "connects again once stopped";
}

} // namespace
} // namespace Kstr
