#pragma once

#include "editor/ColumnChrome.h"
#include "editor/DividerBar.h"
#include "editor/HelpBoxPainter.h"
#include "editor/NodeEditorWindow.h"
#include "editor/NodePartMaker.h"
#include "editor/PresetMenu.h"
#include "editor/TransparentButtonLF.h"
#include "editor/TransportReadout.h"
#include "editor/ViewMode.h"
#include "editor/WelcomeDialog.h"
#include "nodes/ui/FocusFollowsClick.h"
#include "nodes/ui/NodeDisplayBase.h"
#include "nodes/ui/NodeInspectorBase.h"
#include "nodes/ui/PatchCanvas.h"
#include "views/SequencerUIContext.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <map>
#include <memory>

namespace Kstr
{

class KstrProcessor;

/** The plug-in's window: a title bar, three columns (a node display on the
    left, a second node display in the middle, an inspector on the right)
    split by two draggable dividers, and a status bar. It owns the patch
    canvas, whose graph the processor reaches through its patchGraph while the
    editor lives, switches between the normal, overview and patch-edit views,
    hosts the parts that the node UI providers make, polls the transport with
    its timer and carries hover help, the welcome dialog, the FILE menu and
    the node editor windows. Message thread only.

    The bars, the column chrome and the help box are painted by
    TitleBarPainter, ColumnChrome, StatusBarPainter and HelpBoxPainter from
    what the window hands them; PresetMenu and WelcomeDialog do the FILE
    menu's and the welcome dialog's work. The window's own members are
    defined in the files named KstrEditor*.cpp. */
class KstrEditor : public juce::AudioProcessorEditor, public juce::Timer
{
public:
    explicit KstrEditor (KstrProcessor& processor);
    ~KstrEditor() override;

    //==============================================================================
    void paint (juce::Graphics& g) override;
    /** The title bar, column headers and frames, the status bar and the
        hover-help box, drawn over the children. */
    void paintOverChildren (juce::Graphics& g) override;
    void resized() override;
    void timerCallback() override;
    /** A move over the editor or any child: in INFO mode the help text follows
        the pointer. */
    void mouseMove (const juce::MouseEvent& e) override;
    /** The keyboard focus moved in or out of the window: it stays where the last click put it. */
    void focusOfChildComponentChanged (FocusChangeType cause) override;

    //==============================================================================
    // Hover help
    /** The help text for a point in editor coordinates: the title and status
        bars explain their regions, anything between explains itself through
        its tooltip (the canvases also without one). */
    juce::String getHelpTextAt (juce::Point<int> position);

    //==============================================================================
    // Welcome dialog
    /** Shows the welcome dialog unless the user turned it off; the
        constructor posts it. */
    void showWelcomeIfEnabled();

    //==============================================================================
    // View modes
    void setViewMode (ViewMode mode);
    /** patchEditButton's click: refused while the host plays. */
    void togglePatchEdit();
    /** overviewButton's click. */
    void toggleOverview();

    //==============================================================================
    // Node hosting
    /** Shows the node in display 1 with its inspector; an unknown node, or one
        without a provider, empties both. */
    void selectNode (int nodeId);
    /** Removes display 1 and the inspector. */
    void clearNodeSelection();
    /** Replaces the inspector with one for the node; an unknown node, or one
        without a provider, changes nothing. */
    void rebuildInspector (int nodeId);
    /** Shows the node's second display in the middle column. */
    void openNodePopup (int nodeId);
    /** Removes the middle column's display. */
    void closeNodePopup();

    //==============================================================================
    // Node editor windows
    /** Opens a desktop window with the node's popup, or raises the one that is
        open; a node whose type makes no popup gets none. */
    void openNodeEditorWindow (int nodeId);

