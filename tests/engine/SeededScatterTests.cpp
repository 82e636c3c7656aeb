// Seeded scatter: the deterministic draws, the four kinds and their operations.
#include "engine/ScatterValues.h"
#include "tests/engine/ModelCompare.h"

#include <gtest/gtest.h>

using namespace Kstr;
using Kstr::Testing::makeEvenLayer;
using Kstr::Testing::ModelCopy;

// Calls the Scatter functions directly with fixed draws, so a wrong formula shows up here without
// a processor, a seed or a generator.
TEST (ScatterValues, KindsFromOneDraw)
{
    struct Case
    {
        const char* what;
        // Integer velocities are cast to float so that one table and one tolerance serve the four
        // kinds.
        float actual, expected;
    };
    // The arguments are draw, amount and, for velocity and gate, the layer's own value. Those two
    // scale the layer value by 1 + (2 x draw - 1) x amount: 33 at draw 0.6 and amount 0.5 gives 33
    // x 1.1 = 36.3, cut to 36. Results are then held to 1..127 or 0.01..2, and 0 means no
    // override. Probability is 1 - draw x amount, so 1 - 0.25 x 0.8 = 0.8. Offset is (draw - 0.5)
    // x amount, so 0.25 x 0.4 = 0.1.
    const Case cases[] = {
        { "velocity below the threshold", (float) Scatter::velocityOverride (0.9f, 0.004f, 100), 0 },
        { "velocity, lowest draw", (float) Scatter::velocityOverride (0.0f, 1.0f, 100), 1 },
        { "velocity, middle draw", (float) Scatter::velocityOverride (0.5f, 1.0f, 100), 100 },
        { "velocity, quarter draw", (float) Scatter::velocityOverride (0.25f, 1.0f, 100), 50 },
        { "velocity, highest draw", (float) Scatter::velocityOverride (1.0f, 1.0f, 100), 127 },
        { "velocity truncates", (float) Scatter::velocityOverride (0.6f, 0.5f, 33), 36 },
        { "velocity of a layer below 2 counts as 1", (float) Scatter::velocityOverride (1.0f, 1.0f, 0), 2 },
        { "velocity of a huge stored layer velocity", (float) Scatter::velocityOverride (0.5f, 1.0f, 1 << 30), 127 },
        { "gate below the threshold", Scatter::gateOverride (0.9f, 0.004f, 0.5f), 0 },
        { "gate, middle draw", Scatter::gateOverride (0.5f, 1.0f, 0.5f), 0.5f },
        { "gate, highest draw", Scatter::gateOverride (1.0f, 1.0f, 0.5f), 1.0f },
        { "gate is at most 2", Scatter::gateOverride (1.0f, 1.0f, 1.5f), 2.0f },
        { "gate of a tiny layer gate: lowest", Scatter::gateOverride (0.0f, 1.0f, 0.005f), 0.01f },
        { "gate of a tiny layer gate: highest", Scatter::gateOverride (1.0f, 1.0f, 0.005f), 0.02f },
        { "probability", Scatter::probability (0.25f, 0.8f), 0.8f },
        { "probability with amount 0", Scatter::probability (0.7f, 0.0f), 1.0f },
        { "offset", Scatter::offset (0.75f, 0.4f), 0.1f },
    };
    for (const auto& c : cases)
        EXPECT_NEAR (c.actual, c.expected, 1e-6f) << c.what;
}

// Gives each test a new processor whose layer 0 has four steps.
struct SeededScatter : ::testing::Test
{
    KstrProcessor p; // seeds start at 0
    void SetUp() override { makeEvenLayer (p, 0, 4); }
    // Returns a copy of the layer as it is now, so a result kept in a variable survives later
    // edits and can be compared with them.
    LayerPolygon layer() { return p.getLayerPolygon (0); }
};

// Pins the generator's output: a change to the hash or the sequence would alter the patterns that
// stored seeds produce, and fails here.
TEST_F (SeededScatter, SeedZeroValues)
{
    p.setProbabilityScatter (0, 1.0f);
    p.applyProbabilityScatter (0);
    // With amount 1 the probability is 1 - draw, so seed 0 draws 0 for step 0 and about 0.3171 for
    // step 1.
    const float probs[] = { 1.0f, 0.68290f, 0.36581f, 0.03313f };
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR (layer().steps[i].prob, probs[i], 1e-5f) << i;

    // Setting the phase amount writes the offsets at once, with no apply call. With amount 1 an
    // offset is draw - 0.5, so the first draw is about 0.27925.
    p.setPhaseScatter (0, 1.0f);
    const float offsets[] = { -0.22075f, 0.05514f, 0.22870f };
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR (layer().steps[i].offset, offsets[i], 1e-5f) << i;
}

TEST_F (SeededScatter, ValuesDependOnlyOnSeedAndStep)
{
    p.setLayerStepCount (0, 16);
    p.setLayerVelocity (0, 100);
    // The seed is written directly, because a reseed would pick an unpredictable one.
    p.velSd[0] = 0x1234abcdu;
    p.setVelocityScatter (0, 1.0f);
    p.applyVelocityScatter (0);
    const auto first = layer();

    p.setLayerStepCount (0, 8); // fewer steps: the same values for the steps that remain
    p.applyVelocityScatter (0);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ (layer().steps[i].velocityOverride, first.steps[i].velocityOverride) << i;

    // Amount 1 gives the widest spread, yet no step may reach 0, which would read as no override.
    for (int i = 0; i < 16; ++i)
    {
        EXPECT_GE (first.steps[i].velocityOverride, 1);
        EXPECT_LE (first.steps[i].velocityOverride, 127);
    }

    // The running draw of the phase scatter: step i continues the sequence of step i - 1.
    p.phSd[0] = 77u;
    p.setPhaseScatter (0, 1.0f);
    const auto eight = layer();
    p.setLayerStepCount (0, 3);
    // The amount is unchanged, but setting it again restarts the sequence from the seed. Three
    // steps must therefore get the first three offsets of the eight.
    p.setPhaseScatter (0, 1.0f);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ (layer().steps[i].offset, eight.steps[i].offset);
}

