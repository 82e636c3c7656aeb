#include "engine/StateValues.h"

namespace Kstr::StateValue
{

int64_t leadingInteger (juce::StringRef text) noexcept
{
    // Saturates well inside the 64-bit range, so no arithmetic here can overflow.
    static constexpr int64_t ceiling = (int64_t) 1 << 62;

    auto p = text.text.findEndOfWhitespace();
    const bool negative = *p == '-';
    if (negative)
        ++p;

    int64_t value = 0;
    for (auto c = *p; c >= '0' && c <= '9'; c = *++p)
        value = value >= ceiling / 10 ? ceiling : value * 10 + (c - '0');

    return negative ? -value : value;
}

float real (const juce::XmlElement& e, juce::StringRef name, float fallback, float lo, float hi)
{
    const double value = e.getDoubleAttribute (name, std::numeric_limits<double>::quiet_NaN());
    if (! std::isfinite (value))
        return fallback;
    return (float) juce::jlimit ((double) lo, (double) hi, value);
}

int integer (const juce::XmlElement& e, juce::StringRef name, int fallback, int lo, int hi)
{
    if (! e.hasAttribute (name))
        return fallback;
    return (int) juce::jlimit ((int64_t) lo, (int64_t) hi, leadingInteger (e.getStringAttribute (name)));
}

uint32_t bits (const juce::XmlElement& e, juce::StringRef name, uint32_t fallback)
{
    if (! e.hasAttribute (name))
        return fallback;
    return (uint32_t) leadingInteger (e.getStringAttribute (name));
}

bool flag (const juce::XmlElement& e, juce::StringRef name)
{
    return e.hasAttribute (name) && leadingInteger (e.getStringAttribute (name)) != 0;
}

} // namespace Kstr::StateValue
