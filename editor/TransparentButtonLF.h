#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Kstr
{

/** The look of the editor's title-bar buttons: neither background nor text,
    so a button using it is invisible but clickable and the editor paints its
    art. Shared process-wide through juce::SharedResourcePointer, so it exists
    only while some editor uses it. */
class TransparentButtonLF : public juce::LookAndFeel_V4
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool, bool) override {}
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}
};

} // namespace Kstr
