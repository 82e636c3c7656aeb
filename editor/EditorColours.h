#pragma once

#include "nodes/ui/SharedColours.h"
#include "views/ViewColours.h"

#include <juce_graphics/juce_graphics.h>

namespace Kstr
{

/** Colours the editor's files share. Those the window has in common with the
    sequencer views or the node displays come from the view and the shared
    colours; the rest are the window's own. */
namespace EditorColours
{
    inline const juce::Colour windowBackground { ViewColours::background };     // window, bars' top edge, dialogs
    inline const juce::Colour amber            { ViewColours::amber };          // the lit accent: frames, bars, headings
    inline const juce::Colour amberText        { ViewColours::amberText };
    inline const juce::Colour green            { ViewColours::softGreen };      // running: sync, play state, MIDI, logo
    inline const juce::Colour labelSlate       { ViewColours::dimText };        // small labels
    inline const juce::Colour mutedText        { ViewColours::mutedText };      // an empty display's caption, icons, the overview heading
    inline const juce::Colour dimText          { SharedColours::dimSlate };     // idle labels and figures; an empty display's dot
    inline const juce::Colour separator        { SharedColours::headerLine };
    inline const juce::Colour faintLine        { ViewColours::faintSlate };     // the status bar's edge; the line under an idle header
    inline const juce::Colour headerFill       { SharedColours::headerFill };
    inline const juce::Colour idleBoxOutline   { ViewColours::idleOutline };
    inline const juce::Colour overviewBlue     { SharedColours::focusBlue };    // PATCH in the overview; the glow of the title boxes
    inline const juce::Colour overviewText     { ViewColours::paleBlue };       // PATCH's caption in the overview
    inline const juce::Colour gearColour       { ViewColours::frameSlate };

    inline const juce::Colour infoBlue    { 0xff44aaff };   // INFO mode on
    inline const juce::Colour valueText   { 0xff8ab0c8 };   // readout values and body text
    inline const juce::Colour idleBoxFill { 0xff0f1820 };
    inline const juce::Colour boxFill     { 0xff0f1e30 };   // the FILE and INFO boxes, the welcome badge
    inline const juce::Colour idleDot     { 0xff2a3a4a };   // an empty second display's dot; SYNC while stopped
    inline const juce::Colour nightSlate  { 0xff1a2a38 };   // an empty second display's caption; the welcome's close button
}

} // namespace Kstr
