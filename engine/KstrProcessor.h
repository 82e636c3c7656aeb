#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "engine/BlockRoutine.h"
#include "engine/LayerCopy.h"
#include "engine/LayerCurve.h"
#include "engine/LayerRecords.h"
#include "engine/TransportState.h"

#include <atomic>

namespace Kstr
{

class NodeGraph;

/** The plug-in processor: owns the eight layers, plays them against the host
    transport and offers the locked edit interface the views use. */
class KstrProcessor : public juce::AudioProcessor
{
public:
    KstrProcessor();
    ~KstrProcessor() override;

    //==============================================================================
    // Host-facing answers
    const juce::String getName() const override;
    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using juce::AudioProcessor::processBlock;
    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool hasEditor() const override;
    juce::AudioProcessorEditor* createEditor() override;
    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int) override;
    const juce::String getProgramName (int) override;
    void changeProgramName (int, const juce::String&) override;
    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;
    bool isBusesLayoutSupported (const BusesLayout&) const override;

    //==============================================================================
    // Block routine helpers: processBlock, prepareToPlay and these hand over
    // to blockRoutine (and the swing warp).
    static float applySwing (float phase, float beatLength, float factor) noexcept;
    void flushPendingNotes (juce::MidiBuffer& midi);

    //==============================================================================
    // Layer settings
    void setLayerMute (int layer, bool on);
    void setLayerSolo (int layer, bool on);
    void clearAllSolos();
    bool isLayerSolo (int layer) const;
    void setLayerNote (int layer, int note);
    void setLayerChannel (int layer, int channel);
    void setLayerVelocity (int layer, int velocity);
    void setLayerGate (int layer, float gate);
    void setLayerJitter (int layer, float jitter);
    void setLayerName (int layer, const juce::String& name);
    juce::String getLayerName (int layer) const;
    void setLayerColour (int layer, int argb);
    int getLayerColour (int layer) const;
    void setLayerRotation (int layer, float rotation);
    float getLayerRotation (int layer) const;
    void setLayerPulses (int layer, int pulses);
    int getLayerPulses (int layer) const;
    void setLayerStepCount (int layer, int count);
    void setRepulsor (int layer, float amount);
    float getRepulsor (int layer) const;
    void shuffleLayerPattern (int layer);
    void setLayerLocked (int layer, bool on);
    bool isLayerLocked (int layer) const;
    LayerPolygon getLayerPolygon (int layer) const;
    /** Copies one layer's polygon, curve and label in one lock hold (a bad
        layer gives the start values). */
    void copyLayer (int layer, LayerCopy& into) const;
    /** Copies all eight layers in one lock hold. */
    void copyLayers (LayersCopy& into) const;
    void resetLevels (int layer);
    void resetAllLayers();

    // Step settings
    void setStepActive (int layer, int step, bool on);
    void setStepPosition (int layer, int step, float x);
    void setStepOffset (int layer, int step, float offset);
    void resetStep (int layer, int step);
    void setStepLevel (int layer, int step, float level);
    void setStepGate (int layer, int step, float gate);
    void setStepVelocity (int layer, int step, int velocity);
    void setStepJitter (int layer, int step, float jitter);
    void setStepProbability (int layer, int step, float prob);
    /** Moves every vertex's base phase onto the nearest multiple of `grid`
        (cycles) and re-links an enabled curve; a phase edit, so a locked layer
        refuses it, and a grid below 1e-6 or not finite changes nothing. */
    void quantizeStepPhases (int layer, float grid);

    // Curve settings
    LayerCurve getLayerCurve (int layer) const;
    void setCurveEnabled (int layer, bool on);
    void setCurveSmoothLoop (int layer, bool on);
    bool getCurveSmoothLoop (int layer) const;
    void setCurveStyle (int layer, int style);
    void setCurveInvert (int layer, bool on);
    void setCurveRange (int layer, float minimum, float maximum);
    void setCurveOutputChannel (int layer, int channel);
    int addCurvePoint (int layer, float x, float y);
    void removeCurvePoint (int layer, int point);
    void setCurvePoint (int layer, int point, float x, float y);
    void setCurvePointTension (int layer, int point, float tension);
    void sortCurvePoints (int layer);
    float getCurveOutput (int layer) const;

