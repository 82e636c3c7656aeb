#pragma once

#include <juce_core/juce_core.h>

#include <memory>

namespace Kstr
{

/** Deepest element nesting a state document may have; the saved state itself
    nests four deep. The framework's XML parser recurses once per level. */
constexpr int maxStateDocumentDepth = 64;

/** The XML document inside a state blob (the framework's XML-in-binary form:
    "VC2!", a 32-bit little-endian text length, the text, a zero byte).

    Returns null when the blob is not of that form, its length field is not
    positive, its text is no XML, or the text uses what a state document never
    holds and the framework's parser would expand without bound: a document
    type declaration, comments or CDATA sections, entities other than the five
    predefined ones and character references, a '<' inside a quoted value, or
    nesting deeper than maxStateDocumentDepth. A length field larger than the
    data reads only the data that is there. */
std::unique_ptr<juce::XmlElement> parseStateBlob (const void* data, int sizeInBytes);

/** True when XML text stays within what parseStateBlob accepts (above). */
bool isPlainShallowXml (const juce::String& text, int maxDepth);

} // namespace Kstr
