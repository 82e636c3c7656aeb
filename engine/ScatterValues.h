#pragma once

#include "engine/EditValues.h"
#include "engine/Xorshift.h"

#include <algorithm>
#include <cstdint>

// The seeded scatter's deterministic draws and the step values they give:
// the same amount and seed always produce the same steps.
namespace Kstr::Scatter
{

/** Below this amount the velocity and gate scatters hand the step back to the layer's value. */
constexpr float overrideThreshold = 0.005f;

/** The draw of step i, depending only on the seed and the index. */
inline float perStepDraw (uint32_t seed, int i) noexcept
{
    return unitFromBits (xorshift32 (seed ^ ((uint32_t) i * 0x9E3779B1u)));
}

/** The phase scatter's draws: one sequence, each step continuing the previous one. */
struct RunningDraw
{
    explicit RunningDraw (uint32_t seed) noexcept : state (seed ^ 0xDEADBEEFu) {}
    float next() noexcept
    {
        state = xorshift32 (state);
        return unitFromBits (state);
    }
    uint32_t state;
};

inline float offset (float u, float amount) noexcept
{
    return (u - 0.5f) * amount;
}

/** A velocity override around the layer's velocity; 0 (the layer's) below the threshold. */
inline uint8_t velocityOverride (float u, float amount, int layerVelocity) noexcept
{
    if (amount < overrideThreshold)
        return 0;
    const float v = layerVelocity < 2 ? 1.0f : (float) layerVelocity;
    const float h = (u - 0.5f) * 2.0f * amount * v + v;
    if (h < 1.0f) // truncates to 0 or below
        return 1;
    return h >= 127.0f ? (uint8_t) 127 : (uint8_t) (int) h;
}

/** A gate override around the layer's gate (at least 0.01); 0 (the layer's) below the threshold. */
inline float gateOverride (float u, float amount, float layerGate) noexcept
{
    if (amount < overrideThreshold)
        return 0.0f;
    const float g = layerGate > 0.01f ? layerGate : 0.01f;
    return clampArg (((u - 0.5f) * 2.0f * amount + 1.0f) * g, 0.01f, 2.0f);
}

inline float probability (float u, float amount) noexcept
{
    return std::clamp (1.0f - u * amount, 0.0f, 1.0f);
}

} // namespace Kstr::Scatter
