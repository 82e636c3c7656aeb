#pragma once

#include "nodes/ui/SharedColours.h"
#include "views/ViewColours.h"

#include <juce_graphics/juce_graphics.h>

// The layer, vertex and curve editor's own colours; its controls and its paint
// share several of them. The greys it has in common with the node inspectors
// and the ring canvas come from the shared and the view colours.
namespace Kstr::PolyEditorColours
{

inline const juce::Colour panel         { 0xff161616 };                   // background
inline const juce::Colour edge          { ViewColours::edgeGrey };        // left border line; track of the row sliders
inline const juce::Colour hairline      { SharedColours::ruleGrey };      // line above the readouts; ground of the ROT sliders
inline const juce::Colour darkFill      { SharedColours::wellGrey };      // readout tracks; combo box ground
inline const juce::Colour rowGround     { 0xff222222 };                   // ground of the row and range sliders
inline const juce::Colour textBoxGround { SharedColours::groundGrey };    // slider text boxes
inline const juce::Colour headerText    { 0xffaaaaaa };
inline const juce::Colour labelText     { SharedColours::labelGrey };     // labels, combo box arrows
inline const juce::Colour valueText     { SharedColours::brightGrey };    // slider text boxes, combo box text
inline const juce::Colour faintText     { SharedColours::faintGrey };     // hint line, readout captions
inline const juce::Colour comboOutline  { SharedColours::outlineGrey };
inline const juce::Colour rangeTrack    { 0xff004400 };
inline const juce::Colour rangeThumb    { 0xff44aa44 };

} // namespace Kstr::PolyEditorColours
