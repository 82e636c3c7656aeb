#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Kstr
{

/** The modal dialog a component has open, if any. The dialog is a window of
    its own, not a child; when its owner goes, the handle closes it, so no
    dialog outlives the view it edits. */
class DialogHandle
{
public:
    DialogHandle() = default;
    ~DialogHandle() { close(); }

    /** Remembers a newly opened dialog, closing one still open. */
    void hold (juce::Component* dialog)
    {
        close();
        window = dialog;
    }

    /** Closes the dialog, if it is still open, without running its result. */
    void close()
    {
        // Deleting a modal window cancels its modal state; its result handler
        // still runs later, with result 0.
        delete window.getComponent();
        window = nullptr;
    }

    juce::Component* get() const noexcept { return window.getComponent(); }

private:
    juce::Component::SafePointer<juce::Component> window;

    JUCE_DECLARE_NON_COPYABLE (DialogHandle)
};

} // namespace Kstr
