#include "nodes/FormulaEvaluator.h"
#include "nodes/MathFunctions.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace Kstr
{

namespace
{

// Characters are classified by their ASCII codes, never by the C library's
// locale-dependent tables.
bool isDigit (char c) noexcept
{
    return c >= '0' && c <= '9';
}
bool isLetter (char c) noexcept
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isHexDigit (char c) noexcept
{
    return isDigit (c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
bool isBlank (char c) noexcept
{
    return c == ' ' || c == '\t';
}
char lowerAscii (char c) noexcept
{
    return (c >= 'A' && c <= 'Z') ? (char) (c - 'A' + 'a') : c;
}

/** For a number text [p, numberEnd) that no float can hold: whether it is too
    large (rather than too close to zero), judged by where its first
    significant digit stands and by its exponent. */
bool isTooLarge (const char* p, const char* numberEnd, bool hex) noexcept
{
    const long digitWeight = hex ? 4 : 1; // bits per hex digit, against a binary exponent
    const char exponentMark = hex ? 'p' : 'e';
    long magnitude = 0;
    bool significant = false, fraction = false;

    for (; p < numberEnd && lowerAscii (*p) != exponentMark; ++p)
    {
        if (*p == '.')
            fraction = true;
        else if (! significant && *p == '0')
            magnitude -= fraction ? digitWeight : 0;
        else if (fraction)
            break;
        else
        {
            significant = true;
            magnitude += digitWeight;
        }
    }

    while (p < numberEnd && lowerAscii (*p) != exponentMark)
        ++p;

    if (p < numberEnd)
        ++p;

    const bool negative = p < numberEnd && *p == '-';
    long exponent = 0;

    for (; p < numberEnd; ++p)
        if (isDigit (*p) && exponent < 1000000)
            exponent = exponent * 10 + (*p - '0');

    return magnitude + (negative ? -exponent : exponent) > 0;
}

using Function = float (*) (float, float, float);

struct NamedFunction
{
    std::string_view name;
    Function function;
};

const NamedFunction functions[] = {
    { "abs", [] (float a, float, float) { return std::abs (a); } },
    { "sin", [] (float a, float, float) { return std::sin (a); } },
    { "cos", [] (float a, float, float) { return std::cos (a); } },
    { "tan", [] (float a, float, float) { return std::tan (a); } },
    { "exp", [] (float a, float, float) { return std::exp (a); } },
    { "log", [] (float a, float, float) { return a > 0.0f ? std::log (a) : 0.0f; } },
    { "min", [] (float a, float b, float) { return mathMin (a, b); } },
    { "max", [] (float a, float b, float) { return mathMax (a, b); } },
    { "pow", [] (float a, float b, float) { return std::pow (a, b); } },
    { "mod", [] (float a, float b, float) { return b != 0.0f ? std::fmod (a, b) : 0.0f; } },
    { "sqrt", [] (float a, float, float) { return a > 0.0f ? std::sqrt (a) : 0.0f; } },
    { "log2", [] (float a, float, float) { return a > 0.0f ? std::log2 (a) : 0.0f; } },
    { "ceil", [] (float a, float, float) { return std::ceil (a); } },
    { "lerp", [] (float a, float b, float c) { return a + (b - a) * c; } },
    { "sign", [] (float a, float, float) { return a > 0.0f ? 1.0f : (a < 0.0f ? -1.0f : 0.0f); } },
    { "frac", [] (float a, float, float) { return a - std::floor (a); } },
    { "step", [] (float a, float b, float) { return a >= b ? 1.0f : 0.0f; } },
    { "floor", [] (float a, float, float) { return std::floor (a); } },
    { "round", [] (float a, float, float) { return std::round (a); } },
    { "clamp", [] (float a, float b, float c) { return mathClamp (a, b, c); } },
};

Function findFunction (std::string_view name) noexcept
{
    for (const auto& f : functions)
        if (f.name == name)
            return f.function;

    return nullptr;
}

/** A recursive-descent parser that evaluates as it reads. Each rule skips
    blanks before its token; an error is recorded and reading goes on, and the
    whole result is then 0. */
class FormulaParser
{
public:
    FormulaParser (const char* begin, const char* textEnd, const float* in, int count) noexcept
        : cursor (begin), end (textEnd), inputs (in), inputCount (in != nullptr ? count : 0)
    {}

    float evaluate() noexcept
    {
        const auto value = expression();
        return error ? 0.0f : value;
    }

    bool hadError() const noexcept { return error; }

private:
    const char* cursor;
    const char* end;
    const float* inputs;
    int inputCount;
    bool error = false;
    int nesting = 0;

    float fail() noexcept
    {
        error = true;
        return 0.0f;
    }

    void skipBlanks() noexcept
    {
        while (cursor < end && isBlank (*cursor))
            ++cursor;
    }

    /** Skips blanks, then consumes c when it comes next. */
    bool accept (char c) noexcept
    {
        skipBlanks();

        if (cursor < end && *cursor == c)
        {
            ++cursor;
            return true;
        }

        return false;
    }

    float expression() noexcept
    {
        auto value = term();

        for (;;)
        {
            if (accept ('+'))
                value += term();
            else if (accept ('-'))
                value -= term();
            else
                return value;
        }
    }

    float term() noexcept
    {
        auto value = power();

        for (;;)
        {
            if (accept ('*'))
                value *= power();
            else if (accept ('/'))
                value = mathDivide (value, power());
            else
                return value;
        }
    }

    /** At most one ^: a second one ends the expression. */
    float power() noexcept
    {
        const auto base = unary();
        return accept ('^') ? std::pow (base, unary()) : base;
    }

    /** One optional sign; a second sign fails in primary. */
    float unary() noexcept
    {
        if (accept ('-'))
            return -primary();
        accept ('+');
        return primary();
    }

    float primary() noexcept
    {
        skipBlanks();

        if (cursor >= end)
            return fail();

        const auto c = *cursor;

        if (isDigit (c) || (c == '.' && cursor + 1 < end && isDigit (cursor[1])))
            return number();

        if (c == '(')
        {
            ++cursor;
            return nested (
                [this]
                {
                    const auto value = expression();
                    return accept (')') ? value : fail();
                });
        }

        if (isLetter (c))
            return identifier();

        return fail();
    }

    /** Runs one nesting level (a parenthesis or a call) within the depth bound. */
    template <typename Body> float nested (Body body) noexcept
    {
        if (nesting >= maxFormulaNesting)
            return fail();

        ++nesting;
        const auto value = body();
        --nesting;
        return value;
    }

    /** The longest prefix that forms a number: decimal digits with an optional
        fraction and exponent, or 0x and hexadecimal digits. */
    float number() noexcept
    {
        const auto hex = end - cursor > 2 && cursor[0] == '0' && lowerAscii (cursor[1]) == 'x'
                         && (isHexDigit (cursor[2]) || (cursor[2] == '.' && end - cursor > 3 && isHexDigit (cursor[3])));
        const auto* digits = hex ? cursor + 2 : cursor;
        float value = 0.0f;
        const auto result = std::from_chars (digits, end, value, hex ? std::chars_format::hex : std::chars_format::general);

        if (result.ec == std::errc::invalid_argument)
            return fail();

        cursor = result.ptr;

        if (result.ec == std::errc::result_out_of_range)
            return isTooLarge (digits, result.ptr, hex) ? HUGE_VALF : 0.0f;

        return value;
    }

    float identifier() noexcept
    {
        const auto* start = cursor++;

        while (cursor < end && (isLetter (*cursor) || isDigit (*cursor) || *cursor == '_'))
            ++cursor;

        const std::string_view name (start, (size_t) (cursor - start));

        if (accept ('('))
            return nested ([this, name] { return call (name); });

        if (name == "pi")
            return juce::MathConstants<float>::pi;
        if (name == "e")
            return juce::MathConstants<float>::euler;

        if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'p')
        {
            const auto index = name[0] - 'a';
            return index < inputCount ? inputs[index] : 0.0f;
        }

        return fail();
    }

    /** After the opening parenthesis: up to four arguments, then ")". Missing
        arguments are 0; the count is not checked against the function. */
    float call (std::string_view name) noexcept
    {
        float args[4] = {};

        if (! accept (')'))
        {
            int count = 0;

            do
                args[count++] = expression();
            while (count < 4 && accept (','));

            if (! accept (')'))
                return fail();
        }

        const auto function = findFunction (name);
        return function != nullptr ? function (args[0], args[1], args[2]) : fail();
    }
};

} // namespace

float evaluateFormula (const char* begin, const char* end, const float* inputs, int inputCount)
{
    if (begin == nullptr || end < begin)
        return 0.0f;

    return FormulaParser (begin, end, inputs, inputCount).evaluate();
}

float evaluateFormula (const juce::String& text, const float* inputs, int inputCount)
{
    const auto* begin = text.toRawUTF8();
    return evaluateFormula (begin, begin + text.getNumBytesAsUTF8(), inputs, inputCount);
}

bool isFormulaValid (const juce::String& text)
{
    // Whether a formula has an error does not depend on the input values:
    // a letter beyond the inputs reads 0 without one.
    const auto* begin = text.toRawUTF8();
    FormulaParser parser (begin, begin + text.getNumBytesAsUTF8(), nullptr, 0);
    parser.evaluate();
    return ! parser.hadError();
}

} // namespace Kstr
