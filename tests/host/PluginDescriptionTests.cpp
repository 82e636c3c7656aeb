// What a host sees of the built module: its description, buses and its one parameter.
#include "tests/host/HostedPlugin.h"
#include "tests/support/BusLayoutChecks.h"

using namespace Kstr;

// Loads the built module as a host would and compares what it reports with fixed expectations.
// Each test loads its own instance and stops there if the result is null, because the lines after
// that dereference it. The first test checks the scanned description beside the live instance, the
// others its parameters and bus layouts.
TEST (HostedDescription, NameVendorVersionCategoryAndChannels)
{
    juce::PluginDescription d;
    // The loader fills the description through the pointer, so it is only worth reading after this
    // call.
    auto plugin = HostTest::loadPlugin (44100.0, 512, &d);
    ASSERT_NE (plugin, nullptr);

    EXPECT_EQ (d.name, "Kestrune");
    EXPECT_EQ (d.manufacturerName, "KestruneDev");
    EXPECT_EQ (d.version, "0.1.0");
    EXPECT_EQ (d.category, "Fx|Instrument");
    EXPECT_EQ (d.pluginFormatName, "VST3");
    EXPECT_TRUE (d.isInstrument);
    EXPECT_EQ (d.numInputChannels, 2);
    EXPECT_EQ (d.numOutputChannels, 2);
    EXPECT_TRUE (plugin->acceptsMidi());
    EXPECT_TRUE (plugin->producesMidi());
    EXPECT_EQ (plugin->getName(), "Kestrune");
    EXPECT_EQ (plugin->getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (plugin->getBus (false, 0)->getName(), "Output");
}

TEST (HostedDescription, HostSeesCycleLengthAndBypassOnly)
{
    auto plugin = HostTest::loadPlugin();
    ASSERT_NE (plugin, nullptr);

    // No parameters stand in for MIDI controllers: the processor drops incoming MIDI.
    const auto parameters = plugin->getParameters();
    // Asserted because entries 0 and 1 are dereferenced below.
    ASSERT_EQ (parameters.size(), 2);
    EXPECT_EQ (parameters[1]->getName (100), "Bypass");
    auto* cycle = parameters[0];
    EXPECT_EQ (cycle->getName (100), "Cycle Length");
    EXPECT_EQ (cycle->getNumSteps(), 4);
    EXPECT_EQ (cycle->getCurrentValueAsText(), "1 bar");
    EXPECT_EQ (cycle->getText (0.0f, 100), "1/2 bar");
    EXPECT_EQ (cycle->getText (1.0f, 100), "Custom");
    // Four steps sit at 0, 1/3, 2/3 and 1, so 1/3 is the second step, shown as "1 bar" above.
    EXPECT_FLOAT_EQ (cycle->getDefaultValue(), 1.0f / 3.0f);
}

TEST (HostedDescription, BusLayoutRules)
{
    auto plugin = HostTest::loadPlugin();
    ASSERT_NE (plugin, nullptr);
    using Set = juce::AudioChannelSet;
    TestSupport::expectBusLayouts (*plugin, {
                                                { Set::stereo(), Set::stereo(), true },
                                                { Set::mono(), Set::mono(), true },
                                                { Set::stereo(), Set::mono(), false },
                                            });
}
