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
    positions they report (Ardour to whole ticks of 1/1920 quarter), so a block
    can start a few samples before where the last one ended; read as it
    stands, that small step back would look like a wrap of the cycle. A
    position rounded up, ahead of the chain, is simply followed.

    The anchor is a position, the samples played since it and the samples per
    quarter it was made with; the next block is expected where they lead. A
    host position a little behind that is taken as rounding, one more than a
    sixteenth of a quarter behind as a jump back. Audio thread only. */
struct PositionAnchor
{
    /** How far behind the expected position a host may report before it counts as a jump back. */
    static constexpr double rounding = 0.0625;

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
