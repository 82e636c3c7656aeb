// The formula language and the math node's computation.

#include "nodes/FormulaEvaluator.h"
#include "nodes/MathNode.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

namespace Kstr
{
namespace
{

// Runs the formula evaluator and the math node over tables of inputs and expected results. Most
// formula tests go through a small helper that supplies a = 2 and b = 3 by default; the others
// call the evaluator directly to vary the input count, the text range or the locale. An error and
// a true zero both evaluate to 0, so a separate validity query tells them apart. The math node
// tests set fields on a node and pass the inputs to its compute call.
float eval (const juce::String& formula, std::initializer_list<float> inputs = { 2.0f, 3.0f })
{
    return evaluateFormula (formula, inputs.begin(), (int) inputs.size());
}

// Some results follow from rules that are easy to miss. "2^3^2" reads one power, 8, and leaves the
// second ^ as trailing text. "-2^2" is (-2)^2 = 4 because the sign belongs to the primary. A
// missing argument counts as 0, so pow(2) is 2^0 = 1 and clamp(5) is held between 0 and 0. max
// takes up to four arguments but compares the first two, and a fifth is an error.
TEST (FormulaEvaluator, EvaluatesTheLanguage)
{
    struct Case
    {
        const char* formula;
        // A 0 here does not say whether the formula was rejected or really gives 0.
        float expected;
    };

    // Inputs a = 2, b = 3.
    const Case cases[] = {
        // precedence and associativity
        { "a * b", 6 },
        { "a + b * 2", 8 },
        { "(a + b) * 2", 10 },
        { "a - b - 1", -2 },
        { "12 / 3 / 2", 2 },
        { "  \ta+b\t ", 5 },
        // division by zero is 0 at that point only
        { "a / 0", 0 },
        { "a / 0 + 5", 5 },
        { "a / -0", 0 },
        { "a / (b - 3) * 4 + 1", 1 },
        // a single ^, signs on the primary
        { "2^3^2", 8 },
        { "-2^2", 4 },
        { "-(2^2)", -4 },
        { "2^-1", 0.5f },
        { "+a", 2 },
        { "- a", -2 },
        { "--2", 0 },
        { "+-2", 0 },
        { "2 ^ ^ 2", 0 },
        // inputs and constants
        { "c", 0 },
        { "q", 0 },
        { "A", 0 },
        { "pi * 2", 6.2831855f },
        { "e", 2.7182817f },
        { "PI", 0 },
        { "pie", 0 },
        // functions and their arguments
        { "max(1, 2, 3, 4)", 2 },
        { "max(1, 2, 3, 4, 5)", 0 },
        { "min()", 0 },
        { "clamp(5)", 0 },
        { "clamp(5, 0, 1)", 1 },
        { "clamp(-5, 0, 1)", 0 },
        { "sin(1, 2)", std::sin (1.0f) },
        { "pow(2)", 1 },
        { "pow(2, 10)", 1024 },
        { "sqrt(-4)", 0 },
        { "sqrt(16)", 4 },
        { "log(0)", 0 },
        { "log(e)", 1 },
        { "log2(8)", 3 },
        { "log2(-1)", 0 },
        { "mod(7, 0)", 0 },
        { "mod(-7, 3)", -1 },
        { "mod(7.5, 2)", 1.5f },
        { "round(2.5)", 3 },
        { "round(-2.5)", -3 },
        { "floor(-1.5)", -2 },
        { "ceil(1.2)", 2 },
        { "frac(-1.25)", 0.75f },
        { "sign(-3)", -1 },
        { "sign(0)", 0 },
        { "sign(a)", 1 },
        { "step(2, 2)", 1 },
        { "step(1, 2)", 0 },
        { "lerp(10, 20, 0.25)", 12.5f },
        { "abs(-a)", 2 },
        { "cos(0)", 1 },
        { "exp(0)", 1 },
        { "tan(0)", 0 },
        { "sin (0)", 0 },
        { "sin", 0 },
        { "Sin(1)", 0 },
        { "nosuch(1)", 0 },
        { "min(1,)", 0 },
        { "max(1, 2", 0 },
        { "a(1)", 0 },
        { "max(a, min(b, 1)) + 1", 3 },
        // errors inside a part spoil the whole formula
        { "1 + (2 * q)", 0 },
        { "(1", 0 },
        { "1 +", 0 },
        { "", 0 },
        { "   ", 0 },
        { ")", 0 },
        { "#", 0 },
        // numbers
        { ".5 + 5.", 5.5f },
        { "1e3", 1000 },
        { "2.5e-1", 0.25f },
        { "1E+2", 100 },
        { "0x1F", 31 },
        { "0X1f + 1", 32 },
        { "0x1.8p1", 3 },
        { "0x", 0 },
        { "1e", 1 },
        { "1e+", 1 },
        { "1e50", INFINITY },
        { "1e-50", 0 },
        { "1e999999999999", INFINITY },
        { "0.0000000000000000000000000000000000000000000000000001", 0 },
        { "123456789012345678901234567890123456789012345678901234567890", INFINITY },
        // trailing text is not read
        { "3 xyz", 3 },
        { "2)", 2 },
        { "2(3)", 2 },
        { "1 2", 1 },
    };

    // The quotes around the formula keep blank ones visible in a failure message.
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ (eval (c.formula), c.expected) << '"' << c.formula << '"';
}

TEST (FormulaEvaluator, TellsAnErrorFromAZero)
{
    // Formulas that give 0 without an error, and formulas that give 0 through one.
    for (const char* valid : { "0", "a * b", "a / 0", "c", "sqrt(-4)", "3 xyz", "2)", "1e-50", "min()" })
        EXPECT_TRUE (isFormulaValid (valid)) << '"' << valid << '"';

    for (const char* invalid : { "", "   ", "q", "1 +", "(1", "--2", "sin", "max(1, 2, 3, 4, 5)", "nosuch(1)", "#" })
        EXPECT_FALSE (isFormulaValid (invalid)) << '"' << invalid << '"';

    // One level past the limit, with balanced brackets, so depth is the only reason to reject it.
    const auto deep = juce::String::repeatedString ("(", maxFormulaNesting + 1) + "1" + juce::String::repeatedString (")", maxFormulaNesting + 1);
    EXPECT_FALSE (isFormulaValid (deep));
}

// Letters map to positions: d + f is 4 + 6 = 10, and p is the sixteenth input, which reads as 0
// once only fifteen are passed.
TEST (FormulaEvaluator, InputLettersFollowTheCount)
{
    const float sixteen[] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16 };

