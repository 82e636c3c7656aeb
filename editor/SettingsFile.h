#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace Kstr
{

/** The one application setting, whether the welcome dialog shows, kept in a
    per-user XML properties file that every instance of the plug-in shares.
    The file is opened only for the moment of each read or write. Message
    thread only; there is no lock between processes. */
namespace SettingsFile
{
/** The key of the welcome setting; absent reads as true. */
constexpr const char* showWelcomeKey = "showWelcome";

/** A settings file larger than this is no settings file the plug-in
    wrote: it reads as the defaults without being parsed. */
constexpr juce::int64 maxSettingsBytes = 64 * 1024;

/** The framework's properties-file options: application name "KESTRUNE",
    suffix "settings", per user, XML, no process lock. */
juce::PropertiesFile::Options options();

/** "KESTRUNE.settings" in the application folder, beside the default preset. */
juce::File file();

/** The welcome setting. A missing, unreadable or malformed file reads as
    true: one that is not plain XML text of at most maxSettingsBytes (not
    valid UTF-8, holding a zero byte, a document type or deep nesting) is
    not handed to the framework's parser. A present value is true when it
    reads as a non-zero integer, so an empty value is false. */
bool readShowWelcome();

/** Sets the welcome setting to false and writes the file at once when it
    changed; a malformed file is replaced. False when the file could not
    be written, so the setting is still on. */
bool saveShowWelcomeOff();
} // namespace SettingsFile

} // namespace Kstr
