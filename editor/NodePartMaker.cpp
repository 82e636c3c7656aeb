/*
 * Turns a node id into the node's display, inspector or editor window by finding the node in the
 * graph, looking up a provider by its type name and letting that provider build the part.
 */
#include "editor/NodePartMaker.h"

#include "nodes/NodeGraph.h"
#include "nodes/ui/NodeUIProvider.h"
#include "nodes/ui/NodeUIRegistry.h"

namespace Kstr
{

// Both references are kept, so the graph and the context must outlive this object.
NodePartMaker::NodePartMaker (const NodeGraph& g, NodeUIContext& c) : graph (g), context (c) {}

NodePartMaker::HostedNode NodePartMaker::find (int nodeId) const
{
    HostedNode hosted;
    hosted.node = graph.findNode (nodeId);
    // The provider is looked up only for a node that was found, so a non-null provider implies a
    // non-null node. The make methods rely on this: they test the provider alone and then use the
    // node.
    if (hosted.node != nullptr)
        hosted.provider = NodeUIRegistry::getInstance().find (hosted.node->getTypeName());
    return hosted;
}

bool NodePartMaker::canHost (int nodeId) const
{
    return find (nodeId).provider != nullptr;
}

std::unique_ptr<NodeDisplayBase> NodePartMaker::makeDisplay (int nodeId) const
{
    const auto [node, provider] = find (nodeId);
    if (provider == nullptr)
        return {};

    auto display = provider->createDisplay (context, node->id, 0);
    if (display != nullptr)
        display->setCaption (node->getDisplayName());
    return display;
}

std::unique_ptr<NodeInspectorBase> NodePartMaker::makeInspector (int nodeId, NodeDisplayBase* display) const
{
    const auto [node, provider] = find (nodeId);
    if (provider == nullptr)
        return {};
    return provider->createInspector (context, nodeId, display);
}

std::unique_ptr<NodeEditorWindow> NodePartMaker::makeEditorWindow (int nodeId) const
{
    const auto [node, provider] = find (nodeId);
    if (provider == nullptr)
        return {};

    const auto title = node->getDisplayName();
    auto content = provider->createPopup (context, nodeId, title);
    // The window's constructor sizes its content without a null check, so missing content has to
    // stop here.
    if (content == nullptr)
        return {};

    return std::make_unique<NodeEditorWindow> (title, std::move (content));
}

} // namespace Kstr
