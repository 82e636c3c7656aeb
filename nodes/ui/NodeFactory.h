#pragma once

#include "nodes/NodeBase.h"

#include <memory>

namespace Kstr
{

/** The type names the node factory knows, in the order it compares them. */
extern const char* const nodeFactoryTypeNames[26];

/** A fresh node of the type (compared exactly) with every field at its
    default, or null for a name that is none of the 26 node types. */
std::unique_ptr<NodeBase> createNode (const juce::String& typeName);

} // namespace Kstr
