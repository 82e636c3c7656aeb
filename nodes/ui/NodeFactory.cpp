/*
 * Turns a type name into a new node by means of two parallel tables, one of names and one of maker
 * functions. createNode searches the names in order and calls the maker at the same index, so both
 * tables must list the types in the same order.
 */
#include "nodes/ui/NodeFactory.h"

#include "nodes/NodeTypes.h"

#include <functional>

namespace Kstr
{

namespace
{
    // Gives each default-constructible node type a plain function whose address fits the Maker
    // table.
    template <typename T>
    std::unique_ptr<NodeBase> make() { return std::make_unique<T>(); }

    // This type is built with a name argument, so the template above does not serve it.
    std::unique_ptr<NodeBase> makeDawParamOut() { return std::make_unique<DawParamOutNode> ("DAW PARAM"); }

    using Maker = std::unique_ptr<NodeBase> (*)();

    // In the order of nodeFactoryTypeNames.
    const Maker makers[] = {
        make<PolygonNode>, make<MidiOutNode>, make<MidiInNode>, make<ClockInNode>, makeDawParamOut,
        make<MathNode>, make<MixerNode>, make<TransposeNode>, make<VelocityMapNode>, make<MidiFilterNode>,
        make<MidiMergeNode>, make<MidiSplitNode>, make<MidiMonitorNode>, make<LfoNode>, make<EnvelopeNode>,
        make<SampleHoldNode>, make<QuantizeNode>, make<RandomNode>, make<MidiToCtrlNode>, make<CtrlToMidiNode>,
        make<PulseToCtrlNode>, make<RhythmToMidiNode>, make<FunkSendNode>, make<FunkReceiveNode>,
        make<FunkBindNode>, make<HarmonyNode>
    };

    // Catches only a difference in length; two swapped entries would still compile and create the
    // wrong type.
    static_assert (std::size (makers) == std::size (nodeFactoryTypeNames));
}

const char* const nodeFactoryTypeNames[26] = {
    "PolygonNode", "MidiOutNode", "MidiInNode", "ClockInNode", "DawParamOutNode",
    "MathNode", "MixerNode", "TransposeNode", "VelocityMapNode", "MidiFilterNode",
    "MidiMergeNode", "MidiSplitNode", "MidiMonitorNode", "LfoNode", "EnvelopeNode",
    "SampleHoldNode", "QuantizeNode", "RandomNode", "MidiToCtrlNode", "CtrlToMidiNode",
    "PulseToCtrlNode", "RhythmToMidiNode", "FunkSendNode", "FunkReceiveNode",
    "FunkBindNode", "HarmonyNode"
};

std::unique_ptr<NodeBase> createNode (const juce::String& typeName)
{
    // For example, "MixerNode" matches at index 6, where makers holds make<MixerNode>.
    for (size_t i = 0; i < std::size (nodeFactoryTypeNames); ++i)
        if (typeName == nodeFactoryTypeNames[i])
            return makers[i]();

    return {};
}

} // namespace Kstr
