#include "editor/NodeEditorWindow.h"
#include "editor/NodeUIProviders.h"
#include "tests/ui/EditorFixture.h"

#include <algorithm>

namespace Kstr::TestTools
{

namespace
{
using Log = std::vector<std::string>;

/** The node editor windows on the desktop, hidden ones too, back to front. */
std::vector<NodeEditorWindow*> nodeWindows()
{
    std::vector<NodeEditorWindow*> found;
    auto& desktop = juce::Desktop::getInstance();
    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (auto* w = dynamic_cast<NodeEditorWindow*> (desktop.getComponent (i)))
            found.push_back (w);
    return found;
}

NodeEditorWindow* frontWindow()
{
    const auto windows = nodeWindows();
    return windows.empty() ? nullptr : windows.back();
}

FakePopup* popupOf (NodeEditorWindow& window)
{
    return dynamic_cast<FakePopup*> (window.getContentComponent());
}

/** What the window manager's close button does. */
void closeWindow (NodeEditorWindow& window)
{
    ASSERT_NE (window.getPeer(), nullptr);
    window.getPeer()->handleUserClosingWindow();
}
} // namespace

/** The editor in patch edit, where the canvas shows each node's window
    button; the polygon and CLOCK IN nodes make popups, MIDI OUT only an
    inspector, MIDI IN has no provider. */
class NodeEditorWindowTest : public EditorFixture
{
protected:
    NodeEditorWindowTest()
    {
        auto& registry = NodeUIRegistry::getInstance();
        registry.registerProvider ("PolygonNode", std::make_unique<FakePopupProvider> (true, true));
        registry.registerProvider ("ClockInNode", std::make_unique<FakePopupProvider> (true, true));
        click (Access::patchEditButton (*editor));
        hostingLog().clear();
    }

    ~NodeEditorWindowTest() override
    {
        closeEditor();
        drainMessages();
        EXPECT_TRUE (nodeWindows().empty()) << "a window outlived its editor";
    }

    void pressWindowButton (int nodeId) { clickHeaderButton (nodeId, 2); }

