#include "engine/EditValues.h"
#include "engine/KstrProcessor.h"
#include "engine/StateBlob.h"
#include "engine/StateValues.h"

#include <set>

namespace Kstr
{

namespace
{
    using namespace StateValue;

    const juce::Identifier stateTreeType { "KESTRUNE" };

    /** The step values a document gave, kept so that re-applying a scatter
        replaces only the values the document did not hold. */
    struct LoadedSteps
    {
        PolygonStep steps[maxSteps];
        bool hasOffset[maxSteps] {}, hasProb[maxSteps] {}, hasVelocity[maxSteps] {}, hasGate[maxSteps] {};
    };

    /** Keeps the first of each attribute an element and its children carry
        more than once, the one the reader takes everywhere. The framework's
        value tree would keep both and write the last one back, so a state
        read and written would not read back to the same bytes. */
    void dropRepeatedAttributes (juce::XmlElement& e)
    {
        std::set<juce::String> names;
        std::vector<std::pair<juce::String, juce::String>> kept;   // in document order
        for (int i = 0; i < e.getNumAttributes(); ++i)
            if (names.insert (e.getAttributeName (i)).second)
                kept.emplace_back (e.getAttributeName (i), e.getAttributeValue (i));

        if (kept.size() < (size_t) e.getNumAttributes())
        {
            e.removeAllAttributes();
            for (const auto& [name, value] : kept)
                e.setAttribute (name, value);
        }

        for (auto* child : e.getChildIterator())
            dropRepeatedAttributes (*child);
    }

    /** The parameter tree's part of a document: the root without its "layer"
        children, each attribute once, each parameter's stored value limited to
        the parameter's range (one that is not a finite number takes the
        parameter's default). */
    juce::ValueTree parameterTreeFrom (const juce::XmlElement& root, juce::AudioProcessorValueTreeState& tree)
    {
        juce::XmlElement copy (root);
        copy.deleteAllChildElementsWithTagName ("layer");
        dropRepeatedAttributes (copy);

        for (auto* param : copy.getChildWithTagNameIterator ("PARAM"))
        {
            auto* parameter = tree.getParameter (param->getStringAttribute ("id"));
            if (parameter == nullptr || ! param->hasAttribute ("value"))
                continue;

            const auto& range = parameter->getNormalisableRange();
            const double stored = StateValue::leadingReal (param->getStringAttribute ("value"));
            const double limited = std::isfinite (stored)
                                       ? juce::jlimit ((double) range.start, (double) range.end, stored)
                                       : (double) parameter->convertFrom0to1 (parameter->getDefaultValue());
            // Written back in our own form, so the framework never parses the stored text.
            param->setAttribute ("value", limited);
        }

        return juce::ValueTree::fromXml (copy);
    }

    void readLayerSettings (const juce::XmlElement& e, int index, LayerPolygon& layer, LayerLabel& label)
    {
        layer.rotation = real (e, "rot", 0.0f, -0.5f, 0.5f);
        layer.note = integer (e, "note", defaultLayerNote (index), 0, 127);
        layer.channel = integer (e, "ch", 10, 1, 16);
        layer.velocity = integer (e, "vel", 100, 1, 127);
        layer.gate = real (e, "gate", 0.5f, 0.01f, 1.0f);
        layer.mute = flag (e, "mute") ? 1 : 0;
        layer.solo = flag (e, "solo") ? 1 : 0;
        label.colour = (int) (int32_t) bits (e, "color", 0);
        label.name = e.getStringAttribute ("name");
    }

    void readLayerAtomics (const juce::XmlElement& e, int index, KstrProcessor& p)
    {
        const auto seed = [index] (int base) { return (uint32_t) (index + base); };

        p.repulsor[index] = real (e, "repulsor", 0.0f, 0.0f, 1.0f);
        p.locked[index] = flag (e, "locked");
        p.phSc[index] = real (e, "phSc", 0.0f, 0.0f, 1.0f);
        p.phSd[index] = bits (e, "phSd", seed (12345));
        p.velSc[index] = real (e, "velSc", 0.0f, 0.0f, 1.0f);
        p.velSd[index] = bits (e, "velSd", seed (11111));
        p.gtSc[index] = real (e, "gtSc", 0.0f, 0.0f, 1.0f);
        p.gtSd[index] = bits (e, "gtSd", seed (22222));
        p.prSc[index] = real (e, "prSc", 0.0f, 0.0f, 1.0f);
        p.prSd[index] = bits (e, "prSd", seed (33333));
    }

    /** One "v" element into a step; the attributes it lacks leave the step's value. */
    void readStep (const juce::XmlElement& v, PolygonStep& step, LoadedSteps& loaded, int k)
    {
        step.phase = wrapArg (real (v, "p", 0.0f));
        step.offset = real (v, "r", 0.0f, -0.5f, 0.5f);
        step.prob = real (v, "prob", 1.0f, 0.0f, 1.0f);
        step.jitter = real (v, "jit", 0.0f, 0.0f, 0.5f);

        if (v.hasAttribute ("on"))
            step.active = flag (v, "on") ? 1 : 0;
        step.level = real (v, "lvl", step.level, 0.0f, 1.0f);
        step.velocityOverride = (uint8_t) integer (v, "vo", step.velocityOverride, 0, 255);
        step.gateOverride = real (v, "go", step.gateOverride, 0.0f, 4.0f);

        loaded.hasOffset[k] = v.hasAttribute ("r");
        loaded.hasProb[k] = v.hasAttribute ("prob");
        loaded.hasVelocity[k] = v.hasAttribute ("vo");
        loaded.hasGate[k] = v.hasAttribute ("go");
    }

