#pragma once

#include "nodes/ui/NodeUIProvider.h"

namespace Kstr
{

class HarmonyNode;
class NodeGraph;

/** The harmony node with the id in the graph, or null when the graph is null,
    no node has the id, or that node is of another type. */
HarmonyNode* findHarmonyNode (const NodeGraph* graph, int nodeId);

/** The provider of the harmony node: its tone-circle display, its inspector
    and a popup with both. */
class HarmonyNodeUIProvider : public NodeUIProvider
{
public:
    std::unique_ptr<NodeDisplayBase> createDisplay (NodeUIContext& context, int nodeId, int variant) override;
    /** The display is not used. */
    std::unique_ptr<NodeInspectorBase> createInspector (NodeUIContext& context, int nodeId, NodeDisplayBase* display) override;
    /** The caption is not used. */
    std::unique_ptr<juce::Component> createPopup (NodeUIContext& context, int nodeId, const juce::String& caption) override;
};

} // namespace Kstr
