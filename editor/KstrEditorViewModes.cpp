#include "editor/KstrEditor.h"

#include "engine/KstrProcessor.h"

namespace Kstr
{

namespace
{
/** A display is marked while the inspector shows its node. */
void markActive (NodeDisplayBase* display, int displayedNodeId, int selectedNodeId)
{
    if (display != nullptr)
        display->setActive (selectedNodeId >= 0 && displayedNodeId == selectedNodeId);
}
} // namespace

void KstrEditor::setViewMode (ViewMode mode)
{
    const bool leavingPatchEdit = viewMode == ViewMode::patchEdit && mode != ViewMode::patchEdit;
    const bool leavingOverview = viewMode == ViewMode::overview && mode != ViewMode::overview;
    viewMode = mode;

    const bool patchEdit = mode == ViewMode::patchEdit;
    if (nodeDisplay != nullptr)
        nodeDisplay->setVisible (! patchEdit);
    if (secondDisplay != nullptr)
        secondDisplay->setVisible (! patchEdit);

    patchCanvas.readOnly = mode == ViewMode::overview;
    patchCanvas.repaint();
    patchCanvas.setVisible (mode != ViewMode::normal);

    // Patch edit shows the inspector of whichever node was pressed there; the
    // other views show the inspector of display 1's node, as their header says.
    if (leavingPatchEdit)
        restoreDisplayInspector();

    if (nodeInspector != nullptr)
    {
        if (mode == ViewMode::overview)
        {
            nodeInspector->setVisible (false);
        }
        else
        {
            selectedNodeId = patchCanvas.display1NodeId;
            nodeInspector->setVisible (true);
        }
    }
    markActive (nodeDisplay.get(), patchCanvas.display1NodeId, selectedNodeId);
    markActive (secondDisplay.get(), patchCanvas.display2NodeId, selectedNodeId);

    // The overview arranges the nodes and then views the whole patch; the
    // other modes show that arrangement at zoom 1 again (the read-only
    // overview moved no node, so the arrangement stands).
    if (mode == ViewMode::overview || leavingOverview)
        patchCanvas.autoArrange();

    if (patchEdit)
    {
        if (nodeDisplay != nullptr)
            nodeDisplay->setCurveMode (false);
        if (nodeInspector != nullptr)
            nodeInspector->setCurveMode (false);

        const int id = selectedNodeId >= 0 ? selectedNodeId : patchCanvas.display1NodeId;
        if (id >= 0)
            rebuildInspector (id);
    }

    resized();

    // Laid out in its column, the overview's canvas shows the whole patch.
    if (mode == ViewMode::overview)
        patchCanvas.showAllNodes();
    repaint();
}

void KstrEditor::toggleOverview()
{
    if (overviewButton.getToggleState())
    {
        patchEditButton.setToggleState (false, juce::dontSendNotification);
        setViewMode (ViewMode::overview);
    }
    else
    {
        setViewMode (ViewMode::normal);
    }
}

void KstrEditor::togglePatchEdit()
{
    // Patch edit is refused while the host plays.
    if (processor.isPlaying())
    {
        patchEditButton.setToggleState (false, juce::dontSendNotification);
        return;
    }

    if (patchEditButton.getToggleState())
    {
        overviewButton.setToggleState (false, juce::dontSendNotification);
        setViewMode (ViewMode::patchEdit);
    }
    else
    {
        setViewMode (ViewMode::normal);
    }
}

} // namespace Kstr
