#pragma once

#include "nodes/DescribedNode.h"

namespace Kstr
{

/** The patch's MIDI output: one MIDI input. */
class MidiOutNode : public DescribedCompactNode
{
public:
    MidiOutNode();
    static const NodeDescription& typeDescription();
};

/** The patch's MIDI input: one MIDI output. */
class MidiInNode : public DescribedCompactNode
{
public:
    MidiInNode();
    static const NodeDescription& typeDescription();
};

/** The host clock: one pulse output. */
class ClockInNode : public DescribedCompactNode
{
public:
    ClockInNode();
    static const NodeDescription& typeDescription();
};

/** A host-parameter output: one control input; its title is its own. */
class DawParamOutNode : public DescribedCompactNode
{
public:
    explicit DawParamOutNode (const juce::String& title);
    static const NodeDescription& typeDescription();

    juce::String getDisplayName() const override { return title; }

    juce::String title;
};

} // namespace Kstr
