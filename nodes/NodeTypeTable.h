#pragma once

#include "nodes/DescribedNode.h"

#include <memory>

namespace Kstr
{

/** The user interface a node type gets: the polygon node's, the harmony
    node's, the math node's, or the compact inspector that every other type
    shares. */
enum class NodeInterfaceKind
{
    polygon,
    harmony,
    math,
    compact
};

/** One node type: the description its class gives itself, the function that
    builds a fresh node of it, where the "Add Node" menu offers it, and the
    user interface it gets. */
struct NodeTypeRow
{
    const NodeDescription& (*describe)();
    std::unique_ptr<NodeBase> (*make)(); // a fresh node with every field at its default
    const char* menuGroup;               // the "Add Node" submenu
    int menuItemId;
    const char* menuCaption; // UTF-8
    NodeInterfaceKind interfaceKind;

    /** The type name, as the class describes itself. */
    const char* typeName() const { return describe().typeName; }
};

/** Every node type, in the order of the "Add Node" menu, grouped by submenu;
    the node factory compares names in this order. */
extern const NodeTypeRow nodeTypeTable[26];

/** The row of the type name (compared exactly), or null. */
const NodeTypeRow* findNodeType (const juce::String& typeName);

/** The row of the "Add Node" menu item id, or null. */
const NodeTypeRow* findNodeTypeByMenuItem (int itemId);

/** A fresh node of the type (compared exactly) with every field at its
    default, or null for a name that is none of the node types. */
std::unique_ptr<NodeBase> createNode (const juce::String& typeName);

} // namespace Kstr
