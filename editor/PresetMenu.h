#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace Kstr
{

class KstrProcessor;

/** The FILE menu and what its items do: save and load preset files through a
    file chooser, set the default preset, reset all layers. It opens its
    chooser, questions and messages over the window it is made for, and tells
    the window when the processor's state was replaced. Message thread only. */
class PresetMenu
{
public:
    PresetMenu (juce::Component& window, KstrProcessor& processor, std::function<void()> onStateReplaced);

    /** The menu's items, in display order. */
    static juce::PopupMenu build();

    enum Item
    {
        savePresetItem = 1,
        loadPresetItem = 2,
        setDefaultPresetItem = 3,
        exportMidiItem = 4,
        resetLayersItem = 5
    };

    /** Shows the menu asynchronously at the button; its result goes to handleResult. */
    void show (juce::Component& button);
    /** Acts on an item id; 0 (dismissed) and unknown ids do nothing. */
    void handleResult (int result);
    /** Writes the state to the file the finished chooser returned, with the
        preset extension added; asks first when that file exists. */
    void savePresetToFile (const juce::FileChooser& chooser);
    /** Reads the file the finished chooser returned into the processor. */
    void loadPresetFromFile (const juce::FileChooser& chooser);

private:
    juce::Component& window;
    KstrProcessor& processor;
    std::function<void()> onStateReplaced;
    std::unique_ptr<juce::FileChooser> fileChooser; // the open preset chooser, if any

    void launchPresetChooser (const juce::String& title, int chooserFlags, void (PresetMenu::*onFinished) (const juce::FileChooser&));
    void writePresetFile (const juce::File& file);
    void setAsDefaultPreset();
    void resetAllLayersToDefaults();

    JUCE_DECLARE_WEAK_REFERENCEABLE (PresetMenu)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetMenu)
};

} // namespace Kstr
