/*
 * Defines six MIDI node classes by data alone: ports and titles come from one shared table,
 * settings from parameters bound in the constructors. A constructor hands its class's description
 * to the DescribedCompactNode base, then binds its fields, and the order of the bindParam calls is
 * the index by which getParam and setParam reach them. No MIDI is processed here.
 */
#include "nodes/MidiNodes.h"

namespace Kstr
{

namespace
{

// Each value is a row number in describe's table, so both lists must keep the same order:
// midiSplitNode is 4 and selects the fifth row.
enum MidiNodeType
{
    transposeNode,
    velocityMapNode,
    midiFilterNode,
    midiMergeNode,
    midiSplitNode,
    midiMonitorNode
};

const NodeDescription& describe (MidiNodeType type)
{
    using P = PortInfo;
    constexpr auto midi = SignalType::Midi;

    static const NodeDescription table[] = {
        { "TransposeNode", u8"TRANSPOSE", NodeCategory::Processor, { P::input (midi, "MIDI IN"), P::output (midi, "MIDI OUT") } },
        { "VelocityMapNode", u8"VEL MAP", NodeCategory::Processor, { P::input (midi, "MIDI IN"), P::output (midi, "MIDI OUT") } },
        { "MidiFilterNode", u8"MIDI FILTER", NodeCategory::Processor, { P::input (midi, "MIDI IN"), P::output (midi, "MIDI OUT") } },
        { "MidiMergeNode",
          u8"MIDI MERGE",
          NodeCategory::Processor,
          { P::input (midi, "MIDI A"), P::input (midi, "MIDI B"), P::input (midi, "MIDI C"), P::input (midi, "MIDI D"), P::output (midi, "MIDI OUT") } },
        { "MidiSplitNode",
          u8"MIDI SPLIT",
          NodeCategory::Processor,
          { P::input (midi, "MIDI IN"), P::output (midi, "OUT A"), P::output (midi, "OUT B"), P::output (midi, "OUT C"), P::output (midi, "OUT D") } },
        { "MidiMonitorNode", u8"MIDI MON", NodeCategory::Monitor, { P::input (midi, "MIDI IN") } },
    };
    // The enum value indexes the array unchecked. The table is static, so the returned reference
    // outlives the call and callers may keep it.
    return table[type];
}

} // namespace

const NodeDescription& TransposeNode::typeDescription()
{
    return describe (transposeNode);
}

TransposeNode::TransposeNode() : DescribedCompactNode (typeDescription())
{
    // Binding also writes the default, which is what gives the field its first value. Later sets
    // truncate, then clamp: 3.9 is stored as 3 and 60 as 48.
    bindParam (ParamInfo::integer ("semitones", "SEMITONES", -48, 48, 0), semitones);
}

const NodeDescription& VelocityMapNode::typeDescription()
{
    return describe (velocityMapNode);
}

VelocityMapNode::VelocityMapNode() : DescribedCompactNode (typeDescription())
{
    bindParam (ParamInfo::continuous ("scale", "SCALE", 0.0f, 2.0f, 1.0f), scale);
    bindParam (ParamInfo::continuous ("offset", "OFFSET", -1.0f, 1.0f, 0.0f), offset);
    bindParam (ParamInfo::toggle ("clamp", "CLAMP", true), clamp);
}

const NodeDescription& MidiFilterNode::typeDescription()
{
    return describe (midiFilterNode);
}

MidiFilterNode::MidiFilterNode() : DescribedCompactNode (typeDescription())
{
    bindParam (ParamInfo::integer ("note_min", "NOTE MIN", 0, 127, 0), noteMin);
    bindParam (ParamInfo::integer ("note_max", "NOTE MAX", 0, 127, 127), noteMax);
    bindParam (ParamInfo::integer ("channel", "CHANNEL", 0, 16, 0), channel);
}

const NodeDescription& MidiMergeNode::typeDescription()
{
    return describe (midiMergeNode);
}

MidiMergeNode::MidiMergeNode() : DescribedCompactNode (typeDescription()) {}

const NodeDescription& MidiSplitNode::typeDescription()
{
    return describe (midiSplitNode);
}

MidiSplitNode::MidiSplitNode() : DescribedCompactNode (typeDescription())
{
    // The loop counter fixes the parameter index, the id and the default together: i = 2 binds
    // channels[2] as "ch_c", labelled "CH OUT C", with default 3.
    for (int i = 0; i < 4; ++i)
        bindParam (ParamInfo::integer ("ch_" + juce::String::charToString ('a' + i), "CH OUT " + juce::String::charToString ('A' + i), 0, 16, i + 1),
                   channels[i]);
}

const NodeDescription& MidiMonitorNode::typeDescription()
{
    return describe (midiMonitorNode);
}

MidiMonitorNode::MidiMonitorNode() : DescribedCompactNode (typeDescription()) {}

} // namespace Kstr
