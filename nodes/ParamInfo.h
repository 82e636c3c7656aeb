#pragma once

#include <juce_core/juce_core.h>

namespace Kstr
{

/** How a parameter's value is edited and clamped. */
enum class ParamKind : int
{
    Continuous = 0, // any float in [min, max]
    Integer = 1,    // a whole number in [min, max], carried as float
    Toggle = 2,     // 1 on, 0 off
    Choice = 3      // an index into choices, carried as float
};

/** The self-description of one parameter of a compact node. The default
    value is the empty description answered for an index a node does not have. */
struct ParamInfo
{
    ParamKind kind = ParamKind::Continuous;
    juce::String id;
    juce::String label;
    float min = 0.0f;
    float max = 1.0f;
    float defaultValue = 0.0f;
    float step = 0.0f;         // 0 = continuous
    juce::StringArray choices; // value names of a choice, in value order

    static ParamInfo continuous (const juce::String& id, const juce::String& label, float min, float max, float defaultValue);
    static ParamInfo integer (const juce::String& id, const juce::String& label, int min, int max, int defaultValue);
    static ParamInfo toggle (const juce::String& id, const juce::String& label, bool defaultOn);
    static ParamInfo choice (const juce::String& id, const juce::String& label, const juce::StringArray& choices);

    /** The value that storing v keeps, by the clamping rule of the kind:
        continuous values are limited to [min, max]; integers are truncated
        toward zero, then limited; a toggle is on from 0.5; a choice is
        truncated, then limited to the indices of choices. NaN is not a value
        of the other kinds: it returns NaN, which callers ignore, and turns a
        toggle off. */
    float clampValue (float v) const noexcept;
};

} // namespace Kstr
