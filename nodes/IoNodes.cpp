/*
 * Describes the four nodes that join a patch to the host, each with a single port and its own
 * starting position. A shared table supplies names and ports, while the host-parameter node shows
 * the title given to its constructor.
 */
#include "nodes/IoNodes.h"

namespace Kstr
{

namespace
{

// Each of these nodes has one port and answers any other index with that
// port's direction and type under the name "?".
NodeDescription singlePort (const char* typeName, const char* title, const PortInfo& port)
{
    // Only the name changes in the copy, so index 5 on the MIDI output node still answers a MIDI
    // input, now called "?".
    auto outside = port;
    outside.name = "?";
    return { typeName, title, NodeCategory::InOut, { port }, outside };
}

enum IoNodeType
{
    midiOutNode,
    midiInNode,
    clockInNode,
    dawParamOutNode
};

// Rows are picked by enumerator, so a new node needs its entry at the same place in both lists.
const NodeDescription& describe (IoNodeType type)
{
    static const NodeDescription table[] = {
        singlePort ("MidiOutNode", u8"MIDI OUT", PortInfo::input (SignalType::Midi, "midi_in")),
        singlePort ("MidiInNode", u8"MIDI IN", PortInfo::output (SignalType::Midi, "midi_out")),
        singlePort ("ClockInNode", u8"CLOCK IN", PortInfo::output (SignalType::Pulse, "clock_out")),
        singlePort ("DawParamOutNode", u8"DAW PARAM", PortInfo::input (SignalType::Ctrl, "ctrl_in")),
    };
    return table[type];
}

} // namespace

const NodeDescription& MidiOutNode::typeDescription()
{
    return describe (midiOutNode);
}

MidiOutNode::MidiOutNode() : DescribedCompactNode (typeDescription(), 440.0f, 160.0f) {}

const NodeDescription& MidiInNode::typeDescription()
{
    return describe (midiInNode);
}

MidiInNode::MidiInNode() : DescribedCompactNode (typeDescription(), 50.0f, 320.0f) {}

const NodeDescription& ClockInNode::typeDescription()
{
    return describe (clockInNode);
}

ClockInNode::ClockInNode() : DescribedCompactNode (typeDescription(), 50.0f, 140.0f) {}

const NodeDescription& DawParamOutNode::typeDescription()
{
    return describe (dawParamOutNode);
}

// The table's "DAW PARAM" stays in the shared description; getDisplayName answers this member
// instead.
DawParamOutNode::DawParamOutNode (const juce::String& t) : DescribedCompactNode (typeDescription(), 440.0f, 320.0f), title (t) {}

} // namespace Kstr
