#include "editor/KstrEditor.h"

#include "editor/EditorColours.h"
#include "editor/SettingsFile.h"
#include "editor/WelcomeContent.h"
#include "editor/WindowMessage.h"

namespace Kstr
{

void KstrEditor::showWelcomeIfEnabled()
{
    if (welcomeDialog != nullptr || ! SettingsFile::readShowWelcome())
        return;

    auto content = std::make_unique<WelcomeContent>();
    content->onDismiss = [safe = SafePointer<KstrEditor> (this)] (bool dontShowAgain)
    {
        if (safe != nullptr)
            safe->dismissWelcome (dontShowAgain);
    };

    juce::DialogWindow::LaunchOptions options;
    options.dialogTitle = "KESTRUNE";
    options.dialogBackgroundColour = EditorColours::windowBackground;
    options.content.setOwned (content.release());
    options.componentToCentreAround = this;   // over the plug-in window, not the screen
    options.escapeKeyTriggersCloseButton = true;
    options.useNativeTitleBar = true;
    options.resizable = false;

    // Modal; it deletes itself and its content when dismissed.
    welcomeDialog = options.launchAsync();
}

void KstrEditor::dismissWelcome (bool dontShowAgain)
{
    if (! dontShowAgain || SettingsFile::saveShowWelcomeOff())
        return;

    // Nothing is logged: the user hears that the choice did not stick.
    showWindowMessage (*this, juce::MessageBoxIconType::WarningIcon, "KESTRUNE",
                       "The setting could not be saved, so the welcome dialog will show again:\n"
                           + SettingsFile::file().getFullPathName());
}

} // namespace Kstr
