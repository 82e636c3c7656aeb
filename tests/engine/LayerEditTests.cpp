// The edit interface: clamps, refusals for locked layers and bad indices, the
// revision rules, the get defaults and the curve links kept by the edits.
#include "tests/engine/ModelCompare.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Kstr;
using Kstr::Testing::makeEvenLayer;
using Kstr::Testing::ModelCopy;

namespace
{
using Edit = std::function<void (KstrProcessor&)>;
// An edit with the name that a failed check prints, since a std::function cannot tell which call
// it holds.
struct NamedEdit
{
    const char* name;
    Edit edit;
};

constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();

/** A processor whose layer 1 has four steps, an enabled curve with a free point,
    and some offsets, so that edits have something to change. */
struct Edits : ::testing::Test
{
    KstrProcessor p;
    // The order matters. Enabling the curve creates the linked points and, as the levels are all
    // 1, alternates them between 1 and 0.3. The offset comes last and moves the linked point of
    // step 2 from 0.5 to 0.6, the phase of the free point, so two points coincide there.
    void SetUp() override
    {
        makeEvenLayer (p, 1, 4);
        p.setCurveEnabled (1, true);
        p.addCurvePoint (1, 0.6f, 0.4f);
        p.setStepOffset (1, 2, 0.1f);
    }
    // This and curve() return copies of the state at the time of the call. A test has to fetch
    // again after an edit to see its effect.
    LayerPolygon layer (int i = 1) { return p.getLayerPolygon (i); }
    LayerCurve curve (int i = 1) { return p.getLayerCurve (i); }
    int revision() { return p.stateRevision.load(); }
};
} // namespace

