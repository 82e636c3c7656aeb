#pragma once

#include <juce_core/juce_core.h>

#include <cstdlib>
#include <unistd.h>

namespace Kstr::TestTools
{

/** HOME in a fresh temporary folder while the object lives, so the
    application-data and documents folders are the test's own and the real
    user's home is never read or written. */
class TemporaryHome
{
public:
    TemporaryHome()
    {
        if (const char* h = std::getenv ("HOME"))
        {
            hadHome = true;
            oldHome = h;
        }
        // Test programs run in parallel: the name is the process's own.
        folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                     .getChildFile ("kstr-ui-home-" + juce::String ((int) ::getpid()) + "-"
                                    + juce::String::toHexString (juce::Random::getSystemRandom().nextInt64()));
        folder.createDirectory();
        ::setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);
    }

    ~TemporaryHome()
    {
        if (hadHome)
            ::setenv ("HOME", oldHome.toRawUTF8(), 1);
        else
            ::unsetenv ("HOME");
        folder.deleteRecursively();
    }

    juce::File documents() const { return folder.getChildFile ("Documents"); }
    juce::File applicationFolder() const { return folder.getChildFile (".config/KESTRUNE"); }

    juce::File folder;

private:
    bool hadHome = false;
    juce::String oldHome;

    JUCE_DECLARE_NON_COPYABLE (TemporaryHome)
};

} // namespace Kstr::TestTools
