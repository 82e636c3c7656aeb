/*
 * Defines four nodes that convert between signal types, each built from a fixed description of its
 * ports and a few bound parameters. Each typeDescription fetches its entry from one shared table,
 * and the constructors hand that entry to the base class before binding parameters to members.
 */
#include "nodes/ConverterNodes.h"

namespace Kstr
{

namespace
{

// The values index the table in describe, so both must keep the same order; a new type needs its
// row at the matching place.
enum ConverterNodeType
{
    midiToCtrlNode,
    ctrlToMidiNode,
    pulseToCtrlNode,
    rhythmToMidiNode
};

const NodeDescription& describe (ConverterNodeType type)
{
    using P = PortInfo;

    // Built once, on the first call, and kept until the program ends, so the returned references
    // stay valid for the nodes.
    static const NodeDescription table[] = {
        { "MidiToCtrlNode", u8"MIDI\u2192CTRL", NodeCategory::Converter, { P::input (SignalType::Midi, "MIDI IN"), P::output (SignalType::Ctrl, "OUT") } },
        { "CtrlToMidiNode", u8"CTRL\u2192MIDI", NodeCategory::Converter, { P::input (SignalType::Ctrl, "IN"), P::output (SignalType::Midi, "MIDI OUT") } },
        { "PulseToCtrlNode", u8"PULSE\u2192CTRL", NodeCategory::Converter, { P::input (SignalType::Pulse, "PULSE"), P::output (SignalType::Ctrl, "OUT") } },
        { "RhythmToMidiNode",
          u8"RHYTHM\u2192MIDI",
          NodeCategory::Converter,
          { P::input (SignalType::Rhythm, "RHYTHM IN"), P::output (SignalType::Midi, "MIDI OUT") } },
    };
    return table[type];
}

ParamInfo channelParam()
{
    return ParamInfo::integer ("channel", "CHANNEL", 1, 16, 1);
}

} // namespace

// Shared by both nodes that deal with a controller number, so a parameter bound here appears in
// each of them.
MidiControllerNode::MidiControllerNode (const NodeDescription& d) : DescribedCompactNode (d)
{
    bindParam (ParamInfo::integer ("cc", "CC #", 0, 127, 1), cc);
    bindParam (channelParam(), channel);
}

const NodeDescription& MidiToCtrlNode::typeDescription()
{
    return describe (midiToCtrlNode);
}

MidiToCtrlNode::MidiToCtrlNode() : MidiControllerNode (typeDescription()) {}

const NodeDescription& CtrlToMidiNode::typeDescription()
{
    return describe (ctrlToMidiNode);
}

CtrlToMidiNode::CtrlToMidiNode() : MidiControllerNode (typeDescription()) {}

const NodeDescription& PulseToCtrlNode::typeDescription()
{
    return describe (pulseToCtrlNode);
}

PulseToCtrlNode::PulseToCtrlNode() : DescribedCompactNode (typeDescription())
{
    // The defaults span the full range. Nothing here orders the two values, so an on value below
    // the off value is accepted and inverts the output levels.
    bindParam (ParamInfo::continuous ("on_val", "ON VALUE", 0.0f, 1.0f, 1.0f), onValue);
    bindParam (ParamInfo::continuous ("off_val", "OFF VALUE", 0.0f, 1.0f, 0.0f), offValue);
}

const NodeDescription& RhythmToMidiNode::typeDescription()
{
    return describe (rhythmToMidiNode);
}

RhythmToMidiNode::RhythmToMidiNode() : DescribedCompactNode (typeDescription())
{
    bindParam (ParamInfo::integer ("note", "NOTE", 0, 127, 60), note);
    // Starts at 1 because MIDI treats a note-on with velocity 0 as a note-off.
    bindParam (ParamInfo::integer ("velocity", "VELOCITY", 1, 127, 100), velocity);
    bindParam (channelParam(), channel);
}

} // namespace Kstr
