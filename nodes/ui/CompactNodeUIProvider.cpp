#include "nodes/ui/CompactNodeUIProvider.h"

#include "engine/KstrProcessor.h"
#include "nodes/NodeGraph.h"
#include "nodes/ui/CompactNodeInspector.h"
#include "nodes/ui/NodeDisplayBase.h"

namespace Kstr
{

std::unique_ptr<NodeDisplayBase> CompactNodeUIProvider::createDisplay (KstrProcessor&, int, int)
{
    return {};
}

std::unique_ptr<NodeInspectorBase> CompactNodeUIProvider::createInspector (KstrProcessor& processor, int nodeId,
                                                                           NodeDisplayBase*)
{
    return std::make_unique<CompactNodeInspector> (processor, findNode (processor, nodeId));
}

std::unique_ptr<juce::Component> CompactNodeUIProvider::createPopup (KstrProcessor&, int, const juce::String&)
{
    return {};
}

CompactNodeBase* CompactNodeUIProvider::findNode (KstrProcessor& processor, int nodeId)
{
    if (processor.patchGraph == nullptr)
        return nullptr;

    return processor.patchGraph->findNodeAs<CompactNodeBase> (nodeId);
}

} // namespace Kstr