    /** Count, pulses and the steps of one "layer" element. */
    void readSteps (const juce::XmlElement& e, int index, int version, LayerPolygon& layer, LoadedSteps& loaded)
    {
        layer.count = version < 2 ? 1 : integer (e, "cnt", defaultLayerStepCount (index), 1, maxSteps);
        layer.pulses = integer (e, "pulses", layer.count, 1, layer.count);

        loaded = {};
        int k = 0;
        if (version >= 2)
            for (auto* v : e.getChildWithTagNameIterator ("v"))
            {
                if (k >= layer.count)
                    break;
                readStep (*v, layer.steps[k], loaded, k);
                ++k;
            }

        for (; k < layer.count; ++k)
        {
            PolygonStep fresh;
            fresh.phase = (float) k / (float) layer.count;
            layer.steps[k] = fresh;
        }

        for (k = 0; k < layer.count; ++k)
            loaded.steps[k] = layer.steps[k];
    }

    void readCurve (const juce::XmlElement& c, LayerCurve& curve)
    {
        curve.enabled = flag (c, "en") ? 1 : 0;
        curve.smoothLoop = flag (c, "sl") ? 1 : 0;
        curve.style = (uint8_t) integer (c, "style", 2, 0, 4);
        curve.invert = flag (c, "inv") ? 1 : 0;
        curve.rangeMin = real (c, "rMin", 0.0f, 0.0f, 1.0f);
        curve.rangeMax = real (c, "rMax", 1.0f, 0.0f, 1.0f);
        curve.outputChannel = (uint8_t) integer (c, "outCh", 255, 0, 255);

        curve.count = 0;
        for (auto* p : c.getChildWithTagNameIterator ("p"))
        {
            if (curve.count >= maxCurvePoints)
                break;
            auto& point = curve.points[curve.count++];
            point.x = real (*p, "ph", 0.0f, 0.0f, 1.0f);
            point.y = real (*p, "lv", 0.5f, 0.0f, 1.0f);
            point.linked = flag (*p, "vtx") ? 1 : 0;
            point.vertexIndex = integer (*p, "vi", -1, -1, maxSteps - 1);
            point.handleOut = real (*p, "hOut", 0.0f);
            point.handleIn = real (*p, "hIn", 0.0f);
            point.tension = real (*p, "ten", 0.0f, -1.0f, 5.0f);
        }
    }

    /** Puts back the offsets the document gave over the phase scatter; true when any was. */
    bool keepLoadedOffsets (LayerPolygon& layer, const LoadedSteps& loaded)
    {
        bool any = false;
        for (int k = 0; k < layer.count; ++k)
            if (loaded.hasOffset[k])
            {
                layer.steps[k].offset = loaded.steps[k].offset;
                any = true;
            }
        return any;
    }

    /** Puts back the probabilities and overrides the document gave over their scatters. */
    void keepLoadedStepValues (LayerPolygon& layer, const LoadedSteps& loaded)
    {
        for (int k = 0; k < layer.count; ++k)
        {
            auto& step = layer.steps[k];
            const auto& from = loaded.steps[k];
            if (loaded.hasProb[k]) step.prob = from.prob;
            if (loaded.hasVelocity[k]) step.velocityOverride = from.velocityOverride;
            if (loaded.hasGate[k]) step.gateOverride = from.gateOverride;
        }
    }
}

void KstrProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    const auto xml = parseStateBlob (data, sizeInBytes);
    if (xml == nullptr)
        return;

    // replaceState holds the parameter tree's lock while it swaps the tree.
    if (xml->hasTagName (stateTreeType.toString()))
        parameterTree.replaceState (parameterTreeFrom (*xml, parameterTree));

    customMult = real (*xml, "customMult", 1.0f, 0.0625f, 16.0f);
    swing = real (*xml, "swing", 0.0f, 0.0f, 1.0f);
    seqMode = integer (*xml, "seqMode", 0) == 1 ? 1 : 0;
    const int version = integer (*xml, "stateVersion", 1);

    // Which step values each layer's element gave (empty for layers it does not hold).
    std::vector<LoadedSteps> loaded ((size_t) numLayers);

    const juce::ScopedLock lock (sequencerLock);

    for (auto* e : xml->getChildWithTagNameIterator ("layer"))
    {
        if (! e->hasAttribute ("i"))
            continue;
        const int L = integer (*e, "i", -1);
        if (! isValidLayer (L))
            continue;

        auto& layer = layers[L];
        readLayerSettings (*e, L, layer, layerLabels[L]);
        readLayerAtomics (*e, L, *this);
        readSteps (*e, L, version, layer, loaded[(size_t) L]);

        applyPhaseScatter (L);
        if (keepLoadedOffsets (layer, loaded[(size_t) L]) && layerCurves[L].enabled != 0)
            layerCurves[L].syncToPolygon (layer);

        if (auto* curve = e->getChildByName ("curve"))
            readCurve (*curve, layerCurves[L]);
    }

    for (int L = 0; L < numLayers; ++L)
    {
        applyVelocityScatter (L);
        applyGateScatter (L);
        applyProbabilityScatter (L);
        keepLoadedStepValues (layers[L], loaded[(size_t) L]);
    }
}

} // namespace Kstr
