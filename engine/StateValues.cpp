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

namespace
{
bool isDigit (char c) noexcept
{
    return c >= '0' && c <= '9';
}

/** The power of ten of the first non-zero digit of an unsigned decimal real
    (digits, an optional point and digits, an optional exponent) written
    from `p` to `stop`; held far inside the 64-bit range. */
int64_t leadingPowerOfTen (const char* p, const char* stop) noexcept
{
    static constexpr int64_t ceiling = (int64_t) 1 << 40;

    int64_t integerDigits = 0, firstNonZero = -1;
    for (; p != stop && isDigit (*p); ++p)
    {
        if (firstNonZero < 0 && *p != '0')
            firstNonZero = integerDigits;
        integerDigits = std::min (integerDigits + 1, ceiling);
    }

    int64_t power = -ceiling; // no non-zero digit at all
    if (firstNonZero >= 0)
        power = integerDigits - 1 - firstNonZero;
    else if (p != stop && *p == '.')
        for (int64_t place = 1; ++p != stop && isDigit (*p); place = std::min (place + 1, ceiling))
            if (*p != '0')
            {
                power = -place;
                break;
            }

    while (p != stop && (isDigit (*p) || *p == '.'))
        ++p;

    if (p != stop && (*p == 'e' || *p == 'E'))
    {
        const bool negative = ++p != stop && *p == '-';
        if (p != stop && (*p == '-' || *p == '+'))
            ++p;
        int64_t exponent = 0;
        for (; p != stop && isDigit (*p); ++p)
            exponent = std::min (exponent * 10 + (*p - '0'), ceiling);
        power += negative ? -exponent : exponent;
    }
    return power;
}
} // namespace

double leadingReal (const juce::String& text) noexcept
{
    // Read like the framework reads a number (white space skipped, one
    // optional sign, trailing text ignored, 0 when there is none), but without
    // its integer overflow on a huge exponent, and whatever the process locale.
    const char* start = text.getCharPointer().findEndOfWhitespace().getAddress();
    const bool negative = *start == '-';
    if (*start == '-' || *start == '+')
        ++start;
    if (*start == '-' || *start == '+')
        return 0.0; // a second sign: no number

    const char* end = start + std::strlen (start);
    double value = 0.0;
    const auto [stop, error] = std::from_chars (start, end, value, std::chars_format::general);

    if (error == std::errc::result_out_of_range)
    {
        // Beyond the double range: too large is infinite, too small is 0,
        // decided by the size of the number written, not the sign of its exponent.
        const bool tiny = leadingPowerOfTen (start, stop) < 0;
        const double magnitude = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        return negative ? -magnitude : magnitude;
    }

    if (error != std::errc())
        return 0.0;
    return negative ? -value : value;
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
