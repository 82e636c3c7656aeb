#pragma once

#include <cstdint>

namespace Kstr
{

/** One 32-bit xorshift step with shifts 13, 17 and 5. */
constexpr uint32_t xorshift32 (uint32_t s) noexcept
{
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}

/** A generator state as a number in [0, 1], scaled by 2^-32 in single precision. */
inline float unitFromBits (uint32_t s) noexcept
{
    return (float) s * 2.3283064e-10f;
}

} // namespace Kstr
