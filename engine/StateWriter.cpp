/*
 * Turns the processor's live state into an XML document and packs it into the caller's memory
 * block. The copied parameter tree forms the root; write sets the root values on it, then appends
 * one element per layer, which writeSteps and writeCurve fill with children. Polygons, curves and
 * labels come from a single copy taken under the lock, while root values and scatter settings are
 * loaded one at a time from the processor.
 */
#include "engine/StateWriter.h"

#include "engine/KstrProcessor.h"
#include "engine/LayerCopy.h"
#include "engine/StateIds.h"

#include <memory>

namespace Kstr
{

namespace
{
constexpr int stateVersion = 4;

// Any non-zero flag is written as 1, so a stored 2 also becomes 1. StateValue::flag reads the
// attribute back by the same non-zero test.
int bit (uint8_t flag) noexcept
{
    return flag != 0 ? 1 : 0;
}

void writeSteps (juce::XmlElement& layerElement, const LayerPolygon& layer)
{
    // The limit keeps the loop inside the steps array whatever the count holds; a negative count
    // writes no steps.
    const int count = juce::jlimit (0, maxSteps, layer.count);
    for (int k = 0; k < count; ++k)
    {
        const auto& step = layer.steps[k];
        // A step element carries no index of its own. Its place among the layer's step elements is
        // the only record of which step it is, so steps must be written in order and without gaps;
        // a curve point's vertexIndex refers to that same number.
        auto* v = layerElement.createNewChildElement (StateId::step);
        v->setAttribute (StateId::Step::phase, (double) step.phase);
        v->setAttribute (StateId::Step::offset, (double) step.offset);
        v->setAttribute (StateId::Step::probability, (double) step.prob);
        v->setAttribute (StateId::Step::jitter, (double) step.jitter);
        v->setAttribute (StateId::Step::active, bit (step.active));
        v->setAttribute (StateId::Step::level, (double) step.level);
        v->setAttribute (StateId::Step::velocityOverride, (int) step.velocityOverride);
        v->setAttribute (StateId::Step::gateOverride, (double) step.gateOverride);
    }
}

void writeCurve (juce::XmlElement& layerElement, const LayerCurve& curve)
{
    // The curve element is written even when the curve is disabled or has no points, so its
    // settings are saved while it is switched off.
    auto* c = layerElement.createNewChildElement (StateId::curve);
    c->setAttribute (StateId::Curve::enabled, bit (curve.enabled));
    c->setAttribute (StateId::Curve::smoothLoop, bit (curve.smoothLoop));
    c->setAttribute (StateId::Curve::style, (int) curve.style);
    c->setAttribute (StateId::Curve::invert, bit (curve.invert));
    c->setAttribute (StateId::Curve::rangeMin, (double) curve.rangeMin);
    c->setAttribute (StateId::Curve::rangeMax, (double) curve.rangeMax);
    c->setAttribute (StateId::Curve::outputChannel, (int) curve.outputChannel);

    const int count = juce::jlimit (0, maxCurvePoints, curve.count);
    for (int i = 0; i < count; ++i)
    {
        const auto& point = curve.points[i];
        auto* p = c->createNewChildElement (StateId::point);
        p->setAttribute (StateId::Point::phase, (double) point.x);
        p->setAttribute (StateId::Point::level, (double) point.y);
        p->setAttribute (StateId::Point::linked, bit (point.linked));
        // Names the step this point follows, and counts only while linked is non-zero:
        // linkedPointOf tests both.
        p->setAttribute (StateId::Point::vertexIndex, point.vertexIndex);
        p->setAttribute (StateId::Point::handleOut, (double) point.handleOut);
        p->setAttribute (StateId::Point::handleIn, (double) point.handleIn);
        p->setAttribute (StateId::Point::tension, (double) point.tension);
    }
}

/** A seed's 32 bits as the signed decimal the document holds. */
int signedBits (uint32_t seed) noexcept
{
    return (int) (int32_t) seed;
}
} // namespace

void StateWriter::write (KstrProcessor& p, juce::MemoryBlock& destData)
{
    // copyState holds the parameter tree's lock while it copies.
    const auto xml = p.parameterTree.copyState().createXml();
    // Without a document there is nothing to store, and destData is left as it was.
    if (xml == nullptr)
        return;

    // Layer elements already in the copied tree would otherwise stand beside the ones appended
    // below, giving the document two entries for the same index.
    xml->deleteAllChildElementsWithTagName (StateId::layer);
    // setAttribute replaces an attribute of the same name, so the values set here win over any the
    // tree brought along.
    xml->setAttribute (StateId::Root::stateVersion, stateVersion);
    xml->setAttribute (StateId::Root::customMult, (double) p.customMult.load());
    xml->setAttribute (StateId::Root::swing, (double) p.swing.load());
    xml->setAttribute (StateId::Root::seqMode, p.seqMode.load());

    // The layers are copied in one short hold of the sequencer lock; the
    // document is built from the copy, so the audio thread never waits while
    // it is written.
    const auto copy = std::make_unique<LayersCopy>();
    p.copyLayers (*copy);

    for (int L = 0; L < numLayers; ++L)
    {
        const auto& layer = copy->layers[L].polygon;
        const auto& label = copy->layers[L].label;
        auto* e = xml->createNewChildElement (StateId::layer);

        e->setAttribute (StateId::Layer::index, L);
        e->setAttribute (StateId::Layer::count, layer.count);
        e->setAttribute (StateId::Layer::rotation, (double) layer.rotation);
        e->setAttribute (StateId::Layer::note, layer.note);
        e->setAttribute (StateId::Layer::channel, layer.channel);
        e->setAttribute (StateId::Layer::velocity, layer.velocity);
        e->setAttribute (StateId::Layer::gate, (double) layer.gate);
        e->setAttribute (StateId::Layer::mute, bit (layer.mute));
        e->setAttribute (StateId::Layer::solo, bit (layer.solo));
        e->setAttribute (StateId::Layer::pulses, layer.pulses);
        e->setAttribute (StateId::Layer::colour, label.colour);
        e->setAttribute (StateId::Layer::name, label.name);
        // From here to the last seed the values come from the processor, not from the copy, so
        // they may be slightly newer than the polygon written beside them.
        e->setAttribute (StateId::Layer::repulsor, (double) p.repulsor[L].load());
        e->setAttribute (StateId::Layer::locked, p.locked[L].load() ? 1 : 0);
        e->setAttribute (StateId::Layer::phaseScatter, (double) p.phSc[L].load());
        e->setAttribute (StateId::Layer::phaseSeed, signedBits (p.phSd[L].load()));
        e->setAttribute (StateId::Layer::velocityScatter, (double) p.velSc[L].load());
        e->setAttribute (StateId::Layer::velocitySeed, signedBits (p.velSd[L].load()));
        e->setAttribute (StateId::Layer::gateScatter, (double) p.gtSc[L].load());
        e->setAttribute (StateId::Layer::gateSeed, signedBits (p.gtSd[L].load()));
        e->setAttribute (StateId::Layer::probabilityScatter, (double) p.prSc[L].load());
        e->setAttribute (StateId::Layer::probabilitySeed, signedBits (p.prSd[L].load()));

        writeSteps (*e, layer);
        writeCurve (*e, copy->layers[L].curve);
    }

    // Stores the document in JUCE's own binary wrapping, the form getXmlFromBinary takes apart
    // again.
    juce::AudioProcessor::copyXmlToBinary (*xml, destData);
}

} // namespace Kstr
