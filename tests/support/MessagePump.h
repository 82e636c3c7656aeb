#pragma once

#include <juce_events/juce_events.h>

namespace juce
{
// The framework's own step of its message loop (one message, or none if the queue is empty).
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace Kstr::TestTools
{

/** Delivers the message thread's pending messages (posted calls, async
    results, timers) for about the given time; plug-in builds have no modal
    loops, so tests step the loop themselves. */
inline void pumpMessages (int milliseconds)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) milliseconds;

    do
    {
        if (! juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
    }
    while (juce::Time::getMillisecondCounter() < end);
}

} // namespace Kstr::TestTools
