/*
 * Gives the three FUNK! nodes their identities from one shared table. Send and receive also bind
 * two parameters through a common base, which replaces the listed port type with the one
 * signalType selects each time a port is asked for. The bind node uses its table entry unchanged.
 */
#include "nodes/FunkNodes.h"

namespace Kstr
{

namespace
{

enum FunkNodeType
{
    funkSendNode,
    funkReceiveNode,
    funkBindNode
};

// The enumerator is the array index, so the table rows must keep the order of FunkNodeType. Nodes
// hold a reference to their row, which the static table keeps alive.
const NodeDescription& describe (FunkNodeType type)
{
    // The stream ports are listed as control ports; getPort gives them their type.
    static const NodeDescription table[] = {
        { "FunkSendNode", u8"FUNK! SEND", NodeCategory::Stream, { PortInfo::input (SignalType::Ctrl, "IN") } },
        { "FunkReceiveNode", u8"FUNK! RECV", NodeCategory::Stream, { PortInfo::output (SignalType::Ctrl, "OUT") } },
        { "FunkBindNode", u8"FUNK! BIND", NodeCategory::Stream, {} },
    };
    return table[type];
}

} // namespace

FunkStreamNode::FunkStreamNode (const NodeDescription& d) : DescribedCompactNode (d)
{
    // The choices stand in the order portType decodes: index 1 is PULSE, 2 is MIDI.
    bindParam (ParamInfo::choice ("signal_type", "TYPE", { "CTRL", "PULSE", "MIDI" }), signalType);
    bindParam (ParamInfo::toggle ("is_global", "GLOBAL", false), isGlobal);
}

SignalType FunkStreamNode::portType (int type) noexcept
{
    switch (type)
    {
        case 1: return SignalType::Pulse;
        case 2: return SignalType::Midi;
        default: return SignalType::Ctrl;
    }
}

PortInfo FunkStreamNode::getPort (int index) const
{
    // This is a copy, so changing its type leaves the shared description alone.
    auto port = DescribedCompactNode::getPort (index);

    // An index outside the ports keeps the base's answer, type included.
    if (index >= 0 && index < getNumPorts())
        port.type = portType (signalType);

    return port;
}

const NodeDescription& FunkSendNode::typeDescription()
{
    return describe (funkSendNode);
}

FunkSendNode::FunkSendNode() : FunkStreamNode (typeDescription()) {}

const NodeDescription& FunkReceiveNode::typeDescription()
{
    return describe (funkReceiveNode);
}

FunkReceiveNode::FunkReceiveNode() : FunkStreamNode (typeDescription()) {}

const NodeDescription& FunkBindNode::typeDescription()
{
    return describe (funkBindNode);
}

FunkBindNode::FunkBindNode() : DescribedCompactNode (typeDescription()) {}

} // namespace Kstr
