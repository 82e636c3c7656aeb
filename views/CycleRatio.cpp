/*
 * Converts between typed ratio text and a float multiplier, with an empty optional for text that
 * gives no usable ratio.
 */
#include "views/CycleRatio.h"

#include <cmath>
#include <locale>
#include <sstream>

namespace Kstr
{

std::optional<float> parseCycleRatio (const juce::String& typed)
{
    const auto text = typed.trim();
    float ratio = 0.0f;

    if (text.containsChar (':'))
    {
        const float numerator = text.upToFirstOccurrenceOf (":", false, false).getFloatValue();
        const float divisor = text.fromFirstOccurrenceOf (":", false, false).getFloatValue();
        // Written as a negated comparison so that NaN is refused along with zero and negative
        // divisors.
        if (! (divisor > 0.0f))
            return std::nullopt;
        ratio = numerator / divisor;
    }
    else
    {
        ratio = text.getFloatValue();
    }

    if (! (ratio > 0.0f) || ! std::isfinite (ratio))
        return std::nullopt;
    return ratio;
}

juce::String formatCycleRatio (float multiplier)
{
    std::ostringstream out;
    // A new stream takes the global locale, which could write a decimal comma.
    out.imbue (std::locale::classic());
    out << multiplier;
    return juce::String (out.str());
}

} // namespace Kstr
