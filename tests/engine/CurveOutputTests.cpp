// The block routine publishes each enabled, unmuted layer's curve value at the
// cycle phase, and only while the transport plays.
#include "tests/engine/ModelCompare.h"
#include "tools/host/TransportRunner.h"

#include <gtest/gtest.h>

using namespace Kstr;
using Kstr::Host::TransportRunner;

TEST (CurveOutputs, PublishedForEnabledUnmutedLayersWhilePlaying)
{
    KstrProcessor p;
    TransportRunner runner (p, 44100.0, 4096);

    // Layers 0 (unmuted) and 1 (muted) get the same free-point curve: 0 at 0.25, 1 at 0.75, linear.
    for (int L : { 0, 1, 2 })
    {
        p.addCurvePoint (L, 0.25f, 0.0f);
        p.addCurvePoint (L, 0.75f, 1.0f);
        p.setCurveStyle (L, 1);
    }
    p.setCurveEnabled (0, true);
    p.setCurveEnabled (1, true); // muted by default; layer 2 stays disabled
    p.setLayerMute (2, false);
    p.setCurveRange (0, 0.2f, 0.6f);
    p.curveOutputs[1] = 0.123f;
    p.curveOutputs[2] = 0.456f;

    runner.playing = false;
    runner.runBlock (512);
    EXPECT_EQ (p.getCurveOutput (0), 0.0f); // nothing computed while stopped

    runner.playing = true;
    runner.ppq = 1.5; // cycle phase 0.375 of a 1-bar cycle
    runner.runBlock (0);
    const float phase = p.transport.cyclePhase.load();
    EXPECT_NEAR (phase, 0.375f, 1e-4f);
    EXPECT_NEAR (p.getCurveOutput (0), p.getLayerCurve (0).getOutput (phase), 1e-6f);
    EXPECT_NEAR (p.getCurveOutput (0), 0.2f + 0.4f * 0.25f, 1e-4f);
    EXPECT_EQ (p.getCurveOutput (1), 0.123f);
    EXPECT_EQ (p.getCurveOutput (2), 0.456f);

    // An edit reaches the next block; a stopped block keeps the last value.
    p.setCurveInvert (0, true);
    runner.runBlock (256);
    const float inverted = p.getCurveOutput (0);
    EXPECT_NEAR (inverted, p.getLayerCurve (0).getOutput (p.transport.cyclePhase.load()), 1e-6f);
    EXPECT_GT (inverted, 0.45f);
    runner.playing = false;
    p.setCurveInvert (0, false);
    runner.runBlock (256);
    EXPECT_EQ (p.getCurveOutput (0), inverted);

    // An enabled curve without points gives the middle of its range (as a loaded state may hold).
    runner.playing = true;
    {
        const juce::ScopedLock hold (KstrProcessorAccess::lock (p));
        KstrProcessorAccess::curves (p)[0].count = 0;
    }
    runner.runBlock (64);
    EXPECT_NEAR (p.getCurveOutput (0), 0.4f, 1e-6f);
}
