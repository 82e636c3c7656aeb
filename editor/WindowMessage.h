#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Kstr
{

/** A message box over the window, shown asynchronously. */
inline void showWindowMessage (juce::Component& window, juce::MessageBoxIconType icon, const juce::String& title, const juce::String& message)
{
    // An empty button text gives the framework's default button.
    juce::AlertWindow::showMessageBoxAsync (icon, title, message, {}, &window);
}

} // namespace Kstr
