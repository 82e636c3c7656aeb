/*
 * Builds the harmony node's views, handing each the context and the node's id and not a node
 * pointer, and holds the lookup from id to node.
 */
#include "nodes/ui/HarmonyNodeUIProvider.h"

#include "nodes/HarmonyNode.h"
#include "nodes/NodeGraph.h"
#include "nodes/ui/HarmonyNodeDisplay.h"
#include "nodes/ui/HarmonyNodeInspector.h"
#include "nodes/ui/HarmonyNodePopup.h"

namespace Kstr
{

HarmonyNode* findHarmonyNode (const NodeGraph* graph, int nodeId)
{
    return graph != nullptr ? graph->findNodeAs<HarmonyNode> (nodeId) : nullptr;
}

std::unique_ptr<NodeDisplayBase> HarmonyNodeUIProvider::createDisplay (NodeUIContext& context, int nodeId, int variant)
{
    return std::make_unique<HarmonyNodeDisplay> (context, nodeId, variant);
}

std::unique_ptr<NodeInspectorBase> HarmonyNodeUIProvider::createInspector (NodeUIContext& context, int nodeId, NodeDisplayBase*)
{
    return std::make_unique<HarmonyNodeInspector> (context, nodeId);
}

// The popup makes a display and an inspector of its own, so it shares no component with those the
// other two methods return.
std::unique_ptr<juce::Component> HarmonyNodeUIProvider::createPopup (NodeUIContext& context, int nodeId, const juce::String&)
{
    return std::make_unique<HarmonyNodePopup> (context, nodeId);
}

} // namespace Kstr
