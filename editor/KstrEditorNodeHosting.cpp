/*
 * Puts node displays and inspectors into the window's columns and takes them out again. nodeParts
 * makes the parts, the unique_ptr slots own them, and an old part is destroyed before its
 * successor is made. The view mode decides whether a hosted part is visible, so parts may exist
 * while hidden. New parts have no bounds until resized() lays them out, which is why the methods
 * that swap them mostly end with it.
 */
#include "editor/KstrEditor.h"

namespace Kstr
{

void KstrEditor::selectNode (int nodeId)
{
    if (! nodeParts.canHost (nodeId))
    {
        clearNodeSelection();
        return;
    }

    // The inspector may point into display 1, so it goes first.
    nodeInspector.reset();
    addDisplay (nodeDisplay, nodeId);

    // Display 1 may be null here, when the node's type makes none; the inspector is then made
    // without one.
    nodeInspector = nodeParts.makeInspector (nodeId, nodeDisplay.get());
    if (nodeDisplay != nullptr)
        linkDisplayToInspector (*nodeDisplay);
    if (nodeInspector != nullptr)
    {
        showInspector();
        // Layer 0 with no vertex is the starting selection.
        nodeInspector->setSelection (0, -1);
    }

    resized();
    repaint();
}

void KstrEditor::clearNodeSelection()
{
    // The same order as in selectNode(): the inspector before the display it may point into.
    nodeInspector.reset();
    nodeDisplay.reset();
    resized();
    repaint();
}

void KstrEditor::rebuildInspector (int nodeId)
{
    if (! nodeParts.canHost (nodeId))
        return;

    nodeInspector.reset();
    // Made without a display, since the node need not be the one in display 1.
    nodeInspector = nodeParts.makeInspector (nodeId, nullptr);
    if (nodeInspector != nullptr)
        showInspector();

    resized();
    repaint();
}

void KstrEditor::openNodePopup (int nodeId)
{
    if (! nodeParts.canHost (nodeId))
    {
        closeNodePopup();
        return;
    }

    addDisplay (secondDisplay, nodeId);

    resized();
    repaint();
}

void KstrEditor::closeNodePopup()
{
    secondDisplay.reset();
    resized();
    repaint();
}

//==============================================================================
void KstrEditor::addDisplay (std::unique_ptr<NodeDisplayBase>& slot, int nodeId)
{
    // If no display can be made, the slot stays empty and the column with it.
    slot.reset();
    slot = nodeParts.makeDisplay (nodeId);
    if (slot == nullptr)
        return;

    slot->setActive (nodeId == selectedNodeId);
    // Patch edit puts the canvas over both display columns.
    addChildComponent (*slot);
    slot->setVisible (viewMode != ViewMode::patchEdit);
}

void KstrEditor::linkDisplayToInspector (NodeDisplayBase& display)
{
    // The links address whichever inspector the editor holds when they fire.
    display.selectionChanged = [this] (int layer, int vertex)
    {
        if (nodeInspector != nullptr)
            nodeInspector->setSelection (layer, vertex);
    };

    display.curveModeChanged = [this] (bool on)
    {
        if (nodeInspector == nullptr)
            return;
        nodeInspector->setCurveMode (on);
        // Fills the curve view at once instead of on the next timer tick.
        if (on)
            nodeInspector->refreshFromNode();
    };
}

void KstrEditor::showInspector()
{
    // The overview puts the canvas in the inspector's place.
    addChildComponent (*nodeInspector);
    nodeInspector->setVisible (viewMode != ViewMode::overview);
}

// Gives display 1 its own inspector back after rebuildInspector() may have put another node's
// there. The display is kept, and its selected index carries over. There is no resized() here, so
// the caller has to lay the inspector out.
void KstrEditor::restoreDisplayInspector()
{
    nodeInspector.reset();

    const int id = patchCanvas.display1NodeId;
    nodeInspector = nodeParts.makeInspector (id, nodeDisplay.get());
    if (nodeInspector == nullptr)
        return;

    showInspector();
    nodeInspector->setSelection (nodeDisplay != nullptr ? nodeDisplay->getSelectedIndex() : 0, -1);
}

void KstrEditor::canvasSelectedNode (int nodeId)
{
    selectedNodeId = nodeId;

    if (nodeDisplay != nullptr)
        nodeDisplay->setActive (nodeId == patchCanvas.display1NodeId);
    if (secondDisplay != nullptr)
        secondDisplay->setActive (nodeId == patchCanvas.display2NodeId);

    // In patch edit the inspector follows the selected node. In the normal view it belongs to
    // display 1 and is merely hidden: with node 3 in display 1, selecting 5 hides it and selecting
    // 3 shows it again. The overview leaves it alone.
    if (viewMode == ViewMode::patchEdit)
        rebuildInspector (nodeId);
    else if (viewMode == ViewMode::normal && nodeInspector != nullptr)
        nodeInspector->setVisible (nodeId == patchCanvas.display1NodeId);

    repaint();
}

} // namespace Kstr
