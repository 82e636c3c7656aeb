#pragma once

#include <juce_graphics/juce_graphics.h>

namespace Kstr
{

/** The fonts the window's own painting draws its words in. */
namespace EditorFonts
{
inline juce::Font bold (float height)
{
    return juce::Font (height, juce::Font::bold);
}
inline juce::Font plain (float height)
{
    return juce::Font (height, juce::Font::plain);
}
inline juce::Font mono (float height)
{
    return juce::Font (juce::Font::getDefaultMonospacedFontName(), height, juce::Font::plain);
}
} // namespace EditorFonts

} // namespace Kstr
