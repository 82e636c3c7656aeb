#include "views/PolygonNodeDisplay.h"

#include "engine/KstrProcessor.h"
#include "nodes/ui/PartialRepaints.h"
#include "nodes/ui/Palette.h"
#include "views/LayerPalette.h"

// The display's own painting. Under the children: the juce::Colour (Palette::background) and the
// frames of the eight layer columns. Over them (called by the base after the
// header): the art of the invisible header buttons, then the strip's
// separators, the strip painters and the blinking curve badges.
//
// A paint reads the layers from one copy, taken in one hold of the sequencer
// lock (by the tick where the window repaints in parts, else by the paint)
// and shared by the painting under the children and the painting over them;
// nothing is drawn while the lock is held.
namespace Kstr
{

namespace
{


/** The art of CTRL and SEQ: a fill, a hairline outline just inside the box
    and a bold caption. */
void paintHeaderSwitch (juce::Graphics& g, juce::Rectangle<int> box, const char* text, juce::Colour fill, juce::Colour outline, juce::Colour textColour)
{
    const auto b = box.toFloat();
    if (! fill.isTransparent())
    {
        g.setColour (fill);
        g.fillRoundedRectangle (b, 3.0f);
    }

    g.setColour (outline);
    g.drawRoundedRectangle (b.getX() + 0.5f, b.getY() + 0.5f, juce::jmax (0.0f, b.getWidth() - 1.0f), juce::jmax (0.0f, b.getHeight() - 1.0f), 3.0f, 0.7f);

    g.setColour (textColour);
    g.setFont (juce::Font (7.0f, juce::Font::bold));
    g.drawText (text, box, juce::Justification::centred, false);
}
} // namespace

//==============================================================================
void PolygonNodeDisplay::takePainting (Painting& into, const LayersCopy* layers)
{
    if (layers != nullptr)
        into.layers = *layers;
    else
        processor.copyLayers (into.layers);

    for (int i = 0; i < numLayers; ++i)
        into.locked[i] = processor.isLayerLocked (i);
    into.polymeter = seqModeToggle.getToggleState();
    into.sequencerShown = isSequencerWindowShown (seqWindow);
    into.currentLayer = currentLayer;
    into.badgesShown = blinkTick < 5;
}

const PolygonNodeDisplay::Painting& PolygonNodeDisplay::paintingForPaint()
{
    if (! paintingTaken)
    {
        takePainting (painting, nullptr);
        paintingTaken = true;
    }
    return painting;
}

void PolygonNodeDisplay::repaintWhole()
{
    paintingTaken = false;
    repaint();
}

juce::Rectangle<int> PolygonNodeDisplay::curveBadgeBox (int layer) const
{
    const int d = getWidth() / numLayers;
    return { d * (layer + 1) - 12, getHeight() - stripHeight + knobRowHeight + 3, 10, 10 };
}

juce::Range<int> PolygonNodeDisplay::repaintSpanFor (juce::Rectangle<int> area) const
{
    // Over the layer columns the strip paints each column's art, frame and
    // controls within it, and across them only its art's pictures and lines.
    const int w = getWidth(), d = w / numLayers;
    const int columnsTop = getHeight() - layerColumnsHeight - 2;
    if (variant == 0 && d > 0 && area.getY() >= columnsTop && area.getRight() <= d * numLayers)
    {
        const int column = area.getX() / d;
        if (area.getRight() <= d * (column + 1))
            return { d * column, d * (column + 1) };
    }
    return { 0, w };
}

void PolygonNodeDisplay::refreshPainting()
{
    if (! paintingTaken || ! PartialRepaints::inEffectFor (*this))
    {
        repaintWhole();
        return;
    }

    takePainting (nextPainting, &layersCopy);
    const auto& shown = painting;
    const auto& next = nextPainting;

    const int w = getWidth(), top = getHeight() - stripHeight, d = w / numLayers;
    juce::RectangleList<int> areas;
    if (shown.sequencerShown != next.sequencerShown)
        areas.add (seqButton.getBoundsInParent());
    if (shown.polymeter != next.polymeter)
        areas.add ({ 0, top, w, knobRowHeight });

    for (int i = 0; i < numLayers; ++i)
    {
        const auto& before = shown.layers.layers[i];
        const auto& after = next.layers.layers[i];

        // A column's frame and its art: the tab pill, the readouts, the padlock.
        const bool column = (shown.currentLayer == i) != (next.currentLayer == i) || shown.locked[i] != next.locked[i]
                            || before.polygon.mute != after.polygon.mute || before.label.colour != after.label.colour || before.label.name != after.label.name
                            || before.polygon.count != after.polygon.count || before.polygon.pulses != after.polygon.pulses;
        if (column)
            areas.add ({ d * i, top + knobRowHeight - 2, d, layerColumnsHeight + 2 });

        const bool badgeBefore = shown.badgesShown && before.curve.enabled != 0;
        const bool badgeAfter = next.badgesShown && after.curve.enabled != 0;
        if (badgeBefore != badgeAfter || (badgeAfter && before.label.colour != after.label.colour))
            areas.add (curveBadgeBox (i).expanded (1));
    }

    std::swap (painting, nextPainting);
    PartialRepaints::repaint (*this, areas);
}

void PolygonNodeDisplay::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (Palette::background));

    if (getControlStripHeight() == 0)
        return;

    // The strip and its column cells are the juce::Colour (Palette::background) colour as well, which
    // the fill above has laid already.
    const int w = getWidth();
    const int h = getHeight();

    // A repaint of the canvas alone reaches neither the strip nor its layers.
    if (! g.clipRegionIntersects ({ 0, h - stripHeight, w, stripHeight }))
        return;

    const auto& shown = paintingForPaint();

    const int d = w / numLayers;
    if (d <= 2)
        return;

    for (int i = 0; i < numLayers; ++i)
    {
        const bool current = i == shown.currentLayer;
        const bool locked = shown.locked[i];
        const bool muted = shown.layers.layers[i].polygon.mute != 0;

        const auto colour = current ? juce::Colour (Palette::amber) : locked ? juce::Colour (Palette::lockedLayer) : juce::Colour (Palette::frameSlate);
        g.setColour (colour.withAlpha (muted ? (juce::uint8) 0x59 : (juce::uint8) 0xff));
        const juce::Rectangle<int> cell (1 + d * i, h - layerColumnsHeight + 1, d - 2, layerColumnsHeight - 2);
        g.drawRect (cell.toFloat(), current || locked ? 2.0f : 1.5f);
    }
}

