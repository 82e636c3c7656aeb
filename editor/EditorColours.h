#pragma once

#include <juce_graphics/juce_graphics.h>

namespace Kstr
{

/** Colours the editor's files share. */
namespace EditorColours
{
    inline const juce::Colour windowBackground { 0xff0c1318 };   // window, bars' top edge, dialogs
    inline const juce::Colour amber { 0xffc95500 };              // the lit accent: frames, bars, headings
    inline const juce::Colour amberText { 0xffc97a44 };
    inline const juce::Colour green { 0xff5ecc80 };              // running: sync, play state, MIDI, logo
    inline const juce::Colour infoBlue { 0xff44aaff };           // INFO mode on
    inline const juce::Colour valueText { 0xff8ab0c8 };          // readout values and body text
    inline const juce::Colour labelSlate { 0xff3a5060 };         // small labels
    inline const juce::Colour separator { 0xff1e2e3e };
    inline const juce::Colour headerFill { 0xff141c22 };
    inline const juce::Colour idleBoxFill { 0xff0f1820 };
    inline const juce::Colour idleBoxOutline { 0xff2a3848 };
}

} // namespace Kstr
