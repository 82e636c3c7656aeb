// The "Add Node" and node menus, opened for real and driven from the keyboard.

#include "tests/nodes_ui/CanvasFixture.h"
#include "tests/support/MessagePump.h"

namespace Kstr
{
namespace
{

using Access = PatchCanvasAccess;
constexpr auto rightButton = juce::ModifierKeys::rightButtonModifier;

/** The open popup menus, driven as a user would from the keyboard. */
struct Menus
{
    static int open() { return juce::ModalComponentManager::getInstance()->getNumModalComponents(); }

    // Sends the keys one by one to the front modal component, which is looked up again each time
    // because a key can open a submenu or close the menu. Once no menu is left, the remaining keys
    // are skipped.
    static void keys (std::initializer_list<int> keyCodes)
    {
        for (int key : keyCodes)
            if (auto* menu = juce::ModalComponentManager::getInstance()->getModalComponent (0))
                menu->keyPressed (juce::KeyPress (key));
        settle();
    }

    // Menu results arrive through the message queue, so a choice takes effect only after messages
    // have been pumped.
    static void settle() { TestTools::pumpMessages (50); }

    static void dismissAll()
    {
        juce::PopupMenu::dismissAllActiveMenus();
        settle();
    }
};

const int down = juce::KeyPress::downKey, right = juce::KeyPress::rightKey;
const int enter = juce::KeyPress::returnKey, escape = juce::KeyPress::escapeKey;

// Runs the fixture's canvas with real popup menus. Without a display each test is skipped before
// its body; afterwards open menus are dismissed, because the modal manager is shared by the whole
// process and a leftover menu would take the next test's keys.
class CanvasMenus : public TestTools::CanvasFixture
{
protected:
    void SetUp() override
    {
        if (juce::Desktop::getInstance().getDisplays().displays.isEmpty())
            GTEST_SKIP() << "menus need a display: run under tests/run-with-display.sh";
    }

