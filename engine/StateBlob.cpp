#include "engine/StateBlob.h"

namespace Kstr
{

namespace
{
using Cursor = juce::String::CharPointerType;

bool startsWithIgnoringCase (Cursor p, const char* word)
{
    return p.compareIgnoreCaseUpTo (juce::CharPointer_ASCII (word), (int) std::strlen (word)) == 0;
}

/** Counts the digits of one kind at p, at most `limit + 1` of them. */
template <typename IsDigit> int countDigits (Cursor& p, int limit, IsDigit isDigit)
{
    int n = 0;
    while (n <= limit && isDigit (*p))
    {
        ++p;
        ++n;
    }
    return n;
}

/** After a '&': true for the five predefined entities and a well-formed
    character reference, the only ones a written document holds. Any other
    form makes the framework's parser skip to the next ';' or expand text
    as markup. */
bool isPlainEntity (Cursor p)
{
    for (auto* name : { "amp;", "quot;", "apos;", "lt;", "gt;" })
        if (startsWithIgnoringCase (p, name))
            return true;

    if (*p != '#')
        return false;
    ++p;

    int digits = 0;
    if (*p == 'x' || *p == 'X')
    {
        ++p;
        digits = countDigits (p, 8, [] (juce::juce_wchar c) { return juce::CharacterFunctions::getHexDigitValue (c) >= 0; });
        return digits >= 1 && digits <= 8 && *p == ';';
    }

    digits = countDigits (p, 12, [] (juce::juce_wchar c) { return c >= '0' && c <= '9'; });
    return digits >= 1 && digits <= 12 && *p == ';';
}

/** Moves p past the closing quote; false when there is none or a '<' comes first. */
bool skipQuoted (Cursor& p, juce::juce_wchar quote)
{
    for (;;)
    {
        const auto c = p.getAndAdvance();
        if (c == 0 || c == '<')
            return false;
        if (c == quote)
            return true;
    }
}

/** p is at the '?' of "<?": moves it past "?>"; false when there is none or a '<' comes first. */
bool skipProcessingInstruction (Cursor& p)
{
    for (++p;;)
    {
        const auto c = p.getAndAdvance();
        if (c == 0 || c == '<')
            return false;
        if (c == '?' && *p == '>')
        {
            ++p;
            return true;
        }
    }
}
} // namespace

bool isPlainShallowXml (const juce::String& text, int maxDepth)
{
    // The depth counted here never falls below the parser's own: every element the
    // parser opens starts at a '<' counted here, and it closes no element that is
    // not closed here as well.
    auto p = text.getCharPointer();
    int depth = 0;
    bool inOpeningTag = false;

    for (;;)
    {
        const auto c = p.getAndAdvance();

        if (c == 0)
            return true;

        if (c == '"' || c == '\'')
        {
            if (! skipQuoted (p, c))
                return false;
        }
        else if (c == '&')
        {
            if (! isPlainEntity (p))
                return false;
        }
        else if (c == '<')
        {
            const auto next = *p;
            if (next == '!')
                return false; // document type, comment or CDATA

            if (next == '?')
            {
                if (! skipProcessingInstruction (p))
                    return false;
            }
            else if (next == '/')
            {
                inOpeningTag = false;
                if (--depth <= 0)
                    return true; // the root element ends here at the latest; the parser reads no further
            }
            else
            {
                inOpeningTag = true;
                if (++depth > maxDepth)
                    return false;
            }
        }
        else if (c == '>')
        {
            inOpeningTag = false;
        }
        else if (c == '/' && *p == '>' && inOpeningTag)
        {
            ++p;
            inOpeningTag = false;
            if (--depth <= 0)
                return true;
        }
    }
}

std::unique_ptr<juce::XmlElement> parseStateBlob (const void* data, int sizeInBytes)
{
    static constexpr juce::uint32 magic = 0x21324356; // "VC2!"

    if (data == nullptr || sizeInBytes <= 8 || juce::ByteOrder::littleEndianInt (data) != magic)
        return nullptr;

    const auto length = (int) juce::ByteOrder::littleEndianInt (juce::addBytesToPointer (data, 4));
    if (length <= 0)
        return nullptr;

    // The framework's text iteration trusts UTF-8 lead bytes and can run past
    // the end of a malformed sequence; a written state is always valid UTF-8.
    const auto* textStart = static_cast<const char*> (data) + 8;
    const int textLength = std::min (sizeInBytes - 8, length);
    if (! juce::CharPointer_UTF8::isValidString (textStart, textLength))
        return nullptr;

    const auto text = juce::String::fromUTF8 (textStart, textLength);

    if (! isPlainShallowXml (text, maxStateDocumentDepth))
        return nullptr;

    return juce::parseXML (text);
}

} // namespace Kstr
