#pragma once

#include <cstddef>

namespace Kstr::AllocationCounter
{

/** Counts allocations made on this thread between start() and stop(). */
void start() noexcept;
std::size_t stop() noexcept;

} // namespace Kstr::AllocationCounter