    EXPECT_EQ (evaluateFormula ("p", sixteen, 16), 16.0f);
    EXPECT_EQ (evaluateFormula ("d + f", sixteen, 16), 10.0f);
    EXPECT_FLOAT_EQ (evaluateFormula ("e", sixteen, 16), 2.7182817f); // never the fifth input
    EXPECT_EQ (evaluateFormula ("p", sixteen, 15), 0.0f);
    // With a null array the count of 4 is ignored and a reads as 0, leaving 0 + 1. A negative
    // count likewise means no inputs.
    EXPECT_EQ (evaluateFormula ("a + 1", nullptr, 4), 1.0f);
    EXPECT_EQ (evaluateFormula ("a + 1", sixteen, -3), 1.0f);
}

TEST (FormulaEvaluator, NestingIsBounded)
{
    const auto nested = [] (int depth) { return juce::String::repeatedString ("(", depth) + "1" + juce::String::repeatedString (")", depth); };
    // Function calls nest through their arguments, so they are held to the same limit as plain
    // brackets.
    const auto calls = [] (int depth) { return juce::String::repeatedString ("abs(", depth) + "1" + juce::String::repeatedString (")", depth); };

    EXPECT_EQ (eval (nested (maxFormulaNesting)), 1.0f);
    EXPECT_EQ (eval (calls (maxFormulaNesting)), 1.0f);
    EXPECT_EQ (eval (nested (maxFormulaNesting + 1)), 0.0f);
    EXPECT_EQ (eval (calls (maxFormulaNesting + 1)), 0.0f);
    // Unclosed, closed and signed brackets at this depth must come back as 0 instead of exhausting
    // the call stack.
    EXPECT_EQ (eval (juce::String::repeatedString ("(", 100000)), 0.0f);
    EXPECT_EQ (eval (nested (100000)), 0.0f);
    EXPECT_EQ (eval (juce::String::repeatedString ("-(", 100000)), 0.0f);
}

TEST (FormulaEvaluator, ReadsOnlyItsRange)
{
    const std::string text = "1+2+3";
    // The end pointer is exclusive and the text goes on behind it, so reading too far would give 6
    // here and 31 for the hex number below.
    EXPECT_EQ (evaluateFormula (text.data(), text.data() + 3, nullptr, 0), 3.0f); // "1+2"
    EXPECT_EQ (evaluateFormula (text.data(), text.data() + 2, nullptr, 0), 0.0f); // "1+"
    EXPECT_EQ (evaluateFormula (nullptr, nullptr, nullptr, 0), 0.0f);

    const std::string hex = "0x1F";
    EXPECT_EQ (evaluateFormula (hex.data(), hex.data() + 3, nullptr, 0), 1.0f); // "0x1"
    EXPECT_EQ (evaluateFormula (hex.data(), hex.data() + 2, nullptr, 0), 0.0f); // "0x"
}

TEST (FormulaEvaluator, IgnoresTheProcessLocale)
{
    // Copied into a string because a later setlocale call may overwrite the buffer it returns.
    const std::string previous = std::setlocale (LC_NUMERIC, nullptr);
    // The spelling of locale names differs between systems, so several are tried until one is
    // accepted.
    const char* commaLocales[] = { "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE", "fr_FR" };
    bool switched = false;

    for (const auto* name : commaLocales)
        if (std::setlocale (LC_NUMERIC, name) != nullptr)
        {
            switched = true;
            break;
        }

    const auto value = eval ("2.5 * 2");
    // The comma ends the number, leaving 2 and unread text; a parser that followed the locale
    // would give 2.5.
    const auto withComma = eval ("2,5");
    // Restored before the checks and the skip, so later tests do not inherit the comma locale.
    std::setlocale (LC_NUMERIC, previous.c_str());

    EXPECT_EQ (value, 5.0f);
    EXPECT_EQ (withComma, 2.0f);

    if (! switched)
        GTEST_SKIP() << "no comma-decimal locale installed; checked in the current locale only";
}

TEST (MathNodeCompute, FixedOperations)
{
    struct Case
    {
        // A raw number, so values that match no operation, such as 9 and -1, can be tested; they
        // give 0.
        int operation;
        std::vector<float> inputs;
        float expected;
    };

    const Case cases[] = {
        { 0, { 2, 3 }, 5 },
        { 1, { 2, 3 }, 6 },
        { 2, { 2, 3 }, -1 },
        { 3, { 3, 2 }, 1.5f },
        { 3, { 1, 0 }, 0 },
        { 4, { 2, 3 }, 2 },
        { 4, { 3, 2 }, 2 },
        { 5, { 2, 3 }, 3 },
        { 5, { 3, 2 }, 3 },
        { 6, { 1.5f }, 1 },
        { 6, { -0.5f }, 0 },
        { 6, { 0.25f }, 0.25f },
        { 7, { -4, 9 }, 4 },
        { 8, { 2, 3 }, 0 },
        { 9, { 2, 3 }, 0 },
        { -1, { 2, 3 }, 0 },
        // a single input: b is 0
        { 0, { 4 }, 4 },
        { 5, { 4 }, 4 },
        { 2, { 4 }, 4 },
        { 1, { 4 }, 0 },
        { 0, {}, 0 },
    };

    for (const auto& c : cases)
    {
        // A fresh node for each case keeps the default clamp range of 0 to 1, which is why 1.5
        // becomes 1 and -0.5 becomes 0 under operation 6.
        MathNode node;
        node.operation = c.operation;
        EXPECT_FLOAT_EQ (node.compute (c.inputs.data(), (int) c.inputs.size()), c.expected)
            << "operation " << c.operation << " over " << c.inputs.size() << " inputs";
    }
}

TEST (MathNodeCompute, FreshNodeMultipliesAndFormulaModeEvaluates)
{
    MathNode node;
    const float inputs[] = { 2.0f, 3.0f };
    EXPECT_EQ (node.compute (inputs, 2), 6.0f);

    // Clamp bounds are not ordered: below clampMin is tested first, then above clampMax.
    node.clampMin = 1.0f;
    node.clampMax = 0.0f;
    node.operation = (int) MathOperation::Clamp;
    const float half = 0.5f;
    EXPECT_EQ (node.compute (&half, 1), 1.0f);
    // The input 2 is not below 1, so the first test passes it on; it is above 0, so the result is
    // clampMax.
    EXPECT_EQ (node.compute (inputs, 1), 0.0f);

    // Formula mode takes over from the operation, which is still Clamp: 2 + 3 * 10 = 32.
    node.formulaMode = true;
    node.formula = "a + b * 10";
    EXPECT_EQ (node.compute (inputs, 2), 32.0f);
    node.formula = "pi";
    EXPECT_FLOAT_EQ (node.compute (node.inputValues, node.inputCount), 3.1415927f);
    EXPECT_EQ (node.lastOutput, 0.0f); // compute changes nothing
}

} // namespace
} // namespace Kstr
