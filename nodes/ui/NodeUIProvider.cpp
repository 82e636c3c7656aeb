/*
 * Answers null for display and popup, so a provider has to implement only createInspector.
 */
#include "nodes/ui/NodeUIProvider.h"

#include "nodes/ui/NodeDisplayBase.h"

namespace Kstr
{

std::unique_ptr<NodeDisplayBase> NodeUIProvider::createDisplay (NodeUIContext&, int, int)
{
    return {};
}

std::unique_ptr<juce::Component> NodeUIProvider::createPopup (NodeUIContext&, int, const juce::String&)
{
    return {};
}

} // namespace Kstr
