// A window that repaints in parts shows what a whole repaint shows: a window
// on the (virtual) desktop whose components draw soft-edged shapes across each
// other is repainted in many small areas, frame after frame, and the screen is
// compared pixel for pixel with the window painted whole.
#include "nodes/ui/PartialRepaints.h"
#include "tests/support/PixelChecks.h"
#include "tests/support/RepaintRecorder.h"

#include <gtest/gtest.h>

namespace Kstr::TestTools
{

namespace
{
/** Lines, rings, discs and a bar of text at fractional places, some
    reaching past its edges. */
struct Shapes : juce::Component
{
    explicit Shapes (juce::Colour c) : colour (c) {}

    void paint (juce::Graphics& g) override
    {
        const auto w = (float) getWidth(), h = (float) getHeight();
        g.setColour (colour);
        for (int i = 0; i < 9; ++i)
        {
            const float t = (float) i / 8.0f;
            g.drawLine (-5.3f, t * h + 0.37f, w + 4.1f, (1.0f - t) * h + 0.61f, 1.3f + t * 2.0f);
            g.drawEllipse (t * w - 20.2f, 0.3f * h + t * 11.7f, 60.3f, 40.9f, 1.2f);
        }
        g.setColour (colour.withAlpha (0.5f));
        g.fillEllipse (w * 0.7f + 0.4f, h * 0.2f + 0.6f, w * 0.5f, h * 0.4f);
        g.fillRect (juce::Rectangle<float> (3.3f, h * 0.8f + 0.5f, w - 6.1f, 7.5f));
        g.setColour (juce::Colours::white);
        g.setFont (13.0f);
        g.drawText ("Ten ZEBRAS = 47", getLocalBounds().withTrimmedTop (getHeight() / 2), juce::Justification::centred);
    }

    juce::Colour colour;
};

/** Two columns framed by the window, a third component inside the left
    one, and a line the window draws over all of them. */
struct Window : juce::Component
{
    explicit Window (bool overlapping)
    {
        setSize (420, 300);
        left.setBounds (12, 24, 190, 250);
        right.setBounds (overlapping ? 180 : 214, 24, 190, 250);
        inner.setBounds (30, 50, 90, 70);
        left.addAndMakeVisible (inner);
        addAndMakeVisible (left);
        addAndMakeVisible (right);
    }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff101418)); }

    void paintOverChildren (juce::Graphics& g) override
    {
        g.setColour (juce::Colours::white.withAlpha (0.7f));
        for (auto* c : { &left, &right })
            g.drawRoundedRectangle (c->getBounds().toFloat().reduced (0.5f), 8.0f, 2.0f); // across their edges
        g.setColour (juce::Colours::orange.withAlpha (0.6f));
        g.drawLine (0.0f, 0.0f, (float) getWidth(), (float) getHeight(), 2.4f);
    }

    Shapes left { juce::Colours::lightgreen }, right { juce::Colours::skyblue }, inner { juce::Colours::pink };
};

/** Repaints small areas of each component, from all over it, one frame
    each, and returns the most pixels any frame left differing from the
    whole repaint. */
int worstFrame (Window& window, RepaintRecorder& recorder)
{
    recorder.paintPending();
    int worst = 0;
    juce::Random random (7);
    for (int frame = 0; frame < 40; ++frame)
    {
        for (auto* c : { (juce::Component*) &window.left, (juce::Component*) &window.right, (juce::Component*) &window.inner })
        {
            const int x = random.nextInt (juce::jmax (1, c->getWidth() - 20));
            const int y = 10 + random.nextInt (juce::jmax (1, c->getHeight() - 40));
            c->repaint (x, y, 5 + random.nextInt (30), 5 + random.nextInt (20));
        }
        recorder.paintPending();
        worst = juce::jmax (worst, differingPixels (recorder.screen, recorder.paintWhole()));
    }
    return worst;
}
} // namespace

TEST (PartialRepaintsTest, AWindowRepaintedInWholeRowsShowsWhatAWholeRepaintShows)
{
    Window window (true);
    PartialRepaints::install (window);
    RepaintRecorder recorder (window);
    ASSERT_TRUE (PartialRepaints::inEffectFor (window.inner));

    EXPECT_EQ (worstFrame (window, recorder), 0);
}

TEST (PartialRepaintsTest, AWindowRepaintedInRowsOfItsColumnsShowsWhatAWholeRepaintShows)
{
    Window window (false);
    auto& helper = PartialRepaints::install (window);
    helper.spanFor = [&window] (juce::Rectangle<int> area)
    {
        for (auto* c : { &window.left, &window.right })
            if (c->getBounds().contains (area))
                return juce::Range<int> (c->getX(), c->getRight());
        return juce::Range<int> (0, window.getWidth());
    };
    RepaintRecorder recorder (window);

    EXPECT_EQ (worstFrame (window, recorder), 0);
    recorder.paintPending();
    window.inner.repaint (5, 5, 4, 4);
    EXPECT_FALSE (recorder.pending().intersects (window.right.getBounds()));
}

TEST (PartialRepaintsTest, WithoutTheHelperTheShapesCutByAnAreaComeOutOtherwise)
{
    // The fault the helper mends: the same repaints, left as they are, leave
    // marks that a whole repaint does not show.
    Window window (true);
    RepaintRecorder recorder (window);
    EXPECT_FALSE (PartialRepaints::inEffectFor (window.inner));

    EXPECT_GT (worstFrame (window, recorder), 0);
}

TEST (PartialRepaintsTest, OnlyInAWindowOnTheDesktopAreRepaintsPartial)
{
    Window window (true);
    PartialRepaints::install (window);
    EXPECT_FALSE (PartialRepaints::inEffectFor (window.inner)); // not on the desktop

    {
        RepaintRecorder recorder (window);
        recorder.paintPending();
        PartialRepaints::repaint (window.left, juce::RectangleList<int> ({ 10, 10, 4, 4 }));
        EXPECT_TRUE (recorder.pending().containsRectangle ({ 0, 34, window.getWidth(), 4 }));
        EXPECT_FALSE (recorder.pending().containsRectangle (window.left.getBounds()));
    }

    EXPECT_FALSE (PartialRepaints::inEffectFor (window.inner));
}

} // namespace Kstr::TestTools
