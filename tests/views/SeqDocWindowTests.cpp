// The sequencer window for real on the private X display: built on the first
// show, closed by the window manager's close button, shown again, raised.

#include "engine/KstrProcessor.h"
#include "tests/support/ModalHelpers.h"
#include "tests/support/MouseDriver.h"
#include "tests/views/WindowManagerProbe.h"
#include "views/SeqDocWindow.h"
#include "views/SequencerGrid.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Kstr
{
namespace
{

using TestTools::pumpUntil;

// A component has a peer only while it is on the desktop. Without one the result is 0, so callers
// can poll without checking first.
uintptr_t handleOf (juce::Component& window)
{
    auto* peer = window.getPeer();
    return peer != nullptr ? (uintptr_t) peer->getNativeHandle() : 0;
}

// Members are destroyed in reverse order, so the window and its grid go before the processor the
// grid works on.
struct SequencerWindow : ::testing::Test
{
    KstrProcessor processor;
    std::unique_ptr<SeqDocWindow> window; // as the polygon display holds it
    TestTools::WindowManagerProbe windowManager;

    // A fatal failure here makes GoogleTest skip the test body, so no test waits on a window
    // manager that cannot be reached.
    void SetUp() override { ASSERT_TRUE (windowManager.isConnected()); }

    // Asks for the stacking order anew on each call, which lets pumpUntil poll it while the window
    // manager catches up.
    bool isManaged (juce::Component& w)
    {
        const auto order = windowManager.stackingOrder();
        return std::find (order.begin(), order.end(), handleOf (w)) != order.end();
    }

    // The order runs from bottom to top, so the last entry is the topmost window. The empty check
    // comes first because back() on an empty vector is undefined.
    bool isOnTop (juce::Component& w)
    {
        const auto order = windowManager.stackingOrder();
        return ! order.empty() && order.back() == handleOf (w);
    }

    bool isActive (juce::Component& w) { return windowManager.activeWindow() == handleOf (w); }
};

TEST_F (SequencerWindow, TheFirstShowBuildsItCentredAroundANewGrid)
{
    // Counted before the show, so the later check for one more holds whatever else is on the
    // desktop.
    const int desktopWindows = juce::Desktop::getInstance().getNumComponents();
    EXPECT_FALSE (isSequencerWindowShown (window));

    showSequencerWindow (window, processor);
    ASSERT_NE (window, nullptr);
    // Where the window asked to be, before the window manager answers: on a
    // busy display its frame report or its own placement can arrive first.
    const auto asked = window->getScreenBounds();
    // Missing content gives an empty rectangle, which fails the size check below instead of
    // crashing here.
    const auto askedGrid = window->getContentComponent() != nullptr ? window->getContentComponent()->getBounds() : juce::Rectangle<int>();
    ASSERT_TRUE (pumpUntil ([&] { return isManaged (*window) && window->isShowing(); }));

    EXPECT_TRUE (isSequencerWindowShown (window));
    EXPECT_EQ (window->getName(), "Sequencer");
    EXPECT_EQ (window->getBackgroundColour(), juce::Colour (0xff0a1218));
    EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), desktopWindows + 1);
    EXPECT_TRUE (window->isUsingNativeTitleBar());
    EXPECT_TRUE (window->isResizable());
    // Resizing is left to the native frame, so JUCE's own corner handle must not be among the
    // children.
    for (auto* child : window->getChildren())
        EXPECT_EQ (dynamic_cast<juce::ResizableCornerComponent*> (child), nullptr) << "no corner resizer";

    const int flags = window->getDesktopWindowStyleFlags();
    EXPECT_NE (flags & juce::ComponentPeer::windowHasCloseButton, 0);
    EXPECT_EQ (flags & juce::ComponentPeer::windowHasMinimiseButton, 0);
    EXPECT_EQ (flags & juce::ComponentPeer::windowHasMaximiseButton, 0);
    EXPECT_NE (flags & juce::ComponentPeer::windowIsResizable, 0);

    auto* grid = window->getGrid();
    ASSERT_NE (grid, nullptr);
    EXPECT_EQ (grid, window->getContentComponent());
    // The window fits its content, centred on the screen.
    EXPECT_EQ (askedGrid, juce::Rectangle<int> (0, 0, 900, 616));
    // 900 is 152 for the labels plus 748 for the steps; 616 is a header of 26, eight rows of 72
    // and a scroll bar of 14.
    EXPECT_EQ (asked.getWidth(), 900);
    EXPECT_EQ (asked.getHeight(), 616);
    const auto screen = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea;
    // Centres are whole pixels, so rounding may put them one pixel apart.
    EXPECT_LE (asked.getCentre().getDistanceFrom (screen.getCentre()), 1) << "asked for " << asked.toString();
}

