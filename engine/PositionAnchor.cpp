#include "engine/PositionAnchor.h"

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
        if (*host < expected - behind)
            block = { *host, true };
        else if (*host > expected + ahead)
            block.position = *host;
        // else: the host's rounding; the chain goes on.
    }

    if (block.position != expected || spq != samplesPerQuarter)
        *this = { block.position, 0, spq };

    return block;
}

} // namespace Kstr
