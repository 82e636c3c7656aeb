#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Kstr
{

/** The welcome dialog over a window: shown unless the user turned it off,
    and closed when this goes, so that it is not left behind on the desktop.
    Message thread only. */
class WelcomeDialog
{
public:
    explicit WelcomeDialog (juce::Component& window);
    ~WelcomeDialog();

    /** Shows the dialog unless the user turned it off or it is open. */
    void showIfEnabled();

    /** The open dialog; null while none is open. */
    juce::DialogWindow* getDialog() const { return dialog.getComponent(); }

private:
    juce::Component& window;
    juce::Component::SafePointer<juce::DialogWindow> dialog;

    void dismiss (bool dontShowAgain);

    JUCE_DECLARE_WEAK_REFERENCEABLE (WelcomeDialog)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WelcomeDialog)
};

} // namespace Kstr
