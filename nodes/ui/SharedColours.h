#pragma once

#include <cstdint>

namespace Kstr
{

/** The colours that the node views share with the sequencer views and the
    window, as ARGB values (constants, so they are ready before any static
    initialiser). Each is written here once; the looks that paint with one
    name it again by what it means to them. */
namespace SharedColours
{
    // The slate ground and its amber accent.
    inline constexpr uint32_t background  = 0xff0c1318;   // the displays, the sequencer views, the window
    inline constexpr uint32_t headerFill  = 0xff141c22;   // a display's header, an empty column's header
    inline constexpr uint32_t headerLine  = 0xff1e2e3e;   // the line under a header; separators
    inline constexpr uint32_t dimSlate    = 0xff3a4a5a;   // the dot of an empty display; idle labels
    inline constexpr uint32_t steelBlue   = 0xff5a8090;   // the dot of a named display; the grid's snapping text
    inline constexpr uint32_t amber       = 0xffc95500;   // what is on, selected or active
    inline constexpr uint32_t amberText   = 0xffc97a44;   // text of what is on, on dark ground
    inline constexpr uint32_t focusBlue   = 0xff4488bb;   // a focused formula; the window's overview frame and glow

    // The neutral greys of the inspectors, the patch canvas and the layer editor, darkest first.
    inline constexpr uint32_t groundGrey  = 0xff1a1a1a;   // button, node box and text box grounds
    inline constexpr uint32_t wellGrey    = 0xff1e1e1e;   // combo box grounds, readout tracks, the patch grid
    inline constexpr uint32_t ruleGrey    = 0xff2a2a2a;   // rules and slider grounds, idle button outlines
    inline constexpr uint32_t outlineGrey = 0xff444444;   // combo box outlines, a hovered node
    inline constexpr uint32_t faintGrey   = 0xff555555;   // faint text and the text of what is off
    inline constexpr uint32_t offGrey     = 0xff666666;   // text of a toggle that is off
    inline constexpr uint32_t labelGrey   = 0xff888888;   // labels and captions; a grey layer
    inline constexpr uint32_t brightGrey  = 0xffcccccc;   // titles and values

    // Buttons and marks.
    inline constexpr uint32_t slateButton   = 0xff1a1a2a;   // ground of a blue-slate button
    inline constexpr uint32_t litBlueButton = 0xff1a3a5a;   // ground of a lit blue button
    inline constexpr uint32_t paleGreen     = 0xff88ff88;   // text of a lit toggle; of an unmuted layer
    inline constexpr uint32_t brightGreen   = 0xff00c060;   // the first layer's colour; a selected node
}

} // namespace Kstr