    static Log popupLog()
    {
        Log popups;
        for (const auto& entry : hostingLog())
            if (entry.rfind ("popup", 0) == 0)
                popups.push_back (entry);
        return popups;
    }
};

TEST_F (NodeEditorWindowTest, TheWindowButtonOpensTheNodesPopupInAWindowOfItsOwn)
{
    pressWindowButton (polygonNode);

    ASSERT_EQ (nodeWindows().size(), 1u);
    auto& window = *nodeWindows().front();
    EXPECT_EQ (window.getName(), juce::String::fromUTF8 ("POLYGON  \xe2\x80\x94  KESTRUNE"));
    EXPECT_EQ (window.getBackgroundColour(), juce::Colour (0xff0c1318));
    EXPECT_TRUE (window.isVisible());
    EXPECT_TRUE (window.isOnDesktop());

    ASSERT_NE (popupOf (window), nullptr);
    EXPECT_EQ (popupOf (window)->nodeId, polygonNode);
    EXPECT_EQ (popupOf (window)->caption, "POLYGON");

    // Its own native frame with only a close button; resizable without a corner.
    EXPECT_TRUE (window.isUsingNativeTitleBar());
    const int style = window.getPeer()->getStyleFlags();
    EXPECT_NE (style & juce::ComponentPeer::windowHasCloseButton, 0);
    EXPECT_EQ (style & juce::ComponentPeer::windowHasMinimiseButton, 0);
    EXPECT_EQ (style & juce::ComponentPeer::windowHasMaximiseButton, 0);
    EXPECT_NE (style & juce::ComponentPeer::windowIsResizable, 0);
    EXPECT_TRUE (window.isResizable());
    EXPECT_EQ (findChild<juce::ResizableCornerComponent> (window), nullptr);

    // 980 x 680, all of it the popup, centred on the screen.
    EXPECT_EQ (window.getWidth(), 980);
    EXPECT_EQ (window.getHeight(), 680);
    EXPECT_EQ (popupOf (window)->getBounds(), window.getLocalBounds());
    const auto screen = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea;
    EXPECT_EQ (window.getBounds(), juce::Rectangle<int> (980, 680).withCentre (screen.getCentre()));

    // In front, with the keyboard focus.
    EXPECT_EQ (frontWindow(), &window);
    EXPECT_TRUE (pumpUntil ([&] { return window.isActiveWindow(); }));

    // The window follows its content's size.
    popupOf (window)->setSize (700, 500);
    EXPECT_EQ (window.getWidth(), 700);
    EXPECT_EQ (window.getHeight(), 500);

    // The columns are left as they were: the node shows there too.
    ASSERT_NE (display1(), nullptr);
    EXPECT_EQ (display1()->nodeId, polygonNode);
    EXPECT_EQ (popupLog(), (Log { "popup made 1" }));
}

TEST_F (NodeEditorWindowTest, PressingTheButtonOfAnOpenWindowRaisesIt)
{
    pressWindowButton (polygonNode);
    const juce::Component::SafePointer<NodeEditorWindow> polygonWindow (frontWindow());
    pressWindowButton (clockInNode);
    const juce::Component::SafePointer<NodeEditorWindow> clockWindow (frontWindow());
    ASSERT_NE (clockWindow.getComponent(), polygonWindow.getComponent());
    ASSERT_EQ (popupOf (*clockWindow)->nodeId, clockInNode);
    ASSERT_TRUE (pumpUntil ([&] { return clockWindow != nullptr && clockWindow->isActiveWindow(); }));

    pressWindowButton (polygonNode);

    EXPECT_EQ (nodeWindows().size(), 2u);
    ASSERT_NE (polygonWindow, nullptr);
    EXPECT_EQ (frontWindow(), polygonWindow.getComponent());
    EXPECT_TRUE (polygonWindow->isVisible());
    EXPECT_TRUE (pumpUntil ([&] { return polygonWindow != nullptr && polygonWindow->isActiveWindow(); }));
    EXPECT_EQ (popupLog(), (Log { "popup made 1", "popup made 0" }));
}

TEST_F (NodeEditorWindowTest, NodesWithoutAPopupGetNoWindow)
{
    // MIDI OUT's provider makes no popup, as the compact and math providers do not.
    struct Case
    {
        const char* what;
        int nodeId;
    };
    const Case cases[] = {
        { "a type without a popup", midiOutNode },
        { "a type without a provider", midiInNode },
        { "an id not in the patch", 99 },
        { "no node", -1 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        editor->openNodeEditorWindow (c.nodeId);
        EXPECT_TRUE (nodeWindows().empty());
    }

    pressWindowButton (midiOutNode);
    EXPECT_TRUE (nodeWindows().empty());

    // A node deleted from the patch.
    canvas().graph.removeNode (clockInNode);
    editor->openNodeEditorWindow (clockInNode);
    EXPECT_TRUE (nodeWindows().empty());
    EXPECT_TRUE (popupLog().empty());

    // The editor's own providers: compact and math types make no popup.
    registerNodeUIProviders();
    canvas().addNode ("MathNode", { 400.0f, 300.0f });
    const int mathNode = canvas().graph.getNodes().back()->id;
    ASSERT_EQ (canvas().graph.findNode (mathNode)->getTypeName(), "MathNode");
    for (const int id : { (int) midiOutNode, (int) midiInNode, mathNode })
    {
        SCOPED_TRACE (id);
        editor->openNodeEditorWindow (id);
        EXPECT_TRUE (nodeWindows().empty());
    }
}

TEST_F (NodeEditorWindowTest, ClosingHidesTheWindowAndItsRemovalDestroysIt)
{
    pressWindowButton (polygonNode);
    pressWindowButton (clockInNode);
    juce::Component::SafePointer<NodeEditorWindow> closed (frontWindow());
    ASSERT_EQ (popupOf (*closed)->nodeId, clockInNode);

    closeWindow (*closed);
    ASSERT_NE (closed, nullptr) << "destroyed inside its own close handler";
    EXPECT_FALSE (closed->isVisible());

    drainMessages();
    EXPECT_EQ (closed, nullptr);
    ASSERT_EQ (nodeWindows().size(), 1u);
    EXPECT_EQ (popupOf (*nodeWindows().front())->nodeId, polygonNode);

    // Pressing the button again opens a fresh window.
    pressWindowButton (clockInNode);
    ASSERT_EQ (nodeWindows().size(), 2u);
    EXPECT_TRUE (frontWindow()->isVisible());
    EXPECT_EQ (popupOf (*frontWindow())->nodeId, clockInNode);
    EXPECT_EQ (popupLog(), (Log { "popup made 1", "popup made 0", "popup destroyed 0", "popup made 0" }));
}

TEST_F (NodeEditorWindowTest, AWindowReopenedBeforeTheRemovalRunsStays)
{
    pressWindowButton (polygonNode);

    // Closed and reopened twice over before either removal has run.
    for (int round = 0; round < 2; ++round)
    {
        closeWindow (*frontWindow());
        pressWindowButton (polygonNode);
        ASSERT_EQ (nodeWindows().size(), 1u) << "the closed window goes when a new one opens";
    }

    const juce::Component::SafePointer<NodeEditorWindow> reopened (frontWindow());
    drainMessages();

    ASSERT_NE (reopened, nullptr);
    EXPECT_TRUE (reopened->isVisible());
    EXPECT_EQ (nodeWindows().size(), 1u);
    EXPECT_EQ (popupLog(), (Log { "popup made 1", "popup destroyed 1", "popup made 1", "popup destroyed 1", "popup made 1" }));

    // It is still the editor's window for the node: the button raises it.
    pressWindowButton (polygonNode);
    EXPECT_EQ (frontWindow(), reopened.getComponent());
    EXPECT_EQ (popupLog().size(), 5u);
}

TEST_F (NodeEditorWindowTest, ClosingTheEditorTakesItsWindowsWithIt)
{
    pressWindowButton (polygonNode);
    pressWindowButton (clockInNode);
    closeWindow (*frontWindow()); // its removal is still pending

    closeEditor();
    EXPECT_TRUE (nodeWindows().empty());
    auto popups = popupLog();
    std::sort (popups.begin() + 2, popups.end()); // the windows go in no particular order
    EXPECT_EQ (popups, (Log { "popup made 1", "popup made 0", "popup destroyed 0", "popup destroyed 1" }));

    // The removal posted by the close finds no editor and does nothing.
    drainMessages();
    EXPECT_TRUE (nodeWindows().empty());
    EXPECT_EQ (popupLog().size(), 4u);
}

} // namespace Kstr::TestTools
