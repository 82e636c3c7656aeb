#include "editor/SettingsFile.h"

#include "editor/PresetFiles.h"
#include "engine/StateBlob.h"

namespace Kstr::SettingsFile
{

namespace
{
/** The framework's properties file nests its values two deep. */
constexpr int maxSettingsDepth = 8;

/** Whether the framework may parse the file: it does not exist (nothing
    is parsed) or it holds plain, shallow XML text within the size limit.
    The framework's text handling trusts UTF-8 lead bytes and its parser
    expands document types, so anything else stays unparsed. */
bool isSafeToParse (const juce::File& f)
{
    if (! f.exists())
        return true;
    if (! f.existsAsFile())
        return false;

    juce::MemoryBlock data;
    juce::FileInputStream in (f);
    if (! in.openedOk())
        return false;
    in.readIntoMemoryBlock (data, (ssize_t) maxSettingsBytes + 1);
    if ((juce::int64) data.getSize() > maxSettingsBytes)
        return false;

    const auto* bytes = static_cast<const char*> (data.getData());
    const auto size = (int) data.getSize();
    if (std::memchr (bytes, 0, (size_t) size) != nullptr || ! juce::CharPointer_UTF8::isValidString (bytes, size))
        return false;

    return isPlainShallowXml (juce::String::fromUTF8 (bytes, size), maxSettingsDepth);
}
} // namespace

juce::PropertiesFile::Options options()
{
    juce::PropertiesFile::Options o;
    o.applicationName = "KESTRUNE";
    o.filenameSuffix = "settings";
    o.folderName = {};
    o.osxLibrarySubFolder = "Application Support";
    o.commonToAllUsers = false;
    o.ignoreCaseOfKeyNames = false;
    o.millisecondsBeforeSaving = 3000;
    o.storageFormat = juce::PropertiesFile::storeAsXML;
    o.processLock = nullptr;
    return o;
}

juce::File file()
{
    const auto o = options();
    return PresetFiles::applicationFolder().getChildFile (o.applicationName + "." + o.filenameSuffix);
}

bool readShowWelcome()
{
    const auto f = file();
    if (! isSafeToParse (f))
        return true;

    juce::PropertiesFile settings (f, options());
    return settings.getBoolValue (showWelcomeKey, true);
}

bool saveShowWelcomeOff()
{
    const auto f = file();

    // A malformed file holds nothing readable: it is written anew. One that
    // cannot be removed (or a folder in its place) is never parsed.
    if (! isSafeToParse (f) && ! (f.existsAsFile() && f.deleteFile()))
        return false;

    juce::PropertiesFile settings (f, options());
    settings.setValue (showWelcomeKey, false);
    if (settings.saveIfNeeded())
        return true;

    settings.setNeedsToBeSaved (false); // no second attempt as it closes
    return false;
}

} // namespace Kstr::SettingsFile
