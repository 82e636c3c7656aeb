#include "views/PolygonNodeUIProvider.h"

#include "views/PolygonNodePopup.h"

namespace Kstr
{

std::unique_ptr<NodeDisplayBase> PolygonNodeUIProvider::createDisplay (KstrProcessor& processor, int, int variant)
{
    return std::make_unique<PolygonNodeDisplay> (processor, variant);
}

std::unique_ptr<NodeInspectorBase> PolygonNodeUIProvider::createInspector (KstrProcessor& processor, int,
                                                                           NodeDisplayBase* display)
{
    auto* polygonDisplay = dynamic_cast<PolygonNodeDisplay*> (display);
    return std::make_unique<PolygonNodeInspector> (processor,
                                                   polygonDisplay != nullptr ? &polygonDisplay->canvas : nullptr);
}

std::unique_ptr<juce::Component> PolygonNodeUIProvider::createPopup (KstrProcessor& processor, int,
                                                                     const juce::String& caption)
{
    return makePolygonNodePopup (processor, caption);
}

} // namespace Kstr
