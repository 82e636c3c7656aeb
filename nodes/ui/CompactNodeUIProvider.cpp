/*
 * Makes an inspector for each request and leaves displays and popups empty. The inspector it makes
 * uses the same static lookup again when its controls act.
 */
#include "nodes/ui/CompactNodeUIProvider.h"

#include "nodes/NodeGraph.h"
#include "nodes/ui/CompactNodeInspector.h"
#include "nodes/ui/NodeDisplayBase.h"
#include "nodes/ui/NodeUIContext.h"

namespace Kstr
{

std::unique_ptr<NodeDisplayBase> CompactNodeUIProvider::createDisplay (NodeUIContext&, int, int)
{
    return {};
}

std::unique_ptr<NodeInspectorBase> CompactNodeUIProvider::createInspector (NodeUIContext& context, int nodeId, NodeDisplayBase*)
{
    // When the lookup gives null, the inspector stores -1 instead of this id.
    return std::make_unique<CompactNodeInspector> (context, findNode (context, nodeId));
}

std::unique_ptr<juce::Component> CompactNodeUIProvider::createPopup (NodeUIContext&, int, const juce::String&)
{
    return {};
}

CompactNodeBase* CompactNodeUIProvider::findNode (NodeUIContext& context, int nodeId)
{
    auto* graph = context.getPatchGraph();
    return graph != nullptr ? graph->findNodeAs<CompactNodeBase> (nodeId) : nullptr;
}

} // namespace Kstr
