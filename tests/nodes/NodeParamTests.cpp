// Clamping by parameter kind, and the ports that follow a node's settings.

#include "nodes/NodeTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Kstr
{
namespace
{

TEST (NodeParams, SetParamClampsByKind)
{
    struct Case
    {
        const char* what;
        // A factory rather than a node, so each row starts from a new node with default values and
        // no row depends on the one before.
        std::function<std::unique_ptr<CompactNodeBase>()> make;
        int index;
        float value;
        float expected;
    };

    auto mixer = [] { return std::make_unique<MixerNode>(); };
    auto quantize = [] { return std::make_unique<QuantizeNode>(); };
    auto rhythm = [] { return std::make_unique<RhythmToMidiNode>(); };
    auto transpose = [] { return std::make_unique<TransposeNode>(); };
    auto velocity = [] { return std::make_unique<VelocityMapNode>(); };
    auto funk = [] { return std::make_unique<FunkSendNode>(); };
    auto split = [] { return std::make_unique<MidiSplitNode>(); };
    auto lfo = [] { return std::make_unique<LfoNode>(); };
    constexpr auto inf = std::numeric_limits<float>::infinity();

    // Whole-number kinds drop the fraction toward zero and then apply the limits: 0.9 becomes 0
    // and is raised to 2, while -2.7 becomes -2 and not -3. Casting infinity to int is undefined
    // in C++, so the infinite rows need the limit applied before any such cast. A NaN compares
    // false with everything, which fits a toggle reading it as off.
    const Case cases[] = {
        { "continuous inside", mixer, 0, 1.37f, 1.37f },
        { "continuous below", mixer, 0, -0.5f, 0.0f },
        { "continuous above", mixer, 3, 7.0f, 2.0f },
        { "continuous infinity", mixer, 1, inf, 2.0f },
        { "continuous to negative min", velocity, 1, -3.0f, -1.0f },
        { "integer truncates then limits", quantize, 0, 0.9f, 2.0f },
        { "integer truncates fraction", quantize, 0, 9.99f, 9.0f },
        { "integer above", quantize, 0, 100.0f, 64.0f },
        { "integer negative below min", rhythm, 2, -3.7f, 1.0f },
        { "integer fraction above max", rhythm, 2, 16.9f, 16.0f },
        { "integer toward zero", transpose, 0, -2.7f, -2.0f },
        { "integer -infinity", transpose, 0, -inf, -48.0f },
        { "toggle at half is on", velocity, 2, 0.5f, 1.0f },
        { "toggle below half is off", velocity, 2, 0.49f, 0.0f },
        { "toggle large is on", velocity, 2, 42.0f, 1.0f },
        { "toggle NaN is off", velocity, 2, std::nanf (""), 0.0f },
        { "choice truncates", funk, 0, 2.7f, 2.0f },
        { "choice limited to last entry", funk, 0, 9.0f, 2.0f },
        { "choice limited to first entry", funk, 0, -4.0f, 0.0f },
        { "choice ignores declared max", lfo, 0, 4.0f, 4.0f },
        { "split channel above", split, 3, 20.0f, 16.0f },
        { "split channel below", split, 3, -1.0f, 0.0f },
    };

    for (const auto& c : cases)
    {
        auto node = c.make();
        node->setParam (c.index, c.value);
        // Exact float comparison works here, as each expected value is the input itself, a limit
        // or a whole number.
        EXPECT_EQ (node->getParam (c.index), c.expected) << c.what;
    }
}

TEST (NodeParams, OutOfRangeAndNaNChangeNothingButAToggle)
{
    MixerNode mixer;
    // A mixer has parameters 0 to 3, so 4 and -1 are the nearest indices outside on either side.
    mixer.setParam (4, 0.5f);
    mixer.setParam (-1, 0.5f);
    mixer.setParam (0, std::nanf (""));
    for (auto gain : mixer.gains)
        EXPECT_EQ (gain, 1.0f);

    QuantizeNode quantize;
    quantize.setParam (0, std::nanf (""));
    EXPECT_EQ (quantize.steps, 8);

    LfoNode lfo;
    // Moves the shape off 0 first, so that ignoring the NaN can be told apart from falling back to
    // the first choice.
    lfo.setParam (0, 3.0f);
    lfo.setParam (0, std::nanf (""));
    EXPECT_EQ (lfo.shape, 3);
}

TEST (NodeParams, MidiFilterBoundsAreIndependent)
{
    MidiFilterNode filter;
    // The minimum ends up above the maximum, 100 against 20, and neither bound pulls the other
    // along. Code that reads the two must cope with an empty range.
    filter.setParam (0, 100.0f);
    filter.setParam (1, 20.0f);
    EXPECT_EQ (filter.noteMin, 100);
    EXPECT_EQ (filter.noteMax, 20);
}

TEST (NodePorts, FunkPortTypeFollowsSignalType)
{
    FunkReceiveNode receive;
    FunkSendNode send;
    // Ctrl is the type both nodes start with. Coming last, it checks a change back to Ctrl, which
    // the starting state alone would not show.
    const std::pair<float, SignalType> cases[] = { { 1.0f, SignalType::Pulse }, { 2.0f, SignalType::Midi }, { 0.0f, SignalType::Ctrl } };

    for (const auto& [value, type] : cases)
    {
        receive.setParam (0, value);
        send.setParam (0, value);
        EXPECT_EQ (receive.getPort (0).type, type);
        EXPECT_EQ (receive.getPort (0).isOutput, 1);
        EXPECT_EQ (send.getPort (0).type, type);
        EXPECT_EQ (send.getPort (0).isOutput, 0);
        EXPECT_EQ (send.getPort (1).type, SignalType::Rhythm); // outside stays the generic answer
    }

    // Writing the field skips the limits in setParam, so getPort has to cope with any number
    // itself and falls back to Ctrl.
    receive.signalType = 7; // written directly, out of range
    EXPECT_EQ (receive.getPort (0).type, SignalType::Ctrl);
}

TEST (NodePorts, MathPortsFollowInputCount)
{
    MathNode math;
    // Inputs are lettered from A, so index 15 is P. OUT follows at 16, which makes 17 ports, and
    // 17 is the first index that gets the generic port.
    math.setInputCount (16);
    ASSERT_EQ (math.getNumPorts(), 17);
    EXPECT_EQ (math.getPort (15).name, "IN P");
    EXPECT_EQ (math.getPort (15).isOutput, 0);
    EXPECT_EQ (math.getPort (16).name, "OUT");
    EXPECT_EQ (math.getPort (16).isOutput, 1);
    EXPECT_EQ (math.getPort (17).type, SignalType::Rhythm);

    // The setter keeps the count within 1 to 16, so 0 becomes 1 and 99 becomes 16.
    math.setInputCount (0);
    EXPECT_EQ (math.inputCount, 1);
    math.setInputCount (99);
    EXPECT_EQ (math.inputCount, 16);

    math.inputCount = -5; // written directly: the ports still show at least one input
    EXPECT_EQ (math.getNumPorts(), 2);
    EXPECT_EQ (math.getPort (1).name, "OUT");
}

} // namespace
} // namespace Kstr
