#include "editor/NodeUIProviders.h"

#include "nodes/NodeTypeTable.h"
#include "nodes/ui/CompactNodeUIProvider.h"
#include "nodes/ui/HarmonyNodeUIProvider.h"
#include "nodes/ui/MathNodeUIProvider.h"
#include "nodes/ui/NodeUIRegistry.h"
#include "views/PolygonNodeUIProvider.h"

namespace Kstr
{

namespace
{

std::unique_ptr<NodeUIProvider> makeProvider (NodeInterfaceKind kind)
{
    switch (kind)
    {
        case NodeInterfaceKind::polygon: return std::make_unique<PolygonNodeUIProvider>();
        case NodeInterfaceKind::harmony: return std::make_unique<HarmonyNodeUIProvider>();
        case NodeInterfaceKind::math: return std::make_unique<MathNodeUIProvider>();
        case NodeInterfaceKind::compact: return std::make_unique<CompactNodeUIProvider>();
    }

    return {};
}

} // namespace

void registerNodeUIProviders()
{
    // The registry is created here at the latest, before any node part exists.
    // The polygon, harmony and math interfaces first, then a compact provider
    // of its own for each of the other types, in the order of the type table.
    auto& registry = NodeUIRegistry::getInstance();

    for (auto kind : { NodeInterfaceKind::polygon, NodeInterfaceKind::harmony, NodeInterfaceKind::math, NodeInterfaceKind::compact })
        for (const auto& type : nodeTypeTable)
            if (type.interfaceKind == kind)
                registry.registerProvider (type.typeName(), makeProvider (kind));
}

} // namespace Kstr
