#include "editor/KstrEditor.h"

#include "editor/ColumnLayout.h"
#include "editor/NodeUIProviders.h"
#include "engine/KstrProcessor.h"
#include "nodes/ui/PartialRepaints.h"

namespace Kstr
{

using namespace EditorGeometry;

KstrEditor::KstrEditor (KstrProcessor& p) : juce::AudioProcessorEditor (p), processor (p)
{
    patchCanvas.setOpaque (true);
    patchCanvas.setMouseCursor (juce::MouseCursor::NormalCursor);

    // On screen the window repaints what changes, and only that.
    PartialRepaints::install (*this).spanFor = [this] (juce::Rectangle<int> area) { return repaintSpanFor (area); };

    // The host may resize the window; the requested width is below the
    // minimum, so the window opens at 1000 x 640.
    setSize (960, 640);
    setResizable (true, true);
    setResizeLimits (1000, 580, 1800, 1100);

    processor.patchGraph = &patchCanvas.graph;
    registerNodeUIProviders();

    setUpTitleButton (fileButton, false);
    fileButton.onClick = [this] { showFileMenu(); };

    setUpTitleButton (infoButton, true);
    infoButton.onClick = [this]
    {
        infoMode = infoButton.getToggleState();
        if (! infoMode)
            helpText.clear();
        repaint();
    };

    // Hover help hears moves over every child, including those added later.
    addMouseListener (this, true);

    setUpTitleButton (patchEditButton, true);
    patchEditButton.onClick = [this] { togglePatchEdit(); };

    setUpTitleButton (overviewButton, true);
    overviewButton.onClick = [this] { toggleOverview(); };

    addAndMakeVisible (patchCanvas);
    patchCanvas.loadDefaultPatch();
    selectedNodeId = patchCanvas.display1NodeId;
    patchCanvas.setVisible (false);

    connectCanvas();
    connectDividers();

    if (patchCanvas.display1NodeId >= 0)
        selectNode (patchCanvas.display1NodeId);

    infoMode = true;
    infoButton.setToggleState (true, juce::dontSendNotification);

    juce::MessageManager::callAsync (
        [safe = SafePointer<KstrEditor> (this)]
        {
            if (safe != nullptr)
                safe->showWelcomeIfEnabled();
        });

    startTimer (framePeriodPlayingMs);
}

KstrEditor::~KstrEditor()
{
    // Node parts find their node through patchGraph: it goes before any of them.
    processor.patchGraph = nullptr;
    stopTimer();
    removeMouseListener (this);
    // The members go in reverse order: the welcome dialog, which is not left
    // behind on the desktop, the FILE menu with its chooser, the buttons, the
    // node editor windows, the inspector (which may point into display 1),
    // the second display, display 1, the dividers and the canvas with its
    // graph.
}

void KstrEditor::showWelcomeIfEnabled()
{
    welcome.showIfEnabled();
}

void KstrEditor::setUpTitleButton (juce::TextButton& button, bool toggles)
{
    button.setButtonText ({});
    button.setLookAndFeel (&transparentLook.get());
    button.setClickingTogglesState (toggles);
    addAndMakeVisible (button);
}

namespace
{
/** A header button of the canvas toggles its column: pressed for the node
    the column shows, it empties the column, else it shows that node. */
template <typename Hide, typename Show> void toggleColumn (PatchCanvas& canvas, int& shownId, int id, Hide hide, Show show)
{
    const bool shown = id == shownId;
    shownId = shown ? -1 : id;
    canvas.repaint();
    if (shown)
        hide();
    else
        show (id);
}
} // namespace

void KstrEditor::connectCanvas()
{
    patchCanvas.onDisplay1Button = [this] (int id)
    {
        toggleColumn (
            patchCanvas, patchCanvas.display1NodeId, id, [this] { clearNodeSelection(); }, [this] (int n) { selectNode (n); });
    };

    patchCanvas.onDisplay2Button = [this] (int id)
    {
        toggleColumn (
            patchCanvas, patchCanvas.display2NodeId, id, [this] { closeNodePopup(); }, [this] (int n) { openNodePopup (n); });
    };

    patchCanvas.onWindowButton = [this] (int id) { openNodeEditorWindow (id); };
    patchCanvas.onNodeSelected = [this] (int id) { canvasSelectedNode (id); };
}

void KstrEditor::connectDividers()
{
    divider1.onDrag = [this] (int dx)
    {
        split1 = dragSplit1 (split1, split2, dx, getWidth());
        resized();
        repaint();
    };
    addAndMakeVisible (divider1);

    divider2.onDrag = [this] (int dx)
    {
        split2 = dragSplit2 (split1, split2, dx, getWidth());
        resized();
        repaint();
    };
    addAndMakeVisible (divider2);
}

//==============================================================================
void KstrEditor::resized()
{
    const int w = getWidth(), h = getHeight();
    const auto c = computeColumns (w, split1, split2);
    leftX = c.leftX;
    leftW = c.leftW;
    midX = c.midX;
    midW = c.midW;
    rightX = c.rightX;
    rightW = c.rightW;

    const int colH = h - columnContentTop;
    const bool patchEdit = viewMode == ViewMode::patchEdit;

    // Where the columns' frames run across, with their corners' reach.
    frameRowBreaks = { titleBarHeight - 6, titleBarHeight + 14, h - statusBarHeight - 16, h - statusBarHeight + 6 };
    if (auto* helper = dynamic_cast<PartialRepaints*> (getCachedComponentImage()))
        helper->rowBreaks.assign (frameRowBreaks.begin(), frameRowBreaks.end());

    divider1.setBounds (leftW + 3, titleBarHeight, 6, colH);
    divider2.setBounds (midX + midW - 3, titleBarHeight, 6, colH);
    divider1.setVisible (! patchEdit);
    divider2.setVisible (! patchEdit);

    fileButton.setBounds (222, 12, 44, 32);
    infoButton.setBounds (270, 12, 46, 32);
    patchEditButton.setBounds (530, 12, 80, 32);
    overviewButton.setBounds (rightX + 8, titleBarHeight, 44, 28);

    const juce::Rectangle<int> rightColumn (rightX, columnContentTop, rightW, h - 112);

    if (patchEdit)
    {
        patchCanvas.setBounds (leftX, titleBarHeight, leftW + midW + 4, colH);
        if (nodeInspector != nullptr)
            nodeInspector->setBounds (rightColumn);
        return;
    }

    if (nodeDisplay != nullptr)
        nodeDisplay->setBounds (leftX, titleBarHeight, leftW, colH);
    if (secondDisplay != nullptr)
        secondDisplay->setBounds (midX, titleBarHeight, midW, colH);

    if (viewMode == ViewMode::overview)
        patchCanvas.setBounds (rightColumn);
    else if (nodeInspector != nullptr)
        nodeInspector->setBounds (rightColumn);
}

//==============================================================================
void KstrEditor::timerCallback()
{
    const bool playing = processor.isPlaying();

    if (playing != lastPlaying)
    {
        lastPlaying = playing;
        startTimer (playing ? framePeriodPlayingMs : framePeriodStoppedMs);

        // Patch edit is refused while the host plays: a start leaves it.
        if (playing && viewMode == ViewMode::patchEdit)
        {
            patchEditButton.setToggleState (false, juce::dontSendNotification);
            setViewMode (ViewMode::normal);
        }
        readoutTaken = false; // the whole repaint reads the new state
        repaint();
    }

    if (nodeInspector != nullptr)
        nodeInspector->refreshFromNode();

    // The hosted parts repaint what changes in them themselves.
    switch (viewMode)
    {
        case ViewMode::patchEdit: patchCanvas.repaint(); break;
        case ViewMode::overview:
            patchCanvas.repaint();
            refreshChrome();
            break;
        case ViewMode::normal: refreshChrome(); break;
    }
}

//==============================================================================
void KstrEditor::showFileMenu()
{
    presetMenu.show (fileButton);
}

void KstrEditor::handleFileMenuResult (int result)
{
    presetMenu.handleResult (result);
}

void KstrEditor::savePresetToFile (const juce::FileChooser& chooser)
{
    presetMenu.savePresetToFile (chooser);
}

void KstrEditor::loadPresetFromFile (const juce::FileChooser& chooser)
{
    presetMenu.loadPresetFromFile (chooser);
}

void KstrEditor::reselectDisplayNode()
{
    // Display 1 and the inspector are rebuilt on the changed state.
    if (patchCanvas.display1NodeId >= 0)
        selectNode (patchCanvas.display1NodeId);
}

} // namespace Kstr
