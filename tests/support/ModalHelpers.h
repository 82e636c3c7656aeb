#pragma once

#include "tests/support/MessagePump.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace Kstr::TestTools
{

/** Runs the message loop until the condition holds or the time is up. The
    default is generous: a loaded machine's window manager can take seconds,
    and a condition that holds returns at once. */
inline bool pumpUntil (const std::function<bool()>& done, int timeoutMs = 10000)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;
    while (! done())
    {
        if (juce::Time::getMillisecondCounter() > end)
            return false;
        if (! juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
    }
    return true;
}

/** Delivers the messages waiting now (posted calls among them), without waiting for more. */
inline void drainMessages()
{
    for (int i = 0; i < 1000 && juce::dispatchNextMessageOnSystemQueue (true); ++i)
    {}
}

/** The modal component on top, as a T, or null. */
template <typename T> T* modalOnTop()
{
    return dynamic_cast<T*> (juce::Component::getCurrentlyModalComponent());
}

/** Waits for a modal T to come up. */
template <typename T> T* waitForModal (int timeoutMs = 3000)
{
    pumpUntil ([] { return modalOnTop<T>() != nullptr; }, timeoutMs);
    return modalOnTop<T>();
}

/** The first descendant of a component that is a T and passes the test. */
template <typename T> T* findChild (juce::Component& parent, const std::function<bool (T&)>& matches = {})
{
    for (auto* child : parent.getChildren())
    {
        if (auto* t = dynamic_cast<T*> (child); t != nullptr && (! matches || matches (*t)))
            return t;
        if (auto* deeper = findChild<T> (*child, matches))
            return deeper;
    }
    return nullptr;
}

/** The text button of a dialog that carries the text. */
inline juce::TextButton* findButton (juce::Component& dialog, const juce::String& text)
{
    return findChild<juce::TextButton> (dialog, [&] (juce::TextButton& b) { return b.getButtonText() == text; });
}

} // namespace Kstr::TestTools
