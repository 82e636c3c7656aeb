#pragma once

#include <juce_graphics/juce_graphics.h>

namespace Kstr::ViewColours
{

// The slate and amber colours that more than one sequencer view paints with,
// as ARGB values (constants, so they are ready before any static initialiser).
inline constexpr juce::uint32 background  = 0xff0c1318;   // the polygon display, its inspector and popup
inline constexpr juce::uint32 deepSlate   = 0xff0a1218;   // window and panel backgrounds
inline constexpr juce::uint32 slate       = 0xff0e1820;   // idle buttons, headers
inline constexpr juce::uint32 lightSlate  = 0xff1a2530;   // hovered buttons, separators
inline constexpr juce::uint32 slateLine   = 0xff243040;   // idle outlines, guide lines
inline constexpr juce::uint32 amber       = 0xffc95500;   // what is on or selected
inline constexpr juce::uint32 peach       = 0xffffbb88;   // text on amber
inline constexpr juce::uint32 mutedText   = 0xff4a6070;   // text of what is off
inline constexpr juce::uint32 dimText     = 0xff3a5060;   // dimmer text and hovered outlines

} // namespace Kstr::ViewColours
