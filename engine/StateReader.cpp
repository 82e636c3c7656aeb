#include "engine/EditValues.h"
#include "engine/StateReader.h"

#include "engine/KstrProcessor.h"
#include "engine/StateBlob.h"
#include "engine/StateIds.h"
#include "engine/StateValues.h"

#include <set>

namespace Kstr
{

namespace
{
using namespace StateValue;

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
    std::vector<std::pair<juce::String, juce::String>> kept; // in document order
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
    copy.deleteAllChildElementsWithTagName (StateId::layer);
    dropRepeatedAttributes (copy);

    for (auto* param : copy.getChildWithTagNameIterator (StateId::param))
    {
        auto* parameter = tree.getParameter (param->getStringAttribute (StateId::Param::id));
        if (parameter == nullptr || ! param->hasAttribute (StateId::Param::value))
            continue;

        const auto& range = parameter->getNormalisableRange();
        const double stored = StateValue::leadingReal (param->getStringAttribute (StateId::Param::value));
        const double limited = std::isfinite (stored) ? juce::jlimit ((double) range.start, (double) range.end, stored)
                                                      : (double) parameter->convertFrom0to1 (parameter->getDefaultValue());
        // Written back in our own form, so the framework never parses the stored text.
        param->setAttribute (StateId::Param::value, limited);
    }

    return juce::ValueTree::fromXml (copy);
}

void readLayerSettings (const juce::XmlElement& e, int index, LayerPolygon& layer, LayerLabel& label)
{
    layer.rotation = real (e, StateId::Layer::rotation, 0.0f, -0.5f, 0.5f);
    layer.note = integer (e, StateId::Layer::note, defaultLayerNote (index), 0, 127);
    layer.channel = integer (e, StateId::Layer::channel, 10, 1, 16);
    layer.velocity = integer (e, StateId::Layer::velocity, 100, 1, 127);
    layer.gate = real (e, StateId::Layer::gate, 0.5f, 0.01f, 1.0f);
    layer.mute = flag (e, StateId::Layer::mute) ? 1 : 0;
    layer.solo = flag (e, StateId::Layer::solo) ? 1 : 0;
    label.colour = (int) (int32_t) bits (e, StateId::Layer::colour, 0);
    label.name = e.getStringAttribute (StateId::Layer::name);
}

void readLayerAtomics (const juce::XmlElement& e, int index, KstrProcessor& p)
{
    const auto seed = [index] (int base) { return (uint32_t) (index + base); };

    p.repulsor[index] = real (e, StateId::Layer::repulsor, 0.0f, 0.0f, 1.0f);
    p.locked[index] = flag (e, StateId::Layer::locked);
    p.phSc[index] = real (e, StateId::Layer::phaseScatter, 0.0f, 0.0f, 1.0f);
    p.phSd[index] = bits (e, StateId::Layer::phaseSeed, seed (12345));
    p.velSc[index] = real (e, StateId::Layer::velocityScatter, 0.0f, 0.0f, 1.0f);
    p.velSd[index] = bits (e, StateId::Layer::velocitySeed, seed (11111));
    p.gtSc[index] = real (e, StateId::Layer::gateScatter, 0.0f, 0.0f, 1.0f);
    p.gtSd[index] = bits (e, StateId::Layer::gateSeed, seed (22222));
    p.prSc[index] = real (e, StateId::Layer::probabilityScatter, 0.0f, 0.0f, 1.0f);
    p.prSd[index] = bits (e, StateId::Layer::probabilitySeed, seed (33333));
}

/** One "v" element into a step; the attributes it lacks leave the step's value. */
void readStep (const juce::XmlElement& v, PolygonStep& step, LoadedSteps& loaded, int k)
{
    step.phase = wrapArg (real (v, StateId::Step::phase, 0.0f));
    step.offset = real (v, StateId::Step::offset, 0.0f, -0.5f, 0.5f);
    step.prob = real (v, StateId::Step::probability, 1.0f, 0.0f, 1.0f);
    step.jitter = real (v, StateId::Step::jitter, 0.0f, 0.0f, 0.5f);

    if (v.hasAttribute (StateId::Step::active))
        step.active = flag (v, StateId::Step::active) ? 1 : 0;
    step.level = real (v, StateId::Step::level, step.level, 0.0f, 1.0f);
    step.velocityOverride = (uint8_t) integer (v, StateId::Step::velocityOverride, step.velocityOverride, 0, 255);
    step.gateOverride = real (v, StateId::Step::gateOverride, step.gateOverride, 0.0f, 4.0f);

    loaded.hasOffset[k] = v.hasAttribute (StateId::Step::offset);
    loaded.hasProb[k] = v.hasAttribute (StateId::Step::probability);
    loaded.hasVelocity[k] = v.hasAttribute (StateId::Step::velocityOverride);
    loaded.hasGate[k] = v.hasAttribute (StateId::Step::gateOverride);
}

/** Count, pulses and the steps of one "layer" element. */
void readSteps (const juce::XmlElement& e, int index, int version, LayerPolygon& layer, LoadedSteps& loaded)
{
    layer.count = version < 2 ? 1 : integer (e, StateId::Layer::count, defaultLayerStepCount (index), 1, maxSteps);
    layer.pulses = integer (e, StateId::Layer::pulses, layer.count, 1, layer.count);

    loaded = {};
    int k = 0;
    if (version >= 2)
        for (auto* v : e.getChildWithTagNameIterator (StateId::step))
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
    curve.enabled = flag (c, StateId::Curve::enabled) ? 1 : 0;
    curve.smoothLoop = flag (c, StateId::Curve::smoothLoop) ? 1 : 0;
    curve.style = (uint8_t) integer (c, StateId::Curve::style, 2, 0, 4);
    curve.invert = flag (c, StateId::Curve::invert) ? 1 : 0;
    curve.rangeMin = real (c, StateId::Curve::rangeMin, 0.0f, 0.0f, 1.0f);
    curve.rangeMax = real (c, StateId::Curve::rangeMax, 1.0f, 0.0f, 1.0f);
    curve.outputChannel = (uint8_t) integer (c, StateId::Curve::outputChannel, 255, 0, 255);

    curve.count = 0;
    for (auto* p : c.getChildWithTagNameIterator (StateId::point))
    {
        if (curve.count >= maxCurvePoints)
            break;
        auto& point = curve.points[curve.count++];
        point.x = real (*p, StateId::Point::phase, 0.0f, 0.0f, 1.0f);
        point.y = real (*p, StateId::Point::level, 0.5f, 0.0f, 1.0f);
        point.linked = flag (*p, StateId::Point::linked) ? 1 : 0;
        point.vertexIndex = integer (*p, StateId::Point::vertexIndex, -1, -1, maxSteps - 1);
        point.handleOut = real (*p, StateId::Point::handleOut, 0.0f);
        point.handleIn = real (*p, StateId::Point::handleIn, 0.0f);
        point.tension = real (*p, StateId::Point::tension, 0.0f, -1.0f, 5.0f);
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
        if (loaded.hasProb[k])
            step.prob = from.prob;
        if (loaded.hasVelocity[k])
            step.velocityOverride = from.velocityOverride;
        if (loaded.hasGate[k])
            step.gateOverride = from.gateOverride;
    }
}
} // namespace

