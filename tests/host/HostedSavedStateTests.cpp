// The sequencer state as a host project keeps it: through the framework's VST3 wrapper.
#include "tests/host/HostedPlugin.h"
#include "tests/support/StateDocuments.h"

using namespace Kstr;

namespace
{
    /** A host blob as the framework's VST3 hosting stores it, holding the module's own state. */
    juce::MemoryBlock hostBlobAround (const juce::MemoryBlock& moduleState)
    {
        juce::XmlElement state ("VST3PluginState");
        state.createNewChildElement ("IComponent")->addTextElement (moduleState.toBase64Encoding());
        return StateTest::toBlob (state);
    }

    /** The module's own document inside a host blob (the wrapper's private data follows it). */
    std::unique_ptr<juce::XmlElement> moduleDocumentIn (const juce::MemoryBlock& hostBlob)
    {
        const auto state = StateTest::fromBlob (hostBlob);
        const auto* component = state != nullptr ? state->getChildByName ("IComponent") : nullptr;
        juce::MemoryBlock moduleState;
        if (component == nullptr || ! moduleState.fromBase64Encoding (component->getAllSubText()))
            return nullptr;
        return StateTest::fromBlob (moduleState);
    }

    juce::MemoryBlock saveHosted (juce::AudioPluginInstance& plugin)
    {
        juce::MemoryBlock blob;
        plugin.getStateInformation (blob);
        return blob;
    }

    void loadHosted (juce::AudioPluginInstance& plugin, const juce::MemoryBlock& blob)
    {
        plugin.setStateInformation (blob.getData(), (int) blob.getSize());
    }

    juce::String cycleLengthText (juce::AudioPluginInstance& plugin)
    {
        for (auto* parameter : plugin.getParameters())
            if (parameter->getName (64) == "Cycle Length")
                return parameter->getCurrentValueAsText();
        return {};
    }
}

TEST (HostedSavedState, ProjectRestoresTheWholeSequencer)
{
    constexpr double rate = 44100.0;
    auto first = HostTest::loadPlugin (rate, 512);
    auto second = HostTest::loadPlugin (rate, 512);
    ASSERT_NE (first, nullptr);
    ASSERT_NE (second, nullptr);

    // Prepared before loading, as a host does: preparing clears the repulsor amounts.
    Host::TransportRunner playFirst (*first, rate, 512), playSecond (*second, rate, 512);

    const auto rich = StateTest::makeRichStateDocument();
    loadHosted (*first, hostBlobAround (StateTest::toBlob (*rich)));
    const auto project = saveHosted (*first);
    const auto savedFirst = moduleDocumentIn (project);
    ASSERT_NE (savedFirst, nullptr);
    EXPECT_EQ (StateTest::toText (*savedFirst), StateTest::toText (*rich));
    EXPECT_EQ (cycleLengthText (*first), "Custom");

    loadHosted (*second, project);
    const auto savedSecond = moduleDocumentIn (saveHosted (*second));
    ASSERT_NE (savedSecond, nullptr);
    EXPECT_EQ (StateTest::toText (*savedSecond), StateTest::toText (*savedFirst));
    EXPECT_EQ (cycleLengthText (*second), "Custom");

    auto blockSizes = [] { return 512; };
    playFirst.run ((int64_t) rate * 6, blockSizes);
    playSecond.run ((int64_t) rate * 6, blockSizes);
    const auto notesFirst = HostTest::noteEvents (playFirst);
    EXPECT_GT (notesFirst.size(), 20u);
    EXPECT_EQ (notesFirst, HostTest::noteEvents (playSecond));
}
