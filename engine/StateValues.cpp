#include "engine/StateValues.h"

#include <charconv>
#include <cstring>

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

double leadingReal (const juce::String& text) noexcept
{
    // Read like the framework reads a number (white space skipped, trailing
    // text ignored, 0 when there is none), but without its integer overflow on
    // a huge exponent, and whatever the process locale.
    const char* start = text.getCharPointer().findEndOfWhitespace().getAddress();
    if (*start == '+')
        ++start;

    const char* end = start + std::strlen (start);
    double value = 0.0;
    const auto [stop, error] = std::from_chars (start, end, value, std::chars_format::general);

    if (error == std::errc::result_out_of_range)
    {
        // Too large comes back as infinity, too small as zero.
        const bool negative = *start == '-';
        const char* exponent = std::find_if (start, stop, [] (char c) { return c == 'e' || c == 'E'; });
        const bool tiny = exponent != stop && exponent + 1 != stop && exponent[1] == '-';
        if (tiny)
            return negative ? -0.0 : 0.0;
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }

    return error == std::errc() ? value : 0.0;
}

float real (const juce::XmlElement& e, juce::StringRef name, float fallback, float lo, float hi)
{
    if (! e.hasAttribute (name))
        return fallback;
    const double value = leadingReal (e.getStringAttribute (name));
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
