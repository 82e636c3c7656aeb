/*
 * Computes one control value from up to sixteen inputs and derives the node's ports from
 * inputCount on every query. The port methods share one limited count, so they agree on where the
 * output stands.
 */
#include "nodes/MathNode.h"
#include "nodes/FormulaEvaluator.h"
#include "nodes/MathFunctions.h"

#include <cmath>

namespace Kstr
{

const NodeDescription& MathNode::typeDescription()
{
    // The ports depend on inputCount and are answered by MathNode itself.
    static const NodeDescription d { "MathNode", u8"MATH", NodeCategory::Processor, {} };
    return d;
}

MathNode::MathNode() : DescribedCompactNode (typeDescription()) {}

int MathNode::getPortInputCount() const noexcept
{
    // The field is public and can be set without setInputCount, so it is limited again here: 20
    // reads as 16, giving 17 ports.
    return juce::jlimit (1, maxInputs, inputCount);
}

void MathNode::setInputCount (int count) noexcept
{
    inputCount = juce::jlimit (1, maxInputs, count);
}

int MathNode::getNumPorts() const
{
    return getPortInputCount() + 1;
}

PortInfo MathNode::getPort (int index) const
{
    const auto inputs = getPortInputCount();

    if (index >= 0 && index < inputs)
        return PortInfo::input (SignalType::Ctrl, "IN " + juce::String::charToString ('A' + index));

    // The output follows the last input, so its index moves from 2 to 3 when a third input is
    // added.
    if (index == inputs)
        return PortInfo::output (SignalType::Ctrl, "OUT");

    return {};
}

float MathNode::compute (const float* inputs, int count) const
{
    if (formulaMode)
        return evaluateFormula (formula, inputs, count);

    const auto a = (inputs != nullptr && count >= 1) ? inputs[0] : 0.0f;
    const auto b = (inputs != nullptr && count >= 2) ? inputs[1] : 0.0f;

    switch (static_cast<MathOperation> (operation))
    {
        case MathOperation::Add: return a + b;
        case MathOperation::Multiply: return a * b;
        case MathOperation::Subtract: return a - b;
        case MathOperation::Divide: return mathDivide (a, b);
        case MathOperation::Min: return mathMin (a, b);
        case MathOperation::Max: return mathMax (a, b);
        // The lower bound is tested first: with clampMin 1 and clampMax 0, an input of 0.5 gives 1
        // and 2 gives 0.
        case MathOperation::Clamp: return mathClamp (a, clampMin, clampMax);
        case MathOperation::Abs: return std::abs (a);
        default: return 0.0f;
    }
}

} // namespace Kstr
