#include "nodes/ui/NodeUIProvider.h"

#include "nodes/ui/NodeDisplayBase.h"

namespace Kstr
{

std::unique_ptr<NodeDisplayBase> NodeUIProvider::createDisplay (KstrProcessor&, int, int)
{
    return {};
}

std::unique_ptr<juce::Component> NodeUIProvider::createPopup (KstrProcessor&, int, const juce::String&)
{
    return {};
}

} // namespace Kstr
