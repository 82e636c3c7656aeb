#include "engine/KstrProcessor.h"

#include "engine/EditorFactory.h"

namespace Kstr
{

namespace
{
    const juce::StringArray cycleChoices { "1/2 bar", "1 bar", "2 bars", "Custom" };
}

juce::AudioProcessorValueTreeState::ParameterLayout KstrProcessor::createParameterLayout()
{
    juce::AudioProcessorValueTreeState::ParameterLayout layout;
    layout.add (std::make_unique<juce::AudioParameterChoice> (juce::ParameterID { "cycle_mult", 0 },
                                                              "Cycle Length", cycleChoices, 1));
    return layout;
}

KstrProcessor::KstrProcessor()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      parameterTree (*this, nullptr, "KESTRUNE", createParameterLayout())
{
    cycleParam = dynamic_cast<juce::AudioParameterChoice*> (parameterTree.getParameter ("cycle_mult"));
    jassert (cycleParam != nullptr);

    for (int i = 0; i < numLayers; ++i)
        applyLayerStartValues (layers[i], i);
}

KstrProcessor::~KstrProcessor() = default;

const juce::String KstrProcessor::getName() const { return "Kestrune"; }

void KstrProcessor::prepareToPlay (double sampleRate, int)
{
    // A host that reports no usable rate keeps the last one: every phase and
    // note length divides by it.
    if (std::isfinite (sampleRate) && sampleRate > 0.0)
        transport.sampleRate = sampleRate;

    transport.samplePosition = 0;
    transport.cyclePhase = 0.0f;
    transport.playing.exchange (false);
    transport.warpedPhase = 0.0f;
    jitterHolds.dropAll();   // the next playing block is a start and places a new anchor
    anchor.endWait();

    for (int i = 0; i < numLayers; ++i)
    {
        distanceToNextHit[i] = 0.0f;
        layerFired[i] = false;
        layerPhases[i] = 0.0f;
        prevLayerPhases[i] = 0.0f;

        // A note still sounding must not hang in the receiving instrument:
        // its note-off goes out at the start of the next block.
        if (pendingNotes[i].note >= 0)
            orphanedNotes[i] = pendingNotes[i];
        pendingNotes[i].note = -1;
    }
}

void KstrProcessor::releaseResources() {}

double KstrProcessor::getTailLengthSeconds() const { return 0.0; }
bool KstrProcessor::acceptsMidi() const { return true; }
bool KstrProcessor::producesMidi() const { return true; }
bool KstrProcessor::hasEditor() const { return true; }

juce::AudioProcessorEditor* KstrProcessor::createEditor() { return makeEditor (*this); }

int KstrProcessor::getNumPrograms() { return 1; }
int KstrProcessor::getCurrentProgram() { return 0; }
void KstrProcessor::setCurrentProgram (int) {}
const juce::String KstrProcessor::getProgramName (int) { return "Default"; }
void KstrProcessor::changeProgramName (int, const juce::String&) {}

bool KstrProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    const auto in = layout.getMainInputChannelSet();
    const auto out = layout.getMainOutputChannelSet();
    return in == out || in.isDisabled() || out.isDisabled();
}

} // namespace Kstr
