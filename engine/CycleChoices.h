#pragma once

#include <juce_core/juce_core.h>

#include <iterator>

namespace Kstr
{

/** One choice of the cycle-length host parameter: its text, as the host shows
    it, and the cycle's length in bars (0 for "Custom", whose length is the
    custom multiplier). */
struct CycleChoice
{
    const char* name;
    double bars;
};

/** The cycle-length host parameter: its id, its name and its four choices. */
namespace CycleChoices
{
inline constexpr const char* parameterId = "cycle_mult";
inline constexpr const char* parameterName = "Cycle Length";

/** The choices' indices, in the parameter's order. */
enum Index : int
{
    halfBar,
    oneBar,
    twoBars,
    custom
};

inline constexpr CycleChoice all[] = {
    { "1/2 bar", 0.5 },
    { "1 bar", 1.0 },
    { "2 bars", 2.0 },
    { "Custom", 0.0 },
};

inline constexpr int count = (int) std::size (all);
inline constexpr int defaultIndex = oneBar;
static_assert (count == custom + 1, "one entry an index");

/** The choices' texts, in index order. */
inline juce::StringArray names()
{
    juce::StringArray texts;
    for (const auto& choice : all)
        texts.add (choice.name);
    return texts;
}

/** The cycle's length in bars for a choice index: the custom multiplier
    for "Custom", and for an index outside the choices. */
inline double multiplier (int index, double customMultiplier) noexcept
{
    return index >= 0 && index < custom ? all[index].bars : customMultiplier;
}
} // namespace CycleChoices

} // namespace Kstr
