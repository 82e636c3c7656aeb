#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace Kstr
{

/** One COLTRANE chord centre. */
struct HarmonyCentre
{
    int note;   // 0..127
    int corner; // 1..4
};

/** The settings of a harmony node: the POLYGON MAPPING block (root through
    polygonAuxB) and the COLTRANE block (centres through activeCentre).
    Plain data, copied whole. */
struct HarmonyParams
{
    int model = 0; // 0 POLYGON MAPPING, 1 COLTRANE

    int root = 60;         // 0..127, without the octave shift
    float rotation = 0.0f; // -0.5..0.5 turns, 12 semitones per turn
    int voiceMode = 0;     // 0 ROOT, 1 ARP, 2 CHORD
    int octave = 0;        // -2..2
    int polygonAuxA = 100; // carried, not read
    int polygonAuxB = 1;   // carried, not read

    HarmonyCentre centres[3] { { 60, 2 }, { 64, 2 }, { 68, 2 } }; // notes without the octave shift
    float coltraneRotation = 0.0f;                                // -0.5..0.5 turns
    int transition = 0;                                           // 0 JUMP, 1 SMOOTH, 2 V7
    int coltraneVoiceMode = 0;                                    // 0 ROOT, 1 ARP, 2 CHORD
    int coltraneOctave = 0;                                       // -2..2
    int coltraneAuxA = 100;                                       // carried, not read
    int coltraneAuxB = 1;                                         // carried, not read
    int activeCentre = 0;                                         // 0..2, the centre that carries the chord
};

static_assert (sizeof (HarmonyParams) == 20 * 4, "a harmony block is twenty 32-bit fields");

/** A scale: a short name and its intervals above the root, ascending from 0. */
struct HarmonyScale
{
    juce::String name;
    std::vector<int> intervals;
};

/** The scale of a type: 3 "Aug", 4 "Dim7", 5 "Penta", 6 "WTone", 7 "Diat",
    8 "Oct"; any other type is "Root", the root alone. */
HarmonyScale makeHarmonyScale (int type);

/** POLYGON MAPPING notes: the root shifted by octave and rotation; in ROOT
    voice mode that note alone, otherwise the scale of the type laid on it.
    Each note is clamped to 0..127. */
std::vector<int> scaleNotes (const HarmonyParams& params, int scaleType);

/** COLTRANE notes: the active centre, rotated and shifted by the octave; in
    ROOT voice mode that note alone, otherwise a dominant-seventh chord on it. */
std::vector<int> chordNotes (const HarmonyParams& params);

/** The three COLTRANE centres, rotated, one note each. */
std::vector<int> triadNotes (const HarmonyParams& params);

/** The pitch class of a note, 0..11 (C = 0), for any note number. */
constexpr int pitchClassOf (int note) noexcept
{
    return ((note % 12) + 12) % 12;
}

} // namespace Kstr