TEST_F (Edits, ValuesAreClamped)
{
    struct Case
    {
        const char* what;
        Edit edit;
        // Reads the value back through the getters, as a float whatever its type, so that one
        // table serves integers and fractions alike. The integers used here are small enough to be
        // exact.
        std::function<float (Edits&)> read;
        float expected;
    };
    // Most values are limited to a range, but some follow other rules. Positions fold into the
    // cycle, with infinity taken as 0. The step velocity and the curve style are cut to a byte, so
    // 300 becomes 300 - 256 = 44 and 263 becomes 7. An output channel outside 0 to 127 becomes
    // 255. The layer jitter is read from step 3 because the edit writes it to the steps.
    const Case cases[] = {
        { "channel 0", [] (auto& q) { q.setLayerChannel (1, 0); }, [] (auto& t) { return (float) t.layer().channel; }, 1 },
        { "channel 17", [] (auto& q) { q.setLayerChannel (1, 17); }, [] (auto& t) { return (float) t.layer().channel; }, 16 },
        { "velocity 200", [] (auto& q) { q.setLayerVelocity (1, 200); }, [] (auto& t) { return (float) t.layer().velocity; }, 127 },
        { "velocity -3", [] (auto& q) { q.setLayerVelocity (1, -3); }, [] (auto& t) { return (float) t.layer().velocity; }, 1 },
        { "note 128", [] (auto& q) { q.setLayerNote (1, 128); }, [] (auto& t) { return (float) t.layer().note; }, 127 },
        { "note -1", [] (auto& q) { q.setLayerNote (1, -1); }, [] (auto& t) { return (float) t.layer().note; }, 0 },
        { "gate 0", [] (auto& q) { q.setLayerGate (1, 0.0f); }, [] (auto& t) { return t.layer().gate; }, 0.01f },
        { "gate 3", [] (auto& q) { q.setLayerGate (1, 3.0f); }, [] (auto& t) { return t.layer().gate; }, 1.0f },
        { "gate NaN", [] (auto& q) { q.setLayerGate (1, notANumber); }, [] (auto& t) { return t.layer().gate; }, 0.01f },
        { "layer jitter", [] (auto& q) { q.setLayerJitter (1, 0.7f); }, [] (auto& t) { return t.layer().steps[3].jitter; }, 0.5f },
        { "rotation 0.7", [] (auto& q) { q.setLayerRotation (1, 0.7f); }, [] (auto& t) { return t.layer().rotation; }, 0.5f },
        { "rotation -0.9", [] (auto& q) { q.setLayerRotation (1, -0.9f); }, [] (auto& t) { return t.layer().rotation; }, -0.5f },
        { "position 1.25", [] (auto& q) { q.setStepPosition (1, 0, 1.25f); }, [] (auto& t) { return t.layer().steps[0].phase; }, 0.25f },
        { "position -0.25", [] (auto& q) { q.setStepPosition (1, 0, -0.25f); }, [] (auto& t) { return t.layer().steps[0].phase; }, 0.75f },
        { "position infinite", [] (auto& q) { q.setStepPosition (1, 0, INFINITY); }, [] (auto& t) { return t.layer().steps[0].phase; }, 0.0f },
        { "offset 0.8", [] (auto& q) { q.setStepOffset (1, 0, 0.8f); }, [] (auto& t) { return t.layer().steps[0].offset; }, 0.5f },
        { "offset -0.8", [] (auto& q) { q.setStepOffset (1, 0, -0.8f); }, [] (auto& t) { return t.layer().steps[0].offset; }, -0.5f },
        { "level 2", [] (auto& q) { q.setStepLevel (1, 0, 2.0f); }, [] (auto& t) { return t.layer().steps[0].level; }, 1.0f },
        { "step gate 5", [] (auto& q) { q.setStepGate (1, 0, 5.0f); }, [] (auto& t) { return t.layer().steps[0].gateOverride; }, 4.0f },
        { "step gate -1", [] (auto& q) { q.setStepGate (1, 0, -1.0f); }, [] (auto& t) { return t.layer().steps[0].gateOverride; }, 0.0f },
        { "step velocity as a byte", [] (auto& q) { q.setStepVelocity (1, 0, 300); }, [] (auto& t) { return (float) t.layer().steps[0].velocityOverride; },
          44 },
        { "step jitter", [] (auto& q) { q.setStepJitter (1, 0, 0.9f); }, [] (auto& t) { return t.layer().steps[0].jitter; }, 0.5f },
        { "step probability 1.5", [] (auto& q) { q.setStepProbability (1, 0, 1.5f); }, [] (auto& t) { return t.layer().steps[0].prob; }, 1.0f },
        { "step probability -1", [] (auto& q) { q.setStepProbability (1, 0, -1.0f); }, [] (auto& t) { return t.layer().steps[0].prob; }, 0.0f },
        { "repulsor 2", [] (auto& q) { q.setRepulsor (1, 2.0f); }, [] (auto& t) { return t.p.getRepulsor (1); }, 1.0f },
        { "swing 2", [] (auto& q) { q.setSwing (2.0f); }, [] (auto& t) { return t.p.getSwing(); }, 1.0f },
        { "swing -1", [] (auto& q) { q.setSwing (-1.0f); }, [] (auto& t) { return t.p.getSwing(); }, 0.0f },
        { "multiplier 0", [] (auto& q) { q.setCustomMultiplier (0.0f); }, [] (auto& t) { return t.p.getCustomMultiplier(); }, 0.0625f },
        { "multiplier 20", [] (auto& q) { q.setCustomMultiplier (20.0f); }, [] (auto& t) { return t.p.getCustomMultiplier(); }, 16.0f },
        { "curve range minimum", [] (auto& q) { q.setCurveRange (1, -1.0f, 0.2f); }, [] (auto& t) { return t.curve().rangeMin; }, 0.0f },
        { "curve range maximum", [] (auto& q) { q.setCurveRange (1, 0.8f, 2.0f); }, [] (auto& t) { return t.curve().rangeMax; }, 1.0f },
        { "curve range may be reversed", [] (auto& q) { q.setCurveRange (1, 0.8f, 0.2f); }, [] (auto& t) { return t.curve().rangeMin - t.curve().rangeMax; },
          0.6f },
        { "output channel 127", [] (auto& q) { q.setCurveOutputChannel (1, 127); }, [] (auto& t) { return (float) t.curve().outputChannel; }, 127 },
        { "output channel 128", [] (auto& q) { q.setCurveOutputChannel (1, 128); }, [] (auto& t) { return (float) t.curve().outputChannel; }, 255 },
        { "output channel -1", [] (auto& q) { q.setCurveOutputChannel (1, -1); }, [] (auto& t) { return (float) t.curve().outputChannel; }, 255 },
        { "style as a byte", [] (auto& q) { q.setCurveStyle (1, 263); }, [] (auto& t) { return (float) t.curve().style; }, 7 },
        { "tension 9", [] (auto& q) { q.setCurvePointTension (1, 0, 9.0f); }, [] (auto& t) { return t.curve().points[0].tension; }, 5.0f },
        { "tension -3", [] (auto& q) { q.setCurvePointTension (1, 0, -3.0f); }, [] (auto& t) { return t.curve().points[0].tension; }, -1.0f },
    };
    // The cases share one processor and run in the order of the table. Some rely on it: before the
    // NaN gate the gate is 1, so reading 0.01 shows that NaN was stored as the lower limit and not
    // just ignored.
    for (const auto& c : cases)
    {
        c.edit (p);
        EXPECT_NEAR (c.read (*this), c.expected, 1e-6f) << c.what;
    }
}

