/*
 * Tracks the pointer while INFO mode is on, looks up the text for what lies under it and repaints
 * only the areas the help box leaves and enters. mouseMove stores the position and text, and
 * paintHelpBox later draws from them, as the last step of paintOverChildren.
 */
#include "editor/KstrEditor.h"

#include "editor/ColumnLayout.h"
#include "editor/HoverHelp.h"
#include "nodes/ui/PartialRepaints.h"
#include "nodes/ui/Palette.h"

namespace Kstr
{

// INFO mode: a one-line box beside the pointer says what lies under it.

using namespace EditorGeometry;

void KstrEditor::mouseMove (const juce::MouseEvent& e)
{
    if (! infoMode)
        return;

    // Taken before the position and text change, since the old box's area is needed to erase it.
    const auto before = helpBoxArea();
    const auto textBefore = helpText;
    // Converts to the editor's own coordinates, which the lookup and the box placement both use.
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
    // Getting the editor itself back means no child lies there; the empty text then makes
    // paintHelpBox draw nothing.
    return c == this ? juce::String() : HoverHelp::textFor (c);
}

void KstrEditor::paintHelpBox (juce::Graphics& g)
{
    if (! infoMode || helpText.isEmpty())
        return;

    const juce::Font font (HoverHelp::fontHeight);
    const auto box = HoverHelp::boxBounds (font.getStringWidthFloat (helpText), hoverPosition, getWidth(), getHeight());

    g.setColour (juce::Colours::black.withAlpha (0.55f));
    g.fillRoundedRectangle (box.translated (2.0f, 2.0f), 5.0f);
    g.setColour (juce::Colour (Palette::helpBoxFill));
    g.fillRoundedRectangle (box, 5.0f);
    g.setColour (juce::Colour (Palette::helpBoxOutline));
    g.drawRoundedRectangle (box.reduced (0.5f), 5.0f, 1.0f);

    g.setColour (juce::Colour (Palette::helpText));
    g.setFont (font);
    g.drawText (helpText, box.withTrimmedLeft (14.0f).withTrimmedRight (14.0f), juce::Justification::centredLeft, false);
}

} // namespace Kstr
