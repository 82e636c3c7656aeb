#include "editor/PresetFiles.h"

#include "engine/KstrProcessor.h"

namespace Kstr::PresetFiles
{

juce::File chooserStartFolder()
{
    return juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
}

juce::File applicationFolder()
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile ("KESTRUNE");
}

juce::File defaultPresetFile()
{
    return applicationFolder().getChildFile ("default.kstr");
}

juce::File withPresetExtension (const juce::File& chosen)
{
    if (chosen.getFileName().endsWithIgnoreCase (fileExtension))
        return chosen;
    return chosen.getSiblingFile (chosen.getFileName() + fileExtension);
}

bool writePreset (KstrProcessor& processor, const juce::File& file)
{
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    if (state.isEmpty())
        return false;
    return file.replaceWithData (state.getData(), state.getSize());
}

bool writeDefaultPreset (KstrProcessor& processor)
{
    return applicationFolder().createDirectory().wasOk() && writePreset (processor, defaultPresetFile());
}

bool loadPreset (KstrProcessor& processor, const juce::File& file)
{
    if (! file.existsAsFile())
        return false;

    // One bounded read: a file that grows after a size check is caught too.
    juce::MemoryBlock data;
    juce::FileInputStream in (file);
    if (in.openedOk())
        in.readIntoMemoryBlock (data, (ssize_t) maxPresetBytes + 1);

    if ((juce::int64) data.getSize() > maxPresetBytes)
        return true;

    processor.setStateInformation (data.getData(), (int) data.getSize());
    return true;
}

} // namespace Kstr::PresetFiles
