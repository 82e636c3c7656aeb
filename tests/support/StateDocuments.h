#pragma once

#include "engine/StateIds.h"
#include "engine/CycleChoices.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

// Saved-state documents for tests: a document with every saved field away from
// its default, and the framework's blob form around a document.
namespace Kstr::StateTest
{

/** The framework's XML-in-binary blob of a document. */
inline juce::MemoryBlock toBlob (const juce::XmlElement& document)
{
    juce::MemoryBlock blob;
    juce::AudioProcessor::copyXmlToBinary (document, blob);
    return blob;
}

/** The document inside a blob, or null. */
inline std::unique_ptr<juce::XmlElement> fromBlob (const juce::MemoryBlock& blob)
{
    return juce::AudioProcessor::getXmlFromBinary (blob.getData(), (int) blob.getSize());
}

/** One line of XML text, for comparing documents with a readable difference. */
inline juce::String toText (const juce::XmlElement& document)
{
    return document.toString (juce::XmlElement::TextFormat().singleLine().withoutHeader());
}

inline juce::String utf8 (const char* text)
{
    return juce::String (juce::CharPointer_UTF8 (text));
}

/** A state document as the writer lays it out, with every field set away from
    its default and inside its range, so that it reads back unchanged: patterns
    with some steps off, offsets, probabilities, jitter, levels and overrides,
    curves with linked and free points, non-ASCII names, scatter amounts and
    seeds (one with its top bit set), lock flags, repulsor amounts, polymeter
    mode, swing and the "Custom" cycle length with its multiplier. Layers 0..5
    are soloed, 6 and 7 muted, so six layers play. */
inline std::unique_ptr<juce::XmlElement> makeRichStateDocument()
{
    static const char* names[] = { "Kick \xc3\x84",    "Snare \xc3\x9f",       "Hat \xc3\xa9",
                                   "Rim \xc3\xb8",     "Crash \xe2\x99\xaf",   "Ride \xe3\x83\x89\xe3\x83\xa9\xe3\x83\xa0",
                                   "Tom \xe2\x88\x86", "Perc \xf0\x9f\xa5\x81" };
    static const int counts[] = { 5, 8, 13, 16, 3, 64, 7, 12 };

    auto root = std::make_unique<juce::XmlElement> (StateId::root);
    root->setAttribute (StateId::Root::stateVersion, 4);
    root->setAttribute (StateId::Root::customMult, (double) 2.5f);
    root->setAttribute (StateId::Root::swing, (double) 0.4f);
    root->setAttribute (StateId::Root::seqMode, 1);

    auto* param = root->createNewChildElement (StateId::param);
    param->setAttribute (StateId::Param::id, CycleChoices::parameterId);
    param->setAttribute (StateId::Param::value, (double) CycleChoices::custom);

    for (int L = 0; L < 8; ++L)
    {
        const int count = counts[L];
        auto* e = root->createNewChildElement (StateId::layer);
        e->setAttribute (StateId::Layer::index, L);
        e->setAttribute (StateId::Layer::count, count);
        e->setAttribute (StateId::Layer::rotation, (double) (0.05f * (float) (L + 1) - 0.2f));
        e->setAttribute (StateId::Layer::note, 40 + 3 * L);
        e->setAttribute (StateId::Layer::channel, 1 + 2 * L);
        e->setAttribute (StateId::Layer::velocity, 60 + 7 * L);
        e->setAttribute (StateId::Layer::gate, (double) (0.1f + 0.1f * (float) L));
        e->setAttribute (StateId::Layer::mute, L >= 6 ? 1 : 0);
        e->setAttribute (StateId::Layer::solo, L < 6 ? 1 : 0);
        e->setAttribute (StateId::Layer::pulses, count - 1 > 0 ? count - 1 : 1);
        e->setAttribute (StateId::Layer::colour, (int) (0xff102030u + 0x00112233u * (unsigned) L));
        e->setAttribute (StateId::Layer::name, utf8 (names[L]));
        e->setAttribute (StateId::Layer::repulsor, (double) (0.1f * (float) (L + 1)));
        e->setAttribute (StateId::Layer::locked, L % 2);
        e->setAttribute (StateId::Layer::phaseScatter, (double) (0.1f + 0.05f * (float) L));
        e->setAttribute (StateId::Layer::phaseSeed, (int) (0x9E3779B9u * (unsigned) (L + 1)));
        e->setAttribute (StateId::Layer::velocityScatter, (double) (0.2f + 0.05f * (float) L));
        e->setAttribute (StateId::Layer::velocitySeed, (int) (0x85EBCA6Bu * (unsigned) (L + 1)));
        e->setAttribute (StateId::Layer::gateScatter, (double) (0.3f + 0.05f * (float) L));
        e->setAttribute (StateId::Layer::gateSeed, (int) (0xC2B2AE35u * (unsigned) (L + 1)));
        e->setAttribute (StateId::Layer::probabilityScatter, (double) (0.15f + 0.05f * (float) L));
        e->setAttribute (StateId::Layer::probabilitySeed, L == 0 ? (int) 0x80000000u : 1000 + L);

        for (int k = 0; k < count; ++k)
        {
            auto* v = e->createNewChildElement (StateId::step);
            v->setAttribute (StateId::Step::phase, (double) ((float) k / (float) count));
            v->setAttribute (StateId::Step::offset, (double) ((float) ((k * 7 + L) % 11 - 5) * 0.04f));
            v->setAttribute (StateId::Step::probability, (double) (0.3f + 0.7f * (float) ((k * 3 + L) % 5) / 4.0f));
            v->setAttribute (StateId::Step::jitter, (double) (0.02f * (float) ((k + L) % 4)));
            v->setAttribute (StateId::Step::active, (k + L) % 3 != 0 ? 1 : 0);
            v->setAttribute (StateId::Step::level, (double) ((float) ((k * 5 + L) % 10) / 9.0f));
            v->setAttribute (StateId::Step::velocityOverride, (k * 13 + L) % 128);
            v->setAttribute (StateId::Step::gateOverride, (double) (0.35f * (float) ((k + L) % 5)));
        }

        auto* curve = e->createNewChildElement (StateId::curve);
        curve->setAttribute (StateId::Curve::enabled, L % 2 == 0 ? 1 : 0);
        curve->setAttribute (StateId::Curve::smoothLoop, L % 3 == 0 ? 1 : 0);
        curve->setAttribute (StateId::Curve::style, L % 5);
        curve->setAttribute (StateId::Curve::invert, L % 2);
        curve->setAttribute (StateId::Curve::rangeMin, (double) 0.1f);
        curve->setAttribute (StateId::Curve::rangeMax, (double) (0.9f - 0.05f * (float) L));
        curve->setAttribute (StateId::Curve::outputChannel, 10 * L);

        const int points = 3 + L;
        for (int i = 0; i < points; ++i)
        {
            const bool linked = i < 2;
            auto* p = curve->createNewChildElement (StateId::point);
            p->setAttribute (StateId::Point::phase, (double) ((float) i / (float) points));
            p->setAttribute (StateId::Point::level, (double) ((float) ((i * 3 + L) % 7) / 6.0f));
            p->setAttribute (StateId::Point::linked, linked ? 1 : 0);
            p->setAttribute (StateId::Point::vertexIndex, linked ? i : -1);
            p->setAttribute (StateId::Point::handleOut, (double) (0.1f * (float) (i % 3) - 0.1f));
            p->setAttribute (StateId::Point::handleIn, (double) (0.05f * (float) (i % 4)));
            p->setAttribute (StateId::Point::tension, (double) (0.5f * (float) ((i + L) % 7) - 0.5f));
        }
    }

    return root;
}

} // namespace Kstr::StateTest
