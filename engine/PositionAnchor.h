#pragma once

#include <cstdint>
#include <optional>

namespace Kstr
{

/** Where a playing block sits on the host's timeline and whether the host
    jumped back to get there. */
struct BlockPlacement
{
    double position = 0.0;     // quarters at the block's first sample
    bool jumpedBack = false;   // a loop or a locate back: the phases restart
};

/** Keeps the playhead continuous from block to block. Hosts round the
    positions they report (Ardour to the nearest tick of 1/1920 quarter), so a
    block can start a little before or after where the last one ended; read
    as it stands, a small step back would look like a wrap of the cycle and a
    small step ahead would pull every later note early.

    The anchor is a position, the samples played since it and the samples per
    quarter it was made with; the next block is expected where they lead. A
    host position from a sixteenth of a quarter behind that to 1/128 quarter
    ahead of it is taken as rounding and the block plays on from the expected
    position; further behind is a jump back, further ahead a jump the block
    follows. Audio thread only. */
struct PositionAnchor
{
    /** How far behind the expected position a host may report before it counts as a jump back. */
    static constexpr double behind = 0.0625;
    /** How far ahead it may report and still be rounding: covers hosts rounding to the nearest of 64 ticks a quarter. */
    static constexpr double ahead = 0.0078125;

    double position = 0.0;           // A
    int64_t played = 0;              // m: samples since the anchor
    double samplesPerQuarter = 0.0;  // S

    /** The placement of a playing block. `starting` is the start of playback;
        `host` is the host's position (absent when it gives none, or none that
        is finite); spq the block's samples per quarter. Re-anchors whenever
        the block does not continue the chain as it was. */
    BlockPlacement place (bool starting, std::optional<double> host, double spq) noexcept;

    /** After every playing block. */
    void advance (int numSamples) noexcept { played += numSamples; }
};

} // namespace Kstr
