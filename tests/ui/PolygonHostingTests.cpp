/*
 * Runs the editor with the real polygon display, inspector and popup, and checks their layout,
 * their shared selection and their order of destruction. A display that changes layer writes it to
 * the processor's selected layer; other displays pick it up in their timer callback, and display 1
 * also passes the change to the inspector. The tests call that callback directly, so the state
 * before and after a tick can be told apart. Closing the editor goes through the fixture, whether
 * a test or the destructor asks for it.
 */
#include "editor/KstrEditor.h"
#include "editor/NodeEditorWindow.h"
#include "editor/SettingsFile.h"
#include "engine/KstrProcessor.h"
#include "tests/support/MouseDriver.h"
#include "tests/ui/KstrEditorAccess.h"
#include "tests/support/ModalHelpers.h"
#include "tests/ui/TemporaryHome.h"
#include "tests/views/PolyEditorAccess.h"
#include "views/PolygonNodeDisplay.h"
#include "views/PolygonNodeInspector.h"
#include "views/PolygonNodePopup.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace Kstr::TestTools
{

/** The editor with the node interfaces it registers itself: the polygon node's
    display in the left column and its inspector in the right. It runs under a
    temporary HOME with the welcome dialog turned off. */
class PolygonHostingTest : public ::testing::Test
{
protected:
    static constexpr int polygonNodeId = 1; // in the default patch

    PolygonHostingTest()
    {
        // Has to be saved before the editor is made, because the editor posts its welcome check
        // while it is being built.
        EXPECT_TRUE (SettingsFile::saveShowWelcomeOff());
        editor = std::make_unique<KstrEditor> (processor);
        drainMessages(); // the welcome check the editor posted
    }

    ~PolygonHostingTest() override { closeEditor(); }

    void closeEditor()
    {
        // Tests may close the editor themselves; the destructor's call then finds nothing left to
        // do.
        if (editor == nullptr)
            return;
        processor.editorBeingDeleted (editor.get());
        editor.reset();
    }

    // The cast gives null for an empty column and for a display of another type alike, so a test
    // for an empty column asks the access class instead.
    PolygonNodeDisplay* display1() { return dynamic_cast<PolygonNodeDisplay*> (KstrEditorAccess::display1 (*editor)); }
    PolygonNodeDisplay* display2() { return dynamic_cast<PolygonNodeDisplay*> (KstrEditorAccess::display2 (*editor)); }
    PolygonNodeInspector* inspector() { return dynamic_cast<PolygonNodeInspector*> (KstrEditorAccess::inspector (*editor)); }

    static void click (juce::Button& b) { MouseDriver (b).click (b.getLocalBounds().getCentre().toFloat()); }

    TemporaryHome home; // first: it outlives the editor
    KstrProcessor processor;
    std::unique_ptr<KstrEditor> editor;
};

TEST_F (PolygonHostingTest, TheDefaultPatchShowsThePolygonDisplayAndItsInspector)
{
    ASSERT_NE (display1(), nullptr);
    ASSERT_NE (inspector(), nullptr);
    EXPECT_EQ (KstrEditorAccess::display2 (*editor), nullptr);

    EXPECT_EQ (display1()->getBounds(), juce::Rectangle<int> (6, 56, 392, 556));
    // The three columns are 4 pixels apart: display 1 ends at 6 + 392 = 398, display 2 would start
    // at 402 and end at 794, and the inspector starts at 798. It begins 28 lower than the displays
    // but ends level with them, at 612.
    EXPECT_EQ (inspector()->getBounds(), juce::Rectangle<int> (798, 84, 196, 528));
    EXPECT_TRUE (display1()->isVisible() && inspector()->isVisible());
    EXPECT_TRUE (display1()->active);
    EXPECT_EQ (display1()->caption, KstrEditorAccess::canvas (*editor).graph.findNode (polygonNodeId)->getDisplayName());

    // The strip is laid out in the column: its tabs span the column's width.
    EXPECT_EQ (display1()->layerTabs[7].getBounds(), juce::Rectangle<int> (343, 416, 49, 140));
    EXPECT_EQ (display1()->canvas.getBounds(), juce::Rectangle<int> (0, 28, 392, 316));
}

TEST_F (PolygonHostingTest, TheInspectorFollowsTheSelectionInDisplay1)
{
    PolyEditorAccess shown (inspector()->editor);
    EXPECT_EQ (shown.header().getText(), "LAYER 1   -  POLYGON");

    // Vertex 2 of 4 on layer 4's ring (radius 55 + 28 x 3 at zoom 1) sits at phase 0.25, at 3
    // o'clock. The 392 x 316 canvas fits its rings: the outer one (251) and the playhead 22 past
    // it, with 2 to spare, in half its height.
    processor.setLayerStepCount (3, 4);
    auto& canvas = display1()->canvas;
    // 134 / 251 is about 0.534, so the radius of 139 becomes about 74 pixels and the press lands
    // near (270, 158) in the canvas.
    const float zoom = (158.0f - 24.0f) / 251.0f;
    const auto vertex = canvas.getLocalBounds().toFloat().getCentre() + juce::Point<float> (139.0f * zoom, 0.0f);
    MouseDriver (canvas).click (vertex);

    // Indices count from 0 and the header from 1, so layer 3 and vertex 1 read as LAYER 4 and
    // VERTEX 2.
    EXPECT_EQ (canvas.getSelectedLayer(), 3);
    EXPECT_EQ (canvas.getSelectedVertex(), 1);
    EXPECT_EQ (display1()->getSelectedIndex(), 3);
    EXPECT_EQ (processor.selectedLayer.load(), 3);
    EXPECT_EQ (shown.header().getText(), "LAYER 4   -  VERTEX 2");
    EXPECT_TRUE (shown.offset().isVisible());
    EXPECT_FALSE (shown.rot().isVisible());

    // Choosing a tab drops the vertex, so the header and the controls return to those for the
    // whole polygon.
    click (display1()->layerTabs[5]);
    EXPECT_EQ (shown.header().getText(), "LAYER 6   -  POLYGON");
    EXPECT_TRUE (shown.rot().isVisible());
}

TEST_F (PolygonHostingTest, ASecondDisplayInTheMiddleColumnSharesTheSelectedLayer)
{
    editor->openNodePopup (polygonNodeId);
    ASSERT_NE (display2(), nullptr);
    EXPECT_EQ (display2()->getBounds(), juce::Rectangle<int> (402, 56, 392, 556));

    std::vector<juce::Point<int>> reachedInspector;
    // Setting a new callback replaces the editor's link to the inspector, so the old one is copied
    // and called from within the new one.
    auto forward = display1()->selectionChanged;
    display1()->selectionChanged = [&, forward] (int layer, int vertex)
    {
        reachedInspector.push_back ({ layer, vertex });
        forward (layer, vertex);
    };

    click (display2()->layerTabs[5]);
    EXPECT_EQ (processor.selectedLayer.load(), 5);
    // Only the processor's value has changed so far; display 1 keeps its layer until its next
    // tick.
    EXPECT_EQ (display1()->getSelectedIndex(), 0);

    display1()->timerCallback();
    EXPECT_EQ (display1()->getSelectedIndex(), 5);
    EXPECT_TRUE (display1()->layerTabs[5].getToggleState());
    EXPECT_EQ (display1()->canvas.getSelectedLayer(), 5);
    // Exactly one call: the adopted layer reaches the inspector once, without a vertex.
    EXPECT_EQ (reachedInspector, (std::vector<juce::Point<int>> { { 5, -1 } }));

    // And back the other way.
    click (display1()->layerTabs[2]);
    display2()->timerCallback();
    EXPECT_EQ (display2()->getSelectedIndex(), 2);
}

TEST_F (PolygonHostingTest, ThePolygonNodesWindowHoldsADisplayAndInspectorThatEveryDisplayFollows)
{
    // Moves the shared layer away from 0, so that the popup setting it back to the first layer can
    // be seen.
    click (display1()->layerTabs[6]);
    editor->openNodeEditorWindow (polygonNodeId);

    PolygonNodePopup* popup = nullptr;
    for (int i = 0; i < juce::Desktop::getInstance().getNumComponents(); ++i)
        if (auto* w = dynamic_cast<NodeEditorWindow*> (juce::Desktop::getInstance().getComponent (i)))
            popup = dynamic_cast<PolygonNodePopup*> (w->getContentComponent());
    ASSERT_NE (popup, nullptr);

    const int w = popup->getWidth();
    // The inspector takes a third, but at least 220: a width of 980 gives 326 and leaves 654 for
    // the display, while below 660 the minimum applies.
    EXPECT_EQ (popup->inspector.getWidth(), juce::jmax (220, w / 3));
    EXPECT_EQ (popup->display.getWidth(), w - popup->inspector.getWidth());
    EXPECT_EQ (popup->display.caption, KstrEditorAccess::canvas (*editor).graph.findNode (polygonNodeId)->getDisplayName());
    EXPECT_EQ (PolyEditorAccess (popup->inspector.editor).header().getText(), "LAYER 1   -  POLYGON");

    // The new display took the first layer for everyone; display 1 follows at its next tick.
    EXPECT_EQ (processor.selectedLayer.load(), 0);
    display1()->timerCallback();
    EXPECT_EQ (display1()->getSelectedIndex(), 0);

    closeEditor(); // takes the window, its inspector first
}

TEST_F (PolygonHostingTest, PatchEditSwitchesTheDisplaysCurveModeOff)
{
    click (display1()->curveButton);
    ASSERT_TRUE (display1()->canvas.isCurveMode());

    editor->setViewMode (ViewMode::patchEdit);
    // The button and the canvas each hold the mode, so both are checked to make sure they do not
    // drift apart.
    EXPECT_FALSE (display1()->curveButton.getToggleState());
    EXPECT_FALSE (display1()->canvas.isCurveMode());
    ASSERT_NE (inspector(), nullptr); // rebuilt without a display
}

TEST_F (PolygonHostingTest, ClosingTheEditorDestroysTheInspectorBeforeTheDisplays)
{
    editor->openNodePopup (polygonNodeId);

    struct Log : juce::ComponentListener
    {
        // This is called from the base class destructor, when the component can no longer be cast
        // to its own type, so it is recognised by its address.
        void componentBeingDeleted (juce::Component& c) override { order.push_back (names[&c]); }
        std::map<juce::Component*, std::string> names;
        std::vector<std::string> order;
    } log;

    // The pairs convert each pointer to the base class, so that the map's keys match the addresses
    // the listener is given.
    for (auto [c, name] : { std::pair<juce::Component*, std::string> { inspector(), "inspector" },
                            { display1(), "display 1" },
                            { &display1()->canvas, "canvas 1" },
                            { display2(), "display 2" } })
    {
        log.names[c] = name;
        c->addComponentListener (&log);
    }

    // Must happen while the log is still in scope, since the components keep a plain pointer to it
    // as their listener.
    closeEditor();
    ASSERT_EQ (log.order.size(), 4u);
    // Only the inspector's place is fixed, as it may point into display 1 and its canvas; the
    // order among the others is left open.
    EXPECT_EQ (log.order.front(), "inspector");
}

TEST_F (PolygonHostingTest, ADialogAnsweredAfterTheEditorClosedDoesNothing)
{
    bool ran = false;
    auto handler = display1()->whileAlive ([&] (PolygonNodeDisplay&, int) { ran = true; });

    auto* dialog = new juce::AlertWindow ("Layer umbenennen", "Neuen Namen eingeben:", juce::MessageBoxIconType::NoIcon);
    dialog->addButton ("OK", 1, juce::KeyPress (juce::KeyPress::returnKey));
    // The dialog is not a child of the editor and deletes itself when dismissed, so it outlives
    // the editor and can still be answered.
    dialog->enterModalState (true, juce::ModalCallbackFunction::create (handler), true);
    juce::Component::SafePointer<juce::AlertWindow> alive (dialog);
    ASSERT_TRUE (pumpUntil ([&] { return alive != nullptr && alive->isShowing(); }));

    closeEditor();
    findButton (*dialog, "OK")->triggerClick();
    // The click is delivered through the message queue. JUCE runs the modal callbacks before it
    // deletes the dialog, so once the pointer is null the handler has had its chance to run.
    EXPECT_TRUE (pumpUntil ([&] { return alive == nullptr; }));
    EXPECT_FALSE (ran);

    // While the display lives the same wrapping passes the result on.
    editor = std::make_unique<KstrEditor> (processor);
    int result = -1;
    // The wrapped function is called at once with 3; the new display is on layer 0, so the result
    // is 3 + 0 = 3, and -1 would mean it never ran.
    display1()->whileAlive ([&] (PolygonNodeDisplay& d, int r) { result = r + d.getSelectedIndex(); }) (3);
    EXPECT_EQ (result, 3);
}

} // namespace Kstr::TestTools
