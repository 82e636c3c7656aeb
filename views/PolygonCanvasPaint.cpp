/*
 * Takes one frame's state from the processor, compares it with the last frame's, and draws the
 * result. refresh() has takeFrame() fill `gathered`, mark the rows where it differs from
 * `overlays`, and swap the two; paint() then draws from `overlays`, `frameImage` and the cached
 * picture without asking the processor again. The comparison and the drawing rest on the same
 * boxes, so markOverlays() and drawOverlays() have to agree on every mark's size. Scatter ticks
 * take another path: they are blended into `frameImage`, which is reused while neither they nor
 * the picture change.
 */
#include "views/PolygonCanvas.h"

#include "engine/KstrProcessor.h"
#include "engine/ScatterValues.h"
#include "nodes/ui/PartialRepaints.h"
#include "views/CircleDrawing.h"
#include "views/ScatterColours.h"
#include "views/StrokeBlending.h"
#include "nodes/ui/Palette.h"

#include <cstring>

// A frame and its paint. A frame brings the cached picture up to date (drawn
// anew where the layers changed) and gathers what moves over it: the scatter
// preview, the lit steps, the playheads and the markers. The layers are
// copied in one hold of the sequencer lock and everything is gathered from
// that copy, with the lock free. A paint draws the frame: the picture (or its
// copy with the scatter ticks blended in), then the rest over it.
namespace Kstr
{

namespace
{
const juce::Colour white = juce::Colour (Palette::white);

constexpr float pi = 3.1415927f;
constexpr float litWindow = 0.12f;          // radians either side of the playhead
constexpr float scatterShown = 0.005f;      // smallest scatter amount with a preview
constexpr float scatterChangeStep = 0.001f; // an amount change that restarts its preview
constexpr double scatterFadeMs = 2000.0;

/** An angle difference brought into -pi..pi. */
float intoHalfCircle (float a) noexcept
{
    // Without this, a step just past the wrap would look a full turn away. A step at 0.1 and a
    // head at 6.2 differ by -6.1, which becomes about 0.18.
    while (a > pi)
        a -= 2.0f * pi;
    while (a < -pi)
        a += 2.0f * pi;
    return a;
}

// Loads the published phase once and wraps it before it is turned into an angle, as takeFrame()
// does for the shared playhead.
float layerPlayheadPhase (const KstrProcessor& p, int layer) noexcept
{
    return wrapPhase (p.layerPhases[layer].load());
}

/** The pixels a mark can touch: its outline grown by half its stroke and
    the soft edge. */
juce::Rectangle<int> boxOf (juce::Rectangle<float> outline, float thickness = 0.0f)
{
    // A stroke of 1.5 grows the outline by 0.75 + 2 = 2.75 pixels on each side, and the result is
    // rounded outwards to whole pixels, so no partly covered pixel is left out.
    return outline.expanded (thickness * 0.5f + 2.0f).getSmallestIntegerContainer();
}

// Takes a diameter, not a radius, like the circle drawing calls it is paired with.
juce::Rectangle<int> circleBox (juce::Point<float> centre, float diameter, float thickness = 0.0f)
{
    return boxOf (juce::Rectangle<float> (diameter, diameter).withCentre (centre), thickness);
}

// A level or upright line spans a rectangle with no height or width; the growth in boxOf() is what
// gives it an area to repaint and clip to.
juce::Rectangle<int> lineBox (juce::Line<float> line, float thickness)
{
    return boxOf ({ line.getStart(), line.getEnd() }, thickness);
}

// The length composeScatterTicks() gives a tick of value 1: 4 + 18 = 22 pixels. The rows marked
// for ticks and the test for ticks reaching into a changed part are both sized from it, so it has
// to change together with that formula.
constexpr float longestTick = 4.0f + 18.0f;
constexpr float tickThickness = 1.5f;
} // namespace

void PolygonCanvas::refresh()
{
    // A canvas out of sight takes no frame: shown again, it is repainted whole.
    if (PartialRepaints::inEffectFor (*this))
        takeFrame (true);
    else
        repaintWhole();
}

void PolygonCanvas::repaintWhole()
{
    // Makes the next paint take its own frame, even in a window that repaints in parts, instead of
    // drawing the one held from the last refresh.
    frameTaken = false;
    repaint();
}

void PolygonCanvas::paint (juce::Graphics& g)
{
    if (getWidth() <= 0 || getHeight() <= 0)
        return;

    // Where the window repaints in parts, a paint draws the frame the last
    // refresh took, which repainted where it differs from the one before;
    // elsewhere, and before any frame, the paint takes its own.
    if (! frameTaken || ! PartialRepaints::inEffectFor (*this))
        takeFrame (false);

    // `frameImage` is the picture with the ticks already in it, so one of the two images is drawn,
    // never both. When no ticks show, `frameImage` may be out of date and is not looked at.
    g.drawImageAt (ticksShown ? frameImage : cachedImage.getImage(), 0, 0);
    drawOverlays (g);
}

//==============================================================================
namespace
{
// Entries are compared pairwise, in order, after the lengths. Entries past the length are left
// over from earlier frames and must not count.
template <typename Entry, typename Same> bool sameLists (const Entry* a, int numA, const Entry* b, int numB, Same same) noexcept
{
    if (numA != numB)
        return false;
    for (int n = 0; n < numA; ++n)
        if (! same (a[n], b[n]))
            return false;
    return true;
}
} // namespace

// Brings the picture, the ticks and the overlays to the present state. With `repaintChanges` it
// also asks for a repaint of the rows that differ from the last frame; paint() passes false, as it
// is already drawing and needs only the state.
void PolygonCanvas::takeFrame (bool repaintChanges)
{
    if (getWidth() <= 0 || getHeight() <= 0)
        return;

    // The revision and the transport first, then the frame's one hold of the lock.
    auto& next = gathered;
    // Read before the copy on purpose. Were it read afterwards, an edit landing between the two
    // would be recorded as drawn although the copy lacks it, and its revision would not trigger
    // another render.
    const int revision = processor.stateRevision.load();
    next.playing = processor.transport.playing.load();
    next.playheadAngle = RingGeometry::angleOf (wrapPhase (processor.transport.warpedPhase.load()));
    processor.copyLayers (layersCopy);

    // Has to follow copyLayers(), because needsRender() also compares the colours and step
    // probabilities of the copy with those last drawn. A render adds the areas it changed to
    // `pictureChanges`, which the steps below use.
    if (needsRender (revision))
        renderLayers (revision);

    const auto now = juce::Time::currentTimeMillis();
    // The order matters: gathering uses the transport values set above and loads the scatter
    // amounts, and noting the changes stamps them with `now`, so a preview starts at full strength
    // in this same frame.
    gatherOverlays (next);
    noteScatterChanges (next, now);

    // Left unset here, since tickAlphasAt() writes every entry, including a zero for each faded
    // one. The comparison and the copy kept for the next frame rely on that.
    juce::uint8 alphas[numLayers][3];
    const bool ticks = tickAlphasAt (next, now, alphas);
    const auto& shown = overlays;
    const bool sameTicks =
        sameLists (shown.ticks, shown.numTicks, next.ticks, next.numTicks,
                   [] (const ScatterTick& a, const ScatterTick& b)
                   { return a.at == b.at && a.angle == b.angle && a.layer == b.layer && std::memcmp (a.value, b.value, sizeof (a.value)) == 0; });
    // The ticks count as changed when they appear or vanish, or when they show with other
    // strengths or places. During a fade the strength falls from 191 to 0 over two seconds, about
    // one step every 10 ms, so nearly every frame of a preview counts.
    const bool ticksChanged = ticks != ticksShown || (ticks && (std::memcmp (alphas, tickAlphas, sizeof (alphas)) != 0 || ! sameTicks));
    const auto& pictureImage = cachedImage.getImage();
    const bool frameImageFits = frameImage.isValid() && frameImage.getBounds() == pictureImage.getBounds();
    // Old ticks are part of `frameImage`, so changed ticks need the whole picture copied again to
    // wipe them out. If only the picture changed, its changed parts are enough, and if nothing
    // did, the image stays as it is. An image left stale while no ticks showed is rebuilt here
    // too, because their return sets `ticksChanged`.
    if (ticks && (ticksChanged || ! frameImageFits))
        composeScatterTicks (next, alphas, nullptr);
    else if (ticks && ! pictureChanges.isEmpty())
        composeScatterTicks (next, alphas, &pictureChanges);

    if (repaintChanges)
    {
        auto& rows = frameRows;
        rows.reset (getHeight());
        rows.mark (pictureChanges);

        // The ticks of both frames are marked: the old ones to be erased, the new ones to be
        // drawn. A tick may point any way from its vertex, so its box is a square reaching the
        // longest tick on all four sides.
        if (ticksChanged)
            for (const Overlays* o : { &shown, static_cast<const Overlays*> (&next) })
                for (int n = 0; n < o->numTicks; ++n)
                    rows.mark (boxOf (juce::Rectangle<float> (2.0f * longestTick, 2.0f * longestTick).withCentre (o->ticks[n].at), tickThickness));

        const bool litChanged =
            ! sameLists (shown.lit, shown.numLit, next.lit, next.numLit,
                         [] (const LitStep& a, const LitStep& b) { return a.at == b.at && a.intensity == b.intensity && a.colour == b.colour; });
        // Angles and radii are stored without the geometry's influence, so a moved centre or
        // another zoom has to count as a change of the playheads and markers by itself. Lit steps
        // hold finished positions and need no such test.
        const bool sameGeometry = shown.geo.centre == next.geo.centre && shown.geo.zoom == next.geo.zoom;
        const bool playheadsChanged = ! sameGeometry || shown.playing != next.playing || shown.polymeter != next.polymeter
                                      || shown.playheadAngle != next.playheadAngle
                                      || std::memcmp (shown.layerAngles, next.layerAngles, sizeof (next.layerAngles)) != 0
                                      || ! std::equal (std::begin (shown.colours), std::end (shown.colours), std::begin (next.colours));
        // The playhead angle belongs here as well, because the curve marker rides on it.
        const bool markersChanged = ! sameGeometry || shown.playheadAngle != next.playheadAngle || shown.hasCurveMarker != next.hasCurveMarker
                                    || shown.curveMarkerRadius != next.curveMarkerRadius || shown.curveMarkerColour != next.curveMarkerColour
                                    || shown.hasHoveredPoint != next.hasHoveredPoint || shown.hoveredAt != next.hoveredAt
                                    || shown.hoveredTension != next.hoveredTension || shown.hasSelectedVertex != next.hasSelectedVertex
                                    || shown.selectedVertexAt != next.selectedVertexAt;

        // Marked once for each frame: rows of the last frame lose a mark, rows of the new one gain
        // it. Leaving out the first call would leave trails behind moving marks.
        markOverlays (shown, rows, litChanged, playheadsChanged, markersChanged);
        markOverlays (next, rows, litChanged, playheadsChanged, markersChanged);

        // Whole rows: a window that repaints in parts repaints whole rows anyway.
        if (! rows.isEmpty())
            PartialRepaints::repaint (*this, rows.bands (getWidth()));
    }

    // Cleared only once a frame has used them, so areas from a render outside this function, such
    // as the one after a resize, are kept until then.
    pictureChanges.clear();
    // `shown` and `next` are references, so from here on each names the other's contents.
    // Comparisons have to come before this line.
    std::swap (overlays, gathered);
    std::memcpy (tickAlphas, alphas, sizeof (alphas));
    ticksShown = ticks;
    frameTaken = true;
}

// Marks the rows one frame's overlays cover, for the groups that changed. The boxes repeat the
// sizes used in drawOverlays(); a mark enlarged there has to be enlarged here too, or its edges
// stay on screen after it moves.
void PolygonCanvas::markOverlays (const Overlays& o, DirtyRows& rows, bool lit, bool playheads, bool markers)
{
    const auto& geo = o.geo;

    if (lit)
        for (int n = 0; n < o.numLit; ++n)
            rows.mark (circleBox (o.lit[n].at, 22.0f));

    if (playheads)
    {
        // The shared hand is drawn while stopped too, so it is marked whether or not the transport
        // plays, unlike the layers' own playheads.
        if (! o.polymeter)
            rows.mark (lineBox ({ geo.centre, geo.atAngle (o.playheadAngle, geo.outerRadius() + 22.0f) }, 20.0f));
        else if (o.playing)
            for (int i = 0; i < numLayers; ++i)
            {
                // At a zoom of 1 this is 0.38 * 28 = 10.64 pixels either side of the ring, the
                // same length drawOverlays() uses.
                const float radius = geo.ringRadius (i), halfLength = 0.38f * 28.0f * geo.zoom;
                rows.mark (lineBox ({ geo.atAngle (o.layerAngles[i], radius - halfLength), geo.atAngle (o.layerAngles[i], radius + halfLength) }, 8.0f));
            }
    }

    if (markers)
    {
        if (o.hasCurveMarker)
            rows.mark (circleBox (geo.atAngle (o.playheadAngle, o.curveMarkerRadius), 9.0f, 1.2f));
        if (o.hasHoveredPoint)
        {
            // The circle grows with the tension's size, whatever its sign: a tension of -1 gives a
            // radius of 14. With the point at (100, 50) the caption box is then 40 by 12 at (80,
            // 66), grown by 2 on each side.
            const float radius = 10.0f + 4.0f * std::abs (o.hoveredTension);
            rows.mark (circleBox (o.hoveredAt, 2.0f * radius, 1.5f));
            rows.mark (juce::Rectangle<int> ((int) o.hoveredAt.x - 20, (int) o.hoveredAt.y + (int) radius + 2, 40, 12).expanded (2));
        }
        if (o.hasSelectedVertex)
            rows.mark (circleBox (o.selectedVertexAt, 14.3f, 2.0f));
    }
}

//==============================================================================
void PolygonCanvas::gatherOverlays (Overlays& o)
{
    // Kept in the frame, so drawing and the next comparison use the geometry these positions were
    // worked out with.
    const auto geo = geometry();
    o.geo = geo;
    const bool anySolo = layersCopy.anySolo();
    o.polymeter = processor.seqMode.load() == 1;

    for (int i = 0; i < numLayers; ++i)
    {
        o.colours[i] = copiedColour (i);
        o.layerAngles[i] = RingGeometry::angleOf (layerPlayheadPhase (processor, i));
        // Loaded once per frame: the change test, the fade and the tick values all work from these
        // numbers, even if a knob moves meanwhile.
        o.scatterAmounts[i][velocityScatter] = processor.velSc[i].load();
        o.scatterAmounts[i][gateScatter] = processor.gtSc[i].load();
        o.scatterAmounts[i][probabilityScatter] = processor.prSc[i].load();
    }

    // Steps near the playhead of every audible layer, active or not.
    o.numLit = 0;
    if (o.playing && ! curveMode)
    {
        for (int i = 0; i < numLayers; ++i)
        {
            const auto& polygon = layersCopy.layers[i].polygon;
            const int count = juce::jlimit (0, maxSteps, polygon.count);
            // Audible means not muted, not empty and, once some layer is soloed, soloed itself.
            if (polygon.mute != 0 || count < 1 || (anySolo && polygon.solo == 0))
                continue;

            const float head = o.polymeter ? o.layerAngles[i] : o.playheadAngle;
            // Stops when the list is full; steps beyond that stay unlit rather than being written
            // past the end.
            for (int k = 0; k < count && o.numLit < maxOverlayEntries; ++k)
            {
                const float diff = std::abs (intoHalfCircle (RingGeometry::angleOf (polygon.effectivePhase (k)) - head));
                // Intensity falls in a straight line from 1 under the playhead to 0 at the
                // window's edge: a step 0.03 radians away gets 1 - 0.03 / 0.12 = 0.75.
                if (diff < litWindow)
                    o.lit[o.numLit++] = { geo.vertexAt (polygon, i, k), 1.0f - diff / litWindow, o.colours[i] };
            }
        }
    }

    // Every step's scatter value for the kinds whose amount is up.
    o.numTicks = 0;
    // Listed even when no preview is running; tickAlphasAt() decides whether they are seen.
    if (! curveMode)
    {
        // `kind` indexes this array and the amounts alike, so the order here has to follow the
        // values of velocityScatter, gateScatter and probabilityScatter.
        const std::atomic<uint32_t>* seeds[numScatterKinds] = { processor.velSd, processor.gtSd, processor.prSd };
        for (int i = 0; i < numLayers; ++i)
        {
            const auto* amounts = o.scatterAmounts[i];
            if (amounts[0] <= scatterShown && amounts[1] <= scatterShown && amounts[2] <= scatterShown)
                continue;

            uint32_t seed[numScatterKinds];
            // One load per kind and layer, so all of a layer's steps are drawn from the same seed
            // even if it is reseeded during the loop.
            for (int kind = 0; kind < numScatterKinds; ++kind)
                seed[kind] = seeds[kind][i].load();

            const auto& polygon = layersCopy.layers[i].polygon;
            for (int k = 0; k < juce::jlimit (0, maxSteps, polygon.count) && o.numTicks < maxOverlayEntries; ++k)
            {
                // The slot still holds a tick from an earlier frame, so each field has to be set.
                auto& tick = o.ticks[o.numTicks++];
                const float phase = polygon.effectivePhase (k);
                tick.at = geo.atPhase (phase, geo.ringRadius (i));
                tick.angle = RingGeometry::angleOf (phase);
                tick.layer = i;
                // -1 means that this kind has no tick here. Zero cannot serve for that, because a
                // draw of 0 is a real value, shown as the shortest tick of 4 pixels.
                for (int kind = 0; kind < numScatterKinds; ++kind)
                    tick.value[kind] = amounts[kind] > scatterShown ? Scatter::perStepDraw (seed[kind], k) * amounts[kind] : -1.0f;
            }
        }
    }

    // Indexes the layers directly, so the canvas must hold a valid layer; the display checks this
    // before it passes one on.
    const auto& selected = layersCopy.layers[selectedLayer];
    const auto& curve = selected.curve;
    const int points = juce::jlimit (0, maxCurvePoints, curve.count);

    o.hasCurveMarker = curveMode && curve.enabled != 0 && points >= 2;
    if (o.hasCurveMarker)
    {
        // An output of 0.5 puts the marker halfway between the centre and the outer circle, on the
        // scale the curve itself is drawn with.
        o.curveMarkerRadius = geo.outerRadius() * processor.curveOutputs[selectedLayer].load();
        o.curveMarkerColour = o.colours[selectedLayer].brighter (0.4f).withAlpha ((juce::uint8) 0xf2);
    }

    // The index was set by an earlier mouse move, and the curve may have lost points since, so it
    // is checked against the count in this frame's copy. The selected vertex below is checked the
    // same way.
    o.hasHoveredPoint = curveMode && curve.enabled != 0 && hoveredCurvePoint >= 0 && hoveredCurvePoint < points;
    if (o.hasHoveredPoint)
    {
        const auto& point = curve.points[hoveredCurvePoint];
        o.hoveredAt = geo.atPhase (point.x, geo.outerRadius() * point.y);
        o.hoveredTension = point.tension;
    }

    const int vertices = juce::jlimit (0, maxSteps, selected.polygon.count);
    o.hasSelectedVertex = ! curveMode && selectedVertex >= 0 && selectedVertex < vertices;
    if (o.hasSelectedVertex)
        o.selectedVertexAt = geo.vertexAt (selected.polygon, selectedLayer, selectedVertex);
}

// Compares with the amount last noted, not with the last frame's. A slow drift of 0.0004 per frame
// therefore adds up and restarts the preview at the third frame, when it reaches 0.0012.
void PolygonCanvas::noteScatterChanges (const Overlays& o, int64_t now)
{
    for (int i = 0; i < numLayers; ++i)
        for (int kind = 0; kind < numScatterKinds; ++kind)
            if (std::abs (o.scatterAmounts[i][kind] - scatterSeen[i][kind]) > scatterChangeStep)
            {
                scatterSeen[i][kind] = o.scatterAmounts[i][kind];
                scatterChangedAt[i][kind] = now;
            }
}

//==============================================================================
bool PolygonCanvas::tickAlphasAt (const Overlays& o, int64_t now, juce::uint8 (&alphas)[numLayers][3]) const
{
    // A changed scatter amount shows its per-step values for two seconds, fading out.
    bool any = false;
    for (int i = 0; i < numLayers; ++i)
        for (int kind = 0; kind < numScatterKinds; ++kind)
        {
            // 500 ms after a change the fade is 0.75, giving an alpha of 0.75 * 0.75 = 0.5625,
            // stored as 143. Below a fade of 0.01, after about 1980 ms, the kind counts as gone.
            const float fade = (float) (1.0 - (double) (now - scatterChangedAt[i][kind]) / scatterFadeMs);
            const bool shown = fade >= 0.01f;
            alphas[i][kind] = shown ? juce::Colours::black.withAlpha (0.75f * std::min (fade, 1.0f)).getAlpha() : (juce::uint8) 0;
            // An amount turned down to nothing still has a running fade but no tick values, so it
            // does not make the preview show.
            any = any || (shown && o.scatterAmounts[i][kind] > scatterShown);
        }

    return any && o.numTicks > 0 && cachedImage.getImage().isValid();
}

// Leaves `frameImage` equal to the picture with the ticks over it, inside the given parts, or
// everywhere when `within` is null.
void PolygonCanvas::composeScatterTicks (const Overlays& o, const juce::uint8 (&alphas)[numLayers][3], const juce::RectangleList<int>* within)
{
    // The ticks are many short strokes: blended straight into a copy of the
    // picture, which costs a fraction of filling a path for each. Where only
    // part of the picture changed, only that part is copied and blended anew.
    const auto& pictureImage = cachedImage.getImage();
    const int w = pictureImage.getWidth(), h = pictureImage.getHeight();
    // A new image is created with its pixels unset, so copying only the changed parts would leave
    // the rest undefined; dropping `within` forces a full copy.
    if (! frameImage.isValid() || frameImage.getWidth() != w || frameImage.getHeight() != h)
    {
        frameImage = juce::Image (juce::Image::RGB, w, h, false, juce::SoftwareImageType());
        within = nullptr;
    }

    const juce::Image::BitmapData picture (pictureImage, juce::Image::BitmapData::readOnly);
    juce::Image::BitmapData frame (frameImage, juce::Image::BitmapData::readWrite);
    const auto whole = juce::RectangleList<int> ({ 0, 0, w, h });
    for (const auto& part : within != nullptr ? *within : whole)
    {
        // Bytes are counted with the frame's pixel stride, so the picture must have the same pixel
        // layout, and the part must lie inside both images.
        for (int y = part.getY(); y < part.getBottom(); ++y)
            std::memcpy (frame.getPixelPointer (part.getX(), y), picture.getPixelPointer (part.getX(), y), (size_t) (part.getWidth() * frame.pixelStride));

        // A vertex's three ticks share its place and direction: one bundle, velocity first.
        const auto reach = part.toFloat().expanded (longestTick + 2.0f);
        for (int n = 0; n < o.numTicks; ++n)
        {
            const auto& tick = o.ticks[n];
            // A tick rooted outside the part may still reach into it. For a part starting at x =
            // 100, ticks from x = 76 on are considered: 22 pixels of length and 2 of margin.
            if (! reach.contains (tick.at))
                continue;

            StrokePart parts[numScatterKinds];
            int numParts = 0;
            for (int kind = 0; kind < numScatterKinds; ++kind)
            {
                const auto alpha = alphas[tick.layer][kind];
                // Lengths run from the vertex outwards: a value of 0.5 gives 13 pixels.
                if (tick.value[kind] >= 0.0f && alpha != 0)
                    parts[numParts++] = { 4.0f + 18.0f * tick.value[kind], juce::Colour (Palette::scatterKindColours[kind]).withAlpha (alpha) };
            }
            // Pixels outside the part were not copied anew and still hold their ticks, so they
            // must not be blended a second time.
            blendStrokes (frame, tick.at, { std::cos (tick.angle), std::sin (tick.angle) }, tickThickness, parts, numParts, part);
        }
    }
}

// Reads only the stored frame, so what appears is what the last comparison marked. Later marks lie
// over earlier ones: lit steps, then playheads, then the markers.
void PolygonCanvas::drawOverlays (juce::Graphics& g) const
{
    const auto& o = overlays;
    const auto& geo = o.geo;

    // Each mark clipped to its own box (which holds it whole): the renderer
    // then builds its edges over the box's rows alone, not over every row the
    // repaint spans. A repaint of the canvas spans its whole width, so a box
    // cuts nothing a mark draws.
    const auto withinBox = [&g] (juce::Rectangle<int> box, auto&& draw)
    {
        // Restores the clip, and the colour set within `draw`, as soon as the mark is done, so the
        // marks cannot affect each other.
        juce::Graphics::ScopedSaveState saved (g);
        g.reduceClipRegion (box);
        draw();
    };

    for (int n = 0; n < o.numLit; ++n)
    {
        const auto& lit = o.lit[n];
        withinBox (circleBox (lit.at, 22.0f),
                   [&]
                   {
                       g.setColour (lit.colour.withAlpha (0.5f * lit.intensity));
                       fillCircle (g, lit.at, 22.0f);
                       g.setColour (white.withAlpha (0.95f * lit.intensity));
                       fillCircle (g, lit.at, 11.0f);
                   });
    }

    if (o.polymeter)
    {
        // Each layer's own playhead across its ring, only while playing.
        if (o.playing)
        {
            const float halfLength = 0.38f * 28.0f * geo.zoom;
            for (int i = 0; i < numLayers; ++i)
            {
                const float radius = geo.ringRadius (i);
                const juce::Line<float> segment (geo.atAngle (o.layerAngles[i], radius - halfLength), geo.atAngle (o.layerAngles[i], radius + halfLength));
                withinBox (lineBox (segment, 8.0f),
                           [&]
                           {
                               g.setColour (o.colours[i].withAlpha ((juce::uint8) 0x2e));
                               g.drawLine (segment, 8.0f);
                               g.setColour (o.colours[i].withAlpha ((juce::uint8) 0xf2));
                               g.drawLine (segment, 2.2f);
                           });
            }
        }
    }
    else
    {
        // Three strokes of falling width and rising strength make the glow; the box needs only the
        // widest.
        const juce::Line<float> hand (geo.centre, geo.atAngle (o.playheadAngle, geo.outerRadius() + 22.0f));
        withinBox (lineBox (hand, 20.0f),
                   [&]
                   {
                       g.setColour (white.withAlpha ((juce::uint8) 0x12));
                       g.drawLine (hand, 20.0f);
                       g.setColour (white.withAlpha ((juce::uint8) 0x33));
                       g.drawLine (hand, 7.0f);
                       g.setColour (white.withAlpha ((juce::uint8) 0xff));
                       g.drawLine (hand, 2.8f);
                   });
    }

    if (o.hasCurveMarker)
    {
        // Follows the shared playhead's angle in both timing modes, as markOverlays() does.
        const auto at = geo.atAngle (o.playheadAngle, o.curveMarkerRadius);
        withinBox (circleBox (at, 9.0f, 1.2f),
                   [&]
                   {
                       g.setColour (o.curveMarkerColour);
                       fillCircle (g, at, 9.0f);
                       g.setColour (white.withAlpha ((juce::uint8) 0xcc));
                       drawCircle (g, at, 9.0f, 1.2f);
                   });
    }

    if (o.hasHoveredPoint)
    {
        const float radius = 10.0f + 4.0f * std::abs (o.hoveredTension);
        withinBox (circleBox (o.hoveredAt, 2.0f * radius, 1.5f),
                   [&]
                   {
                       g.setColour (white.withAlpha ((juce::uint8) 0x8c));
                       drawCircle (g, o.hoveredAt, 2.0f * radius, 1.5f);
                   });
        // Set again because the saved state has put the previous colour back. The caption hangs
        // below the circle, outside its box, and is marked separately in markOverlays() with this
        // same rectangle.
        g.setColour (white.withAlpha ((juce::uint8) 0xb2));
        g.setFont (juce::Font (9.0f, juce::Font::plain));
        g.drawText (juce::String (o.hoveredTension, 1), juce::Rectangle<int> ((int) o.hoveredAt.x - 20, (int) o.hoveredAt.y + (int) radius + 2, 40, 12),
                    juce::Justification::centred);
    }

    if (o.hasSelectedVertex)
    {
        withinBox (circleBox (o.selectedVertexAt, 14.3f, 2.0f),
                   [&]
                   {
                       g.setColour (white.withAlpha ((juce::uint8) 0xe6));
                       drawCircle (g, o.selectedVertexAt, 14.3f, 2.0f);
                   });
    }
}

} // namespace Kstr
