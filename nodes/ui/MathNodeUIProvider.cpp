#include "nodes/ui/MathNodeUIProvider.h"

#include "engine/KstrProcessor.h"
#include "nodes/ui/NodeDisplayBase.h"
#include "nodes/ui/MathNodeInspector.h"

namespace Kstr
{

std::unique_ptr<NodeDisplayBase> MathNodeUIProvider::createDisplay (KstrProcessor&, int, int)
{
    return {};
}

std::unique_ptr<NodeInspectorBase> MathNodeUIProvider::createInspector (KstrProcessor& processor, int nodeId,
                                                                        NodeDisplayBase*)
{
    if (processor.patchGraph == nullptr)
        return {};

    return std::make_unique<MathNodeInspector> (processor, nodeId);
}

std::unique_ptr<juce::Component> MathNodeUIProvider::createPopup (KstrProcessor&, int, const juce::String&)
{
    return {};
}

} // namespace Kstr
