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

    // The file is replaced only once the whole state stands in the temporary
    // file; a temporary that cannot be written leaves the file as it was.
    juce::TemporaryFile temporary (file, juce::TemporaryFile::useHiddenFile);
    {
        juce::FileOutputStream out (temporary.getFile());
        if (! out.openedOk() || ! out.write (state.getData(), state.getSize()))
            return false;
        out.flush();
        if (out.getStatus().failed())
            return false;
    }
    return temporary.overwriteTargetFileWithTemporary();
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
