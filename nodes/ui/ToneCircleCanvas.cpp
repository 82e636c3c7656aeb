/*
 * Draws the twelve pitch classes on an outer ring, lays the current harmony over an inner ring as
 * a polygon, and turns a drag around the centre into a rotation value. setParams stores the
 * harmony and caches its sounding classes as a bit mask, which paint tests class by class before
 * it picks the overlay for the model. Positions are worked out from the component's size whenever
 * they are needed. A drag leaves the stored parameters alone: it reports through
 * onRotationChanged, and the picture follows when new parameters come in through setParams.
 */
#include "nodes/ui/ToneCircleCanvas.h"

#include "nodes/ui/Palette.h"

#include <cmath>
#include <cstring>

namespace Kstr
{

// Indexed by pitch class with C at 0, the same numbering as the mask bits and the tone colours.
const char* const ToneCircleCanvas::noteNames[12] = { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };

namespace
{

// Bit n stands for pitch class n, so octaves and repeated notes fold together: classes 0, 4 and 7
// give 1 + 16 + 128 = 145. The scale type plays no part when the model is 1.
int litClassesOf (const HarmonyParams& p, int scaleType)
{
    int lit = 0;
    for (int note : p.model == 1 ? chordNotes (p) : scaleNotes (p, scaleType))
        lit |= 1 << pitchClassOf (note);
    return lit;
}

// Takes a diameter, not a radius: 4 units here is a circle reaching 2 units from its centre.
void fillCircle (juce::Graphics& g, juce::Point<float> centre, float diameter)
{
    g.fillEllipse (centre.x - diameter * 0.5f, centre.y - diameter * 0.5f, diameter, diameter);
}

/** A note name centred on a point, in a box three units wide and two high. */
void drawNoteName (juce::Graphics& g, int pitchClass, juce::Point<float> p, float unit, float fontHeight)
{
    // The lower limit keeps the font height above zero when the canvas has no size yet and the
    // unit is 0.
    g.setFont (juce::Font (juce::jlimit (0.1f, 10000.0f, fontHeight), juce::Font::bold));
    g.drawText (ToneCircleCanvas::noteNames[pitchClass],
                juce::Rectangle<int> ((int) (p.x - 1.5f * unit), (int) (p.y - unit), (int) (3.0f * unit), (int) (2.0f * unit)), juce::Justification::centred,
                false);
}
} // namespace

ToneCircleCanvas::ToneCircleCanvas()
{
    setInterceptsMouseClicks (true, true);
    // setParams refreshes the mask only on a change, so the mask for the initial parameters has to
    // be made here.
    litClasses = litClassesOf (params, scaleType);
}

void ToneCircleCanvas::setParams (const HarmonyParams& newParams)
{
    // Compared before the assignment, and byte by byte: HarmonyParams must stay plain data, and a
    // difference in padding costs no more than an extra repaint.
    const bool changed = std::memcmp (&params, &newParams, sizeof (HarmonyParams)) != 0 || scaleType != 4;
    params = newParams;
    scaleType = 4;

    if (changed)
    {
        litClasses = litClassesOf (params, scaleType);
        repaint();
    }
}

juce::Point<float> ToneCircleCanvas::Geometry::at (float pitchClass, float radius) const noexcept
{
    // Class 0 is at the top and the classes run clockwise, as y grows downwards: class 3 gives
    // angle 0, straight to the right. Fractions and values beyond 12 work too, since the angle
    // simply wraps.
    const float a = pitchClass / 12.0f * juce::MathConstants<float>::twoPi - juce::MathConstants<float>::halfPi;
    return { centre.x + radius * std::cos (a), centre.y + radius * std::sin (a) };
}

ToneCircleCanvas::Geometry ToneCircleCanvas::getGeometry() const noexcept
{
    // The circle is laid out in 0.95 of the smaller side: a lit class's glow
    // (radius 2 units) reaches 0.516 of it from the centre, and stays inside.
    const float w = (float) getWidth(), h = (float) getHeight();
    const float m = fittedShare * juce::jmin (w, h);
    // Centre, outer radius, inner radius and unit. A 200 by 300 canvas gives m = 190, so radii of
    // 79.8 and 53.2 and a unit of 9.12.
    return { { w * 0.5f, h * 0.5f }, 0.42f * m, 0.28f * m, 0.048f * m };
}

// Nothing to lay out, because getGeometry reads the current size at each call.
void ToneCircleCanvas::resized() {}

void ToneCircleCanvas::paint (juce::Graphics& g)
{
    const auto geo = getGeometry();
    const auto c = geo.centre;

    g.fillAll (juce::Colour (Palette::background));
    g.setColour (juce::Colour (Palette::toneRing));
    g.drawEllipse (c.x - geo.outerRadius, c.y - geo.outerRadius, 2.0f * geo.outerRadius, 2.0f * geo.outerRadius, 1.0f);
    g.setColour (juce::Colour (Palette::toneInnerRing));
    g.drawEllipse (c.x - geo.innerRadius, c.y - geo.innerRadius, 2.0f * geo.innerRadius, 2.0f * geo.innerRadius, 0.8f);

    const float u = geo.unit;
    for (int p = 0; p < 12; ++p)
    {
        const auto point = geo.at ((float) p, geo.outerRadius);
        const auto colour = juce::Colour (Palette::toneColours[p]);

        // A lit class gets a translucent glow first and the solid disc over it.
        if ((litClasses & (1 << p)) != 0)
        {
            g.setColour (colour.withAlpha ((juce::uint8) 76));
            fillCircle (g, point, 4.0f * u);
            g.setColour (colour);
            fillCircle (g, point, 2.0f * u);
            // Both branches end by setting the text colour, which drawNoteName takes from the
            // context.
            g.setColour (juce::Colour (Palette::white));
        }
        else
        {
            g.setColour (juce::Colour (Palette::toneRing));
            fillCircle (g, point, 2.0f * u);
            g.setColour (juce::Colour (Palette::toneUnlitDot));
        }

        drawNoteName (g, p, point, u, 0.9f * u);
    }

    // The same test as in litClassesOf, so the overlay and the lit classes show the same kind of
    // harmony.
    if (params.model == 1)
        paintColtraneOverlay (g, geo);
    else
        paintScaleOverlay (g, geo);
}

void ToneCircleCanvas::paintScaleOverlay (juce::Graphics& g, const Geometry& geo)
{
    const auto scale = makeHarmonyScale (scaleType);
    if (scale.intervals.empty())
        return;

    // The polygon turns smoothly with the rotation; the lit classes move in whole semitones.
    const float base = (float) pitchClassOf (params.root) + 12.0f * params.rotation;
    // Both overlays share this path, so each empties it before building its own.
    overlayPath.clear();

    for (size_t k = 0; k < scale.intervals.size(); ++k)
    {
        // A whole rotation is 12 semitones: root class 2 with rotation 0.25 gives base 2 + 3 = 5,
        // and interval 4 then stands at 9.
        const auto v = geo.at (base + (float) scale.intervals[k], geo.innerRadius);
        if (k == 0)
            overlayPath.startNewSubPath (v);
        else
            overlayPath.lineTo (v);
    }
    overlayPath.closeSubPath();

    const juce::Colour blue (Palette::toneC);
    g.setColour (blue.withAlpha ((juce::uint8) 64));
    g.fillPath (overlayPath);
    g.setColour (blue.withAlpha ((juce::uint8) 204));
    g.strokePath (overlayPath, juce::PathStrokeType (1.5f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));

    // The corner dots come in a second pass so that they lie on top of the fill and the outline.
    g.setColour (juce::Colour (Palette::textLitBlue));
    for (auto interval : scale.intervals)
        fillCircle (g, geo.at (base + (float) interval, geo.innerRadius), 1.2f * geo.unit);
}

void ToneCircleCanvas::paintColtraneOverlay (juce::Graphics& g, const Geometry& geo)
{
    const auto notes = triadNotes (params);
    const juce::Colour cyan (Palette::harmonyCyan);

    overlayPath.clear();
    for (size_t i = 0; i < notes.size(); ++i)
    {
        // pitchClassOf gives whole classes, so these corners sit exactly on semitones, unlike
        // those of the scale polygon.
        const auto v = geo.at ((float) pitchClassOf (notes[i]), geo.innerRadius);
        if (i == 0)
            overlayPath.startNewSubPath (v);
        else
            overlayPath.lineTo (v);
    }
    overlayPath.closeSubPath();

    g.setColour (cyan.withAlpha ((juce::uint8) 51));
    g.fillPath (overlayPath);
    g.setColour (cyan.withAlpha ((juce::uint8) 217));
    g.strokePath (overlayPath, juce::PathStrokeType (1.5f));

    const float q = 0.9f * geo.unit;
    for (int i = 0; i < (int) notes.size(); ++i)
    {
        const int pitchClass = pitchClassOf (notes[(size_t) i]);
        const auto p = geo.at ((float) pitchClass, geo.innerRadius);

        // activeCentre is an index into the triad notes, not a pitch class; a value outside the
        // list highlights none.
        if (i == params.activeCentre)
        {
            g.setColour (cyan.withAlpha ((juce::uint8) 89));
            fillCircle (g, p, 4.0f * q);
            g.setColour (juce::Colour (Palette::toneActiveCentre));
            fillCircle (g, p, 2.0f * q);
            g.setColour (juce::Colour (Palette::white).withAlpha (0.9f));
        }
        else
        {
            g.setColour (juce::Colour (Palette::toneIdleCentre));
            fillCircle (g, p, 2.0f * q);
            g.setColour (juce::Colour (Palette::white).withAlpha (0.45f));
        }

        drawNoteName (g, pitchClass, p, q, 0.85f * q);
    }
}

float ToneCircleCanvas::angleOf (juce::Point<int> position) const noexcept
{
    // Zero points right here, a quarter turn away from Geometry::at, which does no harm because
    // only differences of this angle are used.
    return std::atan2 ((float) position.y - (float) getHeight() * 0.5f, (float) position.x - (float) getWidth() * 0.5f);
}

void ToneCircleCanvas::mouseDown (const juce::MouseEvent& e)
{
    dragging = true;
    dragStartAngle = angleOf (e.getPosition());
    // Kept for the whole drag, so each value is measured from the press and parameters arriving
    // meanwhile are not added twice.
    dragStartRotation = params.model != 0 ? params.coltraneRotation : params.rotation;
}

void ToneCircleCanvas::mouseDrag (const juce::MouseEvent& e)
{
    if (! dragging)
        return;

    // The angle difference is not unwrapped: past the direction straight left
    // of the centre it changes by a whole turn, which the limits then hold.
    const float turned = (angleOf (e.getPosition()) - dragStartAngle) / juce::MathConstants<float>::twoPi;
    // Starting at 0.1, a quarter turn clockwise gives 0.35; turning on to a half stops at 0.5.
    const float value = juce::jlimit (-0.5f, 0.5f, dragStartRotation + turned);

    if (onRotationChanged)
        onRotationChanged (value);
}

void ToneCircleCanvas::mouseUp (const juce::MouseEvent&)
{
    dragging = false;
}

} // namespace Kstr
