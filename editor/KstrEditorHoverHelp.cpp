#include "editor/KstrEditor.h"

#include "editor/ColumnLayout.h"
#include "editor/HoverHelp.h"
#include "nodes/ui/PartialRepaints.h"

namespace Kstr
{

// INFO mode: a one-line box beside the pointer says what lies under it.

using namespace EditorGeometry;

void KstrEditor::mouseMove (const juce::MouseEvent& e)
{
    if (! infoMode)
        return;

    const auto before = helpBoxArea();
    const auto textBefore = helpText;
    hoverPosition = e.getEventRelativeTo (this).getPosition();
    helpText = getHelpTextAt (hoverPosition);
    const auto after = helpBoxArea();

    // The box where it was and where it is now.
    if (after != before || helpText != textBefore)
    {
        juce::RectangleList<int> areas (before);
        areas.add (after);
        PartialRepaints::repaint (*this, areas);
    }
}

juce::String KstrEditor::getHelpTextAt (juce::Point<int> position)
{
    if (position.y < titleBarHeight)
        return HoverHelp::titleBarText (position.x);
    if (position.y > getHeight() - statusBarHeight)
        return HoverHelp::statusBarText();

    auto* c = getComponentAt (position);
    return c == this ? juce::String() : HoverHelp::textFor (c);
}

} // namespace Kstr
