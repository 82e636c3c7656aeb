/*
 * Offers the math node an inspector alone; requests for a display or a popup are answered with
 * null.
 */
#include "nodes/ui/MathNodeUIProvider.h"

#include "nodes/ui/MathNodeInspector.h"
#include "nodes/ui/NodeDisplayBase.h"
#include "nodes/ui/NodeUIContext.h"

namespace Kstr
{

std::unique_ptr<NodeDisplayBase> MathNodeUIProvider::createDisplay (NodeUIContext&, int, int)
{
    return {};
}

std::unique_ptr<NodeInspectorBase> MathNodeUIProvider::createInspector (NodeUIContext& context, int nodeId, NodeDisplayBase*)
{
    // The patch is checked once, before construction, so a caller must be ready for null; nodeId
    // is passed on unchecked.
    if (context.getPatchGraph() == nullptr)
        return {};

    return std::make_unique<MathNodeInspector> (context, nodeId);
}

std::unique_ptr<juce::Component> MathNodeUIProvider::createPopup (NodeUIContext&, int, const juce::String&)
{
    return {};
}

} // namespace Kstr