TEST_F (SeededScatter, SmallAmountsHandBackTheLayerValues)
{
    // Values set by hand on two steps give the apply calls something to clear.
    p.setStepVelocity (0, 1, 90);
    p.setStepGate (0, 2, 1.5f);
    p.setVelocityScatter (0, 0.004f);
    p.setGateScatter (0, 0.004f);
    // Fresh seeds show that the result below the threshold does not hang on a particular draw.
    p.reseedVelocityScatter (0);
    p.reseedGateScatter (0);
    p.applyVelocityScatter (0);
    p.applyGateScatter (0);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ (layer().steps[i].velocityOverride, 0);
        EXPECT_EQ (layer().steps[i].gateOverride, 0.0f);
    }

    // Phase and probability have no threshold: amount 0 writes offset 0 and probability 1.
    p.setStepOffset (0, 1, 0.3f);
    p.setStepProbability (0, 1, 0.2f);
    p.setPhaseScatter (0, 0.0f);
    p.applyProbabilityScatter (0);
    EXPECT_EQ (layer().steps[1].offset, 0.0f);
    EXPECT_EQ (layer().steps[1].prob, 1.0f);
}

// The layer gate of 0.01 is scaled by 0 to 2 and then raised to at least 0.01, so the overrides
// must stay within 0.01..0.02 whatever the draw.
TEST_F (SeededScatter, GateScatterOfATinyGate)
{
    p.setLayerGate (0, 0.0f); // stored as 0.01
    p.setLayerStepCount (0, 32);
    p.setGateScatter (0, 1.0f);
    p.gtSd[0] = 99u;
    p.applyGateScatter (0);
    for (int i = 0; i < 32; ++i)
    {
        EXPECT_GE (layer().steps[i].gateOverride, 0.01f);
        EXPECT_LE (layer().steps[i].gateOverride, 0.02f);
    }
}

TEST_F (SeededScatter, ReseedingStoresASeedAndAppliesOnlyThePhase)
{
    p.setVelocityScatter (0, 1.0f);
    // Taken after the amount is set, so that any difference found below comes from the reseeding
    // alone.
    const ModelCopy before (p);
    p.reseedVelocityScatter (0);
    p.reseedProbabilityScatter (0);
    EXPECT_NE (p.velSd[0].load(), 0u); // 2^-32 chance of a false failure
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE (Testing::sameLayer (p.getLayerPolygon (i), before.layers[i]));
    // An unchanged revision shows that storing a seed does not count as an edit of the model.
    EXPECT_EQ (p.stateRevision.load(), before.revision);
    p.applyVelocityScatter (0);
    EXPECT_NE (layer().steps[0].velocityOverride, 0);

    p.setPhaseScatter (0, 1.0f);
    const float offsetBefore = layer().steps[0].offset;
    // Read after the amount is set, which may itself count as an edit; the reseed must then add
    // exactly one.
    const int revision = p.stateRevision.load();
    p.reseedPhaseScatter (0);
    EXPECT_NE (layer().steps[0].offset, offsetBefore);
    EXPECT_EQ (p.stateRevision.load(), revision + 1);
}

// Curve points sit on the steps' effective phases, which include the offset. The curve is enabled
// first, so the scatter has to move existing points along with their steps.
TEST_F (SeededScatter, PhaseScatterRelinksAnEnabledCurve)
{
    p.setCurveEnabled (0, true);
    p.setPhaseScatter (0, 1.0f);
    const auto l = layer();
    const auto c = p.getLayerCurve (0);
    for (int i = 0; i < c.count; ++i)
        EXPECT_NEAR (c.points[i].x, l.effectivePhase (c.points[i].vertexIndex), 1e-6f);
}

TEST_F (SeededScatter, AmountsAreClampedAndVelocityGateProbabilityIgnoreTheLock)
{
    // Amounts are held to 0..1: 2 is stored as 1 and -1 as 0.
    p.setVelocityScatter (0, 2.0f);
    p.setGateScatter (0, -1.0f);
    p.setProbabilityScatter (0, 0.5f);
    EXPECT_EQ (p.getVelocityScatter (0), 1.0f);
    EXPECT_EQ (p.getGateScatter (0), 0.0f);
    EXPECT_EQ (p.getProbabilityScatter (0), 0.5f);

    p.setLayerLocked (0, true);
    p.setPhaseScatter (0, 0.7f);
    // The locked layer refuses the phase amount, which stays at its initial 0.
    EXPECT_EQ (p.getPhaseScatter (0), 0.0f);
    p.setProbabilityScatter (0, 1.0f);
    p.applyProbabilityScatter (0);
    // This is step 1's value for seed 0 at amount 1. Had the lock kept the earlier amount of 0.5,
    // it would be about 0.84145.
    EXPECT_NEAR (layer().steps[1].prob, 0.68290f, 1e-5f);
}
