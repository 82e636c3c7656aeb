// Edits on the message thread while another thread plays blocks. Meaningful
// under ThreadSanitizer (scripts/test-tsan.sh): every value the two threads
// share is either one of the atomics or guarded by the sequencer lock.
#include "engine/CycleChoices.h"
#include "tests/engine/ModelCompare.h"
#include "tools/host/TransportRunner.h"

#include <functional>
#include <gtest/gtest.h>
#include <thread>

using namespace Kstr;
using Kstr::Host::TransportRunner;

namespace
{
/** One edit or read of the interface per entry, chosen by round i. */
std::vector<std::function<void (KstrProcessor&, int)>> interfaceCalls()
{
    // Arguments come from the round alone, not from the processor's state, so calls can contradict
    // each other: one may ask for 8 pulses on a layer that another has cut to 1 step.
    return {
        [] (auto& p, int i) { p.setLayerMute (i % numLayers, i % 3 == 0); },
        [] (auto& p, int i) { p.setLayerSolo (i % numLayers, i % 5 == 0); },
        [] (auto& p, int) { p.clearAllSolos(); },
        [] (auto& p, int i) { p.setLayerNote (i % numLayers, 30 + i % 40); },
        [] (auto& p, int i) { p.setLayerChannel (i % numLayers, 1 + i % 16); },
        [] (auto& p, int i) { p.setLayerVelocity (i % numLayers, i % 128); },
        [] (auto& p, int i) { p.setLayerGate (i % numLayers, (i % 10) / 10.0f); },
        [] (auto& p, int i) { p.setLayerJitter (i % numLayers, (i % 6) / 10.0f); },
        [] (auto& p, int i) { p.setLayerName (i % numLayers, juce::String (i)); },
        [] (auto& p, int i) { p.setLayerColour (i % numLayers, i); },
        [] (auto& p, int i) { p.setLayerRotation (i % numLayers, (i % 11) / 10.0f - 0.5f); },
        [] (auto& p, int i) { p.setLayerPulses (i % numLayers, i % 9); },
        [] (auto& p, int i) { p.setLayerStepCount (i % numLayers, 1 + i % 16); },
        [] (auto& p, int i) { p.setRepulsor (i % numLayers, (i % 4) / 3.0f); },
        [] (auto& p, int i) { p.shuffleLayerPattern (i % numLayers); },
        [] (auto& p, int i) { p.setLayerLocked (i % numLayers, i % 7 == 0); },
        [] (auto& p, int i) { p.resetLevels (i % numLayers); },
        [] (auto& p, int i) { p.setStepActive (i % numLayers, i % 8, i % 2 == 0); },
        [] (auto& p, int i) { p.setStepPosition (i % numLayers, i % 8, (i % 13) / 13.0f); },
        [] (auto& p, int i) { p.setStepOffset (i % numLayers, i % 8, (i % 9) / 10.0f - 0.4f); },
        [] (auto& p, int i) { p.resetStep (i % numLayers, i % 8); },
        [] (auto& p, int i) { p.setStepLevel (i % numLayers, i % 8, (i % 5) / 4.0f); },
        [] (auto& p, int i) { p.setStepGate (i % numLayers, i % 8, (i % 5) / 2.0f); },
        [] (auto& p, int i) { p.setStepVelocity (i % numLayers, i % 8, i % 128); },
        [] (auto& p, int i) { p.setStepJitter (i % numLayers, i % 8, (i % 3) / 10.0f); },
        [] (auto& p, int i) { p.setStepProbability (i % numLayers, i % 8, (i % 4) / 3.0f); },
        [] (auto& p, int i) { p.setCurveEnabled (i % numLayers, i % 4 != 0); },
        [] (auto& p, int i) { p.setCurveSmoothLoop (i % numLayers, i % 2 == 0); },
        [] (auto& p, int i) { p.setCurveStyle (i % numLayers, i % 6); },
        [] (auto& p, int i) { p.setCurveInvert (i % numLayers, i % 3 == 0); },
        [] (auto& p, int i) { p.setCurveRange (i % numLayers, 0.1f, 0.9f - (i % 3) / 10.0f); },
        [] (auto& p, int i) { p.setCurveOutputChannel (i % numLayers, i % 200); },
        [] (auto& p, int i) { p.addCurvePoint (i % numLayers, (i % 17) / 17.0f, (i % 5) / 4.0f); },
        [] (auto& p, int i) { p.removeCurvePoint (i % numLayers, i % 6); },
        [] (auto& p, int i) { p.setCurvePoint (i % numLayers, i % 6, (i % 7) / 7.0f, 0.5f); },
        [] (auto& p, int i) { p.setCurvePointTension (i % numLayers, i % 6, (i % 7) - 1.0f); },
        [] (auto& p, int i) { p.sortCurvePoints (i % numLayers); },
        [] (auto& p, int i) { p.setSeqMode (i % 40 == 0 ? 1 - p.getSeqMode() : p.getSeqMode()); },
        [] (auto& p, int i) { p.setSwing ((i % 5) / 4.0f); },
        [] (auto& p, int i) { p.setCustomMultiplier (0.5f + (i % 4)); },
        [] (auto& p, int i) { p.setPhaseScatter (i % numLayers, (i % 3) / 2.0f); },
        [] (auto& p, int i) { p.reseedPhaseScatter (i % numLayers); },
        [] (auto& p, int i)
        {
            // The three calls share one entry so that the new amount and seed are applied straight
            // away. No lock spans them, so a block may still play in between.
            p.setVelocityScatter (i % numLayers, 0.5f);
            p.reseedVelocityScatter (i % numLayers);
            p.applyVelocityScatter (i % numLayers);
        },
        [] (auto& p, int i)
        {
            p.setGateScatter (i % numLayers, 0.5f);
            p.reseedGateScatter (i % numLayers);
            p.applyGateScatter (i % numLayers);
        },
        [] (auto& p, int i)
        {
            p.setProbabilityScatter (i % numLayers, 0.2f);
            p.reseedProbabilityScatter (i % numLayers);
            p.applyProbabilityScatter (i % numLayers);
        },
        [] (auto& p, int i)
        {
            // The cycle length is changed through its parameter, as a host would do it. The
            // remainder keeps the index within the choices.
            auto* c = p.parameterTree.getParameter (CycleChoices::parameterId);
            c->setValueNotifyingHost (c->convertTo0to1 ((float) (i % CycleChoices::count)));
        },
        [] (auto& p, int i)
        {
            // A rare event by design of the numbers: this entry sees rounds 46, 95, 144 and so on,
            // and the only multiple of 500 it meets is 17000. More frequent resets would keep
            // wiping out what the other edits build up.
            if (i % 500 == 0)
                p.resetAllLayers();
        },
        [] (auto& p, int i)
        {
            // The reads the views make every tick.
            const int L = i % numLayers;
            // Both are local copies, so the fields summed below are no longer shared with the
            // playing thread.
            const auto layer = p.getLayerPolygon (L);
            const auto curve = p.getLayerCurve (L);
            // The sum has no meaning. Writing it to a volatile keeps the compiler from dropping
            // the reads, which are what the test needs to happen.
            volatile float sink = layer.rotation + curve.rangeMin + p.getCurveOutput (L) + p.getLayerPhase (L) + p.getDistanceToNextHit (L) + p.getRepulsor (L)
                                  + p.getLayerRotation (L) + p.transport.cyclePhase.load() + p.transport.bpm.load()
                                  + (float) (p.hasLayerFired (L) + p.isPlaying() + p.isLayerSolo (L) + p.getLayerPulses (L) + p.getLayerColour (L)
                                             + p.getLayerName (L).length() + p.isLayerLocked (L));
            (void) sink;
        },
    };
}
} // namespace

