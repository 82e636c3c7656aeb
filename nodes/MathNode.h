#pragma once

#include "nodes/DescribedNode.h"

namespace Kstr
{

/** The fixed operations of a math node, as MathNode::operation stores them. */
enum class MathOperation : int
{
    Add = 0,      // a + b
    Multiply = 1, // a * b
    Subtract = 2, // a - b
    Divide = 3,   // a / b, 0 when b is zero
    Min = 4,
    Max = 5,
    Clamp = 6, // a limited by clampMin and clampMax
    Abs = 7    // |a|
};

/** Combines up to 16 control inputs into one output by a fixed operation or
    a formula. Its ports follow inputCount: inputs "IN A" .. first, "OUT" last.
    Its settings are fields edited by its own inspector, not parameters. */
class MathNode : public DescribedCompactNode
{
public:
    static constexpr int maxInputs = 16;

    MathNode();
    static const NodeDescription& typeDescription();

    int getNumPorts() const override;
    PortInfo getPort (int index) const override;

    /** The number of inputs the ports show: inputCount limited to 1..16. */
    int getPortInputCount() const noexcept;

    /** Sets inputCount, limited to 1..16. This moves the output port; for a
        node in a graph use NodeGraph::setMathInputCount, which keeps the
        node's cables on their ports. */
    void setInputCount (int count) noexcept;

    /** The result over the given inputs: the formula in formula mode, else
        the fixed operation over the first two (missing ones are 0). An
        operation value outside MathOperation gives 0. Changes nothing. */
    float compute (const float* inputs, int count) const;

    int operation = (int) MathOperation::Multiply;
    float clampMin = 0.0f;
    float clampMax = 1.0f;
    int inputCount = 2; // 1..16
    bool formulaMode = false;
    juce::String formula { "a * b" };
    float inputValues[maxInputs] {};
    float lastOutput = 0.0f; // the inspector's last result of compute
};

} // namespace Kstr
