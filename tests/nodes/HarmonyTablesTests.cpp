// Scales, COLTRANE chords and triads from a harmony block.

#include "nodes/HarmonyTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace Kstr
{
namespace
{

using Notes = std::vector<int>;

// Checks the note lists derived from a harmony block: scale intervals, scale notes, and the chord
// and triad on the active centre. Whole lists are compared, so order and repeats count. A rotation
// of 1 stands for twelve semitones and is rounded to whole semitones, an octave adds twelve, and
// the results are limited to 0 to 127.
TEST (HarmonyTables, ScaleTable)
{
    const std::pair<int, HarmonyScale> cases[] = {
        { 3, { "Aug", { 0, 4, 8 } } },
        { 4, { "Dim7", { 0, 3, 6, 9 } } },
        { 5, { "Penta", { 0, 2, 4, 7, 9 } } },
        { 6, { "WTone", { 0, 2, 4, 6, 8, 10 } } },
        { 7, { "Diat", { 0, 2, 4, 5, 7, 9, 11 } } },
        { 8, { "Oct", { 0, 1, 3, 4, 6, 7, 9, 10 } } },
        { 0, { "Root", { 0 } } },
        { 2, { "Root", { 0 } } },
        { 9, { "Root", { 0 } } },
        { -1, { "Root", { 0 } } },
    };

    for (const auto& [type, expected] : cases)
    {
        // Types without a scale of their own, here 0, 2, 9 and -1, fall back to the root alone.
        const auto scale = makeHarmonyScale (type);
        EXPECT_EQ (scale.name, expected.name) << type;
        EXPECT_EQ (scale.intervals, expected.intervals) << type;
    }
}

TEST (HarmonyTables, ScaleNotes)
{
    struct Case
    {
        const char* what;
        int root;
        float rotation;
        int voiceMode;
        int octave;
        Notes expected;
    };

    // A rotation of 0.125 is 1.5 semitones and rounds away from zero to 2, giving 62, while 0.04
    // is 0.48 and rounds to 0. Rotation and octave add up: 60 + 3 - 12 = 51. Notes past either end
    // are kept at the limit, not dropped, so the list keeps its length.
    const Case cases[] = {
        { "default, root voice", 60, 0.0f, 0, 0, { 60 } },
        { "default, arp", 60, 0.0f, 1, 0, { 60, 63, 66, 69 } },
        { "default, chord", 60, 0.0f, 2, 0, { 60, 63, 66, 69 } },
        { "octave up", 60, 0.0f, 2, 1, { 72, 75, 78, 81 } },
        { "half turn", 60, 0.5f, 0, 0, { 66 } },
        { "half turn back", 60, -0.5f, 0, 0, { 54 } },
        { "under half a semitone", 60, 0.04f, 0, 0, { 60 } },
        { "one and a half semitones", 60, 0.125f, 0, 0, { 62 } },
        { "minus one and a half", 60, -0.125f, 0, 0, { 58 } },
        { "top of the range piles up", 126, 0.0f, 1, 0, { 126, 127, 127, 127 } },
        { "bottom of the range piles up", 2, 0.0f, 1, -2, { 0, 0, 0, 0 } },
        { "rotation then octave", 60, 0.25f, 2, -1, { 51, 54, 57, 60 } },
        { "rotation that is not a number", 60, std::nanf (""), 0, 0, { 60 } },
    };

    for (const auto& c : cases)
    {
        HarmonyParams p;
        p.root = c.root;
        p.rotation = c.rotation;
        p.voiceMode = c.voiceMode;
        p.octave = c.octave;
        // Type 4 has the intervals 0, 3, 6, 9, so the lists have four notes unless only the root
        // is voiced.
        EXPECT_EQ (scaleNotes (p, 4), c.expected) << c.what;
    }

    HarmonyParams arp;
    arp.voiceMode = 1;
    EXPECT_EQ (scaleNotes (arp, 0), Notes { 60 });
    EXPECT_EQ (scaleNotes (arp, 7), (Notes { 60, 62, 64, 65, 67, 69, 71 }));
}

TEST (HarmonyTables, ChordAndTriadNotes)
{
    HarmonyParams p;
    EXPECT_EQ (chordNotes (p), Notes { 60 });
    // The triad has its three notes even in voice mode 0, where the chord is just the root.
    EXPECT_EQ (triadNotes (p), (Notes { 60, 64, 68 }));

    p.coltraneVoiceMode = 1;
    EXPECT_EQ (chordNotes (p), (Notes { 60, 64, 67, 70 }));

    p.coltraneOctave = -2;
    EXPECT_EQ (chordNotes (p), (Notes { 36, 40, 43, 46 }));
    EXPECT_EQ (triadNotes (p), (Notes { 60, 64, 68 })); // the octave is not part of the triad

    p.coltraneOctave = 0;
    p.coltraneRotation = 0.25f;
    // A quarter turn is three semitones and moves both the triad and the chord.
    EXPECT_EQ (triadNotes (p), (Notes { 63, 67, 71 }));
    EXPECT_EQ (chordNotes (p), (Notes { 63, 67, 70, 73 }));

    p.coltraneRotation = 0.0f;
    p.activeCentre = 2;
    // The third centre's default note is 68, and the chord adds 0, 4, 7 and 10 to it.
    EXPECT_EQ (chordNotes (p), (Notes { 68, 72, 75, 78 }));
    p.activeCentre = 5; // outside the three centres: the first
    EXPECT_EQ (chordNotes (p), (Notes { 60, 64, 67, 70 }));

    p.activeCentre = 0;
    p.centres[0].note = 125;
    p.coltraneOctave = 2;
    EXPECT_EQ (chordNotes (p), (Notes { 127, 127, 127, 127 }));
}

TEST (HarmonyTables, OperationsLeaveTheBlockAlone)
{
    HarmonyParams p;
    p.voiceMode = 2;
    p.coltraneVoiceMode = 2;
    // Taken after the voice modes are set, so the byte comparison below sees only changes made by
    // the three calls.
    const auto before = p;

    scaleNotes (p, 8);
    chordNotes (p);
    triadNotes (p);

    EXPECT_EQ (std::memcmp (&p, &before, sizeof (HarmonyParams)), 0);
}

} // namespace
} // namespace Kstr
