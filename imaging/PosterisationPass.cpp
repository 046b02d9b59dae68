// The posterisation pass: each channel value to its level, as the level search would find it.
#include "OutlinePasses.h"
#include "PassLanes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>

namespace edgewise {

namespace {

using namespace lanes;

// The column loops are built twice, for AVX2 and for the baseline (lanes::BuiltTwice): integer
// arithmetic, so both give the same values.
[[gnu::always_inline]] inline int HighestValueLoop(const Value* values, int height) {
    int highest = 0;
    for (int y = 0; y < height; ++y) {
        highest = std::max<int>(highest, values[y]);
    }
    return highest;
}
constexpr lanes::BuiltTwice<HighestValueLoop> HighestValue{};

// Sixteen values posterised in place by their rises (by reference: a vector passed by value
// would take the baseline's calling convention).
template <std::size_t Count>
[[gnu::always_inline]] inline void PosteriseLanes(Lanes16& values, const Lanes16& base,
                                                  const std::array<std::int16_t, Count>& from,
                                                  const std::array<std::uint16_t, Count>& by) {
    Lanes16 level = base;
    for (std::size_t i = 0; i < Count; ++i) {
        level += reinterpret_cast<Lanes16>(reinterpret_cast<Mask16>(values) >= from[i]) & by[i];
    }
    values = level;
}

// Each value becomes base plus the rises at or below it: per rise a comparison that yields all
// ones or zero, masked onto the rise and added, with no chain of blends from one rise to the
// next. Only the rises that occur are tested. Values and thresholds are at most 256, so signed
// 16-bit comparisons suffice. For columns of at least one register.
[[gnu::always_inline]] inline void PosteriseByRisesLoop(Value* values, int height, Value base,
                                                        std::span<const PosterisationTable::Rise> rises) {
    const auto sweep = [&]<std::size_t Count>() __attribute__((always_inline)) {
        // Copied into locals: read through a reference they might alias the values being written.
        std::array<std::int16_t, Count> from{};
        std::array<std::uint16_t, Count> by{};
        for (std::size_t i = 0; i < Count; ++i) {
            from[i] = static_cast<std::int16_t>(rises[i].from);
            by[i] = rises[i].by;
        }
        // The last sixteen values, read before any is written: where the height is not a multiple
        // of sixteen they overlap values posterised by the loop, and are posterised once.
        Lanes16 last;
        std::memcpy(&last, values + height - LaneCount, sizeof last);
        const Lanes16 bases = Lanes16{} + base;
        for (int y = 0; y + LaneCount <= height; y += LaneCount) {
            Lanes16 lanes;
            std::memcpy(&lanes, values + y, sizeof lanes);
            PosteriseLanes(lanes, bases, from, by);
            std::memcpy(values + y, &lanes, sizeof lanes);
        }
        PosteriseLanes(last, bases, from, by);
        std::memcpy(values + height - LaneCount, &last, sizeof last);
    };
    switch (rises.size()) {
    case 0:
        sweep.template operator()<0>();
        return;
    case 1:
        sweep.template operator()<1>();
        return;
    case 2:
        sweep.template operator()<2>();
        return;
    case 3:
        sweep.template operator()<3>();
        return;
    default:
        sweep.template operator()<4>();
        return;
    }
}
constexpr lanes::BuiltTwice<PosteriseByRisesLoop> PosteriseByRises{};

} // namespace

PosterisationTable::PosterisationTable(std::int32_t converting) : converting_(converting) {
    const std::int64_t levels = converting;
    for (int value = 0; value < 256; ++value) {
        auto& entry = levels_[static_cast<std::size_t>(value)];
        entry = static_cast<Value>(value);
        if (levels <= 0) {
            continue; // the level loop does not run
        }
        // v < k * 255 div N  <=>  (v + 1) * N <= k * 255, so the smallest such k is a ceiling.
        const std::int64_t smallest = ((value + 1) * levels + 254) / 255;
        const bool found = smallest <= levels;
        // The loop tests every k up to the one it stops at; the test for k overflows from
        // FirstOverflowingLevel on.
        const std::int64_t lastTested = found ? smallest : levels;
        if (lastTested >= FirstOverflowingLevel) {
            firstOverflowing_ = std::min(firstOverflowing_, value);
        } else if (found) {
            entry = static_cast<Value>((smallest - 1) * 255 / levels);
        }
    }
    // Rises among the values that can be posterised; the others end the run before any lookup.
    int rises = 0;
    for (int value = 1; value < firstOverflowing_ && rises <= MaxRises; ++value) {
        const auto index = static_cast<std::size_t>(value);
        if (levels_[index] != levels_[index - 1]) {
            if (rises < MaxRises) {
                rises_[static_cast<std::size_t>(rises)] = {
                    static_cast<Value>(value), static_cast<Value>(levels_[index] - levels_[index - 1])};
            }
            ++rises;
        }
    }
    fewRises_ = rises <= MaxRises;
    riseCount_ = static_cast<std::size_t>(std::min(rises, MaxRises));
}

void PosteriseColumn(PlanarPicture& work, int x, const PosterisationTable& table) {
    const int height = work.height();
    if (table.canOverflow()) {
        int highest = 0;
        for (const auto& plane : work.channels) {
            highest = std::max(highest, HighestValue(plane.column(x), height));
        }
        if (table.overflows(highest)) {
            ThrowIntegerOverflow();
        }
    }
    // A column shorter than a register is looked up value by value, as with many levels.
    if (table.fewRises() && height >= LaneCount) {
        const auto base = static_cast<Value>(table.level(0));
        const auto& rises = table.rises();
        for (auto& plane : work.channels) {
            PosteriseByRises(plane.column(x), height, base, rises);
        }
        return;
    }
    for (auto& plane : work.channels) {
        Value* values = plane.column(x);
        for (int y = 0; y < height; ++y) {
            values[y] = static_cast<Value>(table.level(values[y]));
        }
    }
}

void PosterisationPass(PlanarPicture& work, std::int32_t converting) {
    const PosterisationTable table(converting);
    for (int x = 0; x < work.width(); ++x) {
        PosteriseColumn(work, x, table);
    }
}

} // namespace edgewise