TEST_F (Edits, LockedLayersRefusePatternAndPhaseEdits)
{
    // The scatter must be set before the lock, which refuses setPhaseScatter. With an amount in
    // place, the refused calls for the phase scatter below have something they could change.
    p.setPhaseScatter (1, 0.5f);
    p.setLayerLocked (1, true);
    ASSERT_TRUE (p.isLayerLocked (1));

    // These edits touch the pattern or the place of a step in time. Each is given a valid layer
    // and step, so the lock is what stops it, not a bad index. An edit added to the processor that
    // moves or switches steps belongs in this list.
    const NamedEdit refused[] = {
        { "setLayerRotation", [] (auto& q) { q.setLayerRotation (1, 0.2f); } },
        { "setLayerPulses", [] (auto& q) { q.setLayerPulses (1, 1); } },
        { "setLayerStepCount", [] (auto& q) { q.setLayerStepCount (1, 9); } },
        { "setRepulsor", [] (auto& q) { q.setRepulsor (1, 0.7f); } },
        { "shuffleLayerPattern", [] (auto& q) { q.shuffleLayerPattern (1); } },
        { "setStepActive", [] (auto& q) { q.setStepActive (1, 0, false); } },
        { "setStepPosition", [] (auto& q) { q.setStepPosition (1, 0, 0.3f); } },
        { "setStepOffset", [] (auto& q) { q.setStepOffset (1, 0, 0.2f); } },
        { "resetStep", [] (auto& q) { q.resetStep (1, 2); } },
        { "quantizeStepPhases", [] (auto& q) { q.quantizeStepPhases (1, 0.3f); } },
        { "setPhaseScatter", [] (auto& q) { q.setPhaseScatter (1, 1.0f); } },
        { "reseedPhaseScatter", [] (auto& q) { q.reseedPhaseScatter (1); } },
    };
    for (const auto& r : refused)
    {
        // The copy is taken anew for each edit, so one that gets through is reported under its own
        // name and does not fail the ones after it.
        const ModelCopy before (p);
        r.edit (p);
        // The comparison gives the differences as text, empty when there are none, so a failure
        // prints which fields moved.
        EXPECT_EQ (ModelCopy (p).differencesFrom (before), "") << r.name;
    }

    // The other edits still apply to a locked layer.
    const NamedEdit applied[] = {
        { "setStepProbability", [] (auto& q) { q.setStepProbability (1, 0, 0.5f); } },
        { "setLayerMute", [] (auto& q) { q.setLayerMute (1, false); } },
        { "setStepLevel", [] (auto& q) { q.setStepLevel (1, 0, 0.2f); } },
        { "setCurveStyle", [] (auto& q) { q.setCurveStyle (1, 0); } },
        { "setLayerName", [] (auto& q) { q.setLayerName (1, "Kick"); } },
    };
    for (const auto& a : applied)
    {
        // One call has to raise the revision by exactly one, also on a locked layer. Taking the
        // number anew in each round keeps the edits apart.
        const int before = revision();
        a.edit (p);
        EXPECT_EQ (revision(), before + 1) << a.name;
    }
    EXPECT_EQ (layer().steps[0].prob, 0.5f);
    EXPECT_EQ (p.getLayerName (1), "Kick");

    // Locking is no one-way step: the same offset that was refused above is taken once the lock is
    // off.
    p.setLayerLocked (1, false);
    p.setStepOffset (1, 0, 0.2f);
    EXPECT_EQ (layer().steps[0].offset, 0.2f);
}

