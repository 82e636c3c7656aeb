/*
 * Defines the nodes that make or reshape control values, again as descriptions and parameter
 * ranges without any signal computation. typeDescription is static and needs no node, so a type
 * can be looked up before one is built; the constructor passes the same description to its base.
 * The fields have no initialisers in the header, so the bindParam calls here give them their
 * starting values.
 */
#include "nodes/ModulatorNodes.h"

namespace Kstr
{

namespace
{

// These values select rows of the table in describe. A new type needs its enumerator and its row
// at the same position, or later types get a neighbour's description.
enum ModulatorNodeType
{
    mixerNode,
    lfoNode,
    envelopeNode,
    sampleHoldNode,
    quantizeNode,
    randomNode
};

const NodeDescription& describe (ModulatorNodeType type)
{
    using P = PortInfo;
    constexpr auto ctrl = SignalType::Ctrl;
    constexpr auto pulse = SignalType::Pulse;

    // Built on the first call and shared afterwards, so it is ready even when another file's
    // static initialisation asks for it.
    static const NodeDescription table[] = {
        { "MixerNode",
          u8"MIXER",
          NodeCategory::Processor,
          { P::input (ctrl, "IN A"), P::input (ctrl, "IN B"), P::input (ctrl, "IN C"), P::input (ctrl, "IN D"), P::output (ctrl, "OUT") } },
        { "LfoNode", u8"LFO", NodeCategory::Generator, { P::output (ctrl, "OUT") } },
        { "EnvelopeNode", u8"ENVELOPE", NodeCategory::Processor, { P::input (pulse, "TRIG"), P::output (ctrl, "OUT") } },
        { "SampleHoldNode", u8"S+H", NodeCategory::Processor, { P::input (ctrl, "IN"), P::input (pulse, "CLOCK"), P::output (ctrl, "OUT") } },
        { "QuantizeNode", u8"QUANTIZE", NodeCategory::Processor, { P::input (ctrl, "IN"), P::output (ctrl, "OUT") } },
        { "RandomNode", u8"RANDOM", NodeCategory::Generator, { P::input (pulse, "TRIG"), P::output (ctrl, "VALUE"), P::output (pulse, "GATE") } },
    };
    return table[type];
}

} // namespace

const NodeDescription& MixerNode::typeDescription()
{
    return describe (mixerNode);
}

MixerNode::MixerNode() : DescribedCompactNode (typeDescription())
{
    // Pass i = 1 binds gains[1] as parameter 1, "gain_b". The gains start at 1, and setParam
    // limits them to 0..2, so 3 is stored as 2.
    for (int i = 0; i < 4; ++i)
        bindParam (ParamInfo::continuous ("gain_" + juce::String::charToString ('a' + i), "GAIN " + juce::String::charToString ('A' + i), 0.0f, 2.0f, 1.0f),
                   gains[i]);
}

const NodeDescription& LfoNode::typeDescription()
{
    return describe (lfoNode);
}

LfoNode::LfoNode() : DescribedCompactNode (typeDescription())
{
    // The stored number is a position in this list, starting at 0 (SINE). Clamping uses the number
    // of entries, not the declared 0..1 range: 2.9 gives 2 (SAW) and 9 gives 4 (RND). Reordering
    // the entries changes what a stored number means.
    bindParam (ParamInfo::choice ("shape", "SHAPE", { "SINE", "TRI", "SAW", "SQR", "RND" }), shape);
    bindParam (ParamInfo::continuous ("rate", "RATE Hz", 0.01f, 20.0f, 1.0f), rate);
    bindParam (ParamInfo::continuous ("depth", "DEPTH", 0.0f, 1.0f, 1.0f), depth);
    bindParam (ParamInfo::continuous ("phase", "PHASE", 0.0f, 1.0f, 0.0f), phase);
}

const NodeDescription& EnvelopeNode::typeDescription()
{
    return describe (envelopeNode);
}

EnvelopeNode::EnvelopeNode() : DescribedCompactNode (typeDescription())
{
    bindParam (ParamInfo::continuous ("attack", "ATTACK", 0.0f, 4.0f, 0.01f), attack);
    bindParam (ParamInfo::continuous ("decay", "DECAY", 0.0f, 4.0f, 0.1f), decay);
    bindParam (ParamInfo::continuous ("sustain", "SUSTAIN", 0.0f, 1.0f, 0.7f), sustain);
    bindParam (ParamInfo::continuous ("release", "RELEASE", 0.0f, 4.0f, 0.3f), release);
}

const NodeDescription& SampleHoldNode::typeDescription()
{
    return describe (sampleHoldNode);
}

SampleHoldNode::SampleHoldNode() : DescribedCompactNode (typeDescription()) {}

const NodeDescription& QuantizeNode::typeDescription()
{
    return describe (quantizeNode);
}

QuantizeNode::QuantizeNode() : DescribedCompactNode (typeDescription())
{
    // setParam truncates before it limits: 1.9 becomes 1 and is then raised to 2.
    bindParam (ParamInfo::integer ("steps", "STEPS", 2, 64, 8), steps);
}

const NodeDescription& RandomNode::typeDescription()
{
    return describe (randomNode);
}

RandomNode::RandomNode() : DescribedCompactNode (typeDescription())
{
    // The two bounds are clamped to 0..1 separately; setting one does not move the other.
    bindParam (ParamInfo::continuous ("min", "MIN", 0.0f, 1.0f, 0.0f), minValue);
    bindParam (ParamInfo::continuous ("max", "MAX", 0.0f, 1.0f, 1.0f), maxValue);
    bindParam (ParamInfo::continuous ("density", "DENSITY", 0.0f, 1.0f, 0.5f), density);
}

} // namespace Kstr
