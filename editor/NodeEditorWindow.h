#pragma once

#include "nodes/ui/FocusFollowsClick.h"
#include "nodes/ui/FrontUntilActive.h"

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

    /** Brings the window to the front with the keyboard focus, asking again
        for a moment until it is active (see FrontUntilActive). */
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
    FrontUntilActive front { *this };
    FocusFollowsClick focusFollowsClick { *this }; // as in the plug-in's window

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NodeEditorWindow)
};

} // namespace Kstr
