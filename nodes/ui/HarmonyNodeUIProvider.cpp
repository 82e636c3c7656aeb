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

std::unique_ptr<NodeDisplayBase> HarmonyNodeUIProvider::createDisplay (KstrProcessor& processor, int nodeId, int variant)
{
    return std::make_unique<HarmonyNodeDisplay> (processor, nodeId, variant);
}

std::unique_ptr<NodeInspectorBase> HarmonyNodeUIProvider::createInspector (KstrProcessor& processor, int nodeId,
                                                                           NodeDisplayBase*)
{
    return std::make_unique<HarmonyNodeInspector> (processor, nodeId);
}

std::unique_ptr<juce::Component> HarmonyNodeUIProvider::createPopup (KstrProcessor& processor, int nodeId,
                                                                     const juce::String&)
{
    return std::make_unique<HarmonyNodePopup> (processor, nodeId);
}

} // namespace Kstr
