#pragma once

#include "nodes/DescribedNode.h"
#include "nodes/HarmonyTables.h"

namespace Kstr
{

/** Maps rhythm onto notes by a scale or by COLTRANE centres; its settings are
    a HarmonyParams block edited by its own user interface. */
class HarmonyNode : public DescribedNode<NodeBase>
{
public:
    HarmonyNode();
    static const NodeDescription& typeDescription();

    HarmonyParams params;
};

} // namespace Kstr
