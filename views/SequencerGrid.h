#pragma once

#include "engine/LayerCopy.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Kstr
{

class KstrProcessor;

/** The value a row of the grid shows and edits. */
enum SeqLane
{
    lanePosition = 0, // POS: where each step sits on the cycle
    laneVelocity,     // VEL
    laneGate,         // GATE
    laneProbability,  // PROB
    laneJitter,       // JITTER
    laneNudge,        // NUDGE: the step offset
    laneCurve,        // CTRL: the layer's breakpoint curve
    numLanes
};

/** One row's snapping settings; they live in the grid only and are not saved. */
struct RowSnap
{
    int snapSource = 0;   // 0 DAW grid, 1 POLY grid
    int dawIndex = 3;     // into dawGridTable, 0..7
    int polyDivision = 1; // 1..8 divisions of each active step
    bool snapOn = false;  // the row's SN toggle
};

/** A DAW grid setting: its size in cycles (0 = automatic) and its label. */
struct DawGrid
{
    float size;
    const char* label;
};

inline constexpr DawGrid dawGridTable[8] = {
    { 0.0f, "Auto" },         { 1.0f / 4.0f, "1/4" },  { 1.0f / 8.0f, "1/8" },   { 1.0f / 16.0f, "1/16" },
    { 1.0f / 32.0f, "1/32" }, { 1.0f / 6.0f, "1/4T" }, { 1.0f / 12.0f, "1/8T" }, { 1.0f / 24.0f, "1/16T" },
};

/** A linear view of the eight layers for step editing: one row per layer with
    its cycle laid out left to right, one value lane shown for all rows at a
    time. Presses in a row's label switch its snapping and quantize it; presses
    and drags in the rows edit steps and curve points through the engine's
    operations; the wheel zooms about the pointer. The grid holds no model data
    between paints: each paint and gesture copies what it needs from the engine. */
class SequencerGrid : public juce::Component, private juce::Timer, private juce::ScrollBar::Listener
{
public:
    // Geometry, in pixels.
    static constexpr int headerHeight = 26;
    static constexpr int labelWidth = 152;
    static constexpr int rowHeight = 72;
    static constexpr int valueTop = 28; // the value area's top below the row's top
    static constexpr int valueHeight = 44;
    static constexpr int scrollBarHeight = 14;
    static constexpr int defaultWidth = 900;
    static constexpr int defaultHeight = headerHeight + 8 * rowHeight + scrollBarHeight; // 616

    explicit SequencerGrid (KstrProcessor& processor);
    ~SequencerGrid() override;

    int getLane() const noexcept { return lane; }
    const RowSnap& getRowSnap (int row) const noexcept { return rowSnap[juce::jlimit (0, 7, row)]; }
    float getZoom() const noexcept { return zoom; }
    float getScroll() const noexcept { return scroll; }

    /** Pixels per cycle of a row: 20 per step in polymeter mode, else 320, times the zoom. */
    float getRowWidth (int row) const;
    float phaseToX (float phase, int row) const;
    float xToPhase (float x, int row) const;
    /** The scroll that shows the right end of the widest row. */
    float getMaxScroll() const;
    /** The row's snapping grid in cycles. */
    float getSnapGrid (int row) const;
    /** The phase moved onto the row's grid while its SN toggle is on. */
    float snapPhase (float phase, int row) const;
    /** The step whose position is nearest to x, within 10 pixels; else -1. */
    int hitStep (int row, float x) const;
    /** The curve point of the row's layer nearest to (x, y), within 12 pixels; else -1. */
    int hitCurvePoint (int row, float x, float y) const;
    /** Moves the row's steps onto its snapping grid (refused for a locked layer). */
    void quantizeRow (int row);
    juce::Colour getLayerColour (int layer) const;

    /** The curve line the CTRL lane draws at phase p: a raised cosine between
        neighbouring points, whatever the curve's style, blending over the last
        15 % of the cycle into its value at phase 0 when the smooth loop is on,
        as the engine's output does. */
    static float curvePreviewValue (const LayerCurve& curve, float p) noexcept;

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

private:
    KstrProcessor& processor;
    int lane = laneVelocity;
    RowSnap rowSnap[8];
    float zoom = 1.0f;
    float scroll = 0.0f;
    bool dragging = false;
    int dragRow = -1;
    int dragStep = -1;
    int dragPoint = -1;
    int dragVertex = -1;               // the dragged point's vertex when it is linked, else -1
    juce::Point<float> dragStartValue; // (position or phase, lane value or level) at the press
    juce::Point<float> dragStartPos;
    juce::ScrollBar scrollBar { false };
    float scrollBarMax = -1.0f; // getMaxScroll when the bar was last set up

    LayersCopy paintCopy;         // refilled in one lock hold at each paint
    mutable juce::Path curveLine; // reused by each curve lane's paint
    struct PointMarker
    {
        juce::Image image;
        juce::Colour colour;
    };
    mutable PointMarker pointMarkers[8]; // a curve point's picture in each row's layer colour
    mutable LayerCopy gestureCopy;       // refilled by each hit test and gesture

    friend struct SequencerGridAccess; // test access to the drag state

    void timerCallback() override;
    void scrollBarMoved (juce::ScrollBar*, double newRangeStart) override;
    void updateScrollBar();

    float rowWidthFor (int stepCount) const noexcept;
    float snapGridFor (int row, const LayerPolygon& polygon) const;
    float xAt (float phase, float rowWidth) const noexcept { return rowWidth * phase + (float) labelWidth - scroll; }
    float phaseAt (float x, float rowWidth) const noexcept;
    static int rowAt (float y) noexcept;
    static float valueAreaTop (int row) noexcept { return (float) (headerHeight + rowHeight * row + valueTop); }

    // Gestures
    void pressHeader (float x);
    void pressLabel (int row, int x, int yInRow);
    void pressContent (int row, juce::Point<float> at);
    void dragCurvePoint (float dx, float dy);
    void dragStepValue (float dx, float dy);

    // Painting
    void drawHeader (juce::Graphics&) const;
    void drawRowLabel (juce::Graphics&, int row, const LayerCopy&) const;
    void drawRow (juce::Graphics&, int row, const LayerCopy&) const;
    void drawGridLines (juce::Graphics&, int row, const LayerPolygon&, int top) const;
    void drawStepLane (juce::Graphics&, float areaTop, const LayerCopy&, juce::Colour) const;
    void drawCurveLane (juce::Graphics&, int row, float areaTop, const LayerCopy&, juce::Colour) const;
    const juce::Image& pointMarker (int row, juce::Colour layerColour) const;
    void drawPlayhead (juce::Graphics&, int row, const LayerPolygon&, int top) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SequencerGrid)
};

} // namespace Kstr
