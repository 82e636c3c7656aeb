#include "engine/KstrProcessor.h"

namespace Kstr
{

namespace
{
    constexpr int stateVersion = 4;

    int bit (uint8_t flag) noexcept { return flag != 0 ? 1 : 0; }

    void writeSteps (juce::XmlElement& layerElement, const LayerPolygon& layer)
    {
        const int count = juce::jlimit (0, maxSteps, layer.count);
        for (int k = 0; k < count; ++k)
        {
            const auto& step = layer.steps[k];
            auto* v = layerElement.createNewChildElement ("v");
            v->setAttribute ("p", (double) step.phase);
            v->setAttribute ("r", (double) step.offset);
            v->setAttribute ("prob", (double) step.prob);
            v->setAttribute ("jit", (double) step.jitter);
            v->setAttribute ("on", bit (step.active));
            v->setAttribute ("lvl", (double) step.level);
            v->setAttribute ("vo", (int) step.velocityOverride);
            v->setAttribute ("go", (double) step.gateOverride);
        }
    }

    void writeCurve (juce::XmlElement& layerElement, const LayerCurve& curve)
    {
        auto* c = layerElement.createNewChildElement ("curve");
        c->setAttribute ("en", bit (curve.enabled));
        c->setAttribute ("sl", bit (curve.smoothLoop));
        c->setAttribute ("style", (int) curve.style);
        c->setAttribute ("inv", bit (curve.invert));
        c->setAttribute ("rMin", (double) curve.rangeMin);
        c->setAttribute ("rMax", (double) curve.rangeMax);
        c->setAttribute ("outCh", (int) curve.outputChannel);

        const int count = juce::jlimit (0, maxCurvePoints, curve.count);
        for (int i = 0; i < count; ++i)
        {
            const auto& point = curve.points[i];
            auto* p = c->createNewChildElement ("p");
            p->setAttribute ("ph", (double) point.x);
            p->setAttribute ("lv", (double) point.y);
            p->setAttribute ("vtx", bit (point.linked));
            p->setAttribute ("vi", point.vertexIndex);
            p->setAttribute ("hOut", (double) point.handleOut);
            p->setAttribute ("hIn", (double) point.handleIn);
            p->setAttribute ("ten", (double) point.tension);
        }
    }

    /** A seed's 32 bits as the signed decimal the document holds. */
    int signedBits (uint32_t seed) noexcept { return (int) (int32_t) seed; }
}

void KstrProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    // copyState holds the parameter tree's lock while it copies.
    const auto xml = parameterTree.copyState().createXml();
    if (xml == nullptr)
        return;

    xml->deleteAllChildElementsWithTagName ("layer");
    xml->setAttribute ("stateVersion", stateVersion);
    xml->setAttribute ("customMult", (double) customMult.load());
    xml->setAttribute ("swing", (double) swing.load());
    xml->setAttribute ("seqMode", seqMode.load());

    const juce::ScopedLock lock (sequencerLock);

    for (int L = 0; L < numLayers; ++L)
    {
        const auto& layer = layers[L];
        const auto& label = layerLabels[L];
        auto* e = xml->createNewChildElement ("layer");

        e->setAttribute ("i", L);
        e->setAttribute ("cnt", layer.count);
        e->setAttribute ("rot", (double) layer.rotation);
        e->setAttribute ("note", layer.note);
        e->setAttribute ("ch", layer.channel);
        e->setAttribute ("vel", layer.velocity);
        e->setAttribute ("gate", (double) layer.gate);
        e->setAttribute ("mute", bit (layer.mute));
        e->setAttribute ("solo", bit (layer.solo));
        e->setAttribute ("pulses", layer.pulses);
        e->setAttribute ("color", label.colour);
        e->setAttribute ("name", label.name);
        e->setAttribute ("repulsor", (double) repulsor[L].load());
        e->setAttribute ("locked", locked[L].load() ? 1 : 0);
        e->setAttribute ("phSc", (double) phSc[L].load());
        e->setAttribute ("phSd", signedBits (phSd[L].load()));
        e->setAttribute ("velSc", (double) velSc[L].load());
        e->setAttribute ("velSd", signedBits (velSd[L].load()));
        e->setAttribute ("gtSc", (double) gtSc[L].load());
        e->setAttribute ("gtSd", signedBits (gtSd[L].load()));
        e->setAttribute ("prSc", (double) prSc[L].load());
        e->setAttribute ("prSd", signedBits (prSd[L].load()));

        writeSteps (*e, layer);
        writeCurve (*e, layerCurves[L]);
    }

    copyXmlToBinary (*xml, destData);
}

} // namespace Kstr