TEST_F (Edits, QuantizingWithoutAUsableGridChangesNothing)
{
    // Moves step 1 off its even position 0.25, which already lies on a quarter grid. Otherwise a
    // grid of -0.25 wrongly taken as 0.25 would change nothing and go unnoticed.
    p.setStepPosition (1, 1, 0.3f);
    for (float grid : { 0.0f, 1e-7f, -0.25f, notANumber, INFINITY })
    {
        // 1e-7 is below the finest usable grid of 1e-6, and the others are zero, negative or not
        // finite. A division by such a grid could leave phases that are not numbers, so the whole
        // model is compared.
        const ModelCopy before (p);
        p.quantizeStepPhases (1, grid);
        EXPECT_EQ (ModelCopy (p).differencesFrom (before), "") << grid;
    }
    p.quantizeStepPhases (1, 1e-6f); // the finest grid there is still applies
    EXPECT_NEAR (layer().steps[1].phase, 0.3f, 1e-6f);
    p.quantizeStepPhases (1, 0.5f);
    // 0.3 / 0.5 = 0.6 rounds to 1, so the step goes to the nearest grid line, 0.5, and not down to
    // 0.
    EXPECT_EQ (layer().steps[1].phase, 0.5f);
}

TEST_F (Edits, RevisionRules)
{
    struct Case
    {
        const char* name;
        Edit edit;
        // How far stateRevision moves in one call of the edit: 1 or 0 in this table.
        int delta;
    };
    // The table records the behaviour per edit, as no single rule gives it. Note, channel,
    // velocity, gate, colour, lock and swing leave the revision alone, while mute, solo, jitter
    // and mode raise it. A step index past the count still raises it for setStepPosition and
    // resetStep, but not for setStepOffset, setStepActive, setStepLevel or setStepGate. The layer
    // has steps 0 to 3 and the curve points 0 to 4, so 4 and 5 are the first indices past the end.
    const Case cases[] = {
        { "setLayerMute", [] (auto& q) { q.setLayerMute (1, true); }, 1 },
        { "setLayerSolo", [] (auto& q) { q.setLayerSolo (1, true); }, 1 },
        { "clearAllSolos", [] (auto& q) { q.clearAllSolos(); }, 1 },
        { "setLayerNote", [] (auto& q) { q.setLayerNote (1, 40); }, 0 },
        { "setLayerChannel", [] (auto& q) { q.setLayerChannel (1, 2); }, 0 },
        { "setLayerVelocity", [] (auto& q) { q.setLayerVelocity (1, 90); }, 0 },
        { "setLayerGate", [] (auto& q) { q.setLayerGate (1, 0.3f); }, 0 },
        { "setLayerColour", [] (auto& q) { q.setLayerColour (1, (int) 0xff112233u); }, 0 },
        { "setLayerJitter", [] (auto& q) { q.setLayerJitter (1, 0.1f); }, 1 },
        { "setLayerLocked", [] (auto& q) { q.setLayerLocked (3, true); }, 0 },
        { "resetLevels", [] (auto& q) { q.resetLevels (1); }, 1 },
        { "resetAllLayers", [] (auto& q) { q.resetAllLayers(); }, 1 },
        { "setStepPosition past the count", [] (auto& q) { q.setStepPosition (1, 4, 0.5f); }, 1 },
        { "resetStep past the count", [] (auto& q) { q.resetStep (1, 9); }, 1 },
        { "setStepOffset past the count", [] (auto& q) { q.setStepOffset (1, 4, 0.1f); }, 0 },
        { "setStepActive past the count", [] (auto& q) { q.setStepActive (1, -1, true); }, 0 },
        { "setStepLevel past the count", [] (auto& q) { q.setStepLevel (1, 4, 0.1f); }, 0 },
        { "setStepGate", [] (auto& q) { q.setStepGate (1, 0, 0.5f); }, 1 },
        { "setStepGate past the count", [] (auto& q) { q.setStepGate (1, 4, 0.5f); }, 0 },
        { "removeCurvePoint that removes nothing", [] (auto& q) { q.removeCurvePoint (1, 40); }, 1 },
        { "setCurvePoint on a free point", [] (auto& q) { q.setCurvePoint (1, 3, 0.65f, 0.2f); }, 1 },
        { "setCurvePoint on a linked point", [] (auto& q) { q.setCurvePoint (1, 0, 0.1f, 0.2f); }, 0 },
        { "setCurvePoint past the count", [] (auto& q) { q.setCurvePoint (1, 5, 0.1f, 0.2f); }, 0 },
        { "setCurvePointTension past the count", [] (auto& q) { q.setCurvePointTension (1, 5, 1.0f); }, 0 },
        { "sortCurvePoints", [] (auto& q) { q.sortCurvePoints (1); }, 1 },
        { "setCurveRange", [] (auto& q) { q.setCurveRange (1, 0.1f, 0.9f); }, 1 },
        { "setSeqMode", [] (auto& q) { q.setSeqMode (0); }, 1 },
        { "setSwing", [] (auto& q) { q.setSwing (0.5f); }, 0 },
        { "setVelocityScatter", [] (auto& q) { q.setVelocityScatter (1, 0.5f); }, 0 },
        { "applyVelocityScatter", [] (auto& q) { q.applyVelocityScatter (1); }, 0 },
        { "applyGateScatter", [] (auto& q) { q.applyGateScatter (1); }, 0 },
        { "applyProbabilityScatter", [] (auto& q) { q.applyProbabilityScatter (1); }, 0 },
        { "setPhaseScatter", [] (auto& q) { q.setPhaseScatter (1, 0.3f); }, 1 },
    };
    for (const auto& c : cases)
    {
        // A processor of its own for each case, so that a solo, a lock or a full reset in one row
        // cannot alter the outcome of the next.
        KstrProcessor fresh;
        makeEvenLayer (fresh, 1, 4);
        // The free point comes first here and the linked ones when the curve is enabled. The order
        // by phase puts it at index 3, which the rows for setCurvePoint depend on.
        fresh.addCurvePoint (1, 0.6f, 0.4f);
        fresh.setCurveEnabled (1, true); // points: linked 0, .25, .5, free .6, linked .75
        // The setup raises the revision too, so the difference counts, not the number itself.
        const int before = fresh.stateRevision.load();
        c.edit (fresh);
        EXPECT_EQ (fresh.stateRevision.load() - before, c.delta) << c.name;
    }
}

