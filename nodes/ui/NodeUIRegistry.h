#pragma once

#include "nodes/ui/NodeUIProvider.h"

#include <map>

namespace Kstr
{

/** The process-wide map from node type name to the provider of its user
    interface. Names are compared exactly (case-sensitive); the registry owns
    its providers. Message thread only, apart from its first creation. */
class NodeUIRegistry
{
public:
    /** The one registry, created on first use. */
    static NodeUIRegistry& getInstance();

    /** Stores the provider under the name, destroying any provider stored
        there before. A null provider leaves the name without one. */
    void registerProvider (const juce::String& typeName, std::unique_ptr<NodeUIProvider> provider);

    /** The provider stored under the name, or null. The registry keeps ownership. */
    NodeUIProvider* find (const juce::String& typeName) const;

private:
    NodeUIRegistry() = default;

    std::map<juce::String, std::unique_ptr<NodeUIProvider>> providers;

    JUCE_DECLARE_NON_COPYABLE (NodeUIRegistry)
};

} // namespace Kstr
