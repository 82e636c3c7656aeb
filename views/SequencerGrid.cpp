/*
 * Converts between cycle phases and pixels, and builds the snapping, hit tests and scroll range on
 * that conversion. A row's width comes from the timing mode, the zoom and, in polymeter mode, its
 * step count; xAt and phaseAt then apply the label column and the scroll. The hit tests refill the
 * shared gestureCopy, while a timer repaints the grid and keeps the scroll bar in step with the
 * engine.
 */
#include "views/SequencerGrid.h"

#include "engine/KstrProcessor.h"
#include "views/LayerPalette.h"

// The grid's geometry, snapping, hit tests, quantizing and scroll bar.
namespace Kstr
{

namespace
{
constexpr int timerIntervalMs = 33;
constexpr float polyrhythmCycleWidth = 320.0f; // pixels per cycle at zoom 1
constexpr float polymeterStepWidth = 20.0f;    // pixels per step at zoom 1
constexpr float smallestGrid = 1e-6f;
constexpr float stepHitPixels = 10.0f;
constexpr float pointHitPixels = 12.0f;
} // namespace

SequencerGrid::SequencerGrid (KstrProcessor& p) : processor (p)
{
    addAndMakeVisible (scrollBar);
    scrollBar.addListener (this);
    scrollBar.setRangeLimits (0.0, 1.0);
    startTimer (timerIntervalMs);
}

SequencerGrid::~SequencerGrid()
{
    scrollBar.removeListener (this);
}

//==============================================================================
float SequencerGrid::rowWidthFor (int stepCount) const noexcept
{
    // In polymeter mode 16 steps at zoom 1 take 16 * 20 = 320 pixels, as wide as a polyrhythm
    // cycle. A row without steps counts as one step, so the width stays above zero.
    if (processor.seqMode.load() == 1)
        return (float) std::max (stepCount, 1) * polymeterStepWidth * zoom;
    return polyrhythmCycleWidth * zoom;
}

float SequencerGrid::getRowWidth (int row) const
{
    // Only polymeter rows depend on the layer (its vertex count).
    return rowWidthFor (processor.seqMode.load() == 1 ? processor.getLayerPolygon (row).count : 0);
}

float SequencerGrid::phaseToX (float phase, int row) const
{
    return xAt (phase, getRowWidth (row));
}

float SequencerGrid::xToPhase (float x, int row) const
{
    return phaseAt (x, getRowWidth (row));
}

float SequencerGrid::phaseAt (float x, float rowWidth) const noexcept
{
    // The inverse of xAt: with a 320-pixel row and no scroll, x = 312 gives (312 - 152) / 320 =
    // 0.5. A row under one pixel wide gives 0 instead of a huge quotient.
    return rowWidth < 1.0f ? 0.0f : (x - (float) labelWidth + scroll) / rowWidth;
}

float SequencerGrid::getMaxScroll() const
{
    float widest = rowWidthFor (0);
    if (processor.seqMode.load() == 1)
        for (int r = 0; r < numLayers; ++r)
            widest = std::max (widest, getRowWidth (r));
    // For example, 32 polymeter steps at zoom 2 are 1280 pixels wide; a 900-pixel grid shows 748
    // of them, so the scroll ends at 532.
    return std::max (0.0f, widest - (float) (getWidth() - labelWidth));
}

float SequencerGrid::getSnapGrid (int row) const
{
    return snapGridFor (row, processor.getLayerPolygon (row));
}

// Takes the polygon from the caller, so painting can pass its own copy instead of asking the
// engine again.
float SequencerGrid::snapGridFor (int row, const LayerPolygon& polygon) const
{
    const auto& rs = getRowSnap (row);
    if (rs.snapSource == 1)
    {
        int active = 0;
        for (int k = 0; k < std::min (polygon.count, maxSteps); ++k)
            active += polygon.steps[k].active != 0 ? 1 : 0;
        // Four active steps with two divisions give 1 / (2 * 4) = 1/8 cycle. Without active steps
        // the count is taken as 1, which avoids a division by zero.
        return 1.0f / (float) (std::max (rs.polyDivision, 1) * std::max (active, 1));
    }

    const int index = juce::jlimit (0, 7, rs.dawIndex);
    if (index != 0)
        return dawGridTable[index].size;

    // Auto: a tenth of the visible width.
    const float width = rowWidthFor (polygon.count);
    const float visibleTenth = (float) (getWidth() - labelWidth) / 10.0f;
    return juce::jlimit (1.0f / 64.0f, 0.5f, visibleTenth / width);
}

float SequencerGrid::snapPhase (float phase, int row) const
{
    if (! getRowSnap (row).snapOn)
        return phase;
    const float grid = getSnapGrid (row);
    // On a 1/16 grid 0.3 becomes 5/16 = 0.3125, and 0.98 rounds up to 1.0, so the result can need
    // wrapping.
    return grid >= smallestGrid ? std::round (phase / grid) * grid : phase;
}

int SequencerGrid::hitStep (int row, float x) const
{
    if (! isValidLayer (row))
        return -1;
    // pressContent reads the drag's start values from this copy after the call, so it must be the
    // one the hit was tested on.
    processor.copyLayer (row, gestureCopy);
    const auto& polygon = gestureCopy.polygon;
    const float width = rowWidthFor (polygon.count);

    int best = -1;
    float bestDistance = stepHitPixels;
    for (int k = 0; k < std::min (polygon.count, maxSteps); ++k)
    {
        const float distance = std::abs (xAt (polygon.effectivePhase (k), width) - x);
        // The strict comparison leaves out a step exactly 10 pixels away, and on a tie keeps the
        // lower index.
        if (distance < bestDistance)
        {
            best = k;
            bestDistance = distance;
        }
    }
    return best;
}

int SequencerGrid::hitCurvePoint (int row, float x, float y) const
{
    if (! isValidLayer (row))
        return -1;
    processor.copyLayer (row, gestureCopy);
    const auto& curve = gestureCopy.curve;
    if (curve.enabled == 0)
        return -1; // a curve that is off is not drawn, so nothing of it is hit
    const float top = valueAreaTop (row);
    const float width = rowWidthFor (gestureCopy.polygon.count);

    int best = -1;
    float bestDistance = pointHitPixels;
    for (int i = 0; i < std::clamp (curve.count, 0, maxCurvePoints); ++i)
    {
        const juce::Point<float> at (xAt (curve.points[i].x, width), top + (1.0f - curve.points[i].y) * (float) valueHeight);
        const float distance = at.getDistanceFrom ({ x, y });
        if (distance < bestDistance)
        {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

void SequencerGrid::quantizeRow (int row)
{
    // Uses the row's grid whether or not its SN toggle is on.
    processor.quantizeStepPhases (row, getSnapGrid (row));
}

juce::Colour SequencerGrid::getLayerColour (int layer) const
{
    return layerDisplayColour (layer, processor.getLayerColour (layer));
}

//==============================================================================
void SequencerGrid::timerCallback()
{
    // The row widths follow the timing mode and the vertex counts, which other
    // views change: keep the scroll bar's range in step with them.
    if (getMaxScroll() != scrollBarMax)
        updateScrollBar();
    repaint();
}

void SequencerGrid::resized()
{
    scrollBar.setBounds (labelWidth, getHeight() - scrollBarHeight, getWidth() - labelWidth, scrollBarHeight);
    updateScrollBar();
}

void SequencerGrid::scrollBarMoved (juce::ScrollBar*, double newRangeStart)
{
    scroll = (float) newRangeStart;
    repaint();
}

void SequencerGrid::updateScrollBar()
{
    scrollBarMax = getMaxScroll();
    const double visible = getWidth() - labelWidth;
    const double total = visible + scrollBarMax;
    if (total >= 1.0)
    {
        // The limits go first because the bar keeps its range inside them. The total is the
        // visible width plus the largest scroll, so the bar's last start position equals
        // getMaxScroll.
        scrollBar.setRangeLimits (0.0, total);
        scrollBar.setCurrentRange (scroll, visible);
    }
    else
    {
        scrollBar.setCurrentRange (0.0, 1.0);
    }
}

int SequencerGrid::rowAt (float y) noexcept
{
    // Floor rather than a plain cast: y = 20 in the header gives -1, where a cast would give row
    // 0. Callers check both ends of the range.
    return (int) std::floor ((y - (float) headerHeight) / (float) rowHeight);
}

} // namespace Kstr
