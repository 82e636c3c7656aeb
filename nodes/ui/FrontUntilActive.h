#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Kstr
{

/** Brings a desktop window of the plug-in to the front with the keyboard
    focus, and keeps asking for a moment until it is active.

    Why: asked right after a window is shown, the request is often lost (the
    X server refuses the focus of a window not yet mapped, and the window
    manager ignores the activation of one it does not manage yet), and
    whether the window then gets the focus is left to the manager. So the
    request is sent again every few ticks, for at most two seconds, until the
    window is active. It stops early when the window is hidden, when another
    window asks for the front after it (the latest request wins), or when the
    user has gone to another of the plug-in's windows meanwhile. Message
    thread only. */
class FrontUntilActive : private juce::Timer
{
public:
    explicit FrontUntilActive (juce::TopLevelWindow& window);
    ~FrontUntilActive() override;

    /** Brings the window to the front now and keeps asking until it is active. */
    void request();

    static constexpr int retryMs = 50;
    static constexpr int retries = 40; // two seconds at most

private:
    void timerCallback() override;

    juce::TopLevelWindow& window;
    int triesLeft = 0;
    juce::Component::SafePointer<juce::TopLevelWindow> activeAtRequest;

    JUCE_DECLARE_NON_COPYABLE (FrontUntilActive)
};

} // namespace Kstr
