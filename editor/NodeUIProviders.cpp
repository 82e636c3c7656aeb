#include "editor/NodeUIProviders.h"

#include "nodes/ui/NodeUIRegistry.h"
#include "views/PolygonNodeUIProvider.h"

namespace Kstr
{

void registerNodeUIProviders()
{
    // The registry is created here at the latest, before any node part exists.
    // Each provider is registered as its node interface is built, in this
    // order: "PolygonNode", "HarmonyNode", "MathNode", then one compact
    // provider for each of the other types. A type with no provider yet gets
    // no display and no inspector.
    auto& registry = NodeUIRegistry::getInstance();
    registry.registerProvider ("PolygonNode", std::make_unique<PolygonNodeUIProvider>());
}

} // namespace Kstr