TEST (EditConcurrency, EditsWhileAnotherThreadPlays)
{
    KstrProcessor p;
    TransportRunner runner (p, 44100.0, 512);
    // All but layer 0 start muted; unmuting them lets each layer play while it is edited.
    for (int L = 0; L < numLayers; ++L)
        p.setLayerMute (L, false);

    // Both threads use these two: one tells the player to stop, the other counts the blocks it has
    // finished. They are atomic so that the test adds no race of its own.
    std::atomic<bool> editing { true };
    std::atomic<int> blocks { 0 };

    std::thread audio (
        [&]
        {
            // The upper limit ends the thread even if the flag is never cleared.
            for (int b = 0; b < 200000 && editing.load(); ++b)
            {
                // Out of every 1200 blocks, 900 play and 300 are stopped.
                runner.playing = (b / 300) % 4 != 3; // stop now and then: flush, then the start step
                // Sizes run from 32 to 511, below the 512 given to the runner. As 37 and 480 share
                // no factor, 480 blocks in a row go through each of them once.
                runner.runBlock (32 + (b * 37) % 480);
                blocks.fetch_add (1);
            }
        });

    // Starting a thread takes time, so the edits wait until blocks are really being played;
    // otherwise many could be over before the first block.
    while (blocks.load() < 10)
        std::this_thread::yield();

    const auto calls = interfaceCalls();
    for (int i = 0; i < 40000; ++i)
        calls[(size_t) i % calls.size()](p, i / (int) calls.size() + i);

    // Read before the flag is cleared, so blocks finished after the last edit and this read do not
    // count.
    const int blocksDuringEdits = blocks.load();
    editing = false;
    // From here on the runner's events can be read without a lock, because the thread that filled
    // them has ended.
    audio.join();

    EXPECT_GT (blocksDuringEdits, 10);
    EXPECT_FALSE (runner.events.empty());
    // Whatever order the edits and blocks fell in, the counts must end within their limits, since
    // they bound the loops over steps and curve points.
    for (int L = 0; L < numLayers; ++L)
    {
        const auto layer = p.getLayerPolygon (L);
        EXPECT_GE (layer.count, 1);
        EXPECT_LE (layer.count, maxSteps);
        EXPECT_LE (p.getLayerCurve (L).count, maxCurvePoints);
    }
}
