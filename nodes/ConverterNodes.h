#pragma once

#include "nodes/DescribedNode.h"

namespace Kstr
{

/** The controller number and channel shared by the two MIDI controller converters. */
class MidiControllerNode : public DescribedCompactNode
{
public:
    int cc;      // parameter 0
    int channel; // parameter 1

protected:
    explicit MidiControllerNode (const NodeDescription& description);
};

/** Turns a MIDI controller into a control value. */
class MidiToCtrlNode : public MidiControllerNode
{
public:
    MidiToCtrlNode();
    static const NodeDescription& typeDescription();
};

/** Sends a control value as a MIDI controller. */
class CtrlToMidiNode : public MidiControllerNode
{
public:
    CtrlToMidiNode();
    static const NodeDescription& typeDescription();
};

/** Turns pulses into two control levels. */
class PulseToCtrlNode : public DescribedCompactNode
{
public:
    PulseToCtrlNode();
    static const NodeDescription& typeDescription();

    float onValue;  // parameter 0
    float offValue; // parameter 1
};

/** Plays a rhythm stream as one MIDI note. */
class RhythmToMidiNode : public DescribedCompactNode
{
public:
    RhythmToMidiNode();
    static const NodeDescription& typeDescription();

    int note;     // parameter 0
    int velocity; // parameter 1
    int channel;  // parameter 2
};

} // namespace Kstr
