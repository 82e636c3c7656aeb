/*
 * Describes the harmony node's two inputs and two outputs once and hands that description to the
 * full NodeBase variant of DescribedNode.
 */
#include "nodes/HarmonyNode.h"

namespace Kstr
{

const NodeDescription& HarmonyNode::typeDescription()
{
    using P = PortInfo;

    static const NodeDescription d { "HarmonyNode",
                                     u8"HARMONY",
                                     NodeCategory::Harmony,
                                     { P::input (SignalType::Midi, "MIDI IN", 1), P::input (SignalType::Ctrl, "ANGLE IN", 1),
                                       P::output (SignalType::Midi, "MIDI OUT"), P::output (SignalType::Harmony, "HARMONY OUT", 1) } };
    // The node stores this reference, so the description must be static.
    return d;
}

HarmonyNode::HarmonyNode() : DescribedNode<NodeBase> (typeDescription()) {}

} // namespace Kstr
