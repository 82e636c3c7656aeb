// PatchCanvas: hover, press, drag, release and wheel zoom.

#include "nodes/ui/PatchCanvas.h"

namespace Kstr
{

void PatchCanvas::mouseMove (const juce::MouseEvent& e)
{
    // The four hover fields are compared as one set before and after, so a move that stays over
    // the same thing costs no repaint.
    const int before[] = { hoverNodeId, hoverCableIndex, hoverPortNode, hoverPortIndex };
    // Cleared first, because each branch below fills in only its own kind: a port wins over a
    // node, and a node over a cable.
    hoverNodeId = hoverCableIndex = hoverPortNode = hoverPortIndex = -1;
    const auto p = toCanvas (e.position);

    if (readOnly)
    {
        hoverNodeId = hitTestNode (p);
        setMouseCursor (juce::MouseCursor::DraggingHandCursor);
    }
    else if (hitTestPort (p, hoverPortNode, hoverPortIndex))
    {
        setMouseCursor (juce::MouseCursor::CrosshairCursor);
    }
    else if ((hoverNodeId = hitTestNode (p)) >= 0)
    {
        setMouseCursor (juce::MouseCursor::DraggingHandCursor);
    }
    else
    {
        hoverCableIndex = hitTestCable (p);
        setMouseCursor (hoverCableIndex >= 0 ? juce::MouseCursor::PointingHandCursor : juce::MouseCursor::DraggingHandCursor);
    }

    const int after[] = { hoverNodeId, hoverCableIndex, hoverPortNode, hoverPortIndex };
    if (! std::equal (std::begin (before), std::end (before), std::begin (after)))
        repaint();
}

//==============================================================================
bool PatchCanvas::selectAndNotify (int nodeId)
{
    // Assigning the comparison clears the old selection in the same pass; an id that matches no
    // node leaves nothing selected.
    for (const auto& node : graph.getNodes())
        node->selected = node->id == nodeId;

    repaint();

    // The callback may destroy the canvas; the caller stops when it did.
    juce::Component::SafePointer<PatchCanvas> safe (this);
    if (onNodeSelected)
        onNodeSelected (nodeId);

    return safe != nullptr;
}

void PatchCanvas::pressHeaderButton (int button, int nodeId)
{
    // Selecting runs a callback that may delete this canvas, so on false no member may be touched
    // any more.
    if (! selectAndNotify (nodeId))
        return;

    const auto& callback = button == 0 ? onDisplay1Button : button == 1 ? onDisplay2Button : onWindowButton;
    if (callback)
        callback (nodeId);
}

// An output starts a new cable; a connected input gives up its cable, which then hangs from its
// old source as if it had just been drawn.
void PatchCanvas::pressPort (int nodeId, int portIndex, juce::Point<float> p)
{
    const auto* node = graph.findNode (nodeId);

    if (node == nullptr)
        return;

    if (node->getPort (portIndex).isOutput != 0)
    {
        cableSourceNode = nodeId;
        cableSourcePort = portIndex;
        // An empty record tells mouseUp that a refused release has nothing to put back.
        detachedCable = {};
        cableEnd = p;
        dragMode = dragCable;
        return;
    }

    // Picking up a cable removes a connection at once, so the lock is tested here; a cable from an
    // output changes nothing until its release, where mouseUp tests the lock.
    if (topologyLocked())
        return;

    const int index = graph.findInputConnection (nodeId, portIndex);
    if (index < 0)
        return;

    // A copy, since the removal on the next line alters the list that holds the original.
    const auto cable = graph.getConnections()[(size_t) index];
    graph.removeConnection (cable);
    detachedCable = cable;
    cableSourceNode = cable.srcNode;
    cableSourcePort = cable.srcPort;
    cableEnd = p;
    dragMode = dragCable;
    topologyChanged();
}

void PatchCanvas::pressNode (int nodeId, const juce::MouseEvent& e, juce::Point<float> p)
{
    if (! selectAndNotify (nodeId))
        return;

    if (readOnly)
    {
        startPan (e); // dragging a node in the overview pans the view
    }
    else if (const auto* node = graph.findNode (nodeId))
    {
        dragMode = dragMoveNode;
        dragNodeId = nodeId;
        // The anchor is in canvas units for a node move, but in component pixels for a pan (see
        // startPan).
        dragAnchor = p;
        dragNodeStart = { node->x, node->y };
    }

    repaint();
}

void PatchCanvas::startPan (const juce::MouseEvent& e)
{
    dragMode = dragPan;
    // Pixels, not canvas units, because offsetX and offsetY are pixels too: the view follows the
    // mouse one to one at any zoom.
    dragAnchor = e.position;
}

void PatchCanvas::mouseDown (const juce::MouseEvent& e)
{
    const auto p = toCanvas (e.position);

    if (e.mods.isMiddleButtonDown())
    {
        startPan (e);
        return;
    }

    // In read-only mode a right press falls through and acts like a left one.
    if (e.mods.isRightButtonDown() && ! readOnly)
    {
        if (const int nodeId = hitTestNode (p); nodeId >= 0)
        {
            showNodeMenu (nodeId);
        }
        else if (const int cable = hitTestCable (p); cable >= 0)
        {
            if (! topologyLocked())
            {
                graph.removeConnection (graph.getConnections()[(size_t) cable]);
                topologyChanged();
            }
        }
        else
        {
            showAddNodeMenu (p);
        }
        return;
    }

    int nodeId = -1, portIndex = -1;

    // Header buttons lie inside the node box, so they are tested before the node. They also work
    // in read-only mode, where ports do not.
    if (const int button = hitTestHeaderButton (p, nodeId); button >= 0)
    {
        pressHeaderButton (button, nodeId);
    }
    else if (! readOnly && hitTestPort (p, nodeId, portIndex))
    {
        pressPort (nodeId, portIndex, p);
    }
    else if ((nodeId = hitTestNode (p)) >= 0)
    {
        pressNode (nodeId, e, p);
    }
    else
    {
        // Pressing empty ground clears the selection without calling onNodeSelected.
        for (const auto& node : graph.getNodes())
            node->selected = false;

        startPan (e);
        repaint();
    }
}

void PatchCanvas::mouseDrag (const juce::MouseEvent& e)
{
    const auto p = toCanvas (e.position);

    switch (dragMode)
    {
        case dragMoveNode:
            // The node is looked up by id on each event, so one that vanishes in mid-drag just
            // stops moving.
            if (auto* node = graph.findNode (dragNodeId); node != nullptr && ! readOnly)
            {
                // Measured from the start of the drag, so rounding does not pile up: a node at x
                // 30 pressed at 50 and dragged to 60 stands at 60 - 50 + 30 = 40.
                node->x = p.x - dragAnchor.x + dragNodeStart.x;
                node->y = p.y - dragAnchor.y + dragNodeStart.y;
                repaint();
            }
            break;

        case dragCable:
            cableEnd = p;
            repaint();
            break;

        case dragPan:
            offsetX += e.position.x - dragAnchor.x;
            offsetY += e.position.y - dragAnchor.y;
            // The pan adds steps, so the anchor must follow; otherwise moves to 10 and then 15
            // pixels would add up to 25.
            dragAnchor = e.position;
            repaint();
            break;

        default: break;
    }
}

void PatchCanvas::mouseUp (const juce::MouseEvent& e)
{
    if (dragMode == dragCable)
    {
        int nodeId = -1, portIndex = -1;
        const auto p = toCanvas (e.position);

        if (readOnly || topologyLocked())
        {
            // The release is refused: a cable detached before the transport
            // started (or before the overview came up) goes back where it was.
            if (detachedCable.srcNode >= 0)
                graph.connect (detachedCable);
        }
        else if (hitTestPort (p, nodeId, portIndex))
        {
            // Only an input takes the cable. Released anywhere else, a detached cable stays
            // removed, which is how a cable is pulled off.
            if (const auto* node = graph.findNode (nodeId); node != nullptr && node->getPort (portIndex).isOutput == 0)
                graph.connect ({ cableSourceNode, cableSourcePort, nodeId, portIndex });
        }

        cableSourceNode = cableSourcePort = -1;
        detachedCable = {};
    }

    dragMode = dragNone;
    dragNodeId = -1;
    // After a pan this repaint also lets paintBackground replace the shifted grid picture with an
    // exact one.
    repaint();
}

void PatchCanvas::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    // The second factor is 1 / 1.12, so a step in and a step out cancel, apart from rounding and
    // the limits.
    const float factor = wheel.deltaY > 0.0f ? 1.12f : 0.89285713f;
    const float newZoom = juce::jlimit (minZoom, maxZoom, zoom * factor);

    if (newZoom != zoom)
    {
        // Keep the canvas point under the mouse where it is.
        offsetX = e.position.x - (e.position.x - offsetX) * (1.0f / zoom) * newZoom;
        offsetY = e.position.y - (e.position.y - offsetY) * (1.0f / zoom) * newZoom;
        // Assigned last, as both offsets need the old zoom. From zoom 1 to 1.12 with the mouse at
        // 200 and an offset of 100, the offset becomes 200 - 100 * 1.12 = 88, and canvas point 100
        // still lands on 200.
        zoom = newZoom;
    }

    repaint();
}

} // namespace Kstr
