#pragma once

#include <cstdint>
#include <optional>

namespace Kstr
{

/** Where a playing block sits on the host's timeline, whether the host
    jumped back to get there, and up to where its samples wait for the host. */
struct BlockPlacement
{
    double position = 0.0;   // quarters at the block's first sample
    bool jumpedBack = false; // a loop or a locate back: the phases restart
    bool waiting = false;    // the samples at or before waitUntil move no phase
    double waitUntil = 0.0;  // quarters the layers have already played to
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
    follows.

    A new tempo is different: the last block was played at the old tempo to
    its end, while the host changed tempo somewhere inside it and knows where
    it got to. Within the same tolerances the block then takes the host's
    position and re-anchors there. When that lies behind the expected
    position, the layers have already played up to it: they wait, moving no
    phase, until the host passes it, in this block or later ones. A start or
    a jump back ends a wait. Audio thread only (and prepareToPlay). */
struct PositionAnchor
{
    /** How far behind the expected position a host may report before it counts as a jump back. */
    static constexpr double behind = 0.0625;
    /** How far ahead it may report and still be rounding: covers hosts rounding to the nearest of 64 ticks a quarter. */
    static constexpr double ahead = 0.0078125;
    /** At a new tempo, a host position this close to the expected one is taken as the same. */
    static constexpr double sameAtNewTempo = 1e-9;

    double position = 0.0;          // A
    int64_t played = 0;             // m: samples since the anchor
    double samplesPerQuarter = 0.0; // S
    bool waiting = false;           // the layers wait for the host to pass waitUntil
    double waitUntil = 0.0;

    /** The placement of a playing block. `starting` is the start of playback;
        `host` is the host's position (absent when it gives none, or none that
        is finite); spq the block's samples per quarter. Re-anchors whenever
        the block does not continue the chain as it was. */
    BlockPlacement place (bool starting, std::optional<double> host, double spq) noexcept;

    /** After every playing block. */
    void advance (int numSamples) noexcept { played += numSamples; }

    /** The host has passed the position the layers waited for. */
    void endWait() noexcept { waiting = false; }
};

} // namespace Kstr
