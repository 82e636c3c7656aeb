#pragma once

#include <juce_graphics/juce_graphics.h>

// The layer, vertex and curve editor's own colours, each written once; its
// controls and its paint share several of them.
namespace Kstr::PolyEditorColours
{

inline const juce::Colour panel        { 0xff161616 };   // background
inline const juce::Colour edge         { 0xff333333 };   // left border line; track of the row sliders
inline const juce::Colour hairline     { 0xff2a2a2a };   // line above the readouts; ground of the ROT sliders
inline const juce::Colour darkFill     { 0xff1e1e1e };   // readout tracks; combo box ground
inline const juce::Colour rowGround    { 0xff222222 };   // ground of the row and range sliders
inline const juce::Colour textBoxGround { 0xff1a1a1a };  // slider text boxes
inline const juce::Colour headerText   { 0xffaaaaaa };
inline const juce::Colour labelText    { 0xff888888 };   // labels, combo box arrows
inline const juce::Colour valueText    { 0xffcccccc };   // slider text boxes, combo box text
inline const juce::Colour faintText    { 0xff555555 };   // hint line, readout captions
inline const juce::Colour comboOutline { 0xff444444 };
inline const juce::Colour rangeTrack   { 0xff004400 };
inline const juce::Colour rangeThumb   { 0xff44aa44 };

} // namespace Kstr::PolyEditorColours
