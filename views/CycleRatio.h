#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace Kstr
{

/** Reads a custom cycle ratio as the user types it: "3:4" (numerator and
    divisor, each read as its leading decimal number) or a plain number such as
    "1.5". Only a ratio that comes out positive and finite is accepted; "3:0",
    "3:", "3:-4", "0", ":4", "-2" or text without digits give nothing. */
std::optional<float> parseCycleRatio (const juce::String& text);

/** A multiplier as the ratio dialog shows it: up to six significant digits,
    no trailing zeros ("1", "0.75", "0.333333"), whatever the locale. */
juce::String formatCycleRatio (float multiplier);

} // namespace Kstr
