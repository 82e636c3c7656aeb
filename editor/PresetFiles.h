#pragma once

#include <juce_core/juce_core.h>

namespace Kstr
{

class KstrProcessor;

/** Preset files hold the processor's saved state, byte for byte. */
namespace PresetFiles
{
/** No preset is larger; a bigger file is refused unread. */
constexpr juce::int64 maxPresetBytes = 4 * 1024 * 1024;

constexpr const char* filePattern = "*.kstr";
constexpr const char* fileExtension = ".kstr";

/** The file a preset is saved to when the user chose this one: the same,
    when its name ends in ".kstr" in any case, else the name with ".kstr"
    appended, so that the load chooser lists it. */
juce::File withPresetExtension (const juce::File& chosen);

/** The folder the preset choosers start in: the user's documents. */
juce::File chooserStartFolder();

/** "KESTRUNE" in the user's application-data folder. */
juce::File applicationFolder();

/** "default.kstr" in the application folder. */
juce::File defaultPresetFile();

/** Replaces the file's content with the processor's state (through a
    temporary file beside it). False when nothing was written: the file
    could not be written, or the state came out empty, which would
    otherwise delete the file. */
bool writePreset (KstrProcessor& processor, const juce::File& file);

/** Creates the application folder and writes the default preset into it. */
bool writeDefaultPreset (KstrProcessor& processor);

/** Hands a preset file's bytes to the processor, which ignores bytes that
    are not a state. An unreadable file gives no bytes; a file larger than
    maxPresetBytes is refused without being read. False, with nothing
    done, when the file does not exist as a file. */
bool loadPreset (KstrProcessor& processor, const juce::File& file);
} // namespace PresetFiles

} // namespace Kstr
