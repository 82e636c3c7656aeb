/*
 * Runs preset saving, loading and resetting from one popup menu without blocking the message
 * thread. Showing the menu, choosing a file and asking about an overwrite return at once and
 * continue in a callback, which drops its step if the menu object has gone by then. The chosen id
 * leads either straight to an action or to a file chooser, whose result goes to the matching save
 * or load method. The owner hears of a replaced state through the function it passed in.
 */
#include "editor/PresetMenu.h"

#include "editor/PresetFiles.h"
#include "editor/WindowMessage.h"
#include "engine/KstrProcessor.h"

namespace Kstr
{

// Window and processor are held by reference and must outlive this object. stateReplaced is later
// called without an empty check, and calling an empty std::function throws, so it needs a target.
PresetMenu::PresetMenu (juce::Component& w, KstrProcessor& p, std::function<void()> stateReplaced)
    : window (w), processor (p), onStateReplaced (std::move (stateReplaced))
{}

juce::PopupMenu PresetMenu::build()
{
    juce::PopupMenu menu;
    menu.addItem (savePresetItem, "Save Preset...");
    menu.addItem (loadPresetItem, "Load Preset...");
    menu.addSeparator();
    menu.addItem (setDefaultPresetItem, "Set as Default Preset");
    // Ids do not follow display order: this entry has id 5 and stands above the MIDI entry, id 4.
    menu.addItem (resetLayersItem, "Reset All Layers to Defaults");
    menu.addSeparator();
    menu.addItem (exportMidiItem, "Export MIDI...");
    return menu;
}

void PresetMenu::show (juce::Component& button)
{
    build().showMenuAsync (juce::PopupMenu::Options().withTargetComponent (&button),
                           [safe = juce::WeakReference<PresetMenu> (this)] (int result)
                           {
                               if (safe != nullptr)
                                   safe->handleResult (result);
                           });
}

void PresetMenu::handleResult (int result)
{
    using Flags = juce::FileBrowserComponent;

    switch (result)
    {
        case savePresetItem:
            // The menu asks before overwriting, once the extension is on the name.
            launchPresetChooser ("Save Preset", Flags::saveMode | Flags::canSelectFiles, &PresetMenu::savePresetToFile);
            break;
        case loadPresetItem: launchPresetChooser ("Load Preset", Flags::openMode | Flags::canSelectFiles, &PresetMenu::loadPresetFromFile); break;
        case setDefaultPresetItem: setAsDefaultPreset(); break;
        case resetLayersItem: resetAllLayersToDefaults(); break;
        default: break; // dismissed, or "Export MIDI...", which does nothing
    }
}

// Saving and loading share this launch and differ in title, flags and the member function that
// receives the result. Storing the new chooser destroys an earlier one, so at most one exists.
void PresetMenu::launchPresetChooser (const juce::String& title, int chooserFlags, void (PresetMenu::*onFinished) (const juce::FileChooser&))
{
    // The menu owns the chooser and the window the menu, so closing the
    // window closes the dialog; the callback also checks that the menu is
    // still there.
    fileChooser = std::make_unique<juce::FileChooser> (title, PresetFiles::chooserStartFolder(), PresetFiles::filePattern, true);
    fileChooser->launchAsync (chooserFlags,
                              [safe = juce::WeakReference<PresetMenu> (this), onFinished] (const juce::FileChooser& chooser)
                              {
                                  if (safe != nullptr)
                                      (safe.get()->*onFinished) (chooser);
                              });
}

void PresetMenu::savePresetToFile (const juce::FileChooser& chooser)
{
    const auto chosen = chooser.getResult();
    // A cancelled chooser returns an empty File, whose path is empty.
    if (chosen.getFullPathName().isEmpty())
        return;

    // The chooser on Linux adds no extension; the question, if any, is about
    // the file that is really written.
    const auto file = PresetFiles::withPresetExtension (chosen);
    // The test is on the final name: choosing "Lead" checks "Lead.kstr", so an existing "Lead"
    // raises no question.
    if (! file.exists())
    {
        writePresetFile (file);
        return;
    }

    juce::AlertWindow::showOkCancelBox (juce::MessageBoxIconType::WarningIcon, "File already exists",
                                        "There's already a file called: " + file.getFullPathName() + "\n\nAre you sure you want to overwrite it?", "Overwrite",
                                        "Cancel", &window,
                                        juce::ModalCallbackFunction::create (
                                            [safe = juce::WeakReference<PresetMenu> (this), file] (int result)
                                            {
                                                // The box has already returned when the answer
                                                // arrives, so the file is captured by value. Result
                                                // 1 is the Overwrite button, 0 is Cancel.
                                                if (result == 1 && safe != nullptr)
                                                    safe->writePresetFile (file);
                                            }));
}

// Reached directly for a new name or after a confirmed overwrite; only a failure shows a message.
void PresetMenu::writePresetFile (const juce::File& file)
{
    if (! PresetFiles::writePreset (processor, file))
        showWindowMessage (window, juce::MessageBoxIconType::WarningIcon, "Save Preset",
                           juce::String ("Preset konnte nicht gespeichert werden:\n") + file.getFullPathName());
}

void PresetMenu::loadPresetFromFile (const juce::FileChooser& chooser)
{
    // Cancelling needs no check of its own here: an empty File does not exist, so loadPreset
    // returns false and the owner is not told.
    if (PresetFiles::loadPreset (processor, chooser.getResult()))
        onStateReplaced();
}

void PresetMenu::setAsDefaultPreset()
{
    if (PresetFiles::writeDefaultPreset (processor))
        showWindowMessage (window, juce::MessageBoxIconType::InfoIcon, "Default Preset", "Preset als Standard gespeichert.");
    else
        showWindowMessage (window, juce::MessageBoxIconType::WarningIcon, "Default Preset",
                           juce::String ("Preset konnte nicht gespeichert werden:\n") + PresetFiles::defaultPresetFile().getFullPathName());
}

void PresetMenu::resetAllLayersToDefaults()
{
    // The reset comes first, so that the owner finds the new state when it is told.
    processor.resetAllLayers();
    onStateReplaced();
}

} // namespace Kstr