TEST_F (Edits, BadLayerIndicesChangeNothingAndGetDefaults)
{
    // One below the first layer, one past the last, one far outside, and the smallest int, for
    // which a check that negates the index or subtracts from it would overflow.
    for (int bad : { -1, 8, 1000, std::numeric_limits<int>::min() })
    {
        // Taken once before the whole run of edits. The list names layer edits of many kinds with
        // otherwise valid arguments, so the layer index is the reason for each refusal. A new edit
        // that takes a layer index should be added here.
        const ModelCopy before (p);
        p.setLayerMute (bad, true);
        p.setLayerSolo (bad, true);
        p.setLayerNote (bad, 1);
        p.setLayerChannel (bad, 2);
        p.setLayerVelocity (bad, 3);
        p.setLayerGate (bad, 0.2f);
        p.setLayerJitter (bad, 0.2f);
        p.setLayerName (bad, "x");
        p.setLayerColour (bad, 5);
        p.setLayerRotation (bad, 0.1f);
        p.setLayerPulses (bad, 2);
        p.setLayerStepCount (bad, 7);
        p.setRepulsor (bad, 0.5f);
        p.shuffleLayerPattern (bad);
        p.setLayerLocked (bad, true);
        p.resetLevels (bad);
        p.setStepActive (bad, 0, false);
        p.setStepPosition (bad, 0, 0.4f);
        p.setStepOffset (bad, 0, 0.1f);
        p.resetStep (bad, 0);
        p.setStepLevel (bad, 0, 0.5f);
        p.setStepGate (bad, 0, 0.5f);
        p.setStepVelocity (bad, 0, 9);
        p.setStepJitter (bad, 0, 0.1f);
        p.setStepProbability (bad, 0, 0.1f);
        p.quantizeStepPhases (bad, 0.25f);
        p.setCurveEnabled (bad, true);
        p.setCurveSmoothLoop (bad, true);
        p.setCurveStyle (bad, 1);
        p.setCurveInvert (bad, true);
        p.setCurveRange (bad, 0.1f, 0.2f);
        p.setCurveOutputChannel (bad, 3);
        // The same -1 as for a full curve, so a caller cannot tell the two refusals apart by the
        // result.
        EXPECT_EQ (p.addCurvePoint (bad, 0.5f, 0.5f), -1);
        p.removeCurvePoint (bad, 0);
        p.setCurvePoint (bad, 0, 0.1f, 0.1f);
        p.setCurvePointTension (bad, 0, 1.0f);
        p.sortCurvePoints (bad);
        p.setPhaseScatter (bad, 0.5f);
        p.reseedPhaseScatter (bad);
        p.setVelocityScatter (bad, 0.5f);
        p.reseedVelocityScatter (bad);
        p.setGateScatter (bad, 0.5f);
        p.reseedGateScatter (bad);
        p.setProbabilityScatter (bad, 0.5f);
        p.reseedProbabilityScatter (bad);
        p.applyVelocityScatter (bad);
        p.applyGateScatter (bad);
        p.applyProbabilityScatter (bad);
        p.applyPhaseScatter (bad);
        // One comparison covers all the calls above. A failure shows the fields that changed, and
        // from them the edit has to be worked out.
        EXPECT_EQ (ModelCopy (p).differencesFrom (before), "") << bad;

        // The getters must not read outside the layer array either. For a bad index they answer
        // with a default-constructed layer or curve, or with a fixed value.
        const auto polygon = p.getLayerPolygon (bad);
        EXPECT_TRUE (Testing::sameLayer (polygon, LayerPolygon())) << bad;
        // Written out as numbers, because the comparison with LayerPolygon() would follow a change
        // of the defaults unnoticed. These are the defaults of the type and differ from a layer
        // after resetAllLayers, which has one step and the note of its position.
        EXPECT_EQ (polygon.count, 4);
        EXPECT_EQ (polygon.note, 60);
        EXPECT_TRUE (Testing::sameCurve (p.getLayerCurve (bad), LayerCurve())) << bad;
        // The two getters whose answer is 1 and not 0, so they stand apart from the loop below.
        EXPECT_EQ (p.getRepulsor (bad), 1.0f);
        EXPECT_EQ (p.getLayerPulses (bad), 1);
        EXPECT_FALSE (p.isLayerSolo (bad));
        EXPECT_FALSE (p.isLayerLocked (bad));
        EXPECT_FALSE (p.getCurveSmoothLoop (bad));
        EXPECT_FALSE (p.hasLayerFired (bad));
        EXPECT_EQ (p.getLayerName (bad), juce::String());
        for (float value :
             { (float) p.getLayerColour (bad), p.getLayerRotation (bad), p.getCurveOutput (bad), p.getLayerPhase (bad), p.getDistanceToNextHit (bad),
               p.getPhaseScatter (bad), p.getVelocityScatter (bad), p.getGateScatter (bad), p.getProbabilityScatter (bad) })
            EXPECT_EQ (value, 0.0f) << bad;
    }
}

