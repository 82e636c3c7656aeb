#include "nodes/ui/FrontUntilActive.h"

namespace Kstr
{

namespace
{
// The window that asked for the front last; an earlier one stops asking.
const FrontUntilActive* latestRequest = nullptr;
} // namespace

FrontUntilActive::FrontUntilActive (juce::TopLevelWindow& w) : window (w) {}

FrontUntilActive::~FrontUntilActive()
{
    if (latestRequest == this)
        latestRequest = nullptr;
}

void FrontUntilActive::request()
{
    latestRequest = this;
    activeAtRequest = juce::TopLevelWindow::getActiveTopLevelWindow();
    window.toFront (true);

    triesLeft = retries;
    startTimer (retryMs);
}

void FrontUntilActive::timerCallback()
{
    // Another of the plug-in's windows the user has gone to since keeps the focus.
    const auto* active = juce::TopLevelWindow::getActiveTopLevelWindow();
    const bool userMovedOn = active != nullptr && active != &window && active != activeAtRequest;

    if (window.isActiveWindow() || latestRequest != this || userMovedOn || ! window.isVisible() || --triesLeft < 0)
    {
        stopTimer();
        return;
    }

    window.toFront (true);
}

} // namespace Kstr
