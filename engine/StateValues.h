#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <limits>

namespace Kstr
{

/** How the state reader takes one attribute value. A state document is outside
    input: every value is limited to its range, and a real that is missing or
    not a finite number takes the attribute's default. */
namespace StateValue
{
/** The decimal integer at the start of text (after white space, with an
    optional '-'), saturating far beyond 32 bits; 0 when there is none. */
int64_t leadingInteger (juce::StringRef text) noexcept;

/** The decimal real at the start of text (after white space, with one
    optional sign), infinite when too large and 0 when too small for a
    double; 0 when there is none. */
double leadingReal (const juce::String& text) noexcept;

/** A real attribute limited to lo..hi; fallback when it is missing or not finite. */
float real (const juce::XmlElement& e, juce::StringRef name, float fallback, float lo = std::numeric_limits<float>::lowest(),
            float hi = std::numeric_limits<float>::max());

/** An integer attribute limited to lo..hi; fallback when it is missing. */
int integer (const juce::XmlElement& e, juce::StringRef name, int fallback, int lo = std::numeric_limits<int>::min(), int hi = std::numeric_limits<int>::max());

/** A 32-bit pattern written as a signed decimal (a seed, a colour); fallback when missing. */
uint32_t bits (const juce::XmlElement& e, juce::StringRef name, uint32_t fallback);

/** A 0/1 flag: any non-zero integer is on; off when missing. */
bool flag (const juce::XmlElement& e, juce::StringRef name);
} // namespace StateValue

} // namespace Kstr
