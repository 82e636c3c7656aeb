#include "nodes/ParamInfo.h"

#include <cmath>

namespace Kstr
{

ParamInfo ParamInfo::continuous (const juce::String& id, const juce::String& label, float min, float max, float defaultValue)
{
    return { ParamKind::Continuous, id, label, min, max, defaultValue, 0.0f, {} };
}

ParamInfo ParamInfo::integer (const juce::String& id, const juce::String& label, int min, int max, int defaultValue)
{
    return { ParamKind::Integer, id, label, (float) min, (float) max, (float) defaultValue, 1.0f, {} };
}

ParamInfo ParamInfo::toggle (const juce::String& id, const juce::String& label, bool defaultOn)
{
    return { ParamKind::Toggle, id, label, 0.0f, 1.0f, defaultOn ? 1.0f : 0.0f, 0.0f, {} };
}

ParamInfo ParamInfo::choice (const juce::String& id, const juce::String& label, const juce::StringArray& choices)
{
    // A choice declares 0..1 whatever its number of entries; its values run over the entries.
    return { ParamKind::Choice, id, label, 0.0f, 1.0f, 0.0f, 0.0f, choices };
}

static float limited (float v, float lo, float hi) noexcept
{
    if (v < lo)
        return lo;
    if (v > hi)
        return hi;
    return v;
}

float ParamInfo::clampValue (float v) const noexcept
{
    // A toggle is off for anything below 0.5, NaN included; the other kinds
    // have no value for NaN.
    if (std::isnan (v) && kind != ParamKind::Toggle)
        return v;

    switch (kind)
    {
        case ParamKind::Integer: return limited (std::trunc (v), min, max);
        case ParamKind::Toggle: return v >= 0.5f ? 1.0f : 0.0f;
        case ParamKind::Choice: return limited (std::trunc (v), 0.0f, (float) juce::jmax (0, choices.size() - 1));
        case ParamKind::Continuous:
        default: return limited (v, min, max);
    }
}

} // namespace Kstr