void PolygonNodeDisplay::paintOverContent (juce::Graphics& g)
{
    const int w = getWidth();
    const int top = getHeight() - stripHeight;

    if (getControlStripHeight() != 0 && g.clipRegionIntersects ({ 0, top, w, stripHeight }))
    {
        const auto& shown = paintingForPaint();

        if (w > 0)
        {
            g.setColour (juce::Colour (Palette::stripLine));
            g.fillRect (0, top, w, 1);
            g.fillRect (0, top + knobRowHeight, w, 1);
        }

        stripPainter.paint (g, stripArtKey (g.getInternalContext().getPhysicalPixelScaleFactor()));

        // Shown for five ticks, hidden for five.
        if (shown.badgesShown)
        {
            g.setFont (juce::Font (7.0f, juce::Font::bold));
            for (int i = 0; i < numLayers; ++i)
            {
                const auto& layer = shown.layers.layers[i];
                if (layer.curve.enabled == 0)
                    continue;

                const auto box = curveBadgeBox (i);
                g.setColour (juce::Colour (Palette::background));
                g.fillEllipse (box.toFloat());
                g.setColour (layerHighlight (layerDisplayColour (i, layer.label.colour)));
                g.drawText ("C", box, juce::Justification::centred, false);
            }
        }
    }

    // Elsewhere than in a window that repaints in parts the next paint takes its own.
    if (! PartialRepaints::inEffectFor (*this))
        paintingTaken = false;
}