TEST_F (Edits, EnablingAFlatCurveAlternatesLevels)
{
    // The fixture's layer 1 already had its curve enabled in SetUp, which changed its levels. This
    // test needs a layer whose levels are still all 1 when the curve is switched on.
    KstrProcessor fresh;
    makeEvenLayer (fresh, 0, 4);
    // A curve linked to levels that are all 1 would be flat. Enabling it in that state therefore
    // gives even steps the level 1 and odd steps 0.3.
    fresh.setCurveEnabled (0, true);
    const auto c = fresh.getLayerCurve (0);
    const auto l = fresh.getLayerPolygon (0);
    const float levels[] = { 1.0f, 0.3f, 1.0f, 0.3f };
    ASSERT_EQ (c.count, 4);
    // The new levels must be in the points and in the steps alike. Were they in the points alone,
    // the next sync to the layer would bring back the flat curve.
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ (c.points[i].x, i / 4.0f);
        EXPECT_EQ (c.points[i].vertexIndex, i);
        EXPECT_EQ (c.points[i].y, levels[i]);
        EXPECT_EQ (l.steps[i].level, levels[i]);
    }

    // Levels that are not all 1 are kept, and switching off keeps the points.
    fresh.setCurveEnabled (0, false);
    // After the first part the levels are 1, 0.3, 1, 0.3. These three edits make them 0.5, 1, 1,
    // 1, so a single level other than 1 has to be enough to prevent the alternation.
    fresh.setStepLevel (0, 0, 0.5f);
    fresh.setStepLevel (0, 1, 1.0f);
    fresh.setStepLevel (0, 3, 1.0f);
    fresh.setCurveEnabled (0, true);
    // Had the levels been alternated again, step 0 would be back at 1 and the point of step 1 at
    // 0.3.
    EXPECT_EQ (fresh.getLayerPolygon (0).steps[0].level, 0.5f);
    EXPECT_EQ (fresh.getLayerCurve (0).points[1].y, 1.0f);
}

