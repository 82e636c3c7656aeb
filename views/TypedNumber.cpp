#include "views/TypedNumber.h"

namespace Kstr
{

std::optional<double> readTypedNumber (const juce::String& typed)
{
    auto text = typed.trim();
    while (text.startsWithChar ('+'))
        text = text.substring (1).trimStart();

    auto p = text.getCharPointer();
    if (*p == '-')
        ++p;
    if (*p == '.')
        ++p;
    if (! juce::CharacterFunctions::isDigit (*p))
        return std::nullopt;

    // The framework's own reading of a value box, now that a number leads.
    return text.initialSectionContainingOnly ("0123456789.,-").getDoubleValue();
}

void keepValueUnlessTypedANumber (juce::Slider& slider)
{
    // The slider asks this only for typed text; the value it returns is
    // snapped and clamped, and the box is then rewritten from the value.
    slider.valueFromTextFunction = [&slider] (const juce::String& text) { return readTypedNumber (text).value_or (slider.getValue()); };
}

} // namespace Kstr
