#pragma once

#include "nodes/ui/SharedColours.h"

#include <juce_graphics/juce_graphics.h>

namespace Kstr::ViewColours
{

// The colours that more than one sequencer view (or a view and the window)
// paints with, as ARGB values (constants, so they are ready before any static
// initialiser). Those the node views paint with as well come from the shared
// colours.
inline constexpr juce::uint32 background = SharedColours::background;   // the polygon display, its inspector and popup
inline constexpr juce::uint32 deepSlate  = 0xff0a1218;                  // window and panel backgrounds
inline constexpr juce::uint32 slate      = 0xff0e1820;                  // idle buttons, headers
inline constexpr juce::uint32 lightSlate = 0xff1a2530;                  // hovered buttons, separators
inline constexpr juce::uint32 slateLine  = 0xff243040;                  // idle outlines, guide lines
inline constexpr juce::uint32 amber      = SharedColours::amber;        // what is on or selected
inline constexpr juce::uint32 peach      = 0xffffbb88;                  // text on amber
inline constexpr juce::uint32 mutedText  = 0xff4a6070;                  // text of what is off
inline constexpr juce::uint32 dimText    = 0xff3a5060;                  // dimmer text and hovered outlines

inline constexpr juce::uint32 amberText   = SharedColours::amberText;   // text of what is on, on dark ground
inline constexpr juce::uint32 idleOutline = 0xff2a3848;                 // outlines of header buttons that are off
inline constexpr juce::uint32 lockedLayer = 0xffb0c8d8;                 // a locked layer's frame and padlock
inline constexpr juce::uint32 pulseAccent = 0xffcc8844;                 // pulse counts and the POLYMETER switch

inline constexpr juce::uint32 softGreen      = 0xff5ecc80;   // the POLYRHYTHM switch; the window's running state
inline constexpr juce::uint32 paleBlue       = 0xff88bbff;   // text of a lit blue switch
inline constexpr juce::uint32 skyBlue        = 0xff4090ff;   // a layer colour; the outline of a lit blue switch
inline constexpr juce::uint32 frameSlate     = 0xff5a7080;   // the frame of an idle layer column; the window's gear
inline constexpr juce::uint32 faintSlate     = 0xff1a2838;   // the window's faint lines
inline constexpr juce::uint32 repulsorOrange = 0xffff6600;   // the repulsor knobs and their icon

// Neutral greys of the ring canvas, the layer editor and the solo switches.
inline constexpr juce::uint32 canvasGround = 0xff111111;   // the ring canvas; the text of a lit solo switch
inline constexpr juce::uint32 edgeGrey     = 0xff333333;   // the layer editor's edge; the rings' centre dot

} // namespace Kstr::ViewColours
