#pragma once

#include "nodes/ui/FrontUntilActive.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace Kstr
{

class KstrProcessor;
class SequencerGrid;

/** The "Sequencer" window around a SequencerGrid. Its close button only hides
    it: the window and its grid, with the lane, zoom, scroll and row settings,
    stay for the next time it is shown. Its owner deletes it. */
class SeqDocWindow : public juce::DocumentWindow
{
public:
    SeqDocWindow();

    void closeButtonPressed() override;

    /** The grid the window shows (null before one is set). */
    SequencerGrid* getGrid() const;

    /** Shows the window and brings it to the front with the keyboard focus,
        asking again for a moment until it is active. */
    void showInFront();

private:
    FrontUntilActive front { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SeqDocWindow)
};

/** Builds a sequencer window on the processor: a resizable window with the
    native title bar and only a close button, holding a new 900 x 616 grid,
    centred on the screen and shown. */
std::unique_ptr<SeqDocWindow> createSequencerWindow (KstrProcessor& processor);

/** Shows the sequencer window of an owner: brings an existing one back and to
    the front, taking the focus, or builds it the first time. */
void showSequencerWindow (std::unique_ptr<SeqDocWindow>& window, KstrProcessor& processor);

/** Whether an owner's sequencer window exists and is shown. */
bool isSequencerWindowShown (const std::unique_ptr<SeqDocWindow>& window);

} // namespace Kstr