void StateReader::read (KstrProcessor& p, const void* data, int sizeInBytes)
{
    const auto xml = parseStateBlob (data, sizeInBytes);
    if (xml == nullptr)
        return;

    // replaceState holds the parameter tree's lock while it swaps the tree.
    if (xml->hasTagName (StateId::root))
        p.parameterTree.replaceState (parameterTreeFrom (*xml, p.parameterTree));

    p.customMult = real (*xml, StateId::Root::customMult, 1.0f, 0.0625f, 16.0f);
    p.swing = real (*xml, StateId::Root::swing, 0.0f, 0.0f, 1.0f);
    p.seqMode = integer (*xml, StateId::Root::seqMode, 0) == 1 ? 1 : 0;
    const int version = integer (*xml, StateId::Root::stateVersion, 1);

    // Which step values each layer's element gave (empty for layers it does not hold).
    std::vector<LoadedSteps> loaded ((size_t) numLayers);

    const juce::ScopedLock lock (p.sequencerLock);

    for (auto* e : xml->getChildWithTagNameIterator (StateId::layer))
    {
        if (! e->hasAttribute (StateId::Layer::index))
            continue;
        const int L = integer (*e, StateId::Layer::index, -1);
        if (! isValidLayer (L))
            continue;

        auto& layer = p.layers[L];
        readLayerSettings (*e, L, layer, p.layerLabels[L]);
        readLayerAtomics (*e, L, p);
        readSteps (*e, L, version, layer, loaded[(size_t) L]);

        p.applyPhaseScatter (L);
        if (keepLoadedOffsets (layer, loaded[(size_t) L]) && p.layerCurves[L].enabled != 0)
            p.layerCurves[L].syncToPolygon (layer);

        if (auto* curve = e->getChildByName (StateId::curve))
            readCurve (*curve, p.layerCurves[L]);
    }

    for (int L = 0; L < numLayers; ++L)
    {
        p.applyVelocityScatter (L);
        p.applyGateScatter (L);
        p.applyProbabilityScatter (L);
        keepLoadedStepValues (p.layers[L], loaded[(size_t) L]);
    }
}

} // namespace Kstr
