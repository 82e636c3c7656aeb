/*
 * Connects the layer model to the plug-in host. Construction creates the parameter tree, looks up
 * the cycle parameter in it and passes both model and playback values to blockRoutine, which then
 * does the work behind prepareToPlay and processBlock. Saving and loading go through StateWriter
 * and StateReader, and the window comes from makeEditor.
 */
#include "engine/KstrProcessor.h"

#include "engine/CycleChoices.h"
#include "engine/EditorFactory.h"
#include "engine/ScanRules.h"
#include "engine/StateIds.h"
#include "engine/StateReader.h"
#include "engine/StateWriter.h"

namespace Kstr
{

// Static, as it runs in the constructor's initialiser list before the processor is complete.
juce::AudioProcessorValueTreeState::ParameterLayout KstrProcessor::createParameterLayout()
{
    juce::AudioProcessorValueTreeState::ParameterLayout layout;
    // A choice's index is its position in CycleChoices::all, which multiplier() also uses: index 2
    // means 2.0 bars. Reordering the entries changes what a stored index means.
    layout.add (std::make_unique<juce::AudioParameterChoice> (juce::ParameterID { CycleChoices::parameterId, 0 }, CycleChoices::parameterName,
                                                              CycleChoices::names(), CycleChoices::defaultIndex));
    return layout;
}

// Members initialise in the header's declaration order, not this list's. parameterTree must
// precede cycleParam, which is looked up in it, and blockRoutine must follow everything passed to
// it.
KstrProcessor::KstrProcessor()
    : juce::AudioProcessor (
        BusesProperties().withInput ("Input", juce::AudioChannelSet::stereo(), true).withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      parameterTree (*this, nullptr, StateId::root, createParameterLayout()),
      cycleParam (dynamic_cast<juce::AudioParameterChoice*> (parameterTree.getParameter (CycleChoices::parameterId))),
      blockRoutine ({ layers, layerCurves, sequencerLock, cycleParam, customMult, swing, seqMode, transport, layerFired, distanceToNextHit, curveOutputs,
                      layerPhases, prevLayerPhases })
{
    // The cast gives null if the id is missing or does not name a choice parameter.
    jassert (cycleParam != nullptr);

    for (int i = 0; i < numLayers; ++i)
        applyLayerStartValues (layers[i], i);
}

KstrProcessor::~KstrProcessor() = default;

const juce::String KstrProcessor::getName() const
{
    return "Kestrune";
}

void KstrProcessor::prepareToPlay (double sampleRate, int)
{
    blockRoutine.prepare (sampleRate);
}

void KstrProcessor::processBlock (juce::AudioBuffer<float>& audio, juce::MidiBuffer& midi)
{
    // The playhead is fetched for each block because JUCE only lets its position be read during
    // processBlock.
    blockRoutine.process (audio, midi, getPlayHead());
}

void KstrProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    StateWriter::write (*this, destData);
}

void KstrProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    // StateReader is a friend of this class and can fill the private layers directly.
    StateReader::read (*this, data, sizeInBytes);
}

void KstrProcessor::flushPendingNotes (juce::MidiBuffer& midi)
{
    blockRoutine.flushPendingNotes (midi);
}

float KstrProcessor::applySwing (float x, float b, float c) noexcept
{
    return swingWarp (x, b, c);
}

void KstrProcessor::releaseResources() {}

double KstrProcessor::getTailLengthSeconds() const
{
    return 0.0;
}
bool KstrProcessor::acceptsMidi() const
{
    return true;
}
bool KstrProcessor::producesMidi() const
{
    return true;
}
bool KstrProcessor::hasEditor() const
{
    return true;
}

juce::AudioProcessorEditor* KstrProcessor::createEditor()
{
    return makeEditor (*this);
}

int KstrProcessor::getNumPrograms()
{
    // At least one program is reported because some hosts handle zero badly.
    return 1;
}
int KstrProcessor::getCurrentProgram()
{
    return 0;
}
void KstrProcessor::setCurrentProgram (int) {}
const juce::String KstrProcessor::getProgramName (int)
{
    return "Default";
}
void KstrProcessor::changeProgramName (int, const juce::String&) {}

bool KstrProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    const auto in = layout.getMainInputChannelSet();
    const auto out = layout.getMainOutputChannelSet();
    // Channel counts must match unless one side is disabled: mono to mono passes, mono to stereo
    // is refused, and no input with a stereo output passes.
    return in == out || in.isDisabled() || out.isDisabled();
}

} // namespace Kstr
