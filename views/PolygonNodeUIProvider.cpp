/*
 * Builds each polygon view on the processor looked up through the context, and returns an empty
 * pointer when the lookup finds none, so callers must check the result.
 */
#include "views/PolygonNodeUIProvider.h"

#include "views/PolygonNodePopup.h"
#include "views/SequencerUIContext.h"

namespace Kstr
{

std::unique_ptr<NodeDisplayBase> PolygonNodeUIProvider::createDisplay (NodeUIContext& context, int, int variant)
{
    auto* processor = SequencerUIContext::findProcessor (context);
    if (processor == nullptr)
        return {};

    // The caller's variant is passed on here, whereas the popup's display is built with 0.
    return std::make_unique<PolygonNodeDisplay> (*processor, variant);
}

std::unique_ptr<NodeInspectorBase> PolygonNodeUIProvider::createInspector (NodeUIContext& context, int, NodeDisplayBase* display)
{
    auto* processor = SequencerUIContext::findProcessor (context);
    if (processor == nullptr)
        return {};

    // The cast gives null for a null display and for one of another type; the inspector then works
    // without a canvas. Otherwise it points into the display, which must outlive it.
    auto* polygonDisplay = dynamic_cast<PolygonNodeDisplay*> (display);
    return std::make_unique<PolygonNodeInspector> (*processor, polygonDisplay != nullptr ? &polygonDisplay->canvas : nullptr);
}

std::unique_ptr<juce::Component> PolygonNodeUIProvider::createPopup (NodeUIContext& context, int, const juce::String& caption)
{
    auto* processor = SequencerUIContext::findProcessor (context);
    if (processor == nullptr)
        return {};

    return makePolygonNodePopup (*processor, caption);
}

} // namespace Kstr
