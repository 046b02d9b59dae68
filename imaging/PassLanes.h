#pragma once

// What the passes' column loops share: the vector registers they work on, and the error a value
// that cannot be processed raises.
#include "OutlinePasses.h"

#include <cstdint>
#include <stdexcept>

namespace edgewise::lanes {

using Value = ChannelPlane::Value;

// Sixteen channel values, or sixteen sums taken modulo 2^16, as one AVX2 register holds them.
using Lanes16 = std::uint16_t __attribute__((vector_size(32)));
using Mask16 = std::int16_t __attribute__((vector_size(32)));
constexpr int LaneCount = 16;

[[noreturn]] inline void ThrowIntegerOverflow() {
    throw std::overflow_error("Integer overflow");
}

} // namespace edgewise::lanes
