#pragma once

#include "nodes/ui/NodeUIProvider.h"

namespace Kstr
{

/** The provider of the math node: its inspector only. */
class MathNodeUIProvider : public NodeUIProvider
{
public:
    std::unique_ptr<NodeDisplayBase> createDisplay (NodeUIContext& context, int nodeId, int variant) override;

    /** A math inspector for the id, or null while the context holds no patch.
        The display is not used. */
    std::unique_ptr<NodeInspectorBase> createInspector (NodeUIContext& context, int nodeId, NodeDisplayBase* display) override;

    std::unique_ptr<juce::Component> createPopup (NodeUIContext& context, int nodeId, const juce::String& caption) override;
};

} // namespace Kstr