StripArtKey PolygonNodeDisplay::stripArtKey (float scale)
{
    const auto& shown = paintingForPaint();
    const auto& copy = shown.layers;
    StripArtKey key;
    key.width = getWidth();
    key.height = getHeight();
    key.scale = scale;
    key.stripTop = getHeight() - getControlStripHeight();
    key.columnsTop = getHeight() - getControlStripHeight() + knobRowHeight;
    key.polymeter = shown.polymeter;
    key.controls = { swingKnob.getBoundsInParent(),       phaseScatterKnob.getBoundsInParent(),       velocityScatterKnob.getBoundsInParent(),
                     gateScatterKnob.getBoundsInParent(), probabilityScatterKnob.getBoundsInParent(), polyrhythmButton.getBoundsInParent(),
                     polymeterButton.getBoundsInParent() };
    for (int i = 0; i < numLayers; ++i)
    {
        const auto& layer = copy.layers[i];
        auto& column = key.columns[(size_t) i];
        column.colour = layerDisplayColour (i, layer.label.colour).getARGB();
        column.name = layer.label.name;
        column.muted = layer.polygon.mute != 0;
        column.locked = shown.locked[i];
        column.count = layer.polygon.count;
        column.pulses = layer.polygon.pulses;
    }
    return key;
}

void PolygonNodeDisplay::paintKnobRow (juce::Graphics& g)
{
    StripPainter::paintKnobRow (g, stripArtKey (g.getInternalContext().getPhysicalPixelScaleFactor()));
}

void PolygonNodeDisplay::paintLayerColumns (juce::Graphics& g)
{
    StripPainter::paintLayerColumns (g, stripArtKey (g.getInternalContext().getPhysicalPixelScaleFactor()));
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
            g.setColour (juce::Colour (Palette::amber).withAlpha ((juce::uint8) 0xd9));
            g.fillRoundedRectangle (box.toFloat(), 3.0f);
            g.setColour (juce::Colour (Palette::amber).withAlpha ((juce::uint8) 0x4c));
            g.drawRoundedRectangle (box.toFloat(), 3.0f, 1.0f);
        }
        else
        {
            g.setColour (juce::Colour (Palette::cycleUnlitFill));
            g.fillRoundedRectangle (box.toFloat(), 3.0f);
        }

        // A disabled button (POLYMETER mode) looks like an enabled one.
        g.setColour (lit ? juce::Colour (Palette::peach) : juce::Colour (Palette::mutedText));
        g.setFont (juce::Font (8.0f, lit ? juce::Font::bold : juce::Font::plain));
        g.drawText (button.getButtonText(), box, juce::Justification::centred, false);
    }

    if (curveButton.getToggleState())
        paintHeaderSwitch (g, curveButton.getBoundsInParent(), "CTRL", juce::Colour (Palette::amber).withAlpha ((juce::uint8) 0x2e),
                           juce::Colour (Palette::amber), juce::Colour (Palette::amberText));
    else
        paintHeaderSwitch (g, curveButton.getBoundsInParent(), "CTRL", juce::Colours::transparentBlack, juce::Colour (Palette::idleOutline),
                           juce::Colour (Palette::labelSlate));

    if (paintingForPaint().sequencerShown)
        paintHeaderSwitch (g, seqButton.getBoundsInParent(), "SEQ", juce::Colour (Palette::litBlueButton), juce::Colour (Palette::skyBlue),
                           juce::Colour (Palette::paleBlue));
    else
        paintHeaderSwitch (g, seqButton.getBoundsInParent(), "SEQ", juce::Colours::transparentBlack, juce::Colour (Palette::idleOutline),
                           juce::Colour (Palette::labelSlate));
}

} // namespace Kstr
