#pragma once

#include "nodes/ui/NodeUIProvider.h"

namespace Kstr
{

class CompactNodeBase;

/** The provider of every compact node type without an interface of its own:
    it makes the compact inspector and no display or popup. */
class CompactNodeUIProvider : public NodeUIProvider
{
public:
    std::unique_ptr<NodeDisplayBase> createDisplay (NodeUIContext& context, int nodeId, int variant) override;

    /** An inspector for the node; made even when no compact node has the id
        (it then shows "---" and no rows). The display is not used. */
    std::unique_ptr<NodeInspectorBase> createInspector (NodeUIContext& context, int nodeId, NodeDisplayBase* display) override;

    std::unique_ptr<juce::Component> createPopup (NodeUIContext& context, int nodeId, const juce::String& caption) override;

    /** The compact node with the id in the context's patch, or null when
        there is no patch, no such node, or the node is not compact. */
    static CompactNodeBase* findNode (NodeUIContext& context, int nodeId);
};

} // namespace Kstr
