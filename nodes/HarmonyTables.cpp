#include "nodes/HarmonyTables.h"

#include <cmath>

namespace Kstr
{

namespace
{

/** A rotation in turns as whole semitones, halves away from zero. A value
    that is not a number counts as no rotation; huge ones stay within an int. */
int rotationSemitones (float turns)
{
    const auto semitones = turns * 12.0f;
    return std::isnan (semitones) ? 0 : (int) std::round (juce::jlimit (-1.0e6f, 1.0e6f, semitones));
}

int clampNote (int note)
{
    return juce::jlimit (0, 127, note);
}

/** The note on the root alone, or each interval above it, every one clamped. */
std::vector<int> voicedNotes (int base, int voiceMode, const std::vector<int>& intervals)
{
    if (voiceMode == 0)
        return { clampNote (base) };

    std::vector<int> notes;
    notes.reserve (intervals.size());

    for (auto interval : intervals)
        notes.push_back (clampNote (base + interval));

    return notes;
}

} // namespace

HarmonyScale makeHarmonyScale (int type)
{
    switch (type)
    {
        case 3: return { "Aug", { 0, 4, 8 } };
        case 4: return { "Dim7", { 0, 3, 6, 9 } };
        case 5: return { "Penta", { 0, 2, 4, 7, 9 } };
        case 6: return { "WTone", { 0, 2, 4, 6, 8, 10 } };
        case 7: return { "Diat", { 0, 2, 4, 5, 7, 9, 11 } };
        case 8: return { "Oct", { 0, 1, 3, 4, 6, 7, 9, 10 } };
        default: return { "Root", { 0 } };
    }
}

std::vector<int> scaleNotes (const HarmonyParams& p, int scaleType)
{
    const auto base = p.root + p.octave * 12 + rotationSemitones (p.rotation);
    return voicedNotes (base, p.voiceMode, makeHarmonyScale (scaleType).intervals);
}

std::vector<int> triadNotes (const HarmonyParams& p)
{
    const auto r = rotationSemitones (p.coltraneRotation);
    std::vector<int> notes;

    for (const auto& centre : p.centres)
        notes.push_back (clampNote (centre.note + r));

    return notes;
}

std::vector<int> chordNotes (const HarmonyParams& p)
{
    static const std::vector<int> dominantSeventh { 0, 4, 7, 10 };

    // An active centre outside 0..2 falls back to the first.
    const auto active = juce::isPositiveAndBelow (p.activeCentre, 3) ? p.activeCentre : 0;
    const auto chordRoot = triadNotes (p)[(size_t) active] + p.coltraneOctave * 12;
    return voicedNotes (chordRoot, p.coltraneVoiceMode, dominantSeventh);
}

} // namespace Kstr
