#include "editor/NodeEditorWindow.h"

#include "nodes/ui/Palette.h"

namespace Kstr
{

juce::String NodeEditorWindow::titleFor (const juce::String& nodeTitle)
{
    return nodeTitle + juce::String::fromUTF8 ("  \xe2\x80\x94  KESTRUNE");
}

NodeEditorWindow::NodeEditorWindow (const juce::String& nodeTitle, std::unique_ptr<juce::Component> content)
    : juce::DocumentWindow (titleFor (nodeTitle), juce::Colour (Palette::background), juce::DocumentWindow::closeButton)
{
    setUsingNativeTitleBar (true);
    setResizable (true, false);
    // The window follows the content when the content changes its size, so
    // the content, which comes without a size, starts at the window's.
    content->setSize (initialWidth, initialHeight);
    setContentOwned (content.release(), true);
    centreWithSize (initialWidth, initialHeight);
    setVisible (true);
}

void NodeEditorWindow::showInFront()
{
    front.request();
}

void NodeEditorWindow::closeButtonPressed()
{
    setVisible (false);

    // The owner destroys the window; posted, that happens after this event.
    if (onClose)
        juce::MessageManager::callAsync (onClose);
}

} // namespace Kstr