TEST_F (SequencerWindow, ItsCloseButtonHidesItAndTheNextShowBringsBackTheSameGrid)
{
    showSequencerWindow (window, processor);
    ASSERT_TRUE (pumpUntil ([&] { return isManaged (*window) && window->isShowing(); }));
    auto* const shown = window.get();
    auto* const grid = window->getGrid();

    // Some grid state the user set: the CTRL lane, row 2 on the POLY grid, zoomed in.
    TestTools::MouseDriver mouse (*grid);
    // Tabs are 106 wide from x 152, so 850 falls in tab 6. The next click is 10 pixels into row 2,
    // which starts at 26 + 2 x 72, and the wheel turn takes the zoom from 1 to 1.3.
    mouse.click ({ 850.0f, 12.0f });
    mouse.click ({ 70.0f, 26.0f + 144.0f + 10.0f });
    mouse.wheel ({ 500.0f, 300.0f }, 1.0f);
    const float zoom = grid->getZoom();

    windowManager.askToClose (handleOf (*window));
    ASSERT_TRUE (pumpUntil ([&] { return ! window->isVisible(); })) << "the window manager's close hides the window";
    EXPECT_FALSE (isSequencerWindowShown (window));
    // The window must have left the window manager's list before the next show, or the wait after
    // that show could pass on the old entry.
    ASSERT_TRUE (pumpUntil ([&] { return ! isManaged (*window); }));
    EXPECT_EQ (window.get(), shown) << "kept for the next show";

    showSequencerWindow (window, processor);
    EXPECT_EQ (window.get(), shown);
    EXPECT_EQ (window->getGrid(), grid);
    EXPECT_TRUE (pumpUntil ([&] { return isManaged (*window) && window->isShowing(); }));
    EXPECT_TRUE (isSequencerWindowShown (window));
    EXPECT_EQ (grid->getLane(), laneCurve);
    EXPECT_EQ (grid->getRowSnap (2).snapSource, 1);
    // Exact equality is right here: the same grid object is kept, so the zoom is not computed
    // again.
    EXPECT_EQ (grid->getZoom(), zoom);
}

TEST_F (SequencerWindow, ShowingItAgainRaisesItAboveOtherWindowsAndFocusesIt)
{
    showSequencerWindow (window, processor);
    ASSERT_TRUE (pumpUntil ([&] { return isManaged (*window) && window->isShowing(); }));

    // At 1000 by 700 and centred, it is larger than the sequencer window.
    juce::DocumentWindow other ("Other", juce::Colours::darkgrey, juce::DocumentWindow::closeButton, true);
    other.setUsingNativeTitleBar (true);
    other.centreWithSize (1000, 700);
    other.setVisible (true);
    // Asked before the window manager has taken the new window on, the
    // activation would be lost: it is asked once the window is managed.
    ASSERT_TRUE (pumpUntil ([&] { return isManaged (other); }));
    other.toFront (true);
    // The other window must first be on top and active, or the checks below could pass without the
    // second show doing anything.
    ASSERT_TRUE (pumpUntil ([&] { return isOnTop (other) && isActive (other); }));

    const int desktopWindows = juce::Desktop::getInstance().getNumComponents();
    showSequencerWindow (window, processor);
    EXPECT_TRUE (pumpUntil ([&] { return isOnTop (*window); })) << "raised above the other window";
    EXPECT_TRUE (pumpUntil ([&] { return isActive (*window); })) << "and given the focus";
    EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), desktopWindows) << "no second window";
}

TEST_F (SequencerWindow, TheOwnerGoingTakesTheWindowWithIt)
{
    const int desktopWindows = juce::Desktop::getInstance().getNumComponents();
    showSequencerWindow (window, processor);
    ASSERT_TRUE (pumpUntil ([&] { return isManaged (*window); }));
    // Taken while the window still lives; after the reset there is no peer left to ask.
    const auto handle = handleOf (*window);

    window.reset();
    // JUCE's own count drops at once, while the window manager learns of it later and has to be
    // polled.
    EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), desktopWindows);
    EXPECT_TRUE (pumpUntil (
        [&]
        {
            // Searches for the saved handle, since isManaged needs a live component.
            const auto order = windowManager.stackingOrder();
            return std::find (order.begin(), order.end(), handle) == order.end();
        }));
}

} // namespace
} // namespace Kstr
