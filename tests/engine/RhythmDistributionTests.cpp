// The Euclidean distribution, the repelled pattern, the occupancy grid and the
// pattern work of the layer operations.
#include "engine/RhythmDistribution.h"
#include "tests/engine/ModelCompare.h"

#include <gtest/gtest.h>

using namespace Kstr;
using Kstr::Testing::makeEvenLayer;

namespace
{
std::vector<int> onsetsOf (const bool* cells, int len)
{
    std::vector<int> out;
    for (int k = 0; k < len; ++k)
        if (cells[k])
            out.push_back (k);
    return out;
}

std::vector<int> activeStepsOf (const LayerPolygon& layer)
{
    std::vector<int> out;
    // Stops at the layer's count, so flags left in slots beyond it are not reported.
    for (int k = 0; k < layer.count; ++k)
        if (layer.steps[k].active != 0)
            out.push_back (k);
    return out;
}

std::vector<int> repelled (int len, int pulses, std::initializer_list<int> gridOn, float amount, bool withGrid = true)
{
    bool grid[maxSteps] {}, out[maxSteps] {};
    for (int c : gridOn)
        grid[c] = true;
    // Without a grid a null pointer is passed, whatever gridOn holds; the pattern function has to
    // accept that.
    makeRepelledEuclidPattern (out, len, pulses, withGrid ? grid : nullptr, amount);
    return onsetsOf (out, len);
}
} // namespace

TEST (RhythmDistribution, EuclideanFlag)
{
    bool cells[8];
    for (int k = 0; k < 8; ++k)
        cells[k] = euclideanFlag (k, 8, 3);
    EXPECT_EQ (onsetsOf (cells, 8), (std::vector<int> { 2, 5, 7 }));
    for (int k = 0; k < 4; ++k)
        cells[k] = euclideanFlag (k, 4, 1);
    // Only the first four cells were rewritten, so the length passed here must be 4; the rest
    // still hold the previous pattern.
    EXPECT_EQ (onsetsOf (cells, 4), (std::vector<int> { 3 }));
}

