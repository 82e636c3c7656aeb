#pragma once

#include "nodes/DescribedNode.h"

namespace Kstr
{

/** The sequencer's node. Its settings are the engine's layers, edited by its
    own views, so it has no parameters; its five ports never change. */
class PolygonNode : public DescribedNode<NodeBase>
{
public:
    PolygonNode();
    static const NodeDescription& typeDescription();
};

} // namespace Kstr
