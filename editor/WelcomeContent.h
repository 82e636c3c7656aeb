#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace Kstr
{

/** The welcome dialog's content: a few lines on INFO mode and two buttons,
    "don't show again" and "close". Either button reports the choice and
    closes the dialog window it sits in. */
class WelcomeContent : public juce::Component
{
public:
    WelcomeContent();

    /** Called with true for "don't show again", false for "close". */
    std::function<void (bool dontShowAgain)> onDismiss;

    void paint (juce::Graphics& g) override;
    void resized() override;

    static constexpr int width = 460, height = 290;

private:
    juce::TextButton closeButton { "close" };
    juce::TextButton dontShowButton { "don't show again" };

    void dismiss (bool dontShowAgain);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WelcomeContent)
};

} // namespace Kstr
