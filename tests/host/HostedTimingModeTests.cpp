// Swing and polymeter as a host hears them: a saved state sets the mode, the
// transport plays it.
#include "engine/StateIds.h"
#include "engine/CycleChoices.h"
#include "tests/host/HostedPlugin.h"

using namespace Kstr;

namespace
{
/** A one-layer state: layer 0 with the given steps, every other layer left as it starts. */
std::unique_ptr<juce::XmlElement> oneLayerState (double swing, int seqMode, int cycleChoice, const std::vector<double>& phases)
{
    // Swing and mode are attributes of the root, while the cycle length travels as a parameter
    // child with its id and choice index.
    auto root = std::make_unique<juce::XmlElement> (StateId::root);
    root->setAttribute (StateId::Root::stateVersion, 4);
    root->setAttribute (StateId::Root::swing, swing);
    root->setAttribute (StateId::Root::seqMode, seqMode);
    auto* param = root->createNewChildElement (StateId::param);
    param->setAttribute (StateId::Param::id, CycleChoices::parameterId);
    param->setAttribute (StateId::Param::value, cycleChoice);

    auto* layer = root->createNewChildElement (StateId::layer);
    layer->setAttribute (StateId::Layer::index, 0);
    // Count and pulses both equal the number of phases, and the step children below follow in the
    // same order. A phase is a fraction of the cycle, not a time in quarters.
    layer->setAttribute (StateId::Layer::count, (int) phases.size());
    layer->setAttribute (StateId::Layer::pulses, (int) phases.size());
    for (double p : phases)
        layer->createNewChildElement (StateId::step)->setAttribute (StateId::Step::phase, p);
    return root;
}

// Loads the state into a new plug-in, plays it from the start and returns the samples of its
// note-ons. If loading the plug-in fails the list is empty, so the callers' size checks fail too.
std::vector<int64_t> playOnsets (const juce::XmlElement& state, int numerator, int denominator, int64_t samples)
{
    auto plugin = HostTest::loadPlugin (44100.0, 1024);
    if (plugin == nullptr)
        return {};
    HostTest::loadHosted (*plugin, HostTest::hostBlobAround (StateTest::toBlob (state)));

    Host::TransportRunner runner (*plugin, 44100.0, 1024);
    runner.numerator = numerator;
    runner.denominator = denominator;
    // The fixed seed makes the block sizes, 1 to 1024, the same on each run.
    juce::Random sizes (7);
    runner.run (samples, [&] { return sizes.nextInt ({ 1, 1025 }); });

    std::vector<int64_t> onsets;
    for (const auto& e : runner.events)
        if ((e.bytes[0] & 0xf0) == 0x90)
            onsets.push_back (e.sample);
    return onsets;
}
} // namespace

TEST (HostedTimingModes, FullSwingPlaysTheOffBeatEighthAtThreeEighthsOfTheQuarter)
{
    // Phase 0.125 of a four-quarter bar is quarter 0.5, sample 11025 without swing. Full swing
    // moves it to 0.375 x 22050 = 8268.75. The run is one quarter long, so just one onset fits.
    const auto onsets = playOnsets (*oneLayerState (1.0, 0, CycleChoices::oneBar, { 0.125 }), 4, 4, 22050);
    ASSERT_EQ (onsets.size(), 1u);
    EXPECT_NEAR ((double) onsets[0], 0.375 * 22050.0, 1.0);
}

TEST (HostedTimingModes, PolymeterInSevenEightStepsEveryEighthAndAHalfWhateverTheCycleLength)
{
    // Three steps of 0.875 quarters each; "2 bars" is chosen and ignored.
    const auto onsets = playOnsets (*oneLayerState (0.0, 1, CycleChoices::twoBars, { 0.0, 1.0 / 3.0, 2.0 / 3.0 }), 7, 8, 22050 * 6);
    // A step lasts 0.875 x 22050 = 19293.75 samples, so the three-step cycle restarts at 57881.25.
    // The eighth onset, at 135056.25, lies past the 132300 samples played. Spread over two bars,
    // the steps would be 51450 samples apart.
    const std::vector<double> expected { 0, 19293.75, 38587.5, 57881.25, 77175, 96468.75, 115762.5 };
    ASSERT_EQ (onsets.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR ((double) onsets[i], expected[i], 1.0) << "hit " << i;
}
