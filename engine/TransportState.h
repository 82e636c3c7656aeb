#pragma once

#include <atomic>
#include <cstdint>

namespace Kstr
{

/** Transport values the audio thread publishes for display; every field is read without a lock. */
struct TransportState
{
    std::atomic<double> sampleRate { 44100.0 };
    std::atomic<int64_t> samplePosition { 0 };
    std::atomic<bool> playing { false };
    std::atomic<float> cyclePhase { 0.0f };
    std::atomic<float> warpedPhase { 0.0f };
    std::atomic<float> bpm { 120.0f };
    std::atomic<int> numerator { 4 };
    std::atomic<int> denominator { 4 };
    std::atomic<float> ppqPosition { 0.0f };
};

} // namespace Kstr
