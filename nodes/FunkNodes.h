#pragma once

#include "nodes/DescribedNode.h"

#include <cstdint>

namespace Kstr
{

/** The stream name, signal type and scope shared by FUNK! send and receive.
    Their one port carries the type that signalType selects. */
class FunkStreamNode : public DescribedCompactNode
{
public:
    PortInfo getPort (int index) const override;

    /** The port type of a signalType value: 1 pulse, 2 MIDI, anything else control. */
    static SignalType portType (int signalType) noexcept;

    juce::String stream { "stream" };
    int signalType; // parameter 0: 0 control, 1 pulse, 2 MIDI
    bool isGlobal;  // parameter 1

protected:
    explicit FunkStreamNode (const NodeDescription& description);
};

/** Sends its input into a named stream. */
class FunkSendNode : public FunkStreamNode
{
public:
    FunkSendNode();
    static const NodeDescription& typeDescription();
};

/** Receives a named stream at its output. */
class FunkReceiveNode : public FunkStreamNode
{
public:
    FunkReceiveNode();
    static const NodeDescription& typeDescription();
};

/** A list of stream bindings; it has no ports. */
class FunkBindNode : public DescribedCompactNode
{
public:
    FunkBindNode();
    static const NodeDescription& typeDescription();

    struct Binding
    {
        juce::String name;
        int64_t value = 0;
        juce::String target;
    };

    std::vector<Binding> bindings;
};

} // namespace Kstr
