/*
 * Scans a bundle for plug-in descriptions and creates an instance of the first, leaving an error
 * text when either step fails.
 */
#include "tools/host/PluginLoader.h"

namespace Kstr::Host
{

std::unique_ptr<juce::AudioPluginInstance> loadVst3 (const juce::File& bundle, double sampleRate, int blockSize, juce::String& error,
                                                     juce::PluginDescription* description)
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> found;
    format.findAllTypesForFile (found, bundle.getFullPathName());

    if (found.isEmpty())
    {
        error = "no VST3 plug-in found in " + bundle.getFullPathName();
        return nullptr;
    }

    // The array deletes its descriptions on return, so the caller gets a copy. It is filled in
    // even if creating the instance then fails.
    if (description != nullptr)
        *description = *found.getFirst();

    auto instance = format.createInstanceFromDescription (*found.getFirst(), sampleRate, blockSize, error);
    return instance;
}

} // namespace Kstr::Host
