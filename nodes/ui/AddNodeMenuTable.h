#pragma once

#include <juce_core/juce_core.h>

namespace Kstr
{

/** One item of the "Add Node" menu: the submenu it sits in, its menu item
    id, its label (UTF-8) and the type name the node factory builds. */
struct AddNodeMenuRow
{
    const char* submenu;
    int itemId;
    const char* label;
    const char* typeName;
};

/** The 26 items in menu order, grouped by submenu. */
extern const AddNodeMenuRow addNodeMenuTable[26];

/** The type name of the row with the item id, or an empty string. */
juce::String addNodeMenuTypeName (int itemId);

} // namespace Kstr
