#pragma once

// What the passes' column loops share: the vector registers they work on, the processor check,
// the loops built for both processors, the walk over blocks, and the error a value that cannot be
// processed raises.
#include "OutlinePasses.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace edgewise::lanes {

using Value = ChannelPlane::Value;

// Sixteen channel values, or sixteen sums taken modulo 2^16, as one AVX2 register holds them.
using Lanes16 = std::uint16_t __attribute__((vector_size(32)));
using Mask16 = std::int16_t __attribute__((vector_size(32)));
constexpr int LaneCount = 16;

// Whether the AVX2 paths may run: asked of the processor once, and never when the environment sets
// EDGEWISE_NO_AVX2 (to anything but empty), so that the baseline paths can be run on a processor
// that has AVX2.
inline bool ProcessorHasAvx2() {
#if defined(__x86_64__) || defined(__i386__)
    static const bool avx2 = [] {
        const char* const off = std::getenv("EDGEWISE_NO_AVX2");
        return __builtin_cpu_supports("avx2") && (off == nullptr || *off == '\0');
    }();
    return avx2;
#else
    return false;
#endif
}

// A column loop built twice, for AVX2 and for the baseline processor, and run as ProcessorHasAvx2
// chooses: integer arithmetic, so both give the same values. The loop must be inlined by force, so
// that each copy is built for its processor; each copy stays a function of its own.
template <auto Loop> struct BuiltTwice;
template <typename Result, typename... Parameters, Result (*Loop)(Parameters...)> struct BuiltTwice<Loop> {
    Result operator()(Parameters... arguments) const {
#if defined(__x86_64__) || defined(__i386__)
        if (ProcessorHasAvx2()) {
            return Avx2(arguments...);
        }
#endif
        return Baseline(arguments...);
    }

private:
#if defined(__x86_64__) || defined(__i386__)
    [[gnu::target("avx2"), gnu::noinline]] static Result Avx2(Parameters... arguments) {
        return Loop(arguments...);
    }
#endif
    [[gnu::noinline]] static Result Baseline(Parameters... arguments) {
        return Loop(arguments...);
    }
};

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
