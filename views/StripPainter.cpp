#include "views/StripPainter.h"

#include "nodes/ui/Palette.h"

// What the control strip shows over and around its controls: the knob
// captions and the whole art of the timing-mode switch in the knob row, and
// per layer column the tab pill with the name or number, the N and K
// readouts, the padlock of a locked layer and the repulsor's caption.
namespace Kstr
{

namespace
{
constexpr float pi = juce::MathConstants<float>::pi;

const juce::Colour pillText = juce::Colour (Palette::white).withAlpha ((juce::uint8) 235);


/** The POLYRHYTHM icon: a pentagon with a dot at its centre. */
void paintPentagon (juce::Graphics& g, juce::Point<float> c, float r, bool active)
{
    juce::Path pentagon;
    for (int k = 0; k < 5; ++k)
    {
        const float a = (float) k * 2.0f * pi / 5.0f - pi / 2.0f;
        const juce::Point<float> p (c.x + r * std::cos (a), c.y + r * std::sin (a));
        if (k == 0)
            pentagon.startNewSubPath (p);
        else
            pentagon.lineTo (p);
    }
    pentagon.closeSubPath();

    g.strokePath (pentagon, juce::PathStrokeType (active ? 1.3f : 0.9f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    g.fillEllipse (c.x - 1.5f, c.y - 1.5f, 3.0f, 3.0f);
}

/** The POLYMETER icon: three dots over four, the lower row fainter. */
void paintDotRows (juce::Graphics& g, juce::Colour accent, juce::Point<float> c, float r, float e)
{
    const struct
    {
        int dots;
        float y;
        float alpha;
    } rows[] = {
        { 3, c.y - 0.52f * r, e },
        { 4, c.y + 0.52f * r, 0.65f * e },
    };

    for (const auto& row : rows)
    {
        g.setColour (accent.withAlpha (row.alpha));
        const float spacing = 1.4f * r / (float) (row.dots - 1);
        for (int k = 0; k < row.dots; ++k)
            g.fillEllipse (c.x - 0.7f * r + (float) k * spacing - 2.0f, row.y - 2.0f, 4.0f, 4.0f);
    }
}

/** The bold font of a layer's name, smaller for longer names. */
float nameFontHeight (int characters) noexcept
{
    return characters <= 3 ? 10.0f : characters == 4 ? 8.5f : 7.5f;
}
} // namespace

//==============================================================================
void StripPainter::paint (juce::Graphics& g, const StripArtKey& key)
{
    if (! StripArt::suits (key.scale))
    {
        paintKnobRow (g, key);
        paintLayerColumns (g, key);
        return;
    }

    // Nothing here moves while the transport runs: the picture is painted
    // anew only when one of the things it shows changes.
    if (! stripArt.shows (key))
    {
        // Where the painters below paint, each band a pixel larger all round
        // for the edges of lines and letters.
        const int w = key.width;
        const int m = key.columnsTop;
        juce::RectangleList<int> bands;
        for (size_t k = 0; k < 5; ++k)
        {
            const auto b = key.controls[k];
            bands.add ({ b.getX() - 1, b.getBottom() + 1, b.getWidth() + 2, 10 }); // the caption
        }
        for (size_t k = 5; k < 7; ++k)
        {
            const auto b = key.controls[k];
            bands.add ({ b.getX() - 7, b.getY() - 1, b.getWidth() + 14, b.getHeight() + 17 }); // the art and its label
        }
        bands.add ({ 0, m - 1, w, 29 });   // the columns' top line, the pills and the padlocks
        bands.add ({ 0, m + 48, w, 33 });  // the N and K readouts
        bands.add ({ 0, m + 123, w, 11 }); // "REP"

        stripArt.repaint (key, { 0, key.stripTop, w, key.height - key.stripTop }, bands,
                          [&key] (juce::Graphics& art)
                          {
                              paintKnobRow (art, key);
                              paintLayerColumns (art, key);
                          });
    }

    stripArt.draw (g);
}

void StripPainter::paintKnobRow (juce::Graphics& g, const StripArtKey& key)
{
    // The places of the captioned knobs and of the switch's halves, by name.
    const auto& [swingKnob, phaseScatterKnob, velocityScatterKnob, gateScatterKnob, probabilityScatterKnob, polyrhythmButton, polymeterButton] = key.controls;

    const struct
    {
        juce::Rectangle<int> knob;
        const char* caption;
        juce::uint32 colour;
    } captions[] = {
        { swingKnob, "SWING", Palette::swingCaption },
        { phaseScatterKnob, "SCAT", Palette::scatterCaption },
        { velocityScatterKnob, "VEL", Palette::velocityCaption },
        { gateScatterKnob, "GATE", Palette::gateCaption },
        { probabilityScatterKnob, "PROB", Palette::probabilityCaption },
    };

    g.setFont (juce::Font (8.0f, juce::Font::bold));
    for (const auto& c : captions)
    {
        const auto b = c.knob;
        g.setColour (juce::Colour (c.colour));
        g.drawText (c.caption, b.getX(), b.getBottom() + 2, b.getWidth(), 8, juce::Justification::centred, false);
    }

    const bool polymeter = key.polymeter;
    const struct
    {
        juce::Rectangle<int> button;
        juce::Colour accent;
        const char* label;
        bool pentagon;
        bool active;
    } modes[] = {
        { polyrhythmButton, juce::Colour (Palette::softGreen), "POLYRHYTHM", true, ! polymeter },
        { polymeterButton, juce::Colour (Palette::pulseAccent), "POLYMETER", false, polymeter },
    };

    for (const auto& m : modes)
    {
        const auto b = m.button.toFloat();
        const float e = m.active ? 1.0f : 0.38f;

        g.setColour (m.active ? m.accent.withAlpha ((juce::uint8) 26) : juce::Colour (Palette::deepSlate));
        g.fillRoundedRectangle (b, 4.0f);

        g.setColour (m.accent.withAlpha (m.active ? 0.75f : 0.28f));
        g.drawRoundedRectangle (b.getX() + 0.5f, b.getY() + 0.5f, juce::jmax (0.0f, b.getWidth() - 1.0f), juce::jmax (0.0f, b.getHeight() - 1.0f), 4.0f,
                                m.active ? 1.2f : 0.8f);

        g.setColour (m.accent.withAlpha (e));
        const auto centre = b.getCentre();
        const float r = 0.3f * b.getHeight();
        if (m.pentagon)
            paintPentagon (g, centre, r, m.active);
        else
            paintDotRows (g, m.accent, centre, r, e);

        g.setColour (m.accent.withAlpha (e));
        g.setFont (juce::Font (8.0f, m.active ? juce::Font::bold : juce::Font::plain));
        g.drawText (m.label, (int) (b.getX() - 6.0f), (int) (b.getBottom() + 3.0f), (int) (b.getWidth() + 12.0f), 12, juce::Justification::centred, false);
    }
}

void StripPainter::paintLayerColumns (juce::Graphics& g, const StripArtKey& key)
{
    const int w = key.width;
    const int l = w / numLayers;
    const int third = l / 3;
    const int m = key.columnsTop;

    // Over the lighter separator at the same height.
    g.setColour (juce::Colour (Palette::headerLine));
    g.fillRect (0, m, w, 1);

    for (int i = 0; i < numLayers; ++i)
    {
        const auto& column = key.columns[(size_t) i];
        const bool muted = column.muted;
        const auto colour = juce::Colour (column.colour);
        const int x0 = i * l;

        const juce::Rectangle<int> pill (x0 + 5, m + 5, juce::jmax (0, l - 10), 22);
        g.setColour (colour.withAlpha (muted ? 0.38f : 1.0f));
        g.fillRoundedRectangle (pill.toFloat(), 4.0f);

        // The name is not dimmed with the layer.
        g.setColour (pillText);
        const auto& name = column.name;
        if (name.isEmpty())
        {
            g.setFont (juce::Font (11.0f, juce::Font::bold));
            g.drawText (juce::String (i + 1), pill, juce::Justification::centred, false);
        }
        else
        {
            g.setFont (juce::Font (nameFontHeight (name.length()), juce::Font::bold));
            g.drawText (name.substring (0, 5), pill, juce::Justification::centred, false);
        }

        const juce::Rectangle<int> countBox (x0 + third, 0, l - 2 * third, 14);

        g.setFont (juce::Font (7.0f, juce::Font::bold));
        g.setColour (colour.withAlpha (muted ? 0.2f : 0.35f));
        g.drawText ("N", x0 + 4, m + 49, 10, 14, juce::Justification::centredLeft, false);
        g.setColour (juce::Colour (Palette::pulseAccent).withAlpha (muted ? 0.2f : 0.4f));
        g.drawText ("K", x0 + 4, m + 66, 10, 14, juce::Justification::centredLeft, false);

        g.setFont (juce::Font (10.0f, juce::Font::bold));
        g.setColour (colour.withAlpha (muted ? 0.3f : 0.85f));
        g.drawText (juce::String (column.count), countBox.withY (m + 49), juce::Justification::centred, false);
        g.setColour (juce::Colour (Palette::pulseAccent).withAlpha (muted ? 0.2f : 0.85f));
        g.drawText (juce::String (column.pulses), countBox.withY (m + 66), juce::Justification::centred, false);

        // At the pill's upper right corner, reaching above it; never dimmed.
        if (column.locked)
        {
            const float cx = (float) (x0 + 5) + (float) (l - 10) / 2.0f;
            const float cy = (float) (m + 16);
            const float a = cy - 13.64f;
            const float b = cx + 9.9f;

            g.setColour (juce::Colour (Palette::lockedLayer).withAlpha ((juce::uint8) 235));
            g.fillRoundedRectangle (b - 3.5f, a + 2.5f, 7.0f, 5.5f, 1.2f);

            juce::Path shackle;
            shackle.addCentredArc (b, a + 0.75f, 2.5f, 2.75f, 0.0f, pi, 2.0f * pi, true);
            g.setColour (juce::Colour (Palette::lockedLayer).withAlpha ((juce::uint8) 217));
            g.strokePath (shackle, juce::PathStrokeType (1.2f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
        }

        g.setFont (juce::Font (7.5f, juce::Font::bold));
        g.setColour (colour.withAlpha (muted ? 0.2f : 0.45f));
        g.drawText ("REP", x0 + 1, m + 124, juce::jmax (0, l - 2), 9, juce::Justification::centred, false);
    }
}

} // namespace Kstr
