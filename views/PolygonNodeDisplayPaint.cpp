#include "views/PolygonNodeDisplay.h"

#include "engine/KstrProcessor.h"
#include "nodes/ui/SharedColours.h"
#include "views/LayerPalette.h"
#include "views/ViewColours.h"

// The display's own painting. Under the children: the background and the
// frames of the eight layer columns. Over them (called by the base after the
// header): the art of the invisible header buttons, then the strip's
// separators, the strip painters and the blinking curve badges.
//
// A paint reads the layers from one copy, taken in one hold of the sequencer
// lock by the painting under the children and used again by the painting over
// them; nothing is drawn while the lock is held.
namespace Kstr
{

namespace
{
    const juce::Colour background   { ViewColours::background };
    const juce::Colour amber        { ViewColours::amber };
    const juce::Colour lockedFrame  { ViewColours::lockedLayer };
    const juce::Colour idleFrame    { ViewColours::frameSlate };
    const juce::Colour stripLine    { 0xff333f4c };

    const juce::Colour cycleUnlitFill { 0xff141c26 };
    const juce::Colour cycleLitText   { ViewColours::peach };
    const juce::Colour cycleUnlitText { ViewColours::mutedText };
    const juce::Colour switchOffOutline { ViewColours::idleOutline };
    const juce::Colour switchOffText    { ViewColours::dimText };
    const juce::Colour curveOnText      { ViewColours::amberText };
    const juce::Colour seqShownFill     { SharedColours::litBlueButton };
    const juce::Colour seqShownOutline  { ViewColours::skyBlue };
    const juce::Colour seqShownText     { ViewColours::paleBlue };

    /** The art of CTRL and SEQ: a fill, a hairline outline just inside the box
        and a bold caption. */
    void paintHeaderSwitch (juce::Graphics& g, juce::Rectangle<int> box, const char* text,
                            juce::Colour fill, juce::Colour outline, juce::Colour textColour)
    {
        const auto b = box.toFloat();
        if (! fill.isTransparent())
        {
            g.setColour (fill);
            g.fillRoundedRectangle (b, 3.0f);
        }

        g.setColour (outline);
        g.drawRoundedRectangle (b.getX() + 0.5f, b.getY() + 0.5f,
                                juce::jmax (0.0f, b.getWidth() - 1.0f), juce::jmax (0.0f, b.getHeight() - 1.0f),
                                3.0f, 0.7f);

        g.setColour (textColour);
        g.setFont (juce::Font (7.0f, juce::Font::bold));
        g.drawText (text, box, juce::Justification::centred, false);
    }
}

//==============================================================================
const LayersCopy& PolygonNodeDisplay::layersForPaint()
{
    if (! layersCopiedForPaint)
        processor.copyLayers (layersCopy);
    return layersCopy;
}

void PolygonNodeDisplay::paint (juce::Graphics& g)
{
    g.fillAll (background);

    if (getControlStripHeight() == 0)
        return;

    // The strip and its column cells are the background colour as well, which
    // the fill above has laid already.
    const int w = getWidth();
    const int h = getHeight();

    // A repaint of the canvas alone reaches neither the strip nor its layers.
    if (! g.clipRegionIntersects ({ 0, h - stripHeight, w, stripHeight }))
        return;

    processor.copyLayers (layersCopy);
    layersCopiedForPaint = true;

    const int d = w / numLayers;
    if (d <= 2)
        return;

    for (int i = 0; i < numLayers; ++i)
    {
        const bool current = i == currentLayer;
        const bool locked = processor.isLayerLocked (i);
        const bool muted = layersCopy.layers[i].polygon.mute != 0;

        const auto colour = current ? amber : locked ? lockedFrame : idleFrame;
        g.setColour (colour.withAlpha (muted ? (juce::uint8) 0x59 : (juce::uint8) 0xff));
        const juce::Rectangle<int> cell (1 + d * i, h - layerColumnsHeight + 1, d - 2, layerColumnsHeight - 2);
        g.drawRect (cell.toFloat(), current || locked ? 2.0f : 1.5f);
    }
}

void PolygonNodeDisplay::paintOverContent (juce::Graphics& g)
{
    if (getControlStripHeight() == 0)
        return;

    const int w = getWidth();
    const int top = getHeight() - stripHeight;

    if (g.clipRegionIntersects ({ 0, top, w, stripHeight }))
    {
        if (! layersCopiedForPaint)
        {
            processor.copyLayers (layersCopy);
            layersCopiedForPaint = true;
        }

        if (w > 0)
        {
            g.setColour (stripLine);
            g.fillRect (0, top, w, 1);
            g.fillRect (0, top + knobRowHeight, w, 1);
        }

        paintStripArt (g);

        // Shown for five ticks, hidden for five.
        if (blinkTick < 5)
        {
            const int d = w / numLayers;
            g.setFont (juce::Font (7.0f, juce::Font::bold));
            for (int i = 0; i < numLayers; ++i)
            {
                const auto& layer = layersCopy.layers[i];
                if (layer.curve.enabled == 0)
                    continue;

                const juce::Rectangle<int> box (d * (i + 1) - 12, top + knobRowHeight + 3, 10, 10);
                g.setColour (background);
                g.fillEllipse (box.toFloat());
                g.setColour (layerHighlight (layerDisplayColour (i, layer.label.colour)));
                g.drawText ("C", box, juce::Justification::centred, false);
            }
        }
    }

    layersCopiedForPaint = false;
}

void PolygonNodeDisplay::paintHeaderControls (juce::Graphics& g, juce::Rectangle<int>)
{
    if (variant != 0)
        return;

    for (int k = 0; k < CycleChoices::count; ++k)
    {
        const auto& button = cycleButtons[(size_t) k];
        const auto box = button.getBoundsInParent();
        const bool lit = button.getToggleState();

        if (lit)
        {
            g.setColour (amber.withAlpha ((juce::uint8) 0xd9));
            g.fillRoundedRectangle (box.toFloat(), 3.0f);
            g.setColour (amber.withAlpha ((juce::uint8) 0x4c));
            g.drawRoundedRectangle (box.toFloat(), 3.0f, 1.0f);
        }
        else
        {
            g.setColour (cycleUnlitFill);
            g.fillRoundedRectangle (box.toFloat(), 3.0f);
        }

        // A disabled button (POLYMETER mode) looks like an enabled one.
        g.setColour (lit ? cycleLitText : cycleUnlitText);
        g.setFont (juce::Font (8.0f, lit ? juce::Font::bold : juce::Font::plain));
        g.drawText (button.getButtonText(), box, juce::Justification::centred, false);
    }

    if (curveButton.getToggleState())
        paintHeaderSwitch (g, curveButton.getBoundsInParent(), "CTRL",
                           amber.withAlpha ((juce::uint8) 0x2e), amber, curveOnText);
    else
        paintHeaderSwitch (g, curveButton.getBoundsInParent(), "CTRL",
                           juce::Colours::transparentBlack, switchOffOutline, switchOffText);

    if (isSequencerWindowShown (seqWindow))
        paintHeaderSwitch (g, seqButton.getBoundsInParent(), "SEQ", seqShownFill, seqShownOutline, seqShownText);
    else
        paintHeaderSwitch (g, seqButton.getBoundsInParent(), "SEQ",
                           juce::Colours::transparentBlack, switchOffOutline, switchOffText);
}

} // namespace Kstr
