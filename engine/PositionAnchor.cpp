#include "engine/PositionAnchor.h"

#include <algorithm>
#include <cmath>

namespace Kstr
{

BlockPlacement PositionAnchor::place (bool starting, std::optional<double> host, double spq) noexcept
{
    if (starting)
    {
        *this = { host.value_or (0.0), 0, spq };
        return { position, false };
    }

    const double expected = position + (double) played / samplesPerQuarter;

    BlockPlacement block { expected, false };
    if (host.has_value())
    {
        const double p = *host;
        if (p < expected - behind)
        {
            block = { p, true };
            waiting = false;
        }
        else if (p > expected + ahead)
        {
            block.position = p;
        }
        else if (spq != samplesPerQuarter && std::abs (p - expected) > sameAtNewTempo)
        {
            block.position = p;

            // Behind: the layers have played to the expected position already
            // (or further, in a wait still running).
            if (p < expected)
            {
                waitUntil = waiting ? std::max (waitUntil, expected) : expected;
                waiting = true;
            }
        }
        // else: the host's rounding; the chain goes on.
    }

    if (block.position != expected || spq != samplesPerQuarter)
    {
        position = block.position;
        played = 0;
        samplesPerQuarter = spq;
    }

    block.waiting = waiting;
    block.waitUntil = waitUntil;
    return block;
}

} // namespace Kstr
