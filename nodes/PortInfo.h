#pragma once

#include <juce_core/juce_core.h>
#include <cstdint>
#include <vector>

namespace Kstr
{

/** The kind of signal a port carries; a cable joins ports of one kind. */
enum class SignalType : uint8_t
{
    Rhythm = 0, // rhythm stream
    Pulse = 1,  // clock, trigger and gate pulses
    Midi = 2,   // MIDI events
    Ctrl = 3,   // control values
    Harmony = 4 // harmony information
};

/** One port of a node, as the node reports it. The default value is the
    answer most nodes give for an index they do not have. */
struct PortInfo
{
    uint8_t isOutput = 0; // 0 input, 1 output
    SignalType type = SignalType::Rhythm;
    juce::String name;
    uint8_t flagA = 0; // carried data, read by nothing
    uint8_t flagB = 1; // carried data, read by nothing

    static PortInfo input (SignalType type, const juce::String& name, uint8_t flagA = 0) { return { 0, type, name, flagA, 1 }; }

    static PortInfo output (SignalType type, const juce::String& name, uint8_t flagA = 0) { return { 1, type, name, flagA, 1 }; }
};

/** The entry of a port list at an index, or the given answer for an index outside it. */
inline PortInfo portAt (const std::vector<PortInfo>& ports, int index, const PortInfo& outside)
{
    return static_cast<size_t> (index) < ports.size() ? ports[static_cast<size_t> (index)] : outside;
}

} // namespace Kstr
