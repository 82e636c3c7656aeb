// PatchCanvas: construction, the node factory, the default patch, arrangement and the menus.

#include "nodes/ui/PatchCanvas.h"

#include "nodes/IoNodes.h"
#include "nodes/NodeTypeTable.h"
#include "nodes/PolygonNode.h"
#include "nodes/ui/NodeUIContext.h"

namespace Kstr
{

PatchCanvas::PatchCanvas (NodeUIContext& c) : context (c)
{
    // An opaque component gets nothing painted behind it, so its own painting has to cover every
    // pixel.
    setOpaque (true);
    setMouseCursor (juce::MouseCursor::NormalCursor);
}

PatchCanvas::~PatchCanvas() = default;

void PatchCanvas::resized() {}
void PatchCanvas::mouseDoubleClick (const juce::MouseEvent&) {}

juce::Point<float> PatchCanvas::toCanvas (juce::Point<float> pixel) const noexcept
{
    // Undoes pixel = canvas * zoom + offset: with zoom 0.5 and offsetX 30, pixel 130 gives canvas
    // x 200. Zoom is kept at 0.2 or above, so the reciprocal stays finite.
    return { (pixel.x - offsetX) * (1.0f / zoom), (pixel.y - offsetY) * (1.0f / zoom) };
}

bool PatchCanvas::topologyLocked() const
{
    return context.isPlaying();
}

// portIndex counts through all the node's ports, inputs and outputs together, as the connections
// do; it is not the rank within one direction.
bool PatchCanvas::isPortConnected (int nodeId, int portIndex, bool isOutput) const
{
    for (const auto& c : graph.getConnections())
        if (isOutput ? (c.srcNode == nodeId && c.srcPort == portIndex) : (c.dstNode == nodeId && c.dstPort == portIndex))
            return true;

    return false;
}

void PatchCanvas::topologyChanged()
{
    // Cable indices shift when cables go; the hover is found again at the next mouse move.
    hoverCableIndex = -1;
    repaint();
}

void PatchCanvas::addNode (const juce::String& typeName, juce::Point<float> position)
{
    auto node = createNode (typeName);

    if (node == nullptr)
        return;

    // The position is set first because the move below leaves `node` empty.
    node->x = position.x;
    node->y = position.y;
    graph.addNode (std::move (node));
    repaint();
}

void PatchCanvas::loadDefaultPatch()
{
    // The literal ids below count on a fresh graph and on this order of adding: CLOCK IN is 0,
    // POLYGON 1, MIDI OUT 2. A reordering has to change the connections and display1NodeId too.
    graph = NodeGraph();

    graph.addNode (std::make_unique<ClockInNode>());
    graph.addNode (std::make_unique<PolygonNode>());
    graph.addNode (std::make_unique<MidiOutNode>());
    graph.addNode (std::make_unique<MidiInNode>());

    graph.connect ({ 0, 0, 1, 0 }); // CLOCK IN "clock_out" -> POLYGON "clock_in"
    graph.connect ({ 1, 2, 2, 0 }); // POLYGON "midi_out" -> MIDI OUT "midi_in"

    display1NodeId = 1;
    display2NodeId = -1;
    autoArrange();
}

void PatchCanvas::autoArrange()
{
    const auto& nodes = graph.getNodes();

    if (nodes.empty())
        return;

    // The square root rounded up gives a grid about as wide as it is high in cells: 4 nodes take 2
    // columns, 5 take 3.
    const int cols = juce::jmax (1, (int) std::ceil (std::sqrt ((double) nodes.size())));

    for (size_t i = 0; i < nodes.size(); ++i)
    {
        // Remainder and quotient are taken as integers before the conversion to float. With 4
        // nodes, index 3 falls in column 1, row 1, at (248, 170).
        nodes[i]->x = (float) ((int) i % cols) * 218.0f + 30.0f;
        nodes[i]->y = (float) ((int) i / cols) * 140.0f + 30.0f;
    }

    zoom = 1.0f;
    offsetX = offsetY = 0.0f;
    repaint();
}

void PatchCanvas::showAllNodes()
{
    const auto& nodes = graph.getNodes();
    // An empty graph has no front() to start the union from.
    if (nodes.empty() || getWidth() <= 0 || getHeight() <= 0)
        return;

    // Every box with the port markers that stand 8 units out on either side.
    auto all = getNodeBounds (*nodes.front());
    for (const auto& node : nodes)
        all = all.getUnion (getNodeBounds (*node));
    all = all.expanded (8.0f, 0.0f);

    constexpr float margin = 8.0f;      // pixels
    constexpr float bannerBand = 24.0f; // the banner's 4 + 16 and 4 below it
    const juce::Rectangle<float> view (margin, bannerBand, (float) getWidth() - 2.0f * margin, (float) getHeight() - bannerBand - margin);

    // The smaller ratio lets both dimensions fit. An 800 x 600 canvas has a 784 x 568 view, so a
    // patch 1568 wide and 568 high gets zoom 0.5.
    zoom = juce::jlimit (minZoom, 1.0f, juce::jmin (view.getWidth() / all.getWidth(), view.getHeight() / all.getHeight()));

    // From the unpanned view, pan only where a box would leave the view (a
    // patch too large even at the smallest zoom keeps its top left in view).
    const auto pan = [] (float low, float high, float viewLow, float viewHigh)
    {
        // The low edge goes first, so it wins when both ends stick out. In a view of 8 to 792, a
        // span of 100 to 850 moves by -58; one of 100 to 900 is too long and moves by only -92,
        // which puts its low edge on 8.
        if (low < viewLow)
            return viewLow - low;
        if (high > viewHigh)
            return juce::jmax (viewLow - low, viewHigh - high);
        return 0.0f;
    };
    // The pan works in pixels at offset zero, so the edges are scaled by the zoom just chosen.
    offsetX = pan (all.getX() * zoom, all.getRight() * zoom, view.getX(), view.getRight());
    offsetY = pan (all.getY() * zoom, all.getBottom() * zoom, view.getY(), view.getBottom());
    repaint();
}

//==============================================================================
juce::PopupMenu PatchCanvas::buildAddNodeMenu()
{
    juce::PopupMenu menu;
    menu.addSectionHeader ("Add Node");

    // No increment here: the inner loop takes at least the entry at `first`, which matches its own
    // group, so `next` always moves on. Only neighbouring entries share a submenu, so a group has
    // to stay contiguous in the table.
    for (size_t first = 0; first < std::size (nodeTypeTable);)
    {
        const juce::String submenuName (nodeTypeTable[first].menuGroup);
        juce::PopupMenu submenu;
        size_t next = first;

        for (; next < std::size (nodeTypeTable) && submenuName == nodeTypeTable[next].menuGroup; ++next)
            submenu.addItem (nodeTypeTable[next].menuItemId, juce::String::fromUTF8 (nodeTypeTable[next].menuCaption));

        menu.addSubMenu (submenuName, submenu);
        first = next;
    }

    return menu;
}

void PatchCanvas::showAddNodeMenu (juce::Point<float> canvasPoint)
{
    if (topologyLocked())
        return;

    // The call returns at once and the choice arrives later. The safe pointer turns null if the
    // canvas is deleted meanwhile, and the captured point stays the same even if the view is
    // panned.
    buildAddNodeMenu().showMenuAsync (juce::PopupMenu::Options(),
                                      [safe = juce::Component::SafePointer<PatchCanvas> (this), canvasPoint] (int result)
                                      {
                                          if (safe != nullptr)
                                              safe->addNodeFromMenu (result, canvasPoint);
                                      });
}

void PatchCanvas::addNodeFromMenu (int itemId, juce::Point<float> position)
{
    const auto* type = findNodeTypeByMenuItem (itemId);

    // The transport may have started while the menu was open.
    if (type != nullptr && ! readOnly && ! topologyLocked())
        addNode (type->typeName(), position);
}

void PatchCanvas::showNodeMenu (int nodeId)
{
    juce::PopupMenu menu;
    menu.addItem (1, "Delete Node");

    // The id is captured, not a node pointer, as the graph can change while the menu is open.
    menu.showMenuAsync (juce::PopupMenu::Options(),
                        [safe = juce::Component::SafePointer<PatchCanvas> (this), nodeId] (int result)
                        {
                            if (safe != nullptr)
                                safe->deleteNodeFromMenu (result, nodeId);
                        });
}

void PatchCanvas::deleteNodeFromMenu (int result, int nodeId)
{
    // Dismissing the menu gives 0, which ends here. The other conditions are tested at the moment
    // of choice, since the transport may have started or the node gone since the menu opened.
    if (result != 1 || readOnly || topologyLocked() || graph.findNode (nodeId) == nullptr)
        return;

    graph.removeNode (nodeId);
    topologyChanged();
}

} // namespace Kstr