TEST_F (Edits, StepEditsKeepTheCurveLinked)
{
    // Layer 1's curve: linked points at 0, .25, .6 (step 2, offset .1), .75, and a free point at .6.
    p.setStepOffset (1, 0, 0.3f);
    // Step 0 now sits at 0 + 0.3, behind step 1 at 0.25, so its point must change places with that
    // of step 1.
    auto c = curve();
    EXPECT_EQ (c.points[1].vertexIndex, 0); // re-sorted after 0.25
    EXPECT_NEAR (c.points[1].x, 0.3f, 1e-6f);

    p.setStepLevel (1, 3, 0.2f);
    c = curve();
    // The point is looked up by its vertex index, because its place in the array changes whenever
    // a step passes another.
    for (int i = 0; i < c.count; ++i)
    {
        if (c.points[i].vertexIndex == 3)
        {
            EXPECT_EQ (c.points[i].y, 0.2f);
        }
    }

    p.setLayerRotation (1, 0.1f);
    c = curve();
    // Step 3 at 0.75 plus the rotation of 0.1. It is still the last point, as step 0 is at 0.4 and
    // step 2 at 0.7.
    EXPECT_NEAR (c.points[c.count - 1].x, 0.85f, 1e-6f);

    p.resetStep (1, 0); // back to phase 0, offset 0, level 1; re-linked
    c = curve();
    // The reset clears the step's own offset but not the rotation of the layer, so the point lands
    // at 0 + 0.1. That is before step 1 at 0.35, which brings it back to index 0.
    EXPECT_NEAR (c.points[0].x, 0.1f, 1e-6f);
    EXPECT_EQ (c.points[0].vertexIndex, 0);
    EXPECT_EQ (c.points[0].y, 1.0f);

    // A disabled curve is not moved by offsets or rotation.
    p.setCurveEnabled (1, false);
    // Taken after the curve is disabled, so the comparison covers just the two edits that follow.
    // They still apply to the layer itself, and the points may then lag behind the steps until a
    // later sync.
    const auto frozen = curve();
    p.setStepOffset (1, 1, -0.2f);
    p.setLayerRotation (1, -0.3f);
    EXPECT_TRUE (Testing::sameCurve (curve(), frozen));
}

TEST_F (Edits, ResetStepUsesTheEuclideanFlag)
{
    p.setLayerStepCount (1, 8);
    // The onsets are the steps k at which (k + 1) * 3 / 8 passes a whole number: 9/8 at step 2,
    // 18/8 at step 5 and 24/8 at step 7.
    p.setLayerPulses (1, 3); // onsets 2, 5, 7
    p.setStepActive (1, 2, false);
    p.setStepProbability (1, 2, 0.1f);
    p.setStepVelocity (1, 2, 90);
    // Gives the step a position of its own beside the changed probability and velocity, so the
    // reset has each of these fields to restore.
    p.setStepPosition (1, 2, 0.9f);
    // Switching a step off lowers the stored pulse count, so it is set to 3 again before the step
    // is switched off once more.
    p.setLayerPulses (1, 3);
    p.setStepActive (1, 2, false); // pulses now 2: resetStep uses the stored value
    // With 2 pulses the onsets are at steps 3 and 7, where (k + 1) * 2 / 8 reaches 1 and 2. Had
    // the reset counted with 3 pulses, step 2 would come on again.
    p.resetStep (1, 2);
    const auto s = layer().steps[2];
    EXPECT_EQ (s.active, 0); // step 2 of 8 with 2 pulses is off
    // The even position of step 2 of 8, not the 0.9 set above.
    EXPECT_EQ (s.phase, 0.25f);
    EXPECT_EQ (s.prob, 1.0f);
    EXPECT_EQ (s.velocityOverride, 0);
    p.resetStep (1, 3);
    EXPECT_EQ (layer().steps[3].active, 1); // step 3 of 8 with 2 pulses is on
}

