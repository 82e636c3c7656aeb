#include "views/PolyEditor.h"

#include "nodes/ui/PartialRepaints.h"
#include "views/LayerPalette.h"
#include "nodes/ui/Palette.h"

// The panel's own drawing: background, the layer's colour band, the header
// lamp and, in the layer view, the three live readouts. Everything comes from
// the copy and the values the last refresh took; the paint takes no lock.
namespace Kstr
{

void PolyEditor::paint (juce::Graphics& g)
{
    const int w = getWidth(), h = getHeight();
    const auto c = layerDisplayColour (layerIndex, shown.label.colour);

    g.fillAll (juce::Colour (Palette::editorPanel));
    g.setColour (juce::Colour (Palette::edgeGrey));
    g.drawLine (0.5f, 0.0f, 0.5f, (float) h, 1.0f);

    g.setColour (c.withAlpha ((juce::uint8) 0x99));
    g.fillRect (0, 0, w, 3);

    const juce::Rectangle<float> lamp ((float) (w - 19), 4.0f, 10.0f, 10.0f);
    if (firedLamp)
    {
        g.setColour (c.brighter (0.5f));
        g.fillEllipse (lamp);
    }
    else
    {
        g.setColour (c.withAlpha ((juce::uint8) 0x40));
        g.fillEllipse (lamp);
        g.setColour (c.withAlpha ((juce::uint8) 0x80));
        g.drawEllipse (lamp, 1.0f);
    }

    if (vertexIndex < 0 && infoTop > 0)
        paintReadouts (g, c, w);
}

PolyEditor::Readouts PolyEditor::paintedReadouts() const
{
    return { layerDisplayColour (layerIndex, shown.label.colour), firedLamp, vertexIndex < 0 && infoTop > 0, infoTop, nextHitDistance, shownPhase };
}

void PolyEditor::repaintReadouts (const Readouts& before)
{
    const auto after = paintedReadouts();
    if (after.shown != before.shown || after.top != before.top)
    {
        repaint();
        return;
    }

    // The colour band with the header lamp, and the readouts, where drawn in
    // the layer's colour; else the lamps and the bars, each with its soft edge.
    const int w = getWidth(), t = after.top;
    juce::RectangleList<int> areas;
    if (after.colour != before.colour)
    {
        areas.add ({ 0, 0, w, 16 });
        if (after.shown)
            areas.add ({ 0, t - 10, w, 58 });
    }
    if (after.fired != before.fired)
    {
        areas.add ({ w - 21, 2, 14, 14 });
        // The readouts' lamp: the right end of the TRIGGER row, all of it
        // between the rule above the row and the PHASE bar.
        if (after.shown)
            areas.add ({ w - 18, t - 7, 14, 24 });
    }
    if (after.shown && after.nextHit != before.nextHit)
        areas.add ({ 4, t + 16, w - 8, 12 });
    if (after.shown && after.phase != before.phase)
        areas.add ({ 4, t + 36, w - 8, 12 });

    if (! areas.isEmpty())
        PartialRepaints::repaint (*this, areas);
}

/** TRIGGER lamp, PHASE bar (how near the next hit is) and ANGLE bar (the
    cycle's swing-warped phase) under the layer view's controls. */
void PolyEditor::paintReadouts (juce::Graphics& g, juce::Colour c, int w)
{
    const int t = infoTop;
    const float span = (float) (w - 12);

    g.setColour (juce::Colour (Palette::ruleGrey));
    g.drawHorizontalLine (t - 8, 6.0f, (float) (w - 6));

    const auto caption = [&] (const char* text, int y, int width, int height)
    {
        g.setColour (juce::Colour (Palette::faintGrey));
        g.setFont (juce::Font (8.5f));
        g.drawText (text, 6, y, width, height, juce::Justification::centredLeft, false);
    };
    const auto track = [&] (int y)
    {
        g.setColour (juce::Colour (Palette::wellGrey));
        g.fillRoundedRectangle (6.0f, (float) y, span, 8.0f, 3.0f);
    };

    // The TRIGGER row sits 4 pixels above the block's top, so its caption
    // clears the PHASE caption below it.
    caption ("TRIGGER", t - 4, 50, 12);
    g.setColour (firedLamp ? layerHighlight (c) : c.withAlpha ((juce::uint8) 0x33));
    g.fillEllipse ((float) (w - 16), (float) (t - 3), 10.0f, 10.0f);

    caption ("PHASE", t + 7, 40, 10);
    track (t + 18);
    const float nearness = 1.0f - nextHitDistance;
    if (nearness >= 0.0f && std::min (nearness, 1.0f) > 0.0f)
    {
        g.setColour (c.withAlpha ((juce::uint8) 0xbf));
        g.fillRoundedRectangle (6.0f, (float) (t + 18), std::min (nearness, 1.0f) * span, 8.0f, 3.0f);
    }

    caption ("ANGLE", t + 27, 40, 10);
    track (t + 38);
    if (shownPhase > 0.0f)
    {
        g.setColour (juce::Colour (Palette::white).withAlpha ((juce::uint8) 0x73));
        g.fillRoundedRectangle (6.0f, (float) (t + 38), std::min (shownPhase, 1.0f) * span, 8.0f, 3.0f);
    }
}

} // namespace Kstr
