/*
 * Checks the per-layer default tables, the values of a fresh LayerPolygon and how rebuildSteps
 * replaces them with a spread, clamped pattern.
 */
#include "engine/KstrProcessor.h"

#include <gtest/gtest.h>

using namespace Kstr;

TEST (LayerModel, DefaultTablesAndOutOfRangeIndices)
{
    const int notes[] = { 36, 38, 42, 37, 49, 51, 45, 48 };
    for (int i = 0; i < numLayers; ++i)
    {
        EXPECT_EQ (defaultLayerNote (i), notes[i]);
        EXPECT_EQ (defaultLayerStepCount (i), 1);
    }
    // Index 8 is the first past the eight table entries; outside the table the fallbacks equal a
    // fresh record's note 60 and four steps.
    for (int bad : { -1, 8, 100, std::numeric_limits<int>::min() })
    {
        EXPECT_EQ (defaultLayerNote (bad), 60);
        EXPECT_EQ (defaultLayerStepCount (bad), 4);
    }
}

TEST (LayerModel, RecordDefaults)
{
    const LayerPolygon layer;
    EXPECT_EQ (layer.count, 4);
    EXPECT_EQ (layer.pulses, 4);
    EXPECT_EQ (layer.note, 60);
    EXPECT_EQ (layer.channel, 10);
    EXPECT_EQ (layer.velocity, 100);
    EXPECT_FLOAT_EQ (layer.gate, 0.5f);
    for (const auto& step : layer.steps)
    {
        EXPECT_EQ (step.active, 1);
        EXPECT_EQ (step.phase, 0.0f);
        EXPECT_EQ (step.prob, 1.0f);
        EXPECT_EQ (step.level, 1.0f);
    }
}

TEST (LayerModel, RebuildStepsSpreadsAndClamps)
{
    LayerPolygon layer;
    layer.rebuildSteps (8, 3);
    EXPECT_EQ (layer.count, 8);
    EXPECT_EQ (layer.pulses, 3);
    // The onsets are where (k + 1) x 3 / 8 reaches a new whole number: 9/8, 18/8 and 24/8.
    const bool expected[] = { false, false, true, false, false, true, false, true };
    for (int k = 0; k < 8; ++k)
    {
        EXPECT_EQ (layer.steps[k].active != 0, expected[k]) << k;
        EXPECT_FLOAT_EQ (layer.steps[k].phase, k / 8.0f);
    }

    layer.rebuildSteps (100, -5);
    EXPECT_EQ (layer.count, 64);
    EXPECT_EQ (layer.pulses, 0);

    // One pulse survives because the count is raised to 1 before it limits the pulses; a limit of
    // 0 would drop it.
    layer.rebuildSteps (0, 1);
    EXPECT_EQ (layer.count, 1);
    EXPECT_EQ (layer.pulses, 1);
}
