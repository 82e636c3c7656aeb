#pragma once

#include "tools/host/PluginLoader.h"
#include "tools/host/TransportRunner.h"
#include "tests/support/StateDocuments.h"

#include <gtest/gtest.h>

namespace Kstr::HostTest
{

/** The bundle under test, as built. */
inline juce::File testBundle()
{
    return juce::File (KSTR_TEST_BUNDLE);
}

/** A fresh instance of the built plug-in, loaded through the framework's VST3 hosting. */
inline std::unique_ptr<juce::AudioPluginInstance> loadPlugin (double sampleRate = 44100.0, int blockSize = 512, juce::PluginDescription* description = nullptr)
{
    juce::String error;
    auto plugin = Host::loadVst3 (testBundle(), sampleRate, blockSize, error, description);
    EXPECT_NE (plugin, nullptr) << error;
    return plugin;
}

/** Note-on/off events as (sample, status, note, velocity) for compact comparisons. */
struct NoteEvent
{
    int64_t sample;
    int status, note, velocity;
    bool operator== (const NoteEvent& o) const { return sample == o.sample && status == o.status && note == o.note && velocity == o.velocity; }
};

inline std::vector<NoteEvent> noteEvents (const std::vector<Host::RecordedEvent>& events)
{
    std::vector<NoteEvent> out;
    for (const auto& e : events)
        out.push_back ({ e.sample, e.bytes.size() > 0 ? e.bytes[0] : -1, e.bytes.size() > 1 ? e.bytes[1] : -1, e.bytes.size() > 2 ? e.bytes[2] : -1 });
    return out;
}

inline std::vector<NoteEvent> noteEvents (const Host::TransportRunner& runner)
{
    return noteEvents (runner.events);
}

inline std::ostream& operator<< (std::ostream& os, const NoteEvent& e)
{
    return os << "{" << e.sample << ", 0x" << std::hex << e.status << std::dec << ", " << e.note << ", " << e.velocity << "}";
}


/** A host blob as the framework's VST3 hosting stores it, holding the module's own state. */
inline juce::MemoryBlock hostBlobAround (const juce::MemoryBlock& moduleState)
{
    juce::XmlElement state ("VST3PluginState");
    state.createNewChildElement ("IComponent")->addTextElement (moduleState.toBase64Encoding());
    return StateTest::toBlob (state);
}

/** The module's own document inside a host blob (the wrapper's private data follows it). */
inline std::unique_ptr<juce::XmlElement> moduleDocumentIn (const juce::MemoryBlock& hostBlob)
{
    const auto state = StateTest::fromBlob (hostBlob);
    const auto* component = state != nullptr ? state->getChildByName ("IComponent") : nullptr;
    juce::MemoryBlock moduleState;
    if (component == nullptr || ! moduleState.fromBase64Encoding (component->getAllSubText()))
        return nullptr;
    return StateTest::fromBlob (moduleState);
}

inline juce::MemoryBlock saveHosted (juce::AudioPluginInstance& plugin)
{
    juce::MemoryBlock blob;
    plugin.getStateInformation (blob);
    return blob;
}

inline void loadHosted (juce::AudioPluginInstance& plugin, const juce::MemoryBlock& blob)
{
    plugin.setStateInformation (blob.getData(), (int) blob.getSize());
}

} // namespace Kstr::HostTest
