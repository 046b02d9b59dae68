#pragma once

// What the passes' column loops share: the vector registers they work on, the processor check,
// the walk over blocks, and the error a value that cannot be processed raises.
#include "OutlinePasses.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace edgewise::lanes {

using Value = ChannelPlane::Value;

// Sixteen channel values, or sixteen sums taken modulo 2^16, as one AVX2 register holds them.
using Lanes16 = std::uint16_t __attribute__((vector_size(32)));
using Mask16 = std::int16_t __attribute__((vector_size(32)));
constexpr int LaneCount = 16;

// Whether the AVX2 paths may run; asked of the processor once.
inline bool ProcessorHasAvx2() {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}

// Calls each(start) for the blocks of `block` items that cover `size` items (size >= block): from
// 0 on, the last one ending at the edge, where it may overlap the one before. For work whose
// result for an item does not depend on the block it was done in.
template <typename Each> void ForEachBlockToTheEdge(int size, int block, Each each) {
    const int last = size - block;
    for (int start = 0;; start = std::min(start + block, last)) {
        each(start);
        if (start == last) {
            return;
        }
    }
}

[[noreturn]] inline void ThrowIntegerOverflow() {
    throw std::overflow_error("Integer overflow");
}

} // namespace edgewise::lanes
