/*
 * Draws the grid from back to front: background, header tabs and label column first, then the rows
 * under a clip that keeps scrolled content off the labels and the scroll bar. Within a row the
 * grid lines come before the lane and the playhead comes last, so each lies over what was drawn
 * before it. Positions go through the same xAt and rowWidthFor as the hit tests, which keeps the
 * picture and the mouse targets together. The curve path and the point pictures are kept between
 * paints for reuse.
 */
#include "views/SequencerGrid.h"

#include "engine/KstrProcessor.h"
#include "nodes/ui/Palette.h"
#include "views/LayerPalette.h"

// How the grid paints itself: the lane tabs, each row's label with its
// snapping buttons and name, and the rows with their grid lines, lane content
// and playhead. The layers are copied out of the engine once per paint, in one
// hold of the sequencer lock, and drawn from the copy.
namespace Kstr
{

namespace
{
using namespace Palette;


constexpr float pi = juce::MathConstants<float>::pi;
// Start of the blend in curvePreviewValue and of the shaded band in drawCurveLane, which must
// agree.
constexpr float smoothLoopStart = 0.85f;
// Samples are spread over the cycle, not the pixels: 1.25 pixels apart on a 320-pixel row, 10
// apart on one of 2560.
constexpr int curveSamples = 256;
constexpr int markerSize = 9;
// Half of markerSize. It centres the rings in the picture and the picture on its point, so the two
// constants change together.
constexpr float markerCentre = 4.5f;

// Indexed by SeqLane, so the order must follow that enum. A lane added there without a name here
// would leave a null pointer.
const char* const laneNames[numLanes] = { "POS", "VEL", "GATE", "PROB", "JITTER", "NUDGE", "CTRL" };

juce::Colour colour (juce::uint32 argb)
{
    return juce::Colour (argb);
}

/** A label button: a rounded box 22 pixels high at the strip's top, its text centred. */
void drawLabelButton (juce::Graphics& g, int top, float x, float width, const juce::String& text, juce::Colour fill, juce::Colour textColour, float fontHeight)
{
    // The box covers 4 to 26 pixels below the row's top, inside the 28-pixel strip in which
    // pressLabel reacts.
    const juce::Rectangle<float> box (x, (float) top + 4.0f, width, 22.0f);
    g.setColour (fill);
    g.fillRoundedRectangle (box, 3.0f);
    g.setColour (textColour);
    g.setFont (juce::Font (fontHeight, juce::Font::bold));
    g.drawText (text, box, juce::Justification::centred, false);
}

/** The polygon snap's "÷n" box. The sign is drawn as a bar between two
    dots: the font's small glyph reads as a plus at this size. */
void drawDivisionButton (juce::Graphics& g, int top, float x, float width, int division)
{
    const auto number = juce::String (division);
    const juce::Font font (11.0f, juce::Font::bold);
    constexpr float signWidth = 6.0f, gap = 1.5f;
    drawLabelButton (g, top, x, width, {}, colour (Palette::gridButtonOff), colour (Palette::gridValueText), 11.0f);

    // Centres the sign, the gap and the number as one group: with a 6-pixel number in a 22-pixel
    // box, (22 - 13.5) / 2 = 4.25 pixels stay free on each side.
    const float left = x + 0.5f * (width - (signWidth + gap + font.getStringWidthFloat (number)));
    const float cy = (float) top + 4.0f + 11.0f;
    g.setColour (colour (Palette::gridValueText));
    g.fillRect (juce::Rectangle<float> (left, cy - 0.75f, signWidth, 1.5f));
    // Each dot is 2 pixels high, at -3.75 to -1.75 and 1.75 to 3.75 around the centre; the bar
    // spans -0.75 to 0.75, which leaves a 1-pixel gap on both sides.
    for (const float dy : { -3.75f, 1.75f })
        g.fillEllipse (left + 0.5f * signWidth - 1.0f, cy + dy, 2.0f, 2.0f);
    g.setFont (font);
    g.drawText (number, juce::Rectangle<float> (left + signWidth + gap, (float) top + 4.0f, x + width - (left + signWidth + gap), 22.0f),
                juce::Justification::centredLeft, false);
}

void drawToggle (juce::Graphics& g, int top, float x, float width, const juce::String& text, bool on, float fontHeight)
{
    drawLabelButton (g, top, x, width, text, colour (on ? Palette::gridButtonOn : Palette::gridButtonOff), colour (on ? Palette::gridButtonTextOn : labelSlate),
                     fontHeight);
}

float nameFontHeight (int length) noexcept
{
    return length < 4 ? 14.0f : length == 4 ? 12.0f : 10.0f;
}

/** How strongly a step is drawn: faint when inactive, dimmed on a muted layer. */
float stepWeight (const LayerPolygon& layer, const PolygonStep& step) noexcept
{
    // Tested before the mute, so an inactive step has the same weight on a muted layer. The lanes
    // multiply their own alpha by it: 0.75 * 0.35 is about 0.26 for an active muted step.
    if (step.active == 0)
        return 0.22f;
    return layer.mute != 0 ? 0.35f : 1.0f;
}

float raisedCosine (float t) noexcept
{
    // Eases from 0 to 1 with level ends, so neighbouring segments meet without a corner: t = 0.25
    // gives about 0.15 and t = 0.5 gives 0.5.
    return 0.5f - 0.5f * std::cos (pi * t);
}
} // namespace

//==============================================================================
float SequencerGrid::curvePreviewValue (const LayerCurve& curve, float p) noexcept
{
    // The count is clamped before it serves as an index bound and as a divisor in the segment
    // lookup. An empty curve previews as a flat 0.5.
    const int count = std::clamp (curve.count, 0, maxCurvePoints);
    if (count <= 0)
        return 0.5f;
    if (count == 1)
        return curve.points[0].y;

    const auto segmentValue = [&] (float q)
    {
        const int a = curve.findSegment (q);
        const int b = (a + 1) % count;
        const auto& pa = curve.points[a];
        const auto& pb = curve.points[b];
        // The segment from the last point back to the first crosses the end of the cycle, so a
        // whole cycle is added. From 0.9 to 0.1 the span is 0.2, and q = 0.05 counts as 1.05,
        // which gives t = 0.75. Two points at practically the same phase give t = 0 instead of a
        // division by zero.
        const float span = pb.x - pa.x + (b <= a ? 1.0f : 0.0f);
        const float t = span <= 1e-6f ? 0.0f : juce::jlimit (0.0f, 1.0f, ((q < pa.x ? q + 1.0f : q) - pa.x) / span);
        return pa.y + (pb.y - pa.y) * raisedCosine (t);
    };

    // The loop closes on the value the engine's curve has at phase 0, in the
    // curve's own style, so the preview ends where the output starts again.
    float u = segmentValue (p);
    // At p = 0.925 the blend is halfway, and at p = 1 it has fully reached the value at phase 0.
    // That target comes from valueAt, not from segmentValue, which ignores the curve's style.
    if (curve.smoothLoop != 0 && p > smoothLoopStart)
        u += (LayerCurve::valueAt (curve.points, count, curve.style, 0.0f) - u) * raisedCosine ((p - smoothLoopStart) / (1.0f - smoothLoopStart));
    return u;
}

const juce::Image& SequencerGrid::pointMarker (int row, juce::Colour layerColour) const
{
    auto& marker = pointMarkers[row];
    // The picture is redrawn only on first use or when the layer's colour has changed. The row
    // indexes the array unchecked and must be 0 to 7.
    if (marker.image.isNull() || marker.colour != layerColour)
    {
        marker.colour = layerColour;
        // The last argument clears the image to transparent, so its corners leave the row behind
        // them visible.
        marker.image = juce::Image (juce::Image::ARGB, markerSize, markerSize, true);
        juce::Graphics g (marker.image);
        g.setColour (layerColour);
        // A disc of radius 4 with a dark one of radius 2.5 over it leaves a ring 1.5 pixels wide.
        g.fillEllipse (markerCentre - 4.0f, markerCentre - 4.0f, 8.0f, 8.0f);
        g.setColour (colour (deepSlate));
        g.fillEllipse (markerCentre - 2.5f, markerCentre - 2.5f, 5.0f, 5.0f);
    }
    return marker.image;
}

//==============================================================================
void SequencerGrid::paint (juce::Graphics& g)
{
    const int w = getWidth(), h = getHeight();
    g.fillAll (colour (deepSlate));

    // The eight layers in one hold of the lock, so the rows show one moment;
    // everything below draws from the copy.
    processor.copyLayers (paintCopy);

    drawHeader (g);

    // Skipped when no room is left between header and scroll bar, where the height would not be
    // positive. At the default 616 pixels the line is 576 high, exactly eight rows.
    if (h - scrollBarHeight > headerHeight)
    {
        g.setColour (colour (lightSlate));
        g.fillRect (labelWidth - 1, headerHeight, 1, h - scrollBarHeight - headerHeight);
    }

    for (int r = 0; r < numLayers; ++r)
        drawRowLabel (g, r, paintCopy.layers[r]);

    juce::Graphics::ScopedSaveState state (g);
    // Starts below the 26-pixel header and ends where the 14-pixel scroll bar begins, hence h -
    // 40; a change to either height must be carried over here. The labels are drawn before the
    // clip because it would cut them off.
    g.reduceClipRegion (labelWidth, headerHeight, w - labelWidth, h - 40);
    for (int r = 0; r < numLayers; ++r)
        drawRow (g, r, paintCopy.layers[r]);
}

void SequencerGrid::drawHeader (juce::Graphics& g) const
{
    const int w = getWidth();
    g.setColour (colour (slate));
    g.fillRect (0, 0, w, headerHeight);
    g.setColour (colour (lightSlate));
    g.fillRect (0, headerHeight - 1, w, 1);

    // The same whole-number division as in pressHeader, so tabs and presses line up. At 900 pixels
    // a tab is 748 / 7 = 106 wide; the 6 pixels left over at the right show no tab, and a press
    // there is limited to the last one.
    const int tabWidth = (w - labelWidth) / numLanes;
    for (int i = 0; i < numLanes; ++i)
    {
        const juce::Rectangle<int> tab (labelWidth + i * tabWidth, 0, tabWidth, headerHeight);
        const bool current = i == lane;
        if (current)
        {
            g.setColour (colour (amber).withAlpha ((juce::uint8) 0x1f));
            g.fillRect (tab);
            g.setColour (colour (amber));
            g.fillRect (tab.getX(), 24, tabWidth, 1);
        }
        g.setColour (colour (current ? peach : mutedText));
        g.setFont (juce::Font (8.0f, current ? juce::Font::bold : juce::Font::plain));
        g.drawText (laneNames[i], tab, juce::Justification::centred, false);
    }
}

void SequencerGrid::drawRowLabel (juce::Graphics& g, int row, const LayerCopy& layer) const
{
    const int top = headerHeight + row * rowHeight;
    g.setColour (colour (row % 2 == 1 ? Palette::gridLabelOdd : slate));
    g.fillRect (0, top, labelWidth, rowHeight);
    g.setColour (colour (Palette::gridRowSeparator));
    g.fillRect (0, top + rowHeight - 1, labelWidth, 1);

    g.setColour (layerDisplayColour (row, layer.label.colour).withAlpha ((juce::uint8) 0xd9));
    g.fillRect (0, top, 3, rowHeight);

    const juce::Rectangle<float> panel (5.0f, (float) top + 3.0f, 143.0f, 66.0f);
    g.setColour (colour (Palette::gridLabelPanel));
    g.fillRoundedRectangle (panel, 5.0f);
    g.setColour (colour (slateLine));
    g.drawRoundedRectangle (panel, 5.0f, 1.0f);

    const auto& rs = rowSnap[row];
    // The first button's meaning depends on the lane: the smooth loop of the layer's curve in the
    // CTRL lane, the row's snapping elsewhere. pressLabel makes the same choice. The symbol goes
    // through CharPointer_UTF8 because a plain char pointer is taken as ASCII.
    if (lane == laneCurve)
        drawToggle (g, top, 9.0f, 18.0f, juce::String (juce::CharPointer_UTF8 ("\xe2\x88\x9e")), layer.curve.smoothLoop != 0, 10.0f);
    else
        drawToggle (g, top, 9.0f, 18.0f, "SN", rs.snapOn, 10.0f);
    // pressLabel keeps its own constants for the button edges, so a button moved here has to be
    // moved there too.
    drawToggle (g, top, 29.0f, 30.0f, "DAW", rs.snapSource == 0, 10.5f);
    drawToggle (g, top, 61.0f, 30.0f, "POLY", rs.snapSource == 1, 10.5f);

    if (rs.snapSource == 1)
    {
        drawLabelButton (g, top, 93.0f, 15.0f, "-", colour (Palette::gridButtonOff), colour (Palette::gridValueText), 11.0f);
        drawDivisionButton (g, top, 110.0f, 22.0f, rs.polyDivision);
        drawLabelButton (g, top, 134.0f, 15.0f, "+", colour (Palette::gridButtonOff), colour (Palette::gridValueText), 11.0f);
    }
    else
    {
        drawLabelButton (g, top, 93.0f, 38.0f, dawGridTable[juce::jlimit (0, 7, rs.dawIndex)].label, colour (Palette::gridButtonOn),
                         colour (Palette::gridValueText), 11.0f);
        drawLabelButton (g, top, 133.0f, 14.0f, "Q", colour (Palette::gridButtonOff), colour (Palette::steelBlue), 10.0f);
    }

    // An unnamed layer shows its row number, counted from 1.
    const auto name = layer.label.name.isEmpty() ? juce::String (row + 1) : layer.label.name;
    g.setColour (colour (Palette::gridNameText));
    g.setFont (juce::Font (nameFontHeight (name.length()), juce::Font::bold));
    g.drawText (name, juce::Rectangle<int> (9, top + 30, 137, 40), juce::Justification::centredLeft, true);
}

void SequencerGrid::drawRow (juce::Graphics& g, int row, const LayerCopy& layer) const
{
    const int top = headerHeight + row * rowHeight;
    const int right = getWidth();
    g.setColour (colour (row % 2 == 1 ? Palette::gridRowOdd : Palette::gridRowEven));
    g.fillRect (labelWidth, top, right - labelWidth, rowHeight);
    g.setColour (colour (Palette::gridRowSeparator));
    g.fillRect (labelWidth, top + rowHeight - 1, right - labelWidth, 1);

    // Drawn after the row's background and before the lane, so bars and curves cover the lines.
    drawGridLines (g, row, layer.polygon, top);

    const auto layerColour = layerDisplayColour (row, layer.label.colour);
    if (lane == laneCurve)
        drawCurveLane (g, row, (float) (top + valueTop), layer, layerColour);
    else
        drawStepLane (g, (float) (top + valueTop), layer, layerColour);

    drawPlayhead (g, row, layer.polygon, top);
}

void SequencerGrid::drawGridLines (juce::Graphics& g, int row, const LayerPolygon& polygon, int top) const
{
    const float grid = snapGridFor (row, polygon);
    // Written as a negated comparison so that a NaN is refused as well as a grid near zero, which
    // would make the line count below explode.
    if (! (grid >= 1e-6f))
        return;

    const float width = rowWidthFor (polygon.count);
    const float left = (float) labelWidth, right = (float) getWidth();
    // Lines reach up to phase 2, so a row narrower than the view continues its grid into a second
    // cycle. A 1/16 grid allows 34 lines, and the test in the loop stops after phase 2.
    const int lines = 2 + (int) std::floor (2.0f / grid);
    for (int i = 0; i < lines; ++i)
    {
        const float phase = (float) i * grid;
        if (phase > 2.0f)
            break;
        const float x = xAt (phase, width);
        if (x < left)
            continue;
        if (x > right)
            break;
        // The small addition catches a multiple that rounding left just below a whole cycle:
        // 0.9999999 becomes slightly more than 1, its remainder is near 0, and the line still gets
        // the stronger colour. On a 1/16 grid the next line has a remainder of 0.0625, above the
        // limit of 0.03125.
        const bool wholeCycle = std::fmod (phase + 1e-6f, 1.0f) < grid / 2.0f;
        g.setColour (colour (wholeCycle ? slateLine : Palette::gridMinorLine));
        g.fillRect ((int) x, top, 1, rowHeight);
    }
}

void SequencerGrid::drawStepLane (juce::Graphics& g, float top, const LayerCopy& copy, juce::Colour layerColour) const
{
    const auto& layer = copy.polygon;
    const float width = rowWidthFor (layer.count);
    const float left = (float) labelWidth, right = (float) getWidth();

    for (int k = 0; k < std::clamp (layer.count, 0, maxSteps); ++k)
    {
        const auto& step = layer.steps[k];
        const float x = xAt (layer.effectivePhase (k), width);
        // The margin is wider than the bar's half width of 3, so a bar partly in view is still
        // drawn and the clip trims it.
        if (x + 6.0f < left || x - 6.0f > right)
            continue;

        const float weight = stepWeight (layer, step);
        float value = 0.0f;
        switch (lane)
        {
            case lanePosition:
                g.setColour (layerColour.withAlpha (0.85f * weight));
                g.fillRect (juce::Rectangle<float> (x - 3.0f, top + 2.0f, 6.0f, 40.0f));
                break;
            case laneNudge:
            {
                // Drawn from the middle of the lane, upwards for a positive offset: 0.25 gives 11
                // pixels, and the extreme of 0.5 gives 22, half the lane.
                const float h = std::abs (step.offset) * (float) valueHeight;
                g.setColour (layerColour.withAlpha (0.75f * weight));
                g.fillRect (juce::Rectangle<float> (x - 3.0f, step.offset >= 0.0f ? top + 22.0f - h : top + 22.0f, 6.0f, h));
                break;
            }
            default:
            {
                if (lane == laneVelocity)
                    value = (float) (step.velocityOverride != 0 ? step.velocityOverride : layer.velocity) / 127.0f;
                else if (lane == laneGate)
                    value = step.gateOverride > 0.0f ? juce::jlimit (0.0f, 1.0f, step.gateOverride / 2.0f) : layer.gate / 2.0f;
                else if (lane == laneProbability)
                    value = step.prob;
                else
                    value = step.jitter * 2.0f;
                // A full value is 40 pixels high, and at least 2 are drawn so that a step at zero
                // can still be seen. A velocity of 100 gives 100 / 127 * 40, about 31 pixels.
                const float h = std::max (40.0f * value, 2.0f);
                g.setColour (layerColour.withAlpha (0.75f * weight));
                g.fillRect (juce::Rectangle<float> (x - 3.0f, top + 42.0f - h, 6.0f, h));
                break;
            }
        }

        // A thin cap at the height of a full bar marks an active step whatever its value.
        if (step.active != 0)
        {
            g.setColour (layerColour.withAlpha (weight));
            g.fillRect (juce::Rectangle<float> (x - 3.0f, top + 2.0f, 6.0f, 1.0f));
        }
    }

    // The base line under the bars, or the zero line for NUDGE. POS and JITTER draw none.
    g.setColour (colour (slateLine));
    if (lane == laneVelocity || lane == laneGate || lane == laneProbability)
        g.fillRect (juce::Rectangle<float> (left, top + 42.0f, right - left, 1.0f));
    else if (lane == laneNudge)
        g.fillRect (juce::Rectangle<float> (left, (float) (int) (top + 22.0f), right - left, 1.0f));
}

void SequencerGrid::drawCurveLane (juce::Graphics& g, int row, float top, const LayerCopy& copy, juce::Colour layerColour) const
{
    const auto& curve = copy.curve;
    const float left = (float) labelWidth, right = (float) getWidth();
    const int count = std::clamp (curve.count, 0, maxCurvePoints);
    // An enabled curve without points is treated like one that is off, since it has nothing to
    // draw.
    if (curve.enabled == 0 || count == 0)
    {
        g.setColour (colour (Palette::mutedText));
        g.setFont (juce::Font (8.0f));
        g.drawText ("CTRL disabled", juce::Rectangle<float> (left + 4.0f, top, 120.0f, (float) valueHeight), juce::Justification::centredLeft, false);
        return;
    }

    const float width = rowWidthFor (copy.polygon.count);
    // Level 1 lies at the top of the lane and level 0 at 44 pixels below it, the mapping
    // hitCurvePoint also uses.
    const auto yOf = [&] (float level) { return top + (1.0f - level) * (float) valueHeight; };

    if (curve.smoothLoop != 0)
    {
        // On a 320-pixel row without scroll the band runs from 152 + 272 = 424 to 472. Only its
        // visible part is filled.
        const float x0 = xAt (smoothLoopStart, width), x1 = xAt (1.0f, width);
        if (x1 > left && x0 < right)
        {
            const float from = std::max (x0, left), to = std::min (x1, right);
            g.setColour (layerColour.withAlpha ((juce::uint8) 0x0d));
            g.fillRect (juce::Rectangle<float> (from, top, to - from, (float) valueHeight));
            g.setColour (layerColour.withAlpha ((juce::uint8) 0x33));
            g.fillRect (juce::Rectangle<float> ((float) (int) x0, top, 1.0f, (float) valueHeight));
        }
    }

    // The line, broken where it leaves the visible part of the row.
    auto& line = curveLine;
    line.clear();
    bool inStretch = false;
    for (int i = 0; i <= curveSamples; ++i)
    {
        const float p = (float) i / (float) curveSamples;
        const float x = xAt (p, width);
        // Lets the line run 2 pixels past both edges, so the clip cuts it rather than its end
        // showing. The next sample in view starts a new sub-path, not a stroke across the gap.
        if (x < left - 2.0f || x > right + 2.0f)
        {
            inStretch = false;
            continue;
        }
        const float y = yOf (curvePreviewValue (curve, p));
        if (inStretch)
            line.lineTo (x, y);
        else
            line.startNewSubPath (x, y);
        inStretch = true;
    }
    g.setColour (layerColour.withAlpha ((juce::uint8) 0xbf));
    g.strokePath (line, juce::PathStrokeType (1.5f));

    // The points: a ring in the layer colour around a dark centre, drawn from
    // one small picture per layer at whole pixels (a fill per point would cost
    // more than all the rest of the paint).
    const auto& marker = pointMarker (row, layerColour);
    // Images are drawn with the current opacity, which the line's colour has just lowered; without
    // this the markers would be translucent.
    g.setOpacity (1.0f);
    for (int i = 0; i < count; ++i)
    {
        const float x = xAt (curve.points[i].x, width);
        if (x < left || x > right)
            continue;
        // Uses the point's own level, so with the smooth loop on a marker in the last 15 % can lie
        // off the blended line.
        const float y = yOf (curve.points[i].y);
        g.drawImageAt (marker, juce::roundToInt (x - markerCentre), juce::roundToInt (y - markerCentre));
    }
}

void SequencerGrid::drawPlayhead (juce::Graphics& g, int row, const LayerPolygon& polygon, int top) const
{
    if (! processor.transport.playing.load())
        return;

    // In polymeter mode each layer runs at its own phase; otherwise all rows share the
    // transport's. Both are read live, not from the paint's copy.
    const float phase = processor.seqMode.load() == 1 ? processor.layerPhases[row].load() : processor.transport.warpedPhase.load();
    const float x = xAt (phase, rowWidthFor (polygon.count));
    if (x < (float) labelWidth || x > (float) getWidth())
        return;

    // Cut to a whole pixel so that the bright centre and its two faint neighbours stay sharp,
    // single-pixel columns.
    const int px = (int) x;
    g.setColour (juce::Colour (Palette::white).withAlpha ((juce::uint8) 0x99));
    g.fillRect (px, top, 1, rowHeight);
    g.setColour (juce::Colour (Palette::white).withAlpha ((juce::uint8) 0x26));
    g.fillRect (px - 1, top, 1, rowHeight);
    g.fillRect (px + 1, top, 1, rowHeight);
}

} // namespace Kstr
