#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Kstr
{

/** A look that draws neither a button's background nor its text: the button
    stays clickable while its owner paints the art beneath it. Each kind of
    owner has its own subclass, shared process-wide through
    juce::SharedResourcePointer, so it exists only while something uses it. */
class InvisibleButtonLF : public juce::LookAndFeel_V4
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool, bool) override {}
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}
};

} // namespace Kstr
