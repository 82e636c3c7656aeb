#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Kstr
{

/** The look of the node display's header buttons: no background and no
    text, so the button is invisible but clickable and its owner paints its
    art. Shared process-wide through juce::SharedResourcePointer, so it exists
    only while some display uses it. */
class NdbTransparentLF : public juce::LookAndFeel_V4
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool, bool) override {}
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}
};

} // namespace Kstr
