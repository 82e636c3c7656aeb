#pragma once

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

inline juce::String utf8 (const char* text) { return juce::String (juce::CharPointer_UTF8 (text)); }

/** A state document as the writer lays it out, with every field set away from
    its default and inside its range, so that it reads back unchanged: patterns
    with some steps off, offsets, probabilities, jitter, levels and overrides,
    curves with linked and free points, non-ASCII names, scatter amounts and
    seeds (one with its top bit set), lock flags, repulsor amounts, polymeter
    mode, swing and the "Custom" cycle length with its multiplier. Layers 0..5
    are soloed, 6 and 7 muted, so six layers play. */
inline std::unique_ptr<juce::XmlElement> makeRichStateDocument()
{
    static const char* names[] = { "Kick \xc3\x84", "Snare \xc3\x9f", "Hat \xc3\xa9", "Rim \xc3\xb8",
                                   "Crash \xe2\x99\xaf", "Ride \xe3\x83\x89\xe3\x83\xa9\xe3\x83\xa0",
                                   "Tom \xe2\x88\x86", "Perc \xf0\x9f\xa5\x81" };
    static const int counts[] = { 5, 8, 13, 16, 3, 64, 7, 12 };

    auto root = std::make_unique<juce::XmlElement> ("KESTRUNE");
    root->setAttribute ("stateVersion", 4);
    root->setAttribute ("customMult", (double) 2.5f);
    root->setAttribute ("swing", (double) 0.4f);
    root->setAttribute ("seqMode", 1);

    auto* param = root->createNewChildElement ("PARAM");
    param->setAttribute ("id", "cycle_mult");
    param->setAttribute ("value", 3.0);

    for (int L = 0; L < 8; ++L)
    {
        const int count = counts[L];
        auto* e = root->createNewChildElement ("layer");
        e->setAttribute ("i", L);
        e->setAttribute ("cnt", count);
        e->setAttribute ("rot", (double) (0.05f * (float) (L + 1) - 0.2f));
        e->setAttribute ("note", 40 + 3 * L);
        e->setAttribute ("ch", 1 + 2 * L);
        e->setAttribute ("vel", 60 + 7 * L);
        e->setAttribute ("gate", (double) (0.1f + 0.1f * (float) L));
        e->setAttribute ("mute", L >= 6 ? 1 : 0);
        e->setAttribute ("solo", L < 6 ? 1 : 0);
        e->setAttribute ("pulses", count - 1 > 0 ? count - 1 : 1);
        e->setAttribute ("color", (int) (0xff102030u + 0x00112233u * (unsigned) L));
        e->setAttribute ("name", utf8 (names[L]));
        e->setAttribute ("repulsor", (double) (0.1f * (float) (L + 1)));
        e->setAttribute ("locked", L % 2);
        e->setAttribute ("phSc", (double) (0.1f + 0.05f * (float) L));
        e->setAttribute ("phSd", (int) (0x9E3779B9u * (unsigned) (L + 1)));
        e->setAttribute ("velSc", (double) (0.2f + 0.05f * (float) L));
        e->setAttribute ("velSd", (int) (0x85EBCA6Bu * (unsigned) (L + 1)));
        e->setAttribute ("gtSc", (double) (0.3f + 0.05f * (float) L));
        e->setAttribute ("gtSd", (int) (0xC2B2AE35u * (unsigned) (L + 1)));
        e->setAttribute ("prSc", (double) (0.15f + 0.05f * (float) L));
        e->setAttribute ("prSd", L == 0 ? (int) 0x80000000u : 1000 + L);

        for (int k = 0; k < count; ++k)
        {
            auto* v = e->createNewChildElement ("v");
            v->setAttribute ("p", (double) ((float) k / (float) count));
            v->setAttribute ("r", (double) ((float) ((k * 7 + L) % 11 - 5) * 0.04f));
            v->setAttribute ("prob", (double) (0.3f + 0.7f * (float) ((k * 3 + L) % 5) / 4.0f));
            v->setAttribute ("jit", (double) (0.02f * (float) ((k + L) % 4)));
            v->setAttribute ("on", (k + L) % 3 != 0 ? 1 : 0);
            v->setAttribute ("lvl", (double) ((float) ((k * 5 + L) % 10) / 9.0f));
            v->setAttribute ("vo", (k * 13 + L) % 128);
            v->setAttribute ("go", (double) (0.35f * (float) ((k + L) % 5)));
        }

        auto* curve = e->createNewChildElement ("curve");
        curve->setAttribute ("en", L % 2 == 0 ? 1 : 0);
        curve->setAttribute ("sl", L % 3 == 0 ? 1 : 0);
        curve->setAttribute ("style", L % 5);
        curve->setAttribute ("inv", L % 2);
        curve->setAttribute ("rMin", (double) 0.1f);
        curve->setAttribute ("rMax", (double) (0.9f - 0.05f * (float) L));
        curve->setAttribute ("outCh", 10 * L);

        const int points = 3 + L;
        for (int i = 0; i < points; ++i)
        {
            const bool linked = i < 2;
            auto* p = curve->createNewChildElement ("p");
            p->setAttribute ("ph", (double) ((float) i / (float) points));
            p->setAttribute ("lv", (double) ((float) ((i * 3 + L) % 7) / 6.0f));
            p->setAttribute ("vtx", linked ? 1 : 0);
            p->setAttribute ("vi", linked ? i : -1);
            p->setAttribute ("hOut", (double) (0.1f * (float) (i % 3) - 0.1f));
            p->setAttribute ("hIn", (double) (0.05f * (float) (i % 4)));
            p->setAttribute ("ten", (double) (0.5f * (float) ((i + L) % 7) - 0.5f));
        }
    }

    return root;
}

} // namespace Kstr::StateTest