    //==============================================================================
    // FILE menu and preset files
    /** The FILE menu, shown asynchronously at fileButton. */
    void showFileMenu();
    /** Acts on a FILE menu item id (PresetMenu::Item); 0 (dismissed) and
        unknown ids do nothing. */
    void handleFileMenuResult (int result);
    /** Writes the state to the file the finished chooser returned, with the
        preset extension added; asks first when that file exists. */
    void savePresetToFile (const juce::FileChooser& chooser);
    /** Reads the file the finished chooser returned into the processor. */
    void loadPresetFromFile (const juce::FileChooser& chooser);

    static constexpr int framePeriodPlayingMs = 1000 / 30;
    static constexpr int framePeriodStoppedMs = 1000 / 8;

private:
    // First, so that it outlives every part whose focus it watches.
    FocusFollowsClick focusFollowsClick { *this };
    ViewMode viewMode = ViewMode::normal;
    KstrProcessor& processor;
    SequencerUIContext nodeUIContext { processor }; // what the node parts and the canvas see of the processor
    PatchCanvas patchCanvas { nodeUIContext };
    NodePartMaker nodeParts { patchCanvas.graph, nodeUIContext }; // what a node becomes in the window
    DividerBar divider1, divider2;
    int selectedNodeId = -1;
    std::unique_ptr<NodeDisplayBase> nodeDisplay;                     // display 1, left column
    std::unique_ptr<NodeDisplayBase> secondDisplay;                   // display 2, middle column
    std::unique_ptr<NodeInspectorBase> nodeInspector;                 // right column
    std::map<int, std::unique_ptr<NodeEditorWindow>> editorWindows;   // one per node id
    float split1 = 0.4f;                                              // right edge of the left column, fraction of the usable width
    float split2 = 0.8f;                                              // right edge of the middle column
    juce::SharedResourcePointer<TransparentButtonLF> transparentLook; // outlives the buttons
    juce::TextButton fileButton, infoButton, patchEditButton, overviewButton;
    bool infoMode = false;
    juce::String helpText;
    juce::Point<int> hoverPosition; // the last mouse position, editor coordinates
    bool lastPlaying = false;
    int leftW = 0, midW = 0, rightW = 0, leftX = 0, midX = 0, rightX = 0;
    PresetMenu presetMenu { *this, processor, [this] { reselectDisplayNode(); } }; // with the open preset chooser, if any
    WelcomeDialog welcome { *this };                                               // its dialog closed with the editor

    // Repainting in parts (PartialRepaints): the status bar shows what the
    // last tick read of the transport, and a tick repaints it when that changed.
    TransportReadout shownReadout;
    bool readoutTaken = false;
    std::array<int, 4> frameRowBreaks {}; // the rows where the frames run across: [0, 1) and [2, 3)

    friend struct KstrEditorAccess; // test access to the window's state

    void setUpTitleButton (juce::TextButton& button, bool toggles);
    void connectCanvas();
    void connectDividers();

    /** Puts the node's display in the slot, in place of the one there. */
    void addDisplay (std::unique_ptr<NodeDisplayBase>& slot, int nodeId);
    void linkDisplayToInspector (NodeDisplayBase& display);
    void showInspector();
    void restoreDisplayInspector();
    void canvasSelectedNode (int nodeId);

    /** Display 1 and the inspector are rebuilt on a loaded or reset state. */
    void reselectDisplayNode();

    /** The columns a repaint of an area of the window widens to (PartialRepaints). */
    juce::Range<int> repaintSpanFor (juce::Rectangle<int> area) const;
    /** What the hover-help box shows, and where. */
    HelpBoxPainter::State helpBoxState() const;
    /** Where the hover-help box and its shadow lie; empty while none shows. */
    juce::Rectangle<int> helpBoxArea() const;
    /** The tick's repaint of the window's own painting: the status bar where
        it changed, or everything where the window repaints only whole. */
    void refreshChrome();
    /** The transport as the status bar and the title bar show it. */
    const TransportReadout& readoutForPaint();

    /** What the column headers and frames show; the inspector's node tag
        only where asked, since the frames paint with every repaint. */
    ColumnChrome::State columnChromeState (bool withNodeTag) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KstrEditor)
};

} // namespace Kstr
