/*
 * Turns a type name or menu item id into a row of one constant table, and a row into a new node.
 * Each row holds pointers to its class's typeDescription and to a makeNode instance, so names and
 * titles stay defined by the classes themselves. Adding a type means adding its row here and
 * raising the array size declared in the header.
 */
#include "nodes/NodeTypeTable.h"

#include "nodes/NodeTypes.h"

#include <type_traits>

namespace Kstr
{

namespace
{

// One instance per class gives the table plain function pointers of a single type. The branch must
// be if constexpr: an ordinary if would also compile the string constructor call for classes such
// as MixerNode, which have none.
template <typename T> std::unique_ptr<NodeBase> makeNode()
{
    // A host-parameter output made here carries its class's title.
    if constexpr (std::is_same_v<T, DawParamOutNode>)
        return std::make_unique<T> (juce::String::fromUTF8 (T::typeDescription().title));
    else
        return std::make_unique<T>();
}

// Stores the addresses of the two functions without calling them, so building the table creates no
// node and no description.
template <typename T> constexpr NodeTypeRow row (const char* menuGroup, int menuItemId, const char* menuCaption, NodeInterfaceKind kind)
{
    return { &T::typeDescription, &makeNode<T>, menuGroup, menuItemId, menuCaption, kind };
}

constexpr auto polygon = NodeInterfaceKind::polygon;
constexpr auto harmony = NodeInterfaceKind::harmony;
constexpr auto math = NodeInterfaceKind::math;
constexpr auto compact = NodeInterfaceKind::compact;

} // namespace

// The declared size and this list must agree, or the two declarations conflict.
const NodeTypeRow nodeTypeTable[] = {
    row<PolygonNode> ("I/O", 1, "POLYGON", polygon),
    row<MidiOutNode> ("I/O", 2, "MIDI OUT", compact),
    row<MidiInNode> ("I/O", 3, "MIDI IN", compact),
    row<ClockInNode> ("I/O", 4, "CLOCK IN", compact),
    row<DawParamOutNode> ("I/O", 5, "DAW PARAM OUT", compact),
    row<MathNode> ("TRANSFORM", 10, "MATH", math),
    row<MixerNode> ("TRANSFORM", 11, "MIXER", compact),
    row<TransposeNode> ("MIDI TOOLS", 20, "TRANSPOSE", compact),
    row<VelocityMapNode> ("MIDI TOOLS", 21, "VELOCITY MAP", compact),
    row<MidiFilterNode> ("MIDI TOOLS", 22, "MIDI FILTER", compact),
    row<MidiMergeNode> ("MIDI TOOLS", 23, "MIDI MERGE", compact),
    row<MidiSplitNode> ("MIDI TOOLS", 24, "MIDI SPLIT", compact),
    row<MidiMonitorNode> ("MIDI TOOLS", 25, "MIDI MONITOR", compact),
    row<LfoNode> ("CONTROLLER", 30, "LFO", compact),
    row<EnvelopeNode> ("CONTROLLER", 31, "ENVELOPE", compact),
    row<SampleHoldNode> ("CONTROLLER", 32, "SAMPLE & HOLD", compact),
    row<QuantizeNode> ("CONTROLLER", 33, "QUANTIZE", compact),
    row<RandomNode> ("CONTROLLER", 34, "RANDOM", compact),
    row<MidiToCtrlNode> ("CONVERTER", 40, "MIDI \xe2\x86\x92 CTRL", compact),
    row<CtrlToMidiNode> ("CONVERTER", 41, "CTRL \xe2\x86\x92 MIDI", compact),
    row<PulseToCtrlNode> ("CONVERTER", 42, "PULSE \xe2\x86\x92 CTRL", compact),
    row<RhythmToMidiNode> ("CONVERTER", 43, "RHYTHM \xe2\x86\x92 MIDI", compact),
    row<FunkSendNode> ("FUNK!", 50, "FUNK SEND", compact),
    row<FunkReceiveNode> ("FUNK!", 51, "FUNK RECEIVE", compact),
    row<FunkBindNode> ("FUNK!", 52, "FUNK BIND", compact),
    row<HarmonyNode> ("HARMONY", 60, "HARMONY", harmony),
};

const NodeTypeRow* findNodeType (const juce::String& typeName)
{
    // The name is fetched through each row's describe function, so the first lookup may also build
    // the description tables. The returned pointer refers to the static table and must not be
    // deleted.
    for (const auto& type : nodeTypeTable)
        if (typeName == type.typeName())
            return &type;

    return nullptr;
}

const NodeTypeRow* findNodeTypeByMenuItem (int itemId)
{
    // The first match wins, so menu ids must stay unique across all submenus, not just within one.
    // No row uses 0, which therefore gives null like any unknown id.
    for (const auto& type : nodeTypeTable)
        if (type.menuItemId == itemId)
            return &type;

    return nullptr;
}

std::unique_ptr<NodeBase> createNode (const juce::String& typeName)
{
    const auto* type = findNodeType (typeName);
    // The new node belongs to the caller and has id -1 until NodeGraph::addNode takes it. Passing
    // on the null from an unknown name is harmless, as addNode refuses it with -1.
    return type != nullptr ? type->make() : nullptr;
}

} // namespace Kstr
