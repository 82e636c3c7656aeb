// Every node class against its catalogue entry: identity, position, ports,
// the answer for indices outside the ports, and parameters with defaults.

#include "nodes/NodeTypeTable.h"
#include "nodes/NodeTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace Kstr
{
namespace
{

// Holds a catalogue of what every node class should report and checks nodes against it, built both
// directly and by name through the node type table. A row pairs a factory with the expected
// identity, position, ports and parameters, and the tests walk the rows in a loop. Further tests
// cover defaults outside the catalogue and check that a parameter written by index lands in the
// intended field. The catalogue is built on first use and only read afterwards, so the tests do
// not depend on their order.
constexpr uint8_t In = 0, Out = 1;
// Short aliases for the real enum values, which keep the catalogue rows readable.
constexpr auto Rhythm = SignalType::Rhythm, Pulse = SignalType::Pulse, Midi = SignalType::Midi, Ctrl = SignalType::Ctrl, Harm = SignalType::Harmony;
constexpr auto C = ParamKind::Continuous, I = ParamKind::Integer, T = ParamKind::Toggle, X = ParamKind::Choice;

// One expected port. Rows are filled by position, so the order of these fields matters to every
// entry in the catalogue.
struct PortRow
{
    uint8_t isOutput;
    SignalType type;
    const char* name;
    // Last and defaulted, so a row names it only when it is set, as the two inputs and the harmony
    // output of HarmonyNode do.
    uint8_t flagA = 0;
};

// One expected parameter, also filled by position.
struct ParamRow
{
    ParamKind kind;
    const char* id;
    const char* label;
    // In a row the numbers come in this order: 2, 64, 8, 1 for "steps" means a range of 2 to 64, a
    // default of 8 and a step of 1.
    float min, max, defaultValue, step;
    // Filled for choice parameters and empty for the rest. Their min and max do not span the
    // choices: "shape" lists five entries with a range of 0 to 1.
    std::vector<const char*> choices {};
};

// Everything the tests expect of one node class.
struct TypeRow
{
    // A factory and not a finished node, so that each test starts from a fresh object with
    // untouched defaults.
    std::function<std::unique_ptr<NodeBase>()> make;
    const char* typeName;
    // Has to be decoded with fromUTF8 before comparing, since some titles hold an arrow outside
    // ASCII. The u8 literals convert to this type up to C++17; where char8_t is enabled they no
    // longer do.
    const char* title; // UTF-8
    // The numeric value of the category enum, so renumbering that enum makes the rows fail.
    int category;
    // Also states whether the class derives from CompactNodeBase, and with that whether its
    // parameters are compared at all.
    bool compact;
    float x, y;
    // In port index order, the first entry being port 0.
    std::vector<PortRow> ports;
    // The answer getPort gives for an index that is no port. It differs by class: MidiOutNode
    // answers with a MIDI input named "?", while most rows expect an input with an empty name.
    PortRow outside;
    // Compared for compact nodes only; PolygonNode and HarmonyNode leave it empty because they
    // have no such parameter list.
    std::vector<ParamRow> params;
};

// Wraps the construction of one node class in a callable, and each call of it makes a new node.
// Inside this template T is the class and hides the toggle constant of the same name.
template <typename T, typename... Args> std::function<std::unique_ptr<NodeBase>()> maker (Args... args)
{
    // The arguments are captured by value, so a title such as "DAW PARAM" outlives this call and
    // can be used for every node made later.
    return [=] { return std::make_unique<T> (args...); };
}

// Builds the expected ports of a math node: mathPorts (2) gives IN A, IN B and OUT.
std::vector<PortRow> mathPorts (int inputs)
{
    std::vector<PortRow> ports;
    // Sixteen names, so inputs must not exceed 16 or the loop reads past the array.
    const char* names[] = { "IN A", "IN B", "IN C", "IN D", "IN E", "IN F", "IN G", "IN H", "IN I", "IN J", "IN K", "IN L", "IN M", "IN N", "IN O", "IN P" };
    for (int i = 0; i < inputs; ++i)
        ports.push_back ({ In, Ctrl, names[i] });
    // The output follows the inputs, so its index equals the input count, 2 for a fresh node.
    ports.push_back ({ Out, Ctrl, "OUT" });
    return ports;
}

// The answer most classes give for an index outside their ports.
const PortRow none { In, Rhythm, "" };

const std::vector<TypeRow>& catalogue()
{
    // A new node class needs a row here as well as in the node type table: the tests below compare
    // the two sizes and also fix the number of distinct names at 26.
    static const std::vector<TypeRow> rows {
        { maker<MidiOutNode>(), "MidiOutNode", u8"MIDI OUT", 4, true, 440, 160, { { In, Midi, "midi_in" } }, { In, Midi, "?" }, {} },
        { maker<MidiInNode>(), "MidiInNode", u8"MIDI IN", 4, true, 50, 320, { { Out, Midi, "midi_out" } }, { Out, Midi, "?" }, {} },
        { maker<ClockInNode>(), "ClockInNode", u8"CLOCK IN", 4, true, 50, 140, { { Out, Pulse, "clock_out" } }, { Out, Pulse, "?" }, {} },
        { maker<DawParamOutNode> (juce::String ("DAW PARAM")),
          "DawParamOutNode",
          u8"DAW PARAM",
          4,
          true,
          440,
          320,
          { { In, Ctrl, "ctrl_in" } },
          { In, Ctrl, "?" },
          {} },
        { maker<MathNode>(), "MathNode", u8"MATH", 1, true, 100, 100, mathPorts (2), none, {} },
        { maker<MixerNode>(),
          "MixerNode",
          u8"MIXER",
          1,
          true,
          100,
          100,
          { { In, Ctrl, "IN A" }, { In, Ctrl, "IN B" }, { In, Ctrl, "IN C" }, { In, Ctrl, "IN D" }, { Out, Ctrl, "OUT" } },
          none,
          { { C, "gain_a", "GAIN A", 0, 2, 1, 0 },
            { C, "gain_b", "GAIN B", 0, 2, 1, 0 },
            { C, "gain_c", "GAIN C", 0, 2, 1, 0 },
            { C, "gain_d", "GAIN D", 0, 2, 1, 0 } } },
        { maker<FunkSendNode>(),
          "FunkSendNode",
          u8"FUNK! SEND",
          3,
          true,
          100,
          100,
          { { In, Ctrl, "IN" } },
          none,
          { { X, "signal_type", "TYPE", 0, 1, 0, 0, { "CTRL", "PULSE", "MIDI" } }, { T, "is_global", "GLOBAL", 0, 1, 0, 0 } } },
        { maker<FunkReceiveNode>(),
          "FunkReceiveNode",
          u8"FUNK! RECV",
          3,
          true,
          100,
          100,
          { { Out, Ctrl, "OUT" } },
          none,
          { { X, "signal_type", "TYPE", 0, 1, 0, 0, { "CTRL", "PULSE", "MIDI" } }, { T, "is_global", "GLOBAL", 0, 1, 0, 0 } } },
        { maker<FunkBindNode>(), "FunkBindNode", u8"FUNK! BIND", 3, true, 100, 100, {}, none, {} },
        { maker<PolygonNode>(),
          "PolygonNode",
          u8"POLYGON",
          0,
          false,
          140,
          140,
          { { In, Pulse, "clock_in" }, { In, Midi, "midi_in" }, { Out, Midi, "midi_out" }, { Out, Ctrl, "angle" }, { Out, Pulse, "trigger" } },
          { In, Midi, "?" },
          {} },
        { maker<LfoNode>(),
          "LfoNode",
          u8"LFO",
          0,
          true,
          100,
          100,
          { { Out, Ctrl, "OUT" } },
          none,
          { { X, "shape", "SHAPE", 0, 1, 0, 0, { "SINE", "TRI", "SAW", "SQR", "RND" } },
            { C, "rate", "RATE Hz", 0.01f, 20, 1, 0 },
            { C, "depth", "DEPTH", 0, 1, 1, 0 },
            { C, "phase", "PHASE", 0, 1, 0, 0 } } },
        { maker<EnvelopeNode>(),
          "EnvelopeNode",
          u8"ENVELOPE",
          1,
          true,
          100,
          100,
          { { In, Pulse, "TRIG" }, { Out, Ctrl, "OUT" } },
          none,
          { { C, "attack", "ATTACK", 0, 4, 0.01f, 0 },
            { C, "decay", "DECAY", 0, 4, 0.1f, 0 },
            { C, "sustain", "SUSTAIN", 0, 1, 0.7f, 0 },
            { C, "release", "RELEASE", 0, 4, 0.3f, 0 } } },
        { maker<SampleHoldNode>(),
          "SampleHoldNode",
          u8"S+H",
          1,
          true,
          100,
          100,
          { { In, Ctrl, "IN" }, { In, Pulse, "CLOCK" }, { Out, Ctrl, "OUT" } },
          none,
          {} },
        { maker<QuantizeNode>(),
          "QuantizeNode",
          u8"QUANTIZE",
          1,
          true,
          100,
          100,
          { { In, Ctrl, "IN" }, { Out, Ctrl, "OUT" } },
          none,
          { { I, "steps", "STEPS", 2, 64, 8, 1 } } },
        { maker<RandomNode>(),
          "RandomNode",
          u8"RANDOM",
          0,
          true,
          100,
          100,
          { { In, Pulse, "TRIG" }, { Out, Ctrl, "VALUE" }, { Out, Pulse, "GATE" } },
          none,
          { { C, "min", "MIN", 0, 1, 0, 0 }, { C, "max", "MAX", 0, 1, 1, 0 }, { C, "density", "DENSITY", 0, 1, 0.5f, 0 } } },
        { maker<MidiToCtrlNode>(),
          "MidiToCtrlNode",
          u8"MIDI→CTRL",
          2,
          true,
          100,
          100,
          { { In, Midi, "MIDI IN" }, { Out, Ctrl, "OUT" } },
          none,
          { { I, "cc", "CC #", 0, 127, 1, 1 }, { I, "channel", "CHANNEL", 1, 16, 1, 1 } } },
        { maker<CtrlToMidiNode>(),
          "CtrlToMidiNode",
          u8"CTRL→MIDI",
          2,
          true,
          100,
          100,
          { { In, Ctrl, "IN" }, { Out, Midi, "MIDI OUT" } },
          none,
          { { I, "cc", "CC #", 0, 127, 1, 1 }, { I, "channel", "CHANNEL", 1, 16, 1, 1 } } },
        { maker<PulseToCtrlNode>(),
          "PulseToCtrlNode",
          u8"PULSE→CTRL",
          2,
          true,
          100,
          100,
          { { In, Pulse, "PULSE" }, { Out, Ctrl, "OUT" } },
          none,
          { { C, "on_val", "ON VALUE", 0, 1, 1, 0 }, { C, "off_val", "OFF VALUE", 0, 1, 0, 0 } } },
        { maker<RhythmToMidiNode>(),
          "RhythmToMidiNode",
          u8"RHYTHM→MIDI",
          2,
          true,
          100,
          100,
          { { In, Rhythm, "RHYTHM IN" }, { Out, Midi, "MIDI OUT" } },
          none,
          { { I, "note", "NOTE", 0, 127, 60, 1 }, { I, "velocity", "VELOCITY", 1, 127, 100, 1 }, { I, "channel", "CHANNEL", 1, 16, 1, 1 } } },
        { maker<HarmonyNode>(),
          "HarmonyNode",
          u8"HARMONY",
          5,
          false,
          100,
          100,
          { { In, Midi, "MIDI IN", 1 }, { In, Ctrl, "ANGLE IN", 1 }, { Out, Midi, "MIDI OUT" }, { Out, Harm, "HARMONY OUT", 1 } },
          none,
          {} },
        { maker<TransposeNode>(),
          "TransposeNode",
          u8"TRANSPOSE",
          1,
          true,
          100,
          100,
          { { In, Midi, "MIDI IN" }, { Out, Midi, "MIDI OUT" } },
          none,
          { { I, "semitones", "SEMITONES", -48, 48, 0, 1 } } },
        { maker<VelocityMapNode>(),
          "VelocityMapNode",
          u8"VEL MAP",
          1,
          true,
          100,
          100,
          { { In, Midi, "MIDI IN" }, { Out, Midi, "MIDI OUT" } },
          none,
          { { C, "scale", "SCALE", 0, 2, 1, 0 }, { C, "offset", "OFFSET", -1, 1, 0, 0 }, { T, "clamp", "CLAMP", 0, 1, 1, 0 } } },
        { maker<MidiFilterNode>(),
          "MidiFilterNode",
          u8"MIDI FILTER",
          1,
          true,
          100,
          100,
          { { In, Midi, "MIDI IN" }, { Out, Midi, "MIDI OUT" } },
          none,
          { { I, "note_min", "NOTE MIN", 0, 127, 0, 1 }, { I, "note_max", "NOTE MAX", 0, 127, 127, 1 }, { I, "channel", "CHANNEL", 0, 16, 0, 1 } } },
        { maker<MidiMergeNode>(),
          "MidiMergeNode",
          u8"MIDI MERGE",
          1,
          true,
          100,
          100,
          { { In, Midi, "MIDI A" }, { In, Midi, "MIDI B" }, { In, Midi, "MIDI C" }, { In, Midi, "MIDI D" }, { Out, Midi, "MIDI OUT" } },
          none,
          {} },
        { maker<MidiSplitNode>(),
          "MidiSplitNode",
          u8"MIDI SPLIT",
          1,
          true,
          100,
          100,
          { { In, Midi, "MIDI IN" }, { Out, Midi, "OUT A" }, { Out, Midi, "OUT B" }, { Out, Midi, "OUT C" }, { Out, Midi, "OUT D" } },
          none,
          { { I, "ch_a", "CH OUT A", 0, 16, 1, 1 },
            { I, "ch_b", "CH OUT B", 0, 16, 2, 1 },
            { I, "ch_c", "CH OUT C", 0, 16, 3, 1 },
            { I, "ch_d", "CH OUT D", 0, 16, 4, 1 } } },
        { maker<MidiMonitorNode>(), "MidiMonitorNode", u8"MIDI MON", 6, true, 100, 100, { { In, Midi, "MIDI IN" } }, none, {} },
    };
    return rows;
}

// Compares one port with its row. The caller's text is added to failure messages, because the same
// checks run for many ports.
void expectPort (const PortInfo& actual, const PortRow& expected, const juce::String& where)
{
    SCOPED_TRACE (where.toStdString());
    EXPECT_EQ (actual.isOutput, expected.isOutput);
    EXPECT_EQ (actual.type, expected.type);
    EXPECT_EQ (actual.name, juce::String (expected.name));
    EXPECT_EQ (actual.flagA, expected.flagA);
    // The catalogue has no column for flagB, since 1 is expected everywhere, even for indices
    // outside the ports.
    EXPECT_EQ (actual.flagB, 1);
}

// Compares one parameter description with its row, both for real parameters and for the answer to
// a bad index.
void expectParam (const ParamInfo& actual, const ParamRow& expected)
{
    SCOPED_TRACE (expected.id);
    EXPECT_EQ (actual.kind, expected.kind);
    EXPECT_EQ (actual.id, juce::String (expected.id));
    EXPECT_EQ (actual.label, juce::String (expected.label));
    EXPECT_FLOAT_EQ (actual.min, expected.min);
    EXPECT_FLOAT_EQ (actual.max, expected.max);
    EXPECT_FLOAT_EQ (actual.defaultValue, expected.defaultValue);
    EXPECT_FLOAT_EQ (actual.step, expected.step);
    // A failed assertion leaves only this helper, not the test that called it. It keeps the loop
    // below from indexing choices that are not there.
    ASSERT_EQ (actual.choices.size(), (int) expected.choices.size());
    for (size_t i = 0; i < expected.choices.size(); ++i)
        EXPECT_EQ (actual.choices[(int) i], juce::String (expected.choices[i]));
}

TEST (NodeCatalogue, HasTwentySixDistinctTypes)
{
    juce::StringArray names;
    // Repeated names are dropped, so a row copied without changing its typeName does not raise the
    // count.
    for (const auto& row : catalogue())
        names.addIfNotAlreadyThere (row.typeName);
    EXPECT_EQ (names.size(), 26);
}

TEST (NodeCatalogue, EveryTypeMatchesItsEntry)
{
    for (const auto& row : catalogue())
    {
        SCOPED_TRACE (row.typeName);
        const auto node = row.make();

        // Both sides are juce::String, so the text is compared and not the address of a literal.
        EXPECT_EQ (node->getTypeName(), juce::String (row.typeName));
        EXPECT_EQ (node->getDisplayName(), juce::String::fromUTF8 (row.title));
        EXPECT_EQ ((int) node->getCategory(), row.category);
        EXPECT_EQ (node->isCompact(), row.compact);
        // A node built on its own has the id -1.
        EXPECT_EQ (node->id, -1);
        EXPECT_FLOAT_EQ (node->x, row.x);
        EXPECT_FLOAT_EQ (node->y, row.y);
        EXPECT_FALSE (node->selected);

        // Asserted because the loop takes its bounds from the row, and a differing count would
        // make the port comparisons meaningless.
        ASSERT_EQ (node->getNumPorts(), (int) row.ports.size());
        for (size_t i = 0; i < row.ports.size(); ++i)
            expectPort (node->getPort ((int) i), row.ports[i], "port " + juce::String ((int) i));

        // Tries one below the range, the first index past it and one far beyond. For FunkBindNode,
        // which has no ports, the middle one is 0.
        for (const auto index : { -1, node->getNumPorts(), 1000 })
            expectPort (node->getPort (index), row.outside, "outside " + juce::String (index));

        // Parameters are reached through CompactNodeBase only, so the cast must succeed exactly
        // where the row says compact. The non-compact nodes have nothing further to check and are
        // left at the continue.
        auto* compact = dynamic_cast<CompactNodeBase*> (node.get());
        ASSERT_EQ (compact != nullptr, row.compact);
        if (compact == nullptr)
            continue;

        ASSERT_EQ (compact->getNumParams(), (int) row.params.size());
        for (size_t i = 0; i < row.params.size(); ++i)
        {
            expectParam (compact->getParamInfo ((int) i), row.params[i]);
            // Read from a fresh node, this shows that the field's initial value agrees with the
            // default its description reports.
            EXPECT_FLOAT_EQ (compact->getParam ((int) i), row.params[i].defaultValue) << row.params[i].id;
        }

        for (const auto index : { -1, compact->getNumParams() })
        {
            // A bad parameter index gives a neutral description, continuous from 0 to 1 with empty
            // names and no choices, and the value 0.
            expectParam (compact->getParamInfo (index), { C, "", "", 0, 1, 0, 0 });
            EXPECT_EQ (compact->getParam (index), 0.0f);
        }
    }
}

TEST (NodeCatalogue, TheNodeTypeTableBuildsEveryTypeOnceWithItsDefaults)
{
    for (const auto& row : catalogue())
    {
        SCOPED_TRACE (row.typeName);
        const auto* type = findNodeType (row.typeName);
        // Asserted because the interface kind is read through this pointer further down.
        ASSERT_NE (type, nullptr);
        // Searches the whole table, since a lookup that stops at the first match would not reveal
        // a second row with the same name. The juce::String makes == compare characters.
        EXPECT_EQ (std::count_if (std::begin (nodeTypeTable), std::end (nodeTypeTable),
                                  [&] (const NodeTypeRow& t) { return juce::String (t.typeName()) == row.typeName; }),
                   1);

        // The node is made from its name alone. DawParamOutNode takes a title when built directly,
        // so this path must supply the same "DAW PARAM" by itself.
        const auto node = createNode (row.typeName);
        ASSERT_NE (node, nullptr);
        EXPECT_EQ (node->getTypeName(), juce::String (row.typeName));
        EXPECT_EQ (node->getDisplayName(), juce::String::fromUTF8 (row.title));
        EXPECT_FLOAT_EQ (node->x, row.x);
        EXPECT_FLOAT_EQ (node->y, row.y);
        EXPECT_EQ (node->getNumPorts(), (int) row.ports.size());
        // The shared compact inspector only shows compact nodes.
        if (type->interfaceKind == NodeInterfaceKind::compact)
        {
            // Checked in one direction only: a compact node may have another interface kind.
            EXPECT_TRUE (node->isCompact());
        }
    }

    // Every catalogue name was found exactly once above, so equal sizes mean that the table holds
    // no further types.
    EXPECT_EQ (std::size (nodeTypeTable), catalogue().size());
    // Names must match exactly. Wrong case, a shortened name, a trailing space, a base class or a
    // display title finds nothing, and creating such a node gives null.
    for (auto name : { "", "polygonnode", "Polygon", "PolygonNode ", "NodeBase", "CompactNodeBase", "MIDI OUT" })
    {
        EXPECT_EQ (findNodeType (name), nullptr) << name;
        EXPECT_EQ (createNode (name), nullptr) << name;
    }
}

// The literal is split after \x92 because a hex escape takes in all hex digits that follow, and
// the C of CTRL is one. The length check counts characters, not bytes: 6 + 1 + 4 = 11, although
// the arrow takes three bytes.
TEST (NodeCatalogue, TitlesCarryTheArrowCharacter)
{
    // U+2192 in UTF-8, independent of how this file is encoded.
    EXPECT_EQ (MidiToCtrlNode().getDisplayName(), juce::String::fromUTF8 ("MIDI\xe2\x86\x92"
                                                                          "CTRL"));
    EXPECT_EQ (RhythmToMidiNode().getDisplayName().length(), 11);
}

TEST (NodeCatalogue, OwnFieldsHaveTheirDefaults)
{
    const MathNode math;
    // The default formula "a * b" computes the same as the default operation, so switching a fresh
    // node to formula mode does not change its result.
    EXPECT_EQ (math.operation, (int) MathOperation::Multiply);
    EXPECT_EQ (math.clampMin, 0.0f);
    EXPECT_EQ (math.clampMax, 1.0f);
    EXPECT_EQ (math.inputCount, 2);
    EXPECT_FALSE (math.formulaMode);
    EXPECT_EQ (math.formula, "a * b");
    for (auto v : math.inputValues)
        EXPECT_EQ (v, 0.0f);
    EXPECT_EQ (math.lastOutput, 0.0f);

    EXPECT_EQ (FunkSendNode().stream, "stream");
    EXPECT_EQ (FunkReceiveNode().stream, "stream");
    EXPECT_TRUE (FunkBindNode().bindings.empty());
    // The constructor argument becomes the title, in place of the "DAW PARAM" used in the
    // catalogue.
    EXPECT_EQ (DawParamOutNode ("CUTOFF").getDisplayName(), "CUTOFF");

    const HarmonyNode harmony;
    EXPECT_EQ (harmony.params.root, 60);
    EXPECT_EQ (harmony.params.centres[2].note, 68);
}

// Each parameter reads and writes its own field.
struct FieldCase
{
    // Owns its text, because one of the helpers below passes a pointer into a temporary string.
    juce::String what;
    std::function<std::unique_ptr<CompactNodeBase>()> make;
    int index;
    // Should differ from the parameter's default, or a setParam that does nothing would pass.
    float value;
    // Reads the field itself and not through getParam, so a setter and getter that share the same
    // wrong index cannot hide each other's mistake.
    std::function<float (const CompactNodeBase&)> read;
};

// Builds a case with a custom reader, for fields that a member pointer cannot name, such as one
// element of an array.
template <typename Node, typename Read> FieldCase fieldCase (const char* what, int index, float value, Read read)
{
    // The cast has no runtime check. It holds because the factory and the reader in this line are
    // made from the same Node, so they have to stay paired. Integer and toggle fields are
    // converted to float for the comparison.
    return { what, [] { return std::make_unique<Node>(); }, index, value,
             [read] (const CompactNodeBase& n) { return (float) read (static_cast<const Node&> (n)); } };
}

// Shorter form for a plain field. Owner is deduced apart from Node because a pointer to an
// inherited member has the type of the class that declares it.
template <typename Node, typename Owner, typename Field> FieldCase fieldCase (Field Owner::*member, int index, float value)
{
    // The temporary node and its name live until the end of this full expression, by which time
    // the case has copied the text.
    return fieldCase<Node> (Node().getTypeName().toRawUTF8(), index, value, [member] (const Node& n) { return n.*member; });
}

TEST (NodeCatalogue, ParametersWriteTheirFields)
{
    // The values written all differ from the catalogue defaults. The 2 for signalType and the 3
    // for shape lie above the stated max of 1, so the test also shows that setParam does not limit
    // choices to that range.
    const std::vector<FieldCase> cases {
        fieldCase<MixerNode> ("gains[2]", 2, 0.25f, [] (const MixerNode& n) { return n.gains[2]; }),
        fieldCase<MidiSplitNode> ("channels[3]", 3, 9, [] (const MidiSplitNode& n) { return n.channels[3]; }),
        fieldCase<FunkSendNode> (&FunkSendNode::signalType, 0, 2),
        fieldCase<FunkReceiveNode> (&FunkReceiveNode::isGlobal, 1, 1),
        fieldCase<LfoNode> (&LfoNode::shape, 0, 3),
        fieldCase<LfoNode> (&LfoNode::rate, 1, 5),
        fieldCase<LfoNode> (&LfoNode::depth, 2, 0.3f),
        fieldCase<LfoNode> (&LfoNode::phase, 3, 0.6f),
        fieldCase<EnvelopeNode> (&EnvelopeNode::attack, 0, 2),
        fieldCase<EnvelopeNode> (&EnvelopeNode::decay, 1, 2),
        fieldCase<EnvelopeNode> (&EnvelopeNode::sustain, 2, 0.2f),
        fieldCase<EnvelopeNode> (&EnvelopeNode::release, 3, 2),
        fieldCase<QuantizeNode> (&QuantizeNode::steps, 0, 12),
        fieldCase<RandomNode> (&RandomNode::minValue, 0, 0.4f),
        fieldCase<RandomNode> (&RandomNode::maxValue, 1, 0.4f),
        fieldCase<RandomNode> (&RandomNode::density, 2, 0.9f),
        fieldCase<MidiToCtrlNode> (&MidiToCtrlNode::cc, 0, 7),
        fieldCase<CtrlToMidiNode> (&CtrlToMidiNode::channel, 1, 7),
        fieldCase<PulseToCtrlNode> (&PulseToCtrlNode::onValue, 0, 0.5f),
        fieldCase<PulseToCtrlNode> (&PulseToCtrlNode::offValue, 1, 0.5f),
        fieldCase<RhythmToMidiNode> (&RhythmToMidiNode::note, 0, 36),
        fieldCase<RhythmToMidiNode> (&RhythmToMidiNode::velocity, 1, 7),
        fieldCase<RhythmToMidiNode> (&RhythmToMidiNode::channel, 2, 7),
        fieldCase<TransposeNode> (&TransposeNode::semitones, 0, -12),
        fieldCase<VelocityMapNode> (&VelocityMapNode::scale, 0, 1.5f),
        fieldCase<VelocityMapNode> (&VelocityMapNode::offset, 1, -0.5f),
        fieldCase<VelocityMapNode> (&VelocityMapNode::clamp, 2, 0),
        fieldCase<MidiFilterNode> (&MidiFilterNode::noteMin, 0, 40),
        fieldCase<MidiFilterNode> (&MidiFilterNode::noteMax, 1, 40),
        fieldCase<MidiFilterNode> (&MidiFilterNode::channel, 2, 9),
    };

    for (const auto& c : cases)
    {
        // Each case gets its own node, so a write to a wrong field cannot leak into the next case.
        auto node = c.make();
        node->setParam (c.index, c.value);
        // Exact equality is right here: the floats are stored unchanged, and the whole numbers
        // used convert to int or bool and back without loss.
        EXPECT_EQ (c.read (*node), c.value) << c.what << " parameter " << c.index;
    }
}

} // namespace
} // namespace Kstr
