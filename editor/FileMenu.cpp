/*
 * Runs the FILE menu, from opening it to acting on the picked item. The menu, the file chooser and
 * the overwrite question all open asynchronously, so a save passes through a chain of callbacks:
 * the menu's result, the chooser's result and, for an existing file, the answer to the question.
 * Each callback holds a SafePointer and does nothing once the editor is gone. PresetFiles does the
 * reading and writing on the processor; a successful load and a reset both end in
 * reselectDisplayNode(), which brings the window in line with the new state.
 */
#include "editor/KstrEditor.h"

#include "editor/PresetFiles.h"
#include "engine/KstrProcessor.h"

namespace Kstr
{

// The ids given here come back as the menu's result and are the case labels in
// handleFileMenuResult(), so a new item needs a case there. None may be 0, which the framework
// returns for a dismissed menu.
juce::PopupMenu KstrEditor::buildFileMenu()
{
    juce::PopupMenu menu;
    menu.addItem (savePresetItem, "Save Preset...");
    menu.addItem (loadPresetItem, "Load Preset...");
    menu.addSeparator();
    menu.addItem (setDefaultPresetItem, "Set as Default Preset");
    menu.addItem (resetLayersItem, "Reset All Layers to Defaults");
    menu.addSeparator();
    menu.addItem (exportMidiItem, "Export MIDI...");
    return menu;
}

void KstrEditor::showFileMenu()
{
    buildFileMenu().showMenuAsync (juce::PopupMenu::Options().withTargetComponent (&fileButton),
                                   [safe = SafePointer<KstrEditor> (this)] (int result)
                                   {
                                       if (safe != nullptr)
                                           safe->handleFileMenuResult (result);
                                   });
}

void KstrEditor::handleFileMenuResult (int result)
{
    using Flags = juce::FileBrowserComponent;

    switch (result)
    {
        case savePresetItem:
            // The editor asks before overwriting, once the extension is on the name.
            launchPresetChooser ("Save Preset", Flags::saveMode | Flags::canSelectFiles,
                                 &KstrEditor::savePresetToFile);
            break;
        case loadPresetItem:
            launchPresetChooser ("Load Preset", Flags::openMode | Flags::canSelectFiles,
                                 &KstrEditor::loadPresetFromFile);
            break;
        // This item and the reset act at once, without a chooser.
        case setDefaultPresetItem: setAsDefaultPreset(); break;
        case resetLayersItem:      resetAllLayersToDefaults(); break;
        default:                   break;   // dismissed, or "Export MIDI...", which does nothing
    }
}

// Saving and loading share this launch and its lifetime check; they differ in the flags and in
// onFinished, the member function that receives the finished chooser.
void KstrEditor::launchPresetChooser (const juce::String& title, int chooserFlags,
                                      void (KstrEditor::*onFinished) (const juce::FileChooser&))
{
    // The editor owns the chooser, so closing the window closes the dialog;
    // the callback also checks that the editor is still there.
    fileChooser = std::make_unique<juce::FileChooser> (title, PresetFiles::chooserStartFolder(),
                                                       PresetFiles::filePattern, true);
    // Returns before the user has picked anything, so the chooser has to be a member: a local one
    // would be destroyed here and take its dialog along.
    fileChooser->launchAsync (chooserFlags, [safe = SafePointer<KstrEditor> (this), onFinished] (const juce::FileChooser& chooser)
    {
        if (safe != nullptr)
            (safe.getComponent()->*onFinished) (chooser);
    });
}

void KstrEditor::savePresetToFile (const juce::FileChooser& chooser)
{
    const auto chosen = chooser.getResult();
    // A cancelled chooser yields a file with an empty path. This test comes before the extension
    // is added, so that a cancelled dialog never turns into a file name.
    if (chosen.getFullPathName().isEmpty())
        return;

    // The chooser on Linux adds no extension; the question, if any, is about
    // the file that is really written.
    const auto file = PresetFiles::withPresetExtension (chosen);
    if (! file.exists())
    {
        writePresetFile (file);
        return;
    }

    // With a callback given, the box returns at once and the write is left to the lambda. It
    // captures the file by value, since the local one is gone by the time the user answers.
    juce::AlertWindow::showOkCancelBox (juce::MessageBoxIconType::WarningIcon, "File already exists",
                                        "There's already a file called: " + file.getFullPathName()
                                            + "\n\nAre you sure you want to overwrite it?",
                                        "Overwrite", "Cancel", this,
                                        juce::ModalCallbackFunction::create ([safe = SafePointer<KstrEditor> (this), file] (int result)
                                        {
                                            // 1 is the first button, "Overwrite"; "Cancel" gives
                                            // 0, and the existing file stays as it was.
                                            if (result == 1 && safe != nullptr)
                                                safe->writePresetFile (file);
                                        }));
}

void KstrEditor::writePresetFile (const juce::File& file)
{
    // Only a failure is reported; a successful save shows nothing.
    if (! PresetFiles::writePreset (processor, file))
        showMessage (juce::MessageBoxIconType::WarningIcon, "Save Preset",
                     juce::String ("Preset konnte nicht gespeichert werden:\n") + file.getFullPathName());
}

void KstrEditor::loadPresetFromFile (const juce::FileChooser& chooser)
{
    // The window is rebuilt only when the load reports success; otherwise display 1 and the
    // inspector stay as they are.
    if (PresetFiles::loadPreset (processor, chooser.getResult()))
        reselectDisplayNode();
}

void KstrEditor::setAsDefaultPreset()
{
    if (PresetFiles::writeDefaultPreset (processor))
        showMessage (juce::MessageBoxIconType::InfoIcon, "Default Preset", "Preset als Standard gespeichert.");
    else
        showMessage (juce::MessageBoxIconType::WarningIcon, "Default Preset",
                     juce::String ("Preset konnte nicht gespeichert werden:\n")
                         + PresetFiles::defaultPresetFile().getFullPathName());
}

void KstrEditor::resetAllLayersToDefaults()
{
    // The reset has to come first, because the parts made by the reselection read the state as it
    // is then.
    processor.resetAllLayers();
    reselectDisplayNode();
}

// A negative id means that display 1 shows no node, so there is nothing to rebuild. Selecting the
// id already shown is no empty step: selectNode() destroys both parts and makes them anew.
void KstrEditor::reselectDisplayNode()
{
    // Display 1 and the inspector are rebuilt on the changed state.
    if (patchCanvas.display1NodeId >= 0)
        selectNode (patchCanvas.display1NodeId);
}

// Returns without waiting for the user, so callers carry on while the box is still open.
void KstrEditor::showMessage (juce::MessageBoxIconType icon, const juce::String& title, const juce::String& message)
{
    // An empty button text gives the framework's default button.
    juce::AlertWindow::showMessageBoxAsync (icon, title, message, {}, this);
}

} // namespace Kstr
