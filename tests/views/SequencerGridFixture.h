#pragma once

#include "engine/KstrProcessor.h"
#include "tests/support/MessagePump.h"
#include "tests/support/MouseDriver.h"
#include "views/SequencerGrid.h"

#include <gtest/gtest.h>

namespace Kstr
{

/** Reads the grid's drag state and sets its view from tests. */
struct SequencerGridAccess
{
    static bool dragging (const SequencerGrid& g) { return g.dragging; }
    static int dragRow (const SequencerGrid& g) { return g.dragRow; }
    static int dragStep (const SequencerGrid& g) { return g.dragStep; }
    static int dragPoint (const SequencerGrid& g) { return g.dragPoint; }
    static juce::Point<float> dragStartValue (const SequencerGrid& g) { return g.dragStartValue; }
    static juce::ScrollBar& scrollBar (SequencerGrid& g) { return g.scrollBar; }
    static void setView (SequencerGrid& g, float zoom, float scroll)
    {
        g.zoom = zoom;
        g.scroll = scroll;
        g.updateScrollBar();
    }
};

namespace TestTools
{

/** A grid at its window size on a real processor, driven through its own mouse handlers. */
struct GridFixture : ::testing::Test
{
    KstrProcessor processor;
    SequencerGrid grid { processor };
    MouseDriver mouse { grid };

    GridFixture() { grid.setSize (SequencerGrid::defaultWidth, SequencerGrid::defaultHeight); }

    /** Gives a layer n evenly spread steps, all active (phases k / n). */
    void spreadSteps (int layer, int n)
    {
        processor.setLayerStepCount (layer, n);
        processor.setLayerPulses (layer, n);
    }

    /** Presses a lane's header tab, as the user picks a lane. */
    void showLane (int lane)
    {
        const float tab = (float) ((grid.getWidth() - SequencerGrid::labelWidth) / numLanes);
        mouse.click ({ (float) SequencerGrid::labelWidth + tab * ((float) lane + 0.5f), 12.0f });
        ASSERT_EQ (grid.getLane(), lane);
    }

    /** A point in a row's label, x and y measured from the row's top left. */
    static juce::Point<float> inLabel (int row, float x, float y = 14.0f)
    {
        return { x, (float) (SequencerGrid::headerHeight + row * SequencerGrid::rowHeight) + y };
    }

    /** Where value v of a row's lane is drawn, at phase p (zoom 1, no scroll, polyrhythm). */
    static juce::Point<float> at (int row, float phase, float value)
    {
        return { (float) SequencerGrid::labelWidth + 320.0f * phase,
                 (float) (SequencerGrid::headerHeight + row * SequencerGrid::rowHeight + SequencerGrid::valueTop)
                     + (1.0f - value) * (float) SequencerGrid::valueHeight };
    }

    /** The event sequence of a double click: press, release, press, double click, release. */
    void doubleClick (juce::Point<float> where)
    {
        mouse.click (where);
        mouse.press (where);
        grid.mouseDoubleClick (mouse.event (where, juce::ModifierKeys::leftButtonModifier, where, false));
        mouse.release (where);
    }

    LayerPolygon layer (int i) { return processor.getLayerPolygon (i); }
    LayerCurve curve (int i) { return processor.getLayerCurve (i); }
};

} // namespace TestTools
} // namespace Kstr
