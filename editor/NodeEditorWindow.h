#pragma once

#include "nodes/ui/FocusFollowsClick.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace Kstr
{

/** A desktop window of its own for one node's user interface: it owns the
    component that the node's UI provider makes as its popup. Closing it only
    hides it and posts onClose; the owner destroys the window from there,
    never inside its own close handler. Message thread only. */
class NodeEditorWindow : public juce::DocumentWindow
{
public:
    /** A visible window at 980 x 680, centred on the screen, titled after the
        node, holding the content; it is not yet brought to the front. */
    NodeEditorWindow (const juce::String& nodeTitle, std::unique_ptr<juce::Component> content);

    /** Brings the window to the front with the keyboard focus. Asked before
        the window manager has taken a new window on, the request is lost (the
        X server refuses the focus of a window not yet shown and the manager
        ignores the activation of one it does not manage yet), and whether
        the window gets the focus is left to the manager: so for a moment
        the request is sent again until the window is active, or until
        the user has gone to another of the plug-in's windows. */
    void showInFront();

    /** Hides the window, then posts a copy of onClose to the message thread. */
    void closeButtonPressed() override;

    /** Run on the message thread after the window has been closed. */
    std::function<void()> onClose;

    /** The window title for a node's display name: "<name>  —  KESTRUNE". */
    static juce::String titleFor (const juce::String& nodeTitle);

    static constexpr int initialWidth = 980;
    static constexpr int initialHeight = 680;

private:
    void activeWindowStatusChanged() override;

    /** Sends the request again every few ticks, a bounded number of times. */
    struct FrontRetry : juce::Timer
    {
        explicit FrontRetry (NodeEditorWindow& w) : window (w) {}
        void timerCallback() override;
        NodeEditorWindow& window;
        int triesLeft = 0;
        juce::Component::SafePointer<juce::TopLevelWindow> activeAtRequest;
    };

    static constexpr int frontRetryMs = 50;
    static constexpr int frontRetries = 40;   // two seconds at most

    FrontRetry frontRetry { *this };
    FocusFollowsClick focusFollowsClick { *this };   // as in the plug-in's window

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NodeEditorWindow)
};

} // namespace Kstr