    // Timing and playback values
    void setSeqMode (int mode);
    int getSeqMode() const;
    void setSwing (float amount);
    float getSwing() const;
    void setCustomMultiplier (float multiplier);
    float getCustomMultiplier() const;
    float getLayerPhase (int layer) const;
    bool hasLayerFired (int layer) const;
    float getDistanceToNextHit (int layer) const;
    bool isPlaying() const;

    // Seeded scatter
    void setPhaseScatter (int layer, float amount);
    float getPhaseScatter (int layer) const;
    void reseedPhaseScatter (int layer);
    void setVelocityScatter (int layer, float amount);
    float getVelocityScatter (int layer) const;
    void reseedVelocityScatter (int layer);
    void setGateScatter (int layer, float amount);
    float getGateScatter (int layer) const;
    void reseedGateScatter (int layer);
    void setProbabilityScatter (int layer, float amount);
    float getProbabilityScatter (int layer) const;
    void reseedProbabilityScatter (int layer);
    void applyPhaseScatter (int layer); // caller holds sequencerLock
    void applyVelocityScatter (int layer);
    void applyGateScatter (int layer);
    void applyProbabilityScatter (int layer);

    //==============================================================================
    // Members other parts of the plug-in read or write directly.
    NodeGraph* patchGraph = nullptr;
    juce::AudioProcessorValueTreeState parameterTree;

private:
    LayerPolygon layers[numLayers];
    LayerLabel layerLabels[numLayers];
    juce::CriticalSection sequencerLock;
    juce::AudioParameterChoice* cycleParam = nullptr;

public:
    std::atomic<float> customMult { 1.0f };
    TransportState transport;
    std::atomic<float> distanceToNextHit[numLayers] {};
    std::atomic<bool> layerFired[numLayers] {};

private:
    LayerCurve layerCurves[numLayers];

public:
    std::atomic<float> curveOutputs[numLayers] {};
    std::atomic<int> stateRevision { 0 };
    std::atomic<int> selectedLayer { 0 };
    std::atomic<int> seqMode { 0 };
    std::atomic<float> swing { 0.0f };
    std::atomic<float> repulsor[numLayers] {};
    std::atomic<bool> locked[numLayers] {};
    std::atomic<float> layerPhases[numLayers] {};
    std::atomic<float> prevLayerPhases[numLayers] {};
    std::atomic<float> phSc[numLayers] {};
    std::atomic<uint32_t> phSd[numLayers] {};
    std::atomic<float> velSc[numLayers] {};
    std::atomic<float> gtSc[numLayers] {};
    std::atomic<float> prSc[numLayers] {};
    std::atomic<uint32_t> velSd[numLayers] {};
    std::atomic<uint32_t> gtSd[numLayers] {};
    std::atomic<uint32_t> prSd[numLayers] {};

private:
    BlockRoutine blockRoutine; // after every member it reads and publishes

    friend struct KstrProcessorAccess; // test access to the model and the block routine
    friend class StateReader;          // puts a loaded document into the layers

    // Edit plumbing (message thread; definitions in engine/LayerEditing.h)
    enum class Refusal
    {
        never,
        whenLocked
    };
    template <typename Body> void editLayer (int layer, Refusal refusal, Body&& body);
    template <typename Body> void editStep (int layer, int step, Refusal refusal, Body&& body);
    template <typename Result, typename Read> Result readLayer (int layer, Result fallback, Read&& read) const;
    void bumpRevision() noexcept { stateRevision.fetch_add (1); }

    // Pattern work (caller holds sequencerLock)
    void applyRepulsionToOthers (int layer);
    void spreadStepPhases (int layer);
    void repelLayerPattern (int layer, float amount);

    // Seeded scatter: writes one value per step from the layer's amount and seed (takes the lock)
    template <typename Write> void applyStepScatter (int layer, const std::atomic<float>* amounts, const std::atomic<uint32_t>* seeds, Write&& write);

    static juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KstrProcessor)
};

} // namespace Kstr
