#pragma once

#include "nodes/DescribedNode.h"

namespace Kstr
{

/** Shifts MIDI notes by a number of semitones. */
class TransposeNode : public DescribedCompactNode
{
public:
    TransposeNode();
    static const NodeDescription& typeDescription();

    int semitones; // parameter 0
};

/** Scales and offsets MIDI velocities. */
class VelocityMapNode : public DescribedCompactNode
{
public:
    VelocityMapNode();
    static const NodeDescription& typeDescription();

    float scale;  // parameter 0
    float offset; // parameter 1
    bool clamp;   // parameter 2
};

/** Passes MIDI notes within a range and on a channel (0 = any). The two
    bounds are independent: nothing keeps noteMin at or below noteMax. */
class MidiFilterNode : public DescribedCompactNode
{
public:
    MidiFilterNode();
    static const NodeDescription& typeDescription();

    int noteMin; // parameter 0
    int noteMax; // parameter 1
    int channel; // parameter 2
};

/** Four MIDI inputs into one output. */
class MidiMergeNode : public DescribedCompactNode
{
public:
    MidiMergeNode();
    static const NodeDescription& typeDescription();
};

/** One MIDI input onto four outputs, each with its own channel. */
class MidiSplitNode : public DescribedCompactNode
{
public:
    MidiSplitNode();
    static const NodeDescription& typeDescription();

    int channels[4]; // parameters 0-3, "ch_a" .. "ch_d"
};

/** Shows the MIDI that reaches it. */
class MidiMonitorNode : public DescribedCompactNode
{
public:
    MidiMonitorNode();
    static const NodeDescription& typeDescription();
};

} // namespace Kstr
