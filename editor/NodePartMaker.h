#pragma once

#include "editor/NodeEditorWindow.h"
#include "nodes/ui/NodeDisplayBase.h"
#include "nodes/ui/NodeInspectorBase.h"

#include <memory>

namespace Kstr
{

class NodeBase;
class NodeGraph;
class NodeUIContext;
class NodeUIProvider;

/** Makes what a node of the patch becomes in the window: its display, its
    inspector and its editor window, through the interface provider of its
    type. A node that is unknown, or whose type has no provider, gets none of
    them; the window places what it is given. Message thread only. */
class NodePartMaker
{
public:
    NodePartMaker (const NodeGraph& graph, NodeUIContext& context);

    /** The node exists and its type has a provider. */
    bool canHost (int nodeId) const;

    /** The node's display, captioned with its name; null where the provider makes none. */
    std::unique_ptr<NodeDisplayBase> makeDisplay (int nodeId) const;

    /** The node's inspector, linked to its display where one is given. */
    std::unique_ptr<NodeInspectorBase> makeInspector (int nodeId, NodeDisplayBase* display) const;

    /** A desktop window titled with the node's name, holding its popup; null
        where the provider makes no popup. */
    std::unique_ptr<NodeEditorWindow> makeEditorWindow (int nodeId) const;

private:
    const NodeGraph& graph;
    NodeUIContext& context;

    /** A node of the patch and its provider; the provider is null when the
        node is unknown or its type has none. */
    struct HostedNode
    {
        NodeBase* node = nullptr;
        NodeUIProvider* provider = nullptr;
    };
    HostedNode find (int nodeId) const;

    JUCE_DECLARE_NON_COPYABLE (NodePartMaker)
};

} // namespace Kstr
