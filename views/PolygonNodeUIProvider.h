#pragma once

#include "nodes/ui/NodeUIProvider.h"

namespace Kstr
{

/** The polygon node's user interface: the sequencer's display, inspector and
    popup. The node has no data of its own, so the node id is not used. */
class PolygonNodeUIProvider : public NodeUIProvider
{
public:
    std::unique_ptr<NodeDisplayBase> createDisplay (KstrProcessor& processor, int nodeId, int variant) override;
    std::unique_ptr<NodeInspectorBase> createInspector (KstrProcessor& processor, int nodeId,
                                                        NodeDisplayBase* display) override;
    std::unique_ptr<juce::Component> createPopup (KstrProcessor& processor, int nodeId,
                                                  const juce::String& caption) override;
};

} // namespace Kstr