TEST_F (Edits, CurvePointEdits)
{
    KstrProcessor fresh;
    // Counts the points that were accepted, and at the same time spaces them 0.01 apart. The loop
    // ends once the curve has taken maxCurvePoints of them.
    int full = 0;
    while (full < maxCurvePoints)
        full += fresh.addCurvePoint (2, full / 100.0f, 0.5f) >= 0 ? 1 : 0;
    const int before = fresh.stateRevision.load();
    EXPECT_EQ (fresh.addCurvePoint (2, 0.5f, 0.5f), -1);
    // The refused call still raises the revision, so a raised revision is no proof that the model
    // changed.
    EXPECT_EQ (fresh.stateRevision.load(), before + 1);

    // Layer 1 here: linked points at 0, .25, .6, .75 and a free one at .6.
    int freeIndex = -1;
    // The free point and the linked point of step 2 share phase 0.6. Which of them comes first is
    // not assumed; the free one is found by its flag.
    auto c = curve();
    for (int i = 0; i < c.count; ++i)
        if (c.points[i].linked == 0)
            freeIndex = i;
    ASSERT_GE (freeIndex, 0);

    p.setCurvePoint (1, freeIndex, 1.05f, 3.0f); // folded and clamped, not re-sorted
    c = curve();
    // 1.05 folds to 0.05, but the point keeps its index, so the array is out of order until
    // sortCurvePoints is called. That lets a caller go on using the index while a point is being
    // moved.
    EXPECT_NEAR (c.points[freeIndex].x, 0.05f, 1e-6f);
    EXPECT_EQ (c.points[freeIndex].y, 1.0f);
    p.sortCurvePoints (1);
    // Sorted, the free point lies between the linked ones at 0 and 0.25.
    EXPECT_EQ (curve().points[1].linked, 0);

    p.setCurvePoint (1, 0, 0.9f, 0.9f); // linked: unchanged
    EXPECT_EQ (curve().points[0].x, 0.0f);
    p.removeCurvePoint (1, 0);
    // Point 0 is linked and stays; the call after it removes the free point at index 1, leaving
    // one point for each of the four steps.
    EXPECT_EQ (curve().count, 5);
    p.removeCurvePoint (1, 1);
    EXPECT_EQ (curve().count, 4);

    p.setCurvePointTension (1, 0, 2.0f);
    p.setCurveSmoothLoop (1, true);
    p.setCurveInvert (1, true);
    EXPECT_TRUE (p.getCurveSmoothLoop (1));
    EXPECT_EQ (curve().invert, 1);
    EXPECT_EQ (curve().points[0].tension, 2.0f);

    // There is something to reset: SetUp left the levels of steps 1 and 3 at 0.3, and point 0 has
    // a tension of 2. The points and the step levels must return to 1 together, or the curve and
    // its layer would disagree.
    p.resetLevels (1);
    c = curve();
    EXPECT_EQ (c.count, 4);
    for (int i = 0; i < c.count; ++i)
        EXPECT_EQ (std::make_tuple (c.points[i].linked, c.points[i].y, c.points[i].tension), std::make_tuple ((uint8_t) 1, 1.0f, 0.0f));
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ (layer().steps[k].level, 1.0f);
}

TEST_F (Edits, ResetAllLayersKeepsTheSettings)
{
    // The name and the colour are part of what the reset clears. The five settings after them are
    // expected to outlast it, so each is given a value that can be recognised afterwards.
    p.setLayerName (1, "Snare");
    p.setLayerColour (1, (int) 0xff00ff00u);
    p.setRepulsor (1, 0.4f);
    p.setLayerLocked (2, true);
    p.setGateScatter (3, 0.6f);
    p.setSwing (0.3f);
    p.setSeqMode (1);

    p.resetAllLayers();
    // Goes through the locked layer 2 as well: the lock outlasts the reset but does not exempt its
    // layer from the state expected here.
    for (int i = 0; i < numLayers; ++i)
    {
        const auto l = layer (i);
        EXPECT_EQ (l.count, 1);
        EXPECT_EQ (l.pulses, 1);
        // The note depends on the layer's position and is not the 60 of a default-constructed
        // layer.
        EXPECT_EQ (l.note, defaultLayerNote (i));
        // Layer 0 alone is left audible.
        EXPECT_EQ (l.mute, i != 0 ? 1 : 0);
        EXPECT_TRUE (Testing::sameCurve (curve (i), LayerCurve()));
        EXPECT_EQ (p.getLayerName (i), juce::String());
        EXPECT_EQ (p.getLayerColour (i), 0);
    }
    // Read through the processor's own getters. They show that resetting the layers leaves the
    // repulsor, lock, scatter, swing and mode as they were.
    EXPECT_EQ (p.getRepulsor (1), 0.4f);
    EXPECT_TRUE (p.isLayerLocked (2));
    EXPECT_EQ (p.getGateScatter (3), 0.6f);
    EXPECT_EQ (p.getSwing(), 0.3f);
    EXPECT_EQ (p.getSeqMode(), 1);
}
