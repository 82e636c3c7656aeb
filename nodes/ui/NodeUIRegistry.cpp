/*
 * Holds the table of providers by type name; a pointer lent out by find lasts only until that name
 * is registered again.
 */
#include "nodes/ui/NodeUIRegistry.h"

namespace Kstr
{

NodeUIRegistry& NodeUIRegistry::getInstance()
{
    static NodeUIRegistry registry; // initialised once, thread-safely; lives until the process ends
    return registry;
}

void NodeUIRegistry::registerProvider (const juce::String& typeName, std::unique_ptr<NodeUIProvider> provider)
{
    if (provider == nullptr)
        providers.erase (typeName);
    else
        providers[typeName] = std::move (provider);
}

NodeUIProvider* NodeUIRegistry::find (const juce::String& typeName) const
{
    // Looks up without operator[], which would insert an empty entry for an unknown name.
    auto it = providers.find (typeName);
    return it != providers.end() ? it->second.get() : nullptr;
}

} // namespace Kstr
