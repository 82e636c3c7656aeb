// The sequencer state as a host project keeps it: through the framework's VST3 wrapper.
#include "tests/host/HostedPlugin.h"
#include "tests/support/StateDocuments.h"

using namespace Kstr;

namespace
{
// Looks the parameter up by its displayed name, as a host sees it. If there is none the text is
// empty, and the comparisons with "Custom" fail.
juce::String cycleLengthText (juce::AudioPluginInstance& plugin)
{
    for (auto* parameter : plugin.getParameters())
        if (parameter->getName (64) == "Cycle Length")
            return parameter->getCurrentValueAsText();
    return {};
}
} // namespace

// Takes a state through two save and load rounds, then compares both the documents and the notes
// played.
TEST (HostedSavedState, ProjectRestoresTheWholeSequencer)
{
    constexpr double rate = 44100.0;
    auto first = HostTest::loadPlugin (rate, 512);
    auto second = HostTest::loadPlugin (rate, 512);
    ASSERT_NE (first, nullptr);
    ASSERT_NE (second, nullptr);

    // Prepared before loading, as a host does.
    Host::TransportRunner playFirst (*first, rate, 512), playSecond (*second, rate, 512);

    const auto rich = StateTest::makeRichStateDocument();
    // The first instance gets a hand-built host blob; the second gets what the first one saved, so
    // the wrapper's own output is tested as input too.
    HostTest::loadHosted (*first, HostTest::hostBlobAround (StateTest::toBlob (*rich)));
    const auto project = HostTest::saveHosted (*first);
    const auto savedFirst = HostTest::moduleDocumentIn (project);
    ASSERT_NE (savedFirst, nullptr);
    EXPECT_EQ (StateTest::toText (*savedFirst), StateTest::toText (*rich));
    EXPECT_EQ (cycleLengthText (*first), "Custom");

    HostTest::loadHosted (*second, project);
    const auto savedSecond = HostTest::moduleDocumentIn (HostTest::saveHosted (*second));
    ASSERT_NE (savedSecond, nullptr);
    EXPECT_EQ (StateTest::toText (*savedSecond), StateTest::toText (*savedFirst));
    EXPECT_EQ (cycleLengthText (*second), "Custom");

    // Both runs use the same fixed block size, so their events can be compared exactly, with no
    // tolerance for rounding.
    auto blockSizes = [] { return 512; };
    playFirst.run ((int64_t) rate * 6, blockSizes);
    playSecond.run ((int64_t) rate * 6, blockSizes);
    const auto notesFirst = HostTest::noteEvents (playFirst);
    // Two silent instances would also compare equal, so a minimum number of events is required
    // first.
    EXPECT_GT (notesFirst.size(), 20u);
    EXPECT_EQ (notesFirst, HostTest::noteEvents (playSecond));
}
