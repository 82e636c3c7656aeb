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
    for (auto* c = &component; c != nullptr; c = c->getParentComponent())
        if (dynamic_cast<const PartialRepaints*> (c->getCachedComponentImage()) != nullptr)
            return c->getPeer() != nullptr;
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
    const auto span = spanFor ? spanFor (area) : juce::Range<int> (0, width);
    const auto rows = juce::Rectangle<int>::leftTopRightBottom (juce::jmin (span.getStart(), area.getX()), area.getY(),
                                                                juce::jmax (span.getEnd(), area.getRight()),
                                                                area.getBottom());

    const juce::ScopedValueSetter<bool> asking (widening, true);
    owner.repaint (rows);
    if (rows.getRight() < width)
        owner.repaint (width - 1, rows.getY(), 1, 1);

    // The area itself is not passed on: the widened one holds it.
    return false;
}

void PartialRepaints::releaseResources() {}

} // namespace Kstr
