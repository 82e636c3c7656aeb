/*
 * Hands tests the members of KstrEditor through static functions, so they can find a control to
 * drive and read the state it left behind. References to the canvas, dividers, buttons and splits
 * reach the live editor, so a change made through them stays in it. The display and inspector
 * pointers are only borrowed: fetch them again after the editor rebuilds either.
 */
#pragma once

#include "editor/ColumnLayout.h"
#include "editor/KstrEditor.h"

namespace Kstr
{

/** Reaches the editor's private state from tests. */
struct KstrEditorAccess
{
    static ViewMode viewMode (const KstrEditor& e) { return e.viewMode; }
    static PatchCanvas& canvas (KstrEditor& e) { return e.patchCanvas; }
    static DividerBar& divider1 (KstrEditor& e) { return e.divider1; }
    static DividerBar& divider2 (KstrEditor& e) { return e.divider2; }
    static int selectedNodeId (const KstrEditor& e) { return e.selectedNodeId; }
    static NodeDisplayBase* display1 (const KstrEditor& e) { return e.nodeDisplay.get(); }
    static NodeDisplayBase* display2 (const KstrEditor& e) { return e.secondDisplay.get(); }
    static NodeInspectorBase* inspector (const KstrEditor& e) { return e.nodeInspector.get(); }
    // Writing a split lays out nothing by itself: LegibleWindowTest sets split2 to 0.8 or 0.88,
    // then calls resized().
    static float& split1 (KstrEditor& e) { return e.split1; }
    static float& split2 (KstrEditor& e) { return e.split2; }
    static juce::TextButton& fileButton (KstrEditor& e) { return e.fileButton; }
    static juce::TextButton& infoButton (KstrEditor& e) { return e.infoButton; }
    static juce::TextButton& patchEditButton (KstrEditor& e) { return e.patchEditButton; }
    static juce::TextButton& overviewButton (KstrEditor& e) { return e.overviewButton; }
    static bool infoMode (const KstrEditor& e) { return e.infoMode; }
    static const juce::String& helpText (const KstrEditor& e) { return e.helpText; }
    static juce::Point<int> hoverPosition (const KstrEditor& e) { return e.hoverPosition; }
    static juce::DialogWindow* welcomeDialog (const KstrEditor& e) { return e.welcome.getDialog(); }

    // A copy of the column figures at the time of the call; take it again after a resize.
    static ColumnLayout columns (const KstrEditor& e)
    {
        ColumnLayout c;
        c.leftX = e.leftX;
        c.leftW = e.leftW;
        c.midX = e.midX;
        c.midW = e.midW;
        c.rightX = e.rightX;
        c.rightW = e.rightW;
        return c;
    }
};

} // namespace Kstr
