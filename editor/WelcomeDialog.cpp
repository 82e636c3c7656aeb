#include "editor/WelcomeDialog.h"

#include "nodes/ui/Palette.h"
#include "editor/SettingsFile.h"
#include "editor/WelcomeContent.h"
#include "editor/WindowMessage.h"

namespace Kstr
{

WelcomeDialog::WelcomeDialog (juce::Component& w) : window (w) {}

WelcomeDialog::~WelcomeDialog()
{
    delete dialog.getComponent();
}

void WelcomeDialog::showIfEnabled()
{
    if (dialog != nullptr || ! SettingsFile::readShowWelcome())
        return;

    auto content = std::make_unique<WelcomeContent>();
    content->onDismiss = [safe = juce::WeakReference<WelcomeDialog> (this)] (bool dontShowAgain)
    {
        if (safe != nullptr)
            safe->dismiss (dontShowAgain);
    };

    juce::DialogWindow::LaunchOptions options;
    options.dialogTitle = "KESTRUNE";
    options.dialogBackgroundColour = juce::Colour (Palette::background);
    options.content.setOwned (content.release());
    options.componentToCentreAround = &window; // over the plug-in window, not the screen
    options.escapeKeyTriggersCloseButton = true;
    options.useNativeTitleBar = true;
    options.resizable = false;

    // Modal; it deletes itself and its content when dismissed.
    dialog = options.launchAsync();
}

void WelcomeDialog::dismiss (bool dontShowAgain)
{
    if (! dontShowAgain || SettingsFile::saveShowWelcomeOff())
        return;

    // Nothing is logged: the user hears that the choice did not stick.
    showWindowMessage (window, juce::MessageBoxIconType::WarningIcon, "KESTRUNE",
                       "The setting could not be saved, so the welcome dialog will show again:\n" + SettingsFile::file().getFullPathName());
}

} // namespace Kstr
