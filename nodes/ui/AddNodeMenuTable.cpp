/*
 * Lists the items of the menu as constant rows and turns a chosen item id back into the type name
 * of its row.
 */
#include "nodes/ui/AddNodeMenuTable.h"

namespace Kstr
{

// The ids are unique, above 0 and grouped in tens by submenu, with gaps between the groups. The
// size 26 also stands in the header, so a row added or removed means changing both. The labels
// with escaped bytes have to be read as UTF-8, not as plain ASCII.
const AddNodeMenuRow addNodeMenuTable[26] = {
    { "I/O",         1, "POLYGON",                      "PolygonNode" },
    { "I/O",         2, "MIDI OUT",                     "MidiOutNode" },
    { "I/O",         3, "MIDI IN",                      "MidiInNode" },
    { "I/O",         4, "CLOCK IN",                     "ClockInNode" },
    { "I/O",         5, "DAW PARAM OUT",                "DawParamOutNode" },
    { "TRANSFORM",  10, "MATH",                         "MathNode" },
    { "TRANSFORM",  11, "MIXER",                        "MixerNode" },
    { "MIDI TOOLS", 20, "TRANSPOSE",                    "TransposeNode" },
    { "MIDI TOOLS", 21, "VELOCITY MAP",                 "VelocityMapNode" },
    { "MIDI TOOLS", 22, "MIDI FILTER",                  "MidiFilterNode" },
    { "MIDI TOOLS", 23, "MIDI MERGE",                   "MidiMergeNode" },
    { "MIDI TOOLS", 24, "MIDI SPLIT",                   "MidiSplitNode" },
    { "MIDI TOOLS", 25, "MIDI MONITOR",                 "MidiMonitorNode" },
    { "CONTROLLER", 30, "LFO",                          "LfoNode" },
    { "CONTROLLER", 31, "ENVELOPE",                     "EnvelopeNode" },
    { "CONTROLLER", 32, "SAMPLE & HOLD",                "SampleHoldNode" },
    { "CONTROLLER", 33, "QUANTIZE",                     "QuantizeNode" },
    { "CONTROLLER", 34, "RANDOM",                       "RandomNode" },
    { "CONVERTER",  40, "MIDI \xe2\x86\x92 CTRL",       "MidiToCtrlNode" },
    { "CONVERTER",  41, "CTRL \xe2\x86\x92 MIDI",       "CtrlToMidiNode" },
    { "CONVERTER",  42, "PULSE \xe2\x86\x92 CTRL",      "PulseToCtrlNode" },
    { "CONVERTER",  43, "RHYTHM \xe2\x86\x92 MIDI",     "RhythmToMidiNode" },
    { "FUNK!",      50, "FUNK SEND",                    "FunkSendNode" },
    { "FUNK!",      51, "FUNK RECEIVE",                 "FunkReceiveNode" },
    { "FUNK!",      52, "FUNK BIND",                    "FunkBindNode" },
    { "HARMONY",    60, "HARMONY",                      "HarmonyNode" },
};

juce::String addNodeMenuTypeName (int itemId)
{
    // Compares ids, not positions, so rows may move without changing the result: 31 gives
    // "EnvelopeNode", though it is the fifteenth row. An id in a gap, such as 6, matches nothing,
    // and neither does 0, which a JUCE menu returns when it is dismissed.
    for (const auto& row : addNodeMenuTable)
        if (row.itemId == itemId)
            return row.typeName;

    return {};
}

} // namespace Kstr
