#pragma once

#include "nodes/ui/NodeUIProvider.h"

namespace Kstr
{

/** The polygon node's user interface: the sequencer's display, inspector and
    popup. The node has no data of its own, so the node id is not used. Its
    views edit the engine, which they reach through a SequencerUIContext;
    for any other context it makes nothing. */
class PolygonNodeUIProvider : public NodeUIProvider
{
public:
    std::unique_ptr<NodeDisplayBase> createDisplay (NodeUIContext& context, int nodeId, int variant) override;
    std::unique_ptr<NodeInspectorBase> createInspector (NodeUIContext& context, int nodeId, NodeDisplayBase* display) override;
    std::unique_ptr<juce::Component> createPopup (NodeUIContext& context, int nodeId, const juce::String& caption) override;
};

} // namespace Kstr
