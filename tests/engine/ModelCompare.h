/*
 * Two ModelCopy objects, taken before and after an operation, are compared by differencesFrom,
 * which names the parts that changed. Layers and curves go through sameLayer and sameCurve, which
 * flatten their fields into tuples, while the atomics are loaded into one list and compared as a
 * whole. Floats are compared exactly, without a tolerance. A field added to the model has to be
 * added here too before a change to it is seen.
 */
#pragma once

// Whole-model copies for tests that check an operation changed nothing (or
// only what it should): the layers, curves, labels and the per-layer atomics.
#include "tests/support/KstrProcessorAccess.h"

#include <gtest/gtest.h>
#include <tuple>

namespace Kstr::Testing
{

inline auto fieldsOf (const PolygonStep& s)
{
    return std::make_tuple (s.phase, s.offset, s.prob, s.jitter, s.level, s.active, s.velocityOverride, s.gateOverride);
}

inline auto fieldsOf (const CurvePoint& p)
{
    return std::make_tuple (p.x, p.y, p.linked, p.vertexIndex, p.handleOut, p.handleIn, p.tension);
}

inline bool sameLayer (const LayerPolygon& a, const LayerPolygon& b)
{
    if (std::make_tuple (a.count, a.pulses, a.rotation, a.note, a.channel, a.velocity, a.gate, a.mute, a.solo)
        != std::make_tuple (b.count, b.pulses, b.rotation, b.note, b.channel, b.velocity, b.gate, b.mute, b.solo))
        return false;
    // Runs over the whole array, not just the first count steps, so a write to an unused slot also
    // counts as a change.
    for (int k = 0; k < maxSteps; ++k)
        if (fieldsOf (a.steps[k]) != fieldsOf (b.steps[k]))
            return false;
    return true;
}

inline bool sameCurve (const LayerCurve& a, const LayerCurve& b)
{
    if (std::make_tuple (a.enabled, a.smoothLoop, a.style, a.invert, a.rangeMin, a.rangeMax, a.outputChannel, a.count)
        != std::make_tuple (b.enabled, b.smoothLoop, b.style, b.invert, b.rangeMin, b.rangeMax, b.outputChannel, b.count))
        return false;
    for (int i = 0; i < maxCurvePoints; ++i)
        if (fieldsOf (a.points[i]) != fieldsOf (b.points[i]))
            return false;
    return true;
}

/** Everything an edit operation may touch. */
struct ModelCopy
{
    LayerPolygon layers[numLayers];
    LayerCurve curves[numLayers];
    juce::String names[numLayers];
    int colours[numLayers] {};
    std::vector<float> perLayerValues;
    int revision = 0;

    explicit ModelCopy (KstrProcessor& p)
    {
        for (int i = 0; i < numLayers; ++i)
        {
            layers[i] = p.getLayerPolygon (i);
            curves[i] = p.getLayerCurve (i);
            names[i] = p.getLayerName (i);
            colours[i] = p.getLayerColour (i);
            // Ten values per layer, pushed in a fixed order, so layer i starts at index 10 x i in
            // both copies and the lists line up when compared.
            for (float v : { p.repulsor[i].load(), (float) p.locked[i].load(), p.phSc[i].load(), p.velSc[i].load(), p.gtSc[i].load(), p.prSc[i].load(),
                             (float) p.phSd[i].load(), (float) p.velSd[i].load(), (float) p.gtSd[i].load(), (float) p.prSd[i].load() })
                perLayerValues.push_back (v);
        }
        perLayerValues.push_back ((float) p.seqMode.load());
        perLayerValues.push_back (p.swing.load());
        perLayerValues.push_back (p.customMult.load());
        revision = p.stateRevision.load();
    }

    /** Lists what differs from another copy; empty when nothing does. */
    std::string differencesFrom (const ModelCopy& o) const
    {
        // Each part adds a word with a leading space, so an edit of layer 2 and its curve could
        // read " layer2 curve2 revision".
        std::string out;
        for (int i = 0; i < numLayers; ++i)
        {
            if (! sameLayer (layers[i], o.layers[i]))
                out += " layer" + std::to_string (i);
            if (! sameCurve (curves[i], o.curves[i]))
                out += " curve" + std::to_string (i);
            // Name and colour share one word, so "label" alone does not tell which of them
            // changed.
            if (names[i] != o.names[i] || colours[i] != o.colours[i])
                out += " label" + std::to_string (i);
        }
        if (perLayerValues != o.perLayerValues)
            out += " settings";
        if (revision != o.revision)
            out += " revision";
        return out;
    }
};

/** Gives a layer n evenly spread active steps through the edit interface. */
inline void makeEvenLayer (KstrProcessor& p, int layer, int n)
{
    // The count has to come first: setLayerPulses clamps to the current count, so on a one-step
    // layer the reverse order would leave one pulse instead of n.
    p.setLayerStepCount (layer, n);
    p.setLayerPulses (layer, n);
}

} // namespace Kstr::Testing
