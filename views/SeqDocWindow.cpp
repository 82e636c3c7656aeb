/*
 * Creates the sequencer window on first demand, then hides and re-shows that same object. The
 * owner's unique_ptr carries the state: null means not built yet, so showSequencerWindow either
 * fills it or brings the existing window forward.
 */
#include "views/SeqDocWindow.h"

#include "views/SequencerGrid.h"
#include "nodes/ui/Palette.h"

namespace Kstr
{

SeqDocWindow::SeqDocWindow() : juce::DocumentWindow ("Sequencer", juce::Colour (Palette::deepSlate), juce::DocumentWindow::closeButton, true) {}

void SeqDocWindow::closeButtonPressed()
{
    setVisible (false);
}

SequencerGrid* SeqDocWindow::getGrid() const
{
    return dynamic_cast<SequencerGrid*> (getContentComponent());
}

std::unique_ptr<SeqDocWindow> createSequencerWindow (KstrProcessor& processor)
{
    auto window = std::make_unique<SeqDocWindow>();

    auto grid = std::make_unique<SequencerGrid> (processor);
    grid->setSize (SequencerGrid::defaultWidth, SequencerGrid::defaultHeight);
    // The window takes over the released grid and deletes it later; true makes the window's size
    // follow the grid's.
    window->setContentOwned (grid.release(), true);

    window->setResizable (true, false);
    window->setUsingNativeTitleBar (true);
    // Read after the switch to the native title bar, because that choice changes the height
    // returned.
    window->centreWithSize (SequencerGrid::defaultWidth, SequencerGrid::defaultHeight + window->getTitleBarHeight());
    window->setVisible (true);
    return window;
}

void showSequencerWindow (std::unique_ptr<SeqDocWindow>& window, KstrProcessor& processor)
{
    if (window != nullptr)
    {
        window->showInFront();
        return;
    }
    window = createSequencerWindow (processor);
}

void SeqDocWindow::showInFront()
{
    setVisible (true);
    front.request();
}

bool isSequencerWindowShown (const std::unique_ptr<SeqDocWindow>& window)
{
    return window != nullptr && window->isVisible();
}

} // namespace Kstr