    void TearDown() override { Menus::dismissAll(); }
};

// The menu is built by a static function and read without being shown, so this test needs neither
// a canvas nor a display.
TEST (AddNodeMenuTest, HeaderThenSevenSubmenusOfEnabledItems)
{
    struct Submenu
    {
        const char* name;
        std::vector<std::pair<int, juce::String>> items;
    };
    // Built with fromUTF8 because juce::String's plain char constructor expects ASCII.
    const auto arrow = juce::String::fromUTF8 (" \xe2\x86\x92 ");
    // The ids are what the menu returns for a choice, so they have to be unique across all
    // submenus. They start at 1 because a dismissed JUCE menu returns 0.
    const Submenu expected[] = {
        { "I/O", { { 1, "POLYGON" }, { 2, "MIDI OUT" }, { 3, "MIDI IN" }, { 4, "CLOCK IN" }, { 5, "DAW PARAM OUT" } } },
        { "TRANSFORM", { { 10, "MATH" }, { 11, "MIXER" } } },
        { "MIDI TOOLS",
          { { 20, "TRANSPOSE" }, { 21, "VELOCITY MAP" }, { 22, "MIDI FILTER" }, { 23, "MIDI MERGE" }, { 24, "MIDI SPLIT" }, { 25, "MIDI MONITOR" } } },
        { "CONTROLLER", { { 30, "LFO" }, { 31, "ENVELOPE" }, { 32, "SAMPLE & HOLD" }, { 33, "QUANTIZE" }, { 34, "RANDOM" } } },
        { "CONVERTER",
          { { 40, "MIDI" + arrow + "CTRL" }, { 41, "CTRL" + arrow + "MIDI" }, { 42, "PULSE" + arrow + "CTRL" }, { 43, "RHYTHM" + arrow + "MIDI" } } },
        { "FUNK!", { { 50, "FUNK SEND" }, { 51, "FUNK RECEIVE" }, { 52, "FUNK BIND" } } },
        { "HARMONY", { { 60, "HARMONY" } } },
    };

    const auto menu = PatchCanvas::buildAddNodeMenu();
    // The iterator starts before the first item, so next() must succeed before getItem() is used.
    // It does not enter submenus, hence the second iterator below.
    juce::PopupMenu::MenuItemIterator it (menu);
    ASSERT_TRUE (it.next());
    EXPECT_TRUE (it.getItem().isSectionHeader);
    EXPECT_EQ (it.getItem().text, "Add Node");

    for (const auto& group : expected)
    {
        ASSERT_TRUE (it.next()) << group.name;
        const auto& item = it.getItem();
        EXPECT_EQ (item.text, group.name);
        ASSERT_NE (item.subMenu, nullptr) << group.name;

        juce::PopupMenu::MenuItemIterator sub (*item.subMenu);
        for (const auto& [id, label] : group.items)
        {
            ASSERT_TRUE (sub.next()) << group.name;
            EXPECT_EQ (sub.getItem().itemID, id);
            EXPECT_EQ (sub.getItem().text, label);
            EXPECT_TRUE (sub.getItem().isEnabled);
            EXPECT_FALSE (sub.getItem().isTicked);
        }
        // No item may follow the expected ones, so an added entry fails here until the table lists
        // it.
        EXPECT_FALSE (sub.next()) << group.name;
    }
    EXPECT_FALSE (it.next());
}

TEST_F (CanvasMenus, AddNodeMenuAddsTheChosenTypeAtThePressPoint)
{
    struct Case
    {
        const char* what;
        std::initializer_list<int> keys;
        const char* type;
        juce::Point<float> press;
    };
    // The first down lands on I/O, since the header is skipped, and right opens a submenu with its
    // first item highlighted. CLOCK IN is fourth, so it takes three more downs. The press points
    // lie far enough apart to miss the nodes added earlier; a press on a node would open the node
    // menu instead.
    const Case cases[] = {
        { "I/O > POLYGON", { down, right, enter }, "PolygonNode", { 420.0f, 420.0f } },
        { "I/O > CLOCK IN", { down, right, down, down, down, enter }, "ClockInNode", { 620.0f, 420.0f } },
        { "TRANSFORM > MIXER", { down, down, right, down, enter }, "MixerNode", { 820.0f, 420.0f } },
        { "HARMONY > HARMONY", { down, down, down, down, down, down, down, right, enter }, "HarmonyNode", { 420.0f, 560.0f } },
    };

    // Zoomed and panned: the node lands at the press point in canvas units.
    mouse.wheel ({ 0.0f, 0.0f }, 1.0f);
    // Zooming about (0, 0) leaves the offset at zero, so this drag sets it to (50, 20). A press at
    // (420, 420) then means canvas point (370 / 1.12, 400 / 1.12), about (330.4, 357.1).
    mouse.dragFromTo ({ 900.0f, 600.0f }, { 950.0f, 620.0f });

    for (const auto& c : cases)
    {
        const auto count = canvas.graph.getNodes().size();
        const auto expected = (c.press - Access::offset (canvas)) / Access::zoom (canvas);
        mouse.click (c.press, rightButton);
        ASSERT_EQ (Menus::open(), 1) << c.what;
        Menus::keys (c.keys);

        EXPECT_EQ (Menus::open(), 0) << c.what;
        ASSERT_EQ (canvas.graph.getNodes().size(), count + 1) << c.what;
        const auto& node = *canvas.graph.getNodes().back();
        EXPECT_EQ (node.getTypeName(), c.type) << c.what;
        EXPECT_NEAR (node.x, expected.x, 1e-3f) << c.what;
        EXPECT_NEAR (node.y, expected.y, 1e-3f) << c.what;
        EXPECT_FALSE (node.selected) << c.what;
    }
}

TEST_F (CanvasMenus, DismissedAddNodeMenuAddsNothing)
{
    mouse.click ({ 700.0f, 500.0f }, rightButton);
    // An item is highlighted when escape comes, which shows that highlighting alone chooses
    // nothing.
    Menus::keys ({ down, escape });

    EXPECT_EQ (Menus::open(), 0);
    EXPECT_EQ (canvas.graph.getNodes().size(), 4u);
}

TEST_F (CanvasMenus, AddNodeResultIsRefusedWhenTheTransportStartedMeanwhile)
{
    mouse.click ({ 700.0f, 500.0f }, rightButton);
    ASSERT_EQ (Menus::open(), 1);
    // The menu was opened while stopped, so the refusal has to come when the result arrives.
    setPlaying (true);
    Menus::keys ({ down, right, enter });

    EXPECT_EQ (canvas.graph.getNodes().size(), 4u);
    // The next id is still 4, so no node was created and then removed.
    EXPECT_EQ (canvas.graph.getNextId(), 4);
}

TEST_F (CanvasMenus, NoAddNodeMenuWhileTheTransportRuns)
{
    setPlaying (true);
    mouse.click ({ 700.0f, 500.0f }, rightButton);

    EXPECT_EQ (Menus::open(), 0);
}

TEST_F (CanvasMenus, MenuResultAfterTheCanvasIsGoneIsIgnored)
{
    for (bool onNode : { false, true })
    {
        auto doomed = std::make_unique<PatchCanvas> (context);
        doomed->setBounds (0, 0, 1000, 640);
        doomed->loadDefaultPatch();
        TestTools::MouseDriver (*doomed).click (onNode ? juce::Point<float> (260.0f, 200.0f) : juce::Point<float> (700.0f, 500.0f), rightButton);
        ASSERT_EQ (Menus::open(), 1);

        // The menu outlives the press that opened it, and its result is delivered later. The
        // callback has to notice that its canvas is gone before using it, both for the Add Node
        // menu and for the node menu.
        doomed.reset();
        Menus::keys ({ down, right, enter }); // chooses POLYGON or "Delete Node"

        EXPECT_EQ (Menus::open(), 0);
    }
}

TEST_F (CanvasMenus, DeleteNodeRemovesTheNodeAndItsCables)
{
    canvas.display1NodeId = 1;
    mouse.click ({ 300.0f, 60.0f }, rightButton); // on POLYGON
    ASSERT_EQ (Menus::open(), 1);
    // Delete Node is the first item of the node menu, so one down reaches it.
    Menus::keys ({ down, enter });

    EXPECT_EQ (canvas.graph.findNode (1), nullptr);
    // Both default cables touch POLYGON, one at its input and one at its output, so none remains.
    EXPECT_TRUE (cables().empty());
    EXPECT_EQ (canvas.display1NodeId, 1) << "the owner learns of deletions by looking";
    canvas.addNode ("PolygonNode", {});
    // The freed id 1 is not handed out again, so a display id still holding 1 cannot come to mean
    // the new node.
    EXPECT_EQ (canvas.graph.getNodes().back()->id, 4);
}

TEST_F (CanvasMenus, DeleteNodeIsRefusedWhileTheTransportRunsAtTheResult)
{
    struct Case
    {
        const char* what;
        bool playingAtOpen;
        bool playingAtResult;
    };
    const Case cases[] = {
        { "started while open", false, true },
        { "running throughout", true, true },
    };

    for (const auto& c : cases)
    {
        // Set before the click, because the second case needs the transport to be running already
        // when the menu opens.
        setPlaying (c.playingAtOpen);
        mouse.click ({ 300.0f, 60.0f }, rightButton);
        ASSERT_EQ (Menus::open(), 1) << c.what << ": the node menu opens while playing too";
        setPlaying (c.playingAtResult);
        Menus::keys ({ down, enter });

        EXPECT_NE (canvas.graph.findNode (1), nullptr) << c.what;
        EXPECT_EQ (cables().size(), 2u) << c.what;
    }

    setPlaying (false);
    mouse.click ({ 300.0f, 60.0f }, rightButton);
    // Starting and stopping while the menu is open leaves no trace: what counts is the transport
    // state when the choice arrives.
    setPlaying (true);
    setPlaying (false); // stopped again by the time of the choice
    Menus::keys ({ down, enter });
    EXPECT_EQ (canvas.graph.findNode (1), nullptr);
}

} // namespace
} // namespace Kstr
