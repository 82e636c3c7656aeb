#pragma once

#include "nodes/NodeBase.h"

namespace Kstr
{

/** What a node class says about itself: its names, category and fixed ports.
    Each class builds its description once and every node of the class shares it. */
struct NodeDescription
{
    const char* typeName; // ASCII class name
    const char* title;    // UTF-8 title
    NodeCategory category;
    std::vector<PortInfo> ports; // in index order
    PortInfo outside {};         // the answer for an index outside the ports
};

/** A node (derived from NodeBase or CompactNodeBase) that answers its
    identity and ports from a shared NodeDescription. Each node class hands
    its own description to this base and also answers it, without a node, as
    its static typeDescription(). */
template <typename Base> class DescribedNode : public Base
{
public:
    juce::String getTypeName() const override { return description.typeName; }
    juce::String getDisplayName() const override { return juce::String::fromUTF8 (description.title); }
    NodeCategory getCategory() const override { return description.category; }
    int getNumPorts() const override { return (int) description.ports.size(); }
    PortInfo getPort (int index) const override { return portAt (description.ports, index, description.outside); }

protected:
    DescribedNode (const NodeDescription& d, float initialX = 100.0f, float initialY = 100.0f) : Base (initialX, initialY), description (d) {}

    const NodeDescription& description;
};

/** A compact node described by a NodeDescription. */
using DescribedCompactNode = DescribedNode<CompactNodeBase>;

} // namespace Kstr
