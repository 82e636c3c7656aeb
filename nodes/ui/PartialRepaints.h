#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <vector>

namespace Kstr
{

/** Lets a window repaint in parts and still show, pixel for pixel, what a
    repaint of the whole window shows.

    The framework's software renderer does not draw a shape alike under every
    clip: where a clip's left edge cuts a run of pixels that a shape covers
    partly (the soft edge of a horizontal line, the bar of a letter), the
    first pixel of the cut run is blended by other arithmetic than the run's
    inner pixels; and the edges of a shape beyond the clip's right edge are
    moved onto its last column. Either leaves a pixel a level or two off.
    Rows are safe: a shape's rows are drawn alike whatever rows the clip
    holds. And the framework's window paints a repaint's areas into a
    picture of their bounds, moving every shape onto that picture's corner
    in float arithmetic that rounds. So the helper, installed on the
    outermost component of a window (the plug-in window, a node editor
    window), widens every area that component or its children ask to have
    repainted to whole rows: rows of the whole window, or rows of one of its
    columns where the window's own painting crosses the column's edges only
    upright (`spanFor` says which). Then it asks for the window's top row, so
    that every repaint spans the window from its top left corner to its right
    edge: the window's own painting is clipped at its right edge and its
    picture starts at its corner, as in a whole repaint. (The window paints
    its top row alike at every clip: the window should keep it so.)

    Views ask `inEffectFor` whether they stand in such a window on screen:
    there their ticks repaint only what changed, and their paint draws what
    the last tick took from the model. Anywhere else (a component painted on
    its own into a picture, a window without the helper) a tick repaints the
    whole view and its paint reads the model afresh. Message thread only. */
class PartialRepaints : public juce::CachedComponentImage
{
public:
    /** Installs the helper on a component, which owns it from then on. */
    static PartialRepaints& install (juce::Component& outermost);

    /** Whether the component's window repaints in parts and the component
        is in sight there: the component or one of its parents holds the
        helper, the window is on the desktop, and each of them up to the one
        with the helper is visible. */
    static bool inEffectFor (const juce::Component& component);

    /** Repaints areas of a component, in its coordinates, where partial
        repaints are in effect; elsewhere the whole component. */
    static void repaint (juce::Component& component, const juce::RectangleList<int>& areas);

    /** For an area of the window (its coordinates), the columns its rows are
        repainted across: a range within which the window paints nothing that
        a cut at the range's ends could alter. Unset, every area is widened to
        the window's whole width. */
    std::function<juce::Range<int> (juce::Rectangle<int> area)> spanFor;

    /** Rows at which what the window paints across its columns changes (where
        its frames run across, say): an area is cut at them, and each piece is
        widened on its own. */
    std::vector<int> rowBreaks;

    /** A component that can say the same of areas within it, for a window
        whose `spanFor` asks it: its painting, and its children's, cross the
        ends of the range it gives only upright or not at all. */
    struct Columns
    {
        virtual ~Columns() = default;
        /** For an area of the component (its coordinates), the columns of it
            that the area's rows are repainted across. */
        virtual juce::Range<int> repaintSpanFor (juce::Rectangle<int> area) const = 0;
    };

    //==============================================================================
    // juce::CachedComponentImage: the helper keeps no picture; painted inside
    // a parent, its component paints as it would without it.
    void paint (juce::Graphics& g) override;
    bool invalidateAll() override;
    bool invalidate (const juce::Rectangle<int>& area) override;
    void releaseResources() override;

private:
    explicit PartialRepaints (juce::Component& owner);

    juce::Component& owner;
    bool widening = false; // set while the helper asks for the widened area

    JUCE_DECLARE_NON_COPYABLE (PartialRepaints)
};

} // namespace Kstr
