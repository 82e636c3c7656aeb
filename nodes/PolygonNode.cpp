/*
 * Describes the node once, with two inputs and three outputs, and passes that description to the
 * base class constructor.
 */
#include "nodes/PolygonNode.h"

namespace Kstr
{

const NodeDescription& PolygonNode::typeDescription()
{
    using P = PortInfo;

    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for each node made from it.
    static const NodeDescription d { "PolygonNode",
                                     u8"POLYGON",
                                     NodeCategory::Generator,
                                     { P::input (SignalType::Pulse, "clock_in"), P::input (SignalType::Midi, "midi_in"),
                                       P::output (SignalType::Midi, "midi_out"), P::output (SignalType::Ctrl, "angle"),
                                       P::output (SignalType::Pulse, "trigger") },
                                     P::input (SignalType::Midi, "?") };
    return d;
}

PolygonNode::PolygonNode() : DescribedNode<NodeBase> (typeDescription(), 140.0f, 140.0f) {}

} // namespace Kstr