TEST (RhythmDistribution, RepelledPattern)
{
    struct Case
    {
        const char* what;
        std::vector<int> actual, expected;
    };
    // The plain pattern for one pulse in four has its onset at 3, and rotation r moves it to (3 +
    // r) mod 4. Full amount uses r = 3 and gives cell 2; half gives 1.5, rounded to 2, and cell 1;
    // 0.1 gives 0.3, rounded to 0, and cell 3. With cells 1 and 3 occupied, rotations 1 and 3 both
    // reach a free cell and the lower one gives cell 0.
    const Case cases[] = {
        // One onset over four cells against a grid with cell 0 on: rotations 0, 2 and 3
        // score 1 with distance sums 1, 1 and 2, so rotation 3 is best.
        { "full amount applies the best rotation", repelled (4, 1, { 0 }, 1.0f), { 2 } },
        { "half amount rounds 1.5 away from zero", repelled (4, 1, { 0 }, 0.5f), { 1 } },
        { "small amount keeps the plain pattern", repelled (4, 1, { 0 }, 0.1f), { 3 } },
        { "equal scores and sums: the lowest rotation", repelled (4, 1, { 1, 3 }, 1.0f), { 0 } },
        { "an empty grid keeps the plain pattern", repelled (8, 3, {}, 1.0f), { 2, 5, 7 } },
        { "no grid keeps the plain pattern", repelled (8, 3, { 2, 5, 7 }, 1.0f, false), { 2, 5, 7 } },
        { "zero amount keeps the plain pattern", repelled (8, 3, { 2, 5, 7 }, 0.0f), { 2, 5, 7 } },
        { "onsets move off the occupied cells", repelled (8, 3, { 2, 5, 7 }, 1.0f), { 0, 3, 6 } },
        { "pulses 0: all off", repelled (6, 0, { 1 }, 1.0f), {} },
        { "negative pulses: all off", repelled (6, -2, { 1 }, 1.0f), {} },
        { "pulses = len: all on", repelled (3, 3, { 1 }, 1.0f), { 0, 1, 2 } },
        { "pulses above len: all on", repelled (3, 9, { 1 }, 1.0f), { 0, 1, 2 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ (c.actual, c.expected) << c.what;

    // With a length of 0 nothing may be written, so both flags must keep their starting value.
    bool untouched[2] = { true, true };
    makeRepelledEuclidPattern (untouched, 0, 1, nullptr, 1.0f);
    EXPECT_TRUE (untouched[0] && untouched[1]);
}

TEST (RhythmDistribution, OtherLayersOnGridUseStepIndices)
{
    LayerPolygon layers[numLayers];
    // A fresh LayerPolygon has four active steps, which would mark cells of their own, so each
    // layer is first emptied.
    for (auto& l : layers)
        l.rebuildSteps (1, 0);
    layers[2].rebuildSteps (3, 3);
    layers[2].rotation = 0.3f; // ignored: the cell comes from the index
    // Counting this offset would put step 1 at (1/3 + 0.2) x 8 + 0.5 = 4.77, cell 4; from the
    // index alone it is 3.17, cell 3.
    layers[2].steps[1].offset = 0.2f;
    layers[5].rebuildSteps (8, 1); // onset at step 7
    layers[6].rebuildSteps (4, 4); // the own layer does not count

    bool grid[8];
    // Starting with every cell on shows that the function clears the grid itself before marking
    // it.
    std::fill (std::begin (grid), std::end (grid), true);
    markOtherLayersOnGrid (layers, 6, 8, grid);
    EXPECT_EQ (onsetsOf (grid, 8), (std::vector<int> { 0, 3, 5, 7 }));

    bool small[4]; // step 7 of 8 lands on 7/8 x 4 + 0.5 = 4, which wraps to cell 0
    markOtherLayersOnGrid (layers, 6, 4, small);
    EXPECT_EQ (onsetsOf (small, 4), (std::vector<int> { 0, 1, 3 }));
}

//==============================================================================
struct PatternWork : ::testing::Test
{
    KstrProcessor p;
    LayerPolygon layer (int i) { return p.getLayerPolygon (i); }

    // Layer 0: four steps, only step 0 active; layer 1: four steps, one pulse (at step 3).
    void setUpRepulsorExample()
    {
        // One pulse over four steps lands on step 3, so layer 0 needs two more edits to hold step
        // 0 only, while layer 1 keeps step 3.
        p.setLayerStepCount (0, 4);
        p.setStepActive (0, 0, true);
        p.setStepActive (0, 3, false);
        p.setLayerStepCount (1, 4);
        ASSERT_EQ (activeStepsOf (layer (0)), (std::vector<int> { 0 }));
        ASSERT_EQ (activeStepsOf (layer (1)), (std::vector<int> { 3 }));
    }
};

TEST_F (PatternWork, RepulsorMovesTheOnsetByTheShareOfTheBestRotation)
{
    setUpRepulsorExample();
    // The order matters: 0.1 after larger amounts still gives step 3, so each call starts from the
    // plain pattern and not from the last result. 7.0 is clamped to 1.0.
    const std::pair<float, int> cases[] = { { 1.0f, 2 }, { 0.5f, 1 }, { 0.1f, 3 }, { 0.0f, 3 }, { 7.0f, 2 } };
    for (auto [amount, onset] : cases)
    {
        p.setRepulsor (1, amount);
        EXPECT_EQ (activeStepsOf (layer (1)), (std::vector<int> { onset })) << amount;
        EXPECT_EQ (p.getRepulsor (1), std::min (amount, 1.0f));
    }
    EXPECT_EQ (activeStepsOf (layer (0)), (std::vector<int> { 0 })); // the others are not re-repelled
}

TEST_F (PatternWork, RepulsorRespreadsPhasesAndRelinksTheCurve)
{
    setUpRepulsorExample();
    p.setCurveEnabled (1, true);
    // Moved before the repulsor is set, so that the respread has something to undo; had 0.9 been
    // kept, the last curve point would be there and not at 0.75.
    p.setStepPosition (1, 2, 0.9f);
    p.setRepulsor (1, 1.0f);
    const auto l = layer (1);
    const auto curve = p.getLayerCurve (1);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ (l.steps[k].phase, k / 4.0f);
    ASSERT_EQ (curve.count, 4);
    EXPECT_EQ (curve.points[3].x, 0.75f);
}

TEST_F (PatternWork, PulsesRepelTheLayerAndThenTheOthers)
{
    makeEvenLayer (p, 0, 3);
    // Layers 2 and 3 hold steps 0 and 7 of eight, a pattern no rotation of a Euclidean one gives.
    for (int i : { 2, 3 })
    {
        p.setLayerStepCount (i, 8);
        p.setStepActive (i, 0, true);
    }
    // Stored directly, because setRepulsor would rebuild the pattern at once and lose steps 0 and
    // 7.
    p.repulsor[2] = 1.0f;
    p.setLayerLocked (2, true);
    // Too small to count as repelling. Even an unrotated rebuild would show, since two pulses in
    // eight give steps 3 and 7.
    p.repulsor[3] = 0.0005f;

    p.setLayerStepCount (1, 4);
    p.setRepulsor (1, 1.0f); // grid of the others on four cells: 0, 1, 3
    EXPECT_EQ (activeStepsOf (layer (1)), (std::vector<int> { 2 }));

    // Layer 0 keeps steps 0 and 2 of three; step 2 lands on 2/3 x 4 + 0.5 = 3.17, hence cell 3.
    p.setStepActive (0, 1, false); // grid becomes 0, 3: rotations 2 and 3 tie, 2 wins
    EXPECT_EQ (layer (0).pulses, 2);
    EXPECT_EQ (activeStepsOf (layer (1)), (std::vector<int> { 1 }));
    for (int i : { 2, 3 })
        EXPECT_EQ (activeStepsOf (layer (i)), (std::vector<int> { 0, 7 })) << i;

    p.setLayerPulses (0, 9); // clamped to the count; layer 1 is repelled from 0, 1, 3 again
    EXPECT_EQ (layer (0).pulses, 3);
    EXPECT_EQ (activeStepsOf (layer (0)), (std::vector<int> { 0, 1, 2 }));
    EXPECT_EQ (activeStepsOf (layer (1)), (std::vector<int> { 2 }));

    p.setLayerPulses (0, -4);
    EXPECT_EQ (layer (0).pulses, 0);
    EXPECT_TRUE (activeStepsOf (layer (0)).empty());
}

TEST_F (PatternWork, PulsesKeepPhasesAndLeaveTheOwnCurve)
{
    makeEvenLayer (p, 0, 4);
    p.setCurveEnabled (0, true);
    p.setStepPosition (0, 1, 0.3f);
    // Taken after the step was moved, so only what setLayerPulses does can make a difference.
    // Unlike setRepulsor, it neither respreads the phases nor re-links the layer's own curve.
    const auto before = p.getLayerCurve (0);
    p.setLayerPulses (0, 2);
    EXPECT_EQ (layer (0).steps[1].phase, 0.3f);
    EXPECT_TRUE (Testing::sameCurve (p.getLayerCurve (0), before));
}

TEST_F (PatternWork, StepCountRebuildsAndClamps)
{
    makeEvenLayer (p, 0, 6);
    p.setLayerStepCount (0, 100);
    EXPECT_EQ (layer (0).count, 64);
    EXPECT_EQ (layer (0).pulses, 6);
    EXPECT_EQ (activeStepsOf (layer (0)).size(), 6u);

    p.setLayerStepCount (0, 3); // pulses follow the smaller count
    EXPECT_EQ (layer (0).pulses, 3);

    // The layer ends up with one inactive step, whereas rebuildSteps (0, 1) keeps its pulse. Each
    // pass starts again from five pulses, so the second does not inherit an empty layer.
    for (int n : { 0, -7 })
    {
        makeEvenLayer (p, 0, 5);
        p.setLayerStepCount (0, n);
        EXPECT_EQ (layer (0).count, 1) << n;
        EXPECT_EQ (layer (0).pulses, 0) << n;
        EXPECT_EQ (layer (0).steps[0].active, 0) << n;
    }
}

TEST_F (PatternWork, StepCountRelinksTheCurveAndRepelsFullyInPolymeter)
{
    setUpRepulsorExample();
    p.setSeqMode (1);              // one pulse each, repelled fully
    p.setStepActive (0, 1, false); // back to layer 0 = step 0 only
    p.setStepActive (0, 0, true);
    // With only step 0 occupied, the full amount picks rotation 3 and (3 + 3) mod 4 = 2; the
    // stored repulsor of 0 would have left the onset at 3.
    p.setLayerStepCount (1, 4); // repulsor 0, but polymeter repels with 1.0
    EXPECT_EQ (activeStepsOf (layer (1)), (std::vector<int> { 2 }));

    const auto curve = p.getLayerCurve (1); // re-linked even though the curve is disabled
    EXPECT_EQ (curve.count, 4);
    EXPECT_EQ (curve.enabled, 0);
}

TEST_F (PatternWork, ShuffleKeepsTheNumberOfOnsets)
{
    p.setLayerStepCount (0, 16);
    p.setLayerPulses (0, 5);
    const auto original = activeStepsOf (layer (0));
    bool changed = false;
    for (int i = 0; i < 20; ++i)
    {
        p.shuffleLayerPattern (0);
        EXPECT_EQ (activeStepsOf (layer (0)).size(), 5u);
        EXPECT_EQ (layer (0).pulses, 5);
        // A shuffle may return the pattern it started from, so one difference in twenty rounds is
        // enough.
        changed = changed || activeStepsOf (layer (0)) != original;
    }
    EXPECT_TRUE (changed);

    p.setCurveEnabled (0, true);
    p.setStepPosition (0, 1, 0.99f); // moves the step without re-linking
    p.shuffleLayerPattern (0);
    const auto curve = p.getLayerCurve (0);
    // Step 1 at 0.99 lies beyond step 15 at 15/16 = 0.9375, so it becomes the last point once the
    // shuffle re-links the curve, and its phase survives the shuffle.
    EXPECT_EQ (curve.points[curve.count - 1].x, 0.99f);
}

TEST_F (PatternWork, SeqModeRebuildsPatterns)
{
    makeEvenLayer (p, 0, 4);
    p.setLayerPulses (0, 0);
    makeEvenLayer (p, 1, 8);
    p.setLayerPulses (1, 3);
    // Set to values other than zero so that the reset by setSeqMode can be seen.
    p.layerPhases[2] = 0.5f;
    p.prevLayerPhases[3] = 0.25f;
    p.transport.cyclePhase = 0.75f;
    // Read after the setup edits; the mode change must then raise it by exactly one, however many
    // layers it rebuilds.
    const int revision = p.stateRevision.load();

    p.setSeqMode (1);
    EXPECT_EQ (p.getSeqMode(), 1);
    EXPECT_EQ (p.stateRevision.load(), revision + 1);
    EXPECT_EQ (p.layerPhases[2].load(), 0.0f);
    EXPECT_EQ (p.prevLayerPhases[3].load(), 0.0f);
    EXPECT_EQ (p.transport.cyclePhase.load(), 0.0f);
    // Mode 1 raises a layer without pulses to one, so layer 0 gets an onset again.
    EXPECT_EQ (layer (0).pulses, 1);
    EXPECT_EQ (activeStepsOf (layer (0)).size(), 1u);
    // Only the number is checked, because repelling may rotate the onsets to other steps.
    EXPECT_EQ (activeStepsOf (layer (1)).size(), 3u);

    p.setSeqMode (0);
    EXPECT_EQ (activeStepsOf (layer (1)).size(), 8u); // every step on, pulses kept
    EXPECT_EQ (layer (1).pulses, 3);
    // The three onsets come back from the kept pulses; had these followed the eight active steps,
    // all eight would stay on.
    p.setSeqMode (1);
    EXPECT_EQ (activeStepsOf (layer (1)).size(), 3u);
}
