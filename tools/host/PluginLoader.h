#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace Kstr::Host
{

/** Loads the first plug-in of a VST3 bundle through the framework's VST3 hosting.
    Returns null and sets the error text when the bundle cannot be loaded. */
std::unique_ptr<juce::AudioPluginInstance> loadVst3 (const juce::File& bundle, double sampleRate, int blockSize, juce::String& error,
                                                     juce::PluginDescription* description = nullptr);

} // namespace Kstr::Host
