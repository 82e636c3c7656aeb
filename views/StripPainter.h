#pragma once

#include "views/StripArt.h"

namespace Kstr
{

/** The art over a polygon display's control strip: in the knob row the knob
    captions and the whole timing-mode switch, and per layer column the tab
    pill with the name or number, the N and K readouts, the padlock of a locked
    layer and the repulsor's caption. It paints from the key that describes
    that art alone, and keeps a picture of it while the key stays the same. */
class StripPainter
{
public:
    /** Paints the art, from its picture where the key's pixel scale allows. */
    void paint (juce::Graphics& g, const StripArtKey& key);

    /** The knob captions and the art of the timing-mode switch. */
    static void paintKnobRow (juce::Graphics& g, const StripArtKey& key);
    /** Per layer: the tab pill with name or number, the N and K readouts, the padlock and "REP". */
    static void paintLayerColumns (juce::Graphics& g, const StripArtKey& key);

private:
    /** The picture of the art, painted anew only when what it shows changes. */
    StripArt stripArt;
};

} // namespace Kstr
