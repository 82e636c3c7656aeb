/*
 * Keeps a patch's nodes and cables consistent while either changes. connect checks a new cable
 * against the rules, and updateNode checks the existing ones again after a node has changed, both
 * through portsFit. Cables refer to nodes by id and to ports by index, so a change in a node's
 * port list can leave an index pointing at another port; the helpers below translate old indices
 * into new ones. The parameter and input-count setters are thin wrappers around updateNode.
 */
#include "nodes/NodeGraph.h"
#include "nodes/MathNode.h"

#include <algorithm>

namespace Kstr
{

namespace
{

// Returns the ports by value, so the list still shows the old layout after the node has changed.
std::vector<PortInfo> portsOf (const NodeBase& node)
{
    std::vector<PortInfo> ports;

    for (int i = 0; i < node.getNumPorts(); ++i)
        ports.push_back (node.getPort (i));

    return ports;
}

/** The port's rank among the ports of its direction, or -1 outside the list. */
int rankOf (const std::vector<PortInfo>& ports, int index)
{
    if (static_cast<size_t> (index) >= ports.size())
        return -1;

    const auto direction = ports[(size_t) index].isOutput;
    // Counts only the ports before the index: with ports in, in, out, index 1 has rank 1 and index
    // 2 has rank 0.
    return (int) std::count_if (ports.begin(), ports.begin() + index, [direction] (const PortInfo& p) { return p.isOutput == direction; });
}

/** The index of the port with that direction and rank, or -1. */
int indexOfRank (const NodeBase& node, uint8_t isOutput, int rank)
{
    // The && keeps seen from advancing on ports of the other direction, so it counts matching
    // ports only.
    for (int i = 0, seen = 0; i < node.getNumPorts(); ++i)
        if (node.getPort (i).isOutput == isOutput && seen++ == rank)
            return i;

    return -1;
}

/** The port's index on the node after a change, following its direction and
    rank from the ports it had before; -1 when it is gone. */
int followPort (const std::vector<PortInfo>& before, const NodeBase& node, int index)
{
    const auto rank = rankOf (before, index);
    return rank < 0 ? -1 : indexOfRank (node, before[(size_t) index].isOutput, rank);
}

} // namespace

int NodeGraph::addNode (std::unique_ptr<NodeBase> node)
{
    if (node == nullptr)
        return -1;

    // Ids only count up: after nodes 0 and 1, removing 1 makes the next node 2, so an old id
    // cannot reach a newer node until reset.
    node->id = nextId++;
    nodes.push_back (std::move (node));
    return nodes.back()->id;
}

bool NodeGraph::portsFit (const NodeBase& src, int srcPort, const NodeBase& dst, int dstPort)
{
    // Only the upper bounds are tested here; callers must rule out negative indices first. The
    // test is needed because getPort answers for any index.
    if (srcPort >= src.getNumPorts() || dstPort >= dst.getNumPorts())
        return false;

    const auto out = src.getPort (srcPort);
    const auto in = dst.getPort (dstPort);
    return out.isOutput == 1 && in.isOutput == 0 && out.type == in.type;
}

bool NodeGraph::connect (const NodeConnection& c)
{
    if (c.srcNode < 0 || c.srcPort < 0 || c.dstNode < 0 || c.dstPort < 0)
        return false;

    const auto* src = findNode (c.srcNode);
    const auto* dst = findNode (c.dstNode);

    // Ids are compared as well, so a node cannot feed itself directly. Longer loops through other
    // nodes are not checked.
    if (src == nullptr || dst == nullptr || c.srcNode == c.dstNode)
        return false;

    if (! portsFit (*src, c.srcPort, *dst, c.dstPort))
        return false;

    // A free input also rules out an exact duplicate.
    if (isInputConnected (c.dstNode, c.dstPort))
        return false;

    connections.push_back (c);
    return true;
}

void NodeGraph::removeConnectionsIf (const std::function<bool (const NodeConnection&)>& shouldRemove)
{
    // The remaining cables keep their order but may move forward, so an index from
    // findInputConnection is stale after a removal.
    connections.erase (std::remove_if (connections.begin(), connections.end(), shouldRemove), connections.end());
}

void NodeGraph::removeConnection (const NodeConnection& connection)
{
    // A copy: the argument may be an element of the list being compacted.
    removeConnectionsIf ([target = connection] (const NodeConnection& c) { return c == target; });
}

void NodeGraph::removeConnectionsOf (int nodeId)
{
    removeConnectionsIf ([nodeId] (const NodeConnection& c) { return c.srcNode == nodeId || c.dstNode == nodeId; });
}

void NodeGraph::removeNode (int nodeId)
{
    const auto found = std::find_if (nodes.begin(), nodes.end(), [nodeId] (const auto& n) { return n->id == nodeId; });

    if (found == nodes.end())
        return;

    removeConnectionsOf (nodeId);
    // The iterator is still valid because removing cables leaves the node list alone. Erasing
    // destroys the node, so pointers from findNode to it dangle afterwards.
    nodes.erase (found);
}

NodeBase* NodeGraph::findNode (int id) const noexcept
{
    for (const auto& n : nodes)
        if (n->id == id)
            return n.get();

    return nullptr;
}

bool NodeGraph::isInputConnected (int nodeId, int port) const noexcept
{
    return findInputConnection (nodeId, port) >= 0;
}

int NodeGraph::findInputConnection (int dstNode, int dstPort) const noexcept
{
    for (size_t i = 0; i < connections.size(); ++i)
        if (connections[i].dstNode == dstNode && connections[i].dstPort == dstPort)
            return (int) i;

    return -1;
}

void NodeGraph::updateNode (int nodeId, const std::function<void (NodeBase&)>& change)
{
    auto* node = findNode (nodeId);

    if (node == nullptr || change == nullptr)
        return;

    // The old layout must be captured before the change, as the node reports only its current
    // ports. If in, in, out becomes in, in, in, out, a cable on output 2 has rank 0 and moves to
    // 3; keeping index 2 would put it on an input.
    const auto before = portsOf (*node);
    // The callback must not remove this node from the graph, because the node is read again below.
    change (*node);

    // Move each of the node's cables to its port's new index, then drop the
    // cables whose port is gone or no longer fits.
    for (auto& c : connections)
    {
        if (c.srcNode == nodeId)
            c.srcPort = followPort (before, *node, c.srcPort);
        if (c.dstNode == nodeId)
            c.dstPort = followPort (before, *node, c.dstPort);
    }

    removeConnectionsIf (
        [this, nodeId] (const NodeConnection& c)
        {
            if (c.srcNode != nodeId && c.dstNode != nodeId)
                return false;

            const auto* src = findNode (c.srcNode);
            const auto* dst = findNode (c.dstNode);
            // The negative tests come before portsFit, which would not reject the -1 that marks a
            // lost port.
            return c.srcPort < 0 || c.dstPort < 0 || src == nullptr || dst == nullptr || ! portsFit (*src, c.srcPort, *dst, c.dstPort);
        });
}

void NodeGraph::setNodeParam (int nodeId, int paramIndex, float value)
{
    updateNode (nodeId,
                [paramIndex, value] (NodeBase& node)
                {
                    // A node that is not compact is left as it is, and the cable repair then finds
                    // nothing to move.
                    if (auto* compact = dynamic_cast<CompactNodeBase*> (&node))
                        compact->setParam (paramIndex, value);
                });
}

void NodeGraph::setMathInputCount (int nodeId, int count)
{
    updateNode (nodeId,
                [count] (NodeBase& node)
                {
                    if (auto* math = dynamic_cast<MathNode*> (&node))
                        math->setInputCount (count);
                });
}

// Move assignment from an empty graph replaces nodes, cables and the id counter together. Ids
// restart at 0, so an id kept from before may now name a different node.
void NodeGraph::reset()
{
    *this = NodeGraph();
}

} // namespace Kstr
