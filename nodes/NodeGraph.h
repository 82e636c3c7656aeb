#pragma once

#include "nodes/NodeBase.h"

#include <functional>
#include <memory>
#include <vector>

namespace Kstr
{

/** A cable from an output port of one node to an input port of another. */
struct NodeConnection
{
    int srcNode = -1;
    int srcPort = -1;
    int dstNode = -1;
    int dstPort = -1;

    bool operator== (const NodeConnection& other) const noexcept
    {
        return srcNode == other.srcNode && srcPort == other.srcPort && dstNode == other.dstNode && dstPort == other.dstPort;
    }

    bool operator!= (const NodeConnection& other) const noexcept { return ! (*this == other); }
};

/** The patch: owns its nodes, gives them ids that are never reused, and keeps
    the cables between them valid. Every cable leaves an output and enters an
    input of the same signal type on another node; an input takes one cable.
    Operations that would break these rules are refused silently. Message
    thread only; nobody is notified of changes.

    To reset a graph, assign it an empty one (or call reset()). */
class NodeGraph
{
public:
    NodeGraph() = default;
    NodeGraph (NodeGraph&&) = default;
    NodeGraph& operator= (NodeGraph&&) = default;

    /** Takes ownership, gives the node the next id and returns it; a null
        node is not added and gives -1. */
    int addNode (std::unique_ptr<NodeBase> node);

    /** Appends the cable when it is valid; false and no change otherwise. */
    bool connect (const NodeConnection& connection);

    /** Removes every cable equal to the argument. */
    void removeConnection (const NodeConnection& connection);

    /** Removes every cable that leaves or enters the node. */
    void removeConnectionsOf (int nodeId);

    /** Removes the node's cables, then the node; an unknown id changes nothing. */
    void removeNode (int nodeId);

    NodeBase* findNode (int id) const noexcept;

    /** The node with the id when it is of class T, else null. */
    template <typename T> T* findNodeAs (int id) const noexcept { return dynamic_cast<T*> (findNode (id)); }

    bool isInputConnected (int nodeId, int port) const noexcept;

    /** The index in getConnections() of the cable into that input, or -1. */
    int findInputConnection (int dstNode, int dstPort) const noexcept;

    /** Applies a change to the node, then repairs its cables for the ports it
        has afterwards: a cable stays on the port of the same direction and
        rank among that direction's ports (so a moved output keeps its cables),
        and is removed when that port no longer exists or no longer takes the
        cable's signal type. Every change that can alter a node's ports goes
        through here. An unknown id changes nothing. */
    void updateNode (int nodeId, const std::function<void (NodeBase&)>& change);

    /** Sets a parameter of a compact node (clamped by its kind) and repairs
        the node's cables, e.g. when a FUNK! node changes its signal type. */
    void setNodeParam (int nodeId, int paramIndex, float value);

    /** Sets a math node's input count (limited to 1..16) and repairs its
        cables: the output's cables follow the output to its new index, and
        cables into inputs that no longer exist are removed. */
    void setMathInputCount (int nodeId, int count);

    /** Destroys all nodes and cables and starts ids at 0 again. */
    void reset();

    const std::vector<std::unique_ptr<NodeBase>>& getNodes() const noexcept { return nodes; }
    const std::vector<NodeConnection>& getConnections() const noexcept { return connections; }
    int getNextId() const noexcept { return nextId; }

private:
    /** Whether the ports fit: indices within the port counts, an output into
        an input, one signal type. */
    static bool portsFit (const NodeBase& src, int srcPort, const NodeBase& dst, int dstPort);

    void removeConnectionsIf (const std::function<bool (const NodeConnection&)>& shouldRemove);

    std::vector<std::unique_ptr<NodeBase>> nodes;
    std::vector<NodeConnection> connections;
    int nextId = 0;

    JUCE_DECLARE_NON_COPYABLE (NodeGraph)
};

} // namespace Kstr
