#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

namespace Kstr
{

/** Reads a number as the user types it into a value box: after white space
    and an optional sign, the text must start with a digit (or a point and a
    digit); its leading decimal number is the value, read with "." as the
    point whatever the locale ("12abc" reads 12, "1,5" reads 1). Text that
    does not start so ("abc", "", "-", ".") is no number. */
std::optional<double> readTypedNumber (const juce::String& text);

/** Makes a slider's value box keep the slider's value when the text typed
    into it is no number: the box then shows the value again. Every slider
    with an editable value box goes through this. */
void keepValueUnlessTypedANumber (juce::Slider& slider);

} // namespace Kstr
