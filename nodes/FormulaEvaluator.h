#pragma once

#include <juce_core/juce_core.h>

namespace Kstr
{

/** How deep parentheses and function calls may nest; deeper formulas are errors. */
constexpr int maxFormulaNesting = 64;

/** Evaluates a formula as one expression over the inputs a..p (a the first
    input; a letter at or beyond inputCount reads 0). The language: + - * /,
    one ^, a single unary sign, parentheses, numbers (decimal with optional
    exponent, or hexadecimal), the constants pi and e, and the functions abs,
    sin, cos, tan, exp, log, min, max, pow, mod, sqrt, log2, ceil, lerp, sign,
    frac, step, floor, round and clamp with up to four arguments. Text after
    the expression is ignored. "e" is always the constant, so the fifth input
    has no name. Any syntax error anywhere gives 0; division by
    zero gives 0 at that point. Allocates nothing and does not depend on the
    process locale. */
float evaluateFormula (const juce::String& text, const float* inputs, int inputCount);

/** The same over the UTF-8 bytes [begin, end). */
float evaluateFormula (const char* begin, const char* end, const float* inputs, int inputCount);

/** Whether the formula reads without a syntax error (an erroneous formula
    evaluates to 0 whatever its inputs). */
bool isFormulaValid (const juce::String& text);

} // namespace Kstr
