#include "nodes/ui/PartialRepaints.h"

namespace Kstr
{

PartialRepaints::PartialRepaints (juce::Component& c) : owner (c) {}

PartialRepaints& PartialRepaints::install (juce::Component& outermost)
{
    auto* helper = new PartialRepaints (outermost);
    outermost.setCachedComponentImage (helper);
    return *helper;
}

bool PartialRepaints::inEffectFor (const juce::Component& component)
{
    // Visible all the way up, without asking the window system (as
    // Component::isShowing does, at a round trip a call).
    for (auto* c = &component; c != nullptr; c = c->getParentComponent())
    {
        if (! c->isVisible())
            return false;
        if (dynamic_cast<const PartialRepaints*> (c->getCachedComponentImage()) != nullptr)
            return c->getPeer() != nullptr;
    }
    return false;
}

void PartialRepaints::repaint (juce::Component& component, const juce::RectangleList<int>& areas)
{
    if (! inEffectFor (component))
    {
        component.repaint();
        return;
    }

    for (const auto& area : areas)
        component.repaint (area);
}

void PartialRepaints::paint (juce::Graphics& g)
{
    owner.paintEntireComponent (g, false);
}

bool PartialRepaints::invalidateAll()
{
    return true;
}

bool PartialRepaints::invalidate (const juce::Rectangle<int>& area)
{
    // The widened area and the pixel are asked for through the component
    // again; those requests pass straight on.
    if (widening)
        return true;

    const int width = owner.getWidth();
    const juce::ScopedValueSetter<bool> asking (widening, true);

    for (auto piece = area; ! piece.isEmpty();)
    {
        // The piece up to the next row break below its top.
        int bottom = piece.getBottom();
        for (const int y : rowBreaks)
            if (y > piece.getY() && y < bottom)
                bottom = y;
        const auto part = piece.withBottom (bottom);
        piece = piece.withTop (bottom);

        const auto span = spanFor ? spanFor (part) : juce::Range<int> (0, width);
        const auto rows = juce::Rectangle<int>::leftTopRightBottom (juce::jmin (span.getStart(), part.getX()), part.getY(),
                                                                    juce::jmax (span.getEnd(), part.getRight()), part.getBottom());

        owner.repaint (rows);
    }

    // And the window's top row: every repaint then spans the window from its
    // top left corner to its right edge. So the window's own painting is
    // clipped at its own right edge, and the window's picture of the areas,
    // which the framework gives the areas' bounds, starts at the window's
    // corner, as a whole repaint's does; else every shape would be moved onto
    // the picture's corner, in float arithmetic that rounds.
    owner.repaint (0, 0, width, 1);

    // The area itself is not passed on: the widened one holds it.
    return false;
}

void PartialRepaints::releaseResources() {}

} // namespace Kstr
