#pragma once

#include "engine/KstrProcessor.h"
#include "engine/CycleChoices.h"
#include "tests/support/KstrProcessorAccess.h"
#include "tests/support/StateDocuments.h"

#include <gtest/gtest.h>

namespace Kstr::StateTest
{

inline juce::MemoryBlock save (KstrProcessor& p)
{
    juce::MemoryBlock blob;
    p.getStateInformation (blob);
    return blob;
}

/** The document the processor saves, as one line of text. */
inline juce::String savedText (KstrProcessor& p)
{
    const auto document = fromBlob (save (p));
    return document != nullptr ? toText (*document) : juce::String();
}

inline void load (KstrProcessor& p, const juce::MemoryBlock& blob)
{
    p.setStateInformation (blob.getData(), (int) blob.getSize());
}

inline void load (KstrProcessor& p, const juce::XmlElement& document)
{
    load (p, toBlob (document));
}

inline int cycleIndex (KstrProcessor& p)
{
    return dynamic_cast<juce::AudioParameterChoice&> (*p.parameterTree.getParameter (CycleChoices::parameterId)).getIndex();
}

inline LayerPolygon& layerOf (KstrProcessor& p, int L)
{
    return KstrProcessorAccess::layers (p)[L];
}
inline LayerCurve& curveOf (KstrProcessor& p, int L)
{
    return KstrProcessorAccess::curves (p)[L];
}

/** A version-4 document holding one "layer" element for layer 0 with a step
    count of cnt and one "v" element per step, each given `stepAttributes`. */
inline std::unique_ptr<juce::XmlElement> oneLayerDocument (int cnt = 1, const char* stepAttributes = "p=\"0\"")
{
    juce::String text ("<KESTRUNE stateVersion=\"4\"><layer i=\"0\" cnt=\"" + juce::String (cnt) + "\">");
    for (int k = 0; k < cnt; ++k)
        text << "<v " << stepAttributes << "/>";
    text << "</layer></KESTRUNE>";
    return juce::parseXML (text);
}

} // namespace Kstr::StateTest
