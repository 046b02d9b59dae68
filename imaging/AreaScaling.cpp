/*
 * Resamples a picture in integers, as rows arrive. The constructor checks both axes and works out
 * which source pixels feed each kept pixel and with what weight, then inverts the vertical list so
 * that it can be looked up by source row. Each addRow reduces one row across, then adds the
 * result, weighted, to every kept row it feeds. Division waits until pixel, so the sums stay exact
 * and rows may come in any order.
 */
#include "AreaScaling.h"

#include <algorithm>
#include <stdexcept>

namespace edgewise {

namespace {

constexpr std::uint64_t MaxTotalWeight = std::uint64_t{1} << 48; // 255 times it fits in 64 bits

// Every source index must fit in an int, because the taps and neededRows_ store it as one; hence
// the upper limit on source.
void CheckAxis(const ScaledAxis& axis) {
    if (axis.source < 1 || axis.scaled < 1 || axis.count < 1 || axis.first < 0 ||
        axis.first + axis.count > axis.scaled || axis.source > (std::int64_t{1} << 31) - 1) {
        throw std::invalid_argument("Scaling window outside the scaled picture");
    }
}

// What the weights of one kept pixel add up to along an axis.
std::uint64_t TotalWeight(const ScaledAxis& axis) {
    // When shrinking, the overlaps tile a span of exactly source units; when growing, the single
    // tap weighs 1. The branch must agree with the one in TapsFor, or pixel divides by the wrong
    // total.
    return axis.scaled > axis.source ? 1 : static_cast<std::uint64_t>(axis.source);
}

} // namespace

AreaScaler::Taps AreaScaler::TapsFor(const ScaledAxis& axis) {
    Taps taps;
    const std::int64_t s = axis.source;
    const std::int64_t d = axis.scaled;
    taps.begin.reserve(static_cast<std::size_t>(axis.count) + 1);
    for (std::int64_t kept = axis.first; kept < axis.first + axis.count; ++kept) {
        taps.begin.push_back(taps.source.size());
        if (d > s) {
            // Growing 2 pixels to 5 takes sources 0, 0, 1, 1, 1.
            taps.source.push_back(static_cast<int>((2 * kept + 1) * s / (2 * d)));
            taps.weight.push_back(1);
            continue;
        }
        // In units of 1 / d of a source pixel, kept pixel `kept` spans [kept * s, (kept + 1) * s)
        // and source pixel i spans [i * d, (i + 1) * d).
        const std::int64_t start = kept * s;
        const std::int64_t end = start + s;
        // Shrinking 5 pixels to 2, kept pixel 0 spans [0, 5) and takes sources 0, 1, 2 with
        // weights 2, 2, 1; kept pixel 1 takes 2, 3, 4 with 1, 2, 2. Source 2 is shared, and both
        // sets add up to 5.
        for (std::int64_t i = start / d; i * d < end; ++i) {
            taps.source.push_back(static_cast<int>(i));
            taps.weight.push_back(
                static_cast<std::uint64_t>(std::min((i + 1) * d, end) - std::max(i * d, start)));
        }
    }
    // The closing entry lets the last kept pixel find its end as the others do, at begin[kept +
    // 1].
    taps.begin.push_back(taps.source.size());
    return taps;
}

AreaScaler::AreaScaler(ScaledAxis horizontal, ScaledAxis vertical)
    : horizontal_(horizontal), vertical_(vertical) {
    CheckAxis(horizontal_);
    CheckAxis(vertical_);
    if (TotalWeight(horizontal_) > MaxTotalWeight / TotalWeight(vertical_)) {
        throw std::invalid_argument("Picture too large to scale");
    }
    columns_ = TapsFor(horizontal_);
    const Taps rows = TapsFor(vertical_);
    total_ = TotalWeight(horizontal_) * TotalWeight(vertical_);

    // The kept rows' taps turned around: for each source row, the kept rows it feeds.
    const auto sourceRows = static_cast<std::size_t>(vertical_.source);
    // Counts are stored one place up, so that the running sum below turns them into start
    // positions.
    rowBegin_.assign(sourceRows + 1, 0);
    for (const int source : rows.source) {
        ++rowBegin_[static_cast<std::size_t>(source) + 1];
    }
    for (std::size_t y = 0; y < sourceRows; ++y) {
        // Test before adding: here the entry is still this row's own count, afterwards it is a
        // running total.
        if (rowBegin_[y + 1] != 0) {
            neededRows_.push_back(static_cast<int>(y));
        }
        rowBegin_[y + 1] += rowBegin_[y];
    }
    rowTarget_.resize(rows.source.size());
    rowWeight_.resize(rows.source.size());
    // Moving write positions, kept apart so that rowBegin_ stays intact for addRow.
    std::vector<std::size_t> next(rowBegin_.begin(), rowBegin_.end() - 1);
    for (int kept = 0; kept < vertical_.count; ++kept) {
        for (std::size_t t = rows.begin[static_cast<std::size_t>(kept)];
             t < rows.begin[static_cast<std::size_t>(kept) + 1]; ++t) {
            const std::size_t at = next[static_cast<std::size_t>(rows.source[t])]++;
            // Numbered within the window, from 0, not from vertical_.first.
            rowTarget_[at] = kept;
            rowWeight_[at] = rows.weight[t];
        }
    }
    rowSums_.resize(static_cast<std::size_t>(horizontal_.count) * 3);
    sums_.assign(static_cast<std::size_t>(horizontal_.count) * static_cast<std::size_t>(vertical_.count) * 3,
                 0);
}

void AreaScaler::addRow(int y, std::span<const std::uint32_t> row) {
    if (y < 0 || y >= vertical_.source || row.size() != static_cast<std::size_t>(horizontal_.source)) {
        throw std::invalid_argument("Row outside the picture");
    }
    const std::size_t rowsBegin = rowBegin_[static_cast<std::size_t>(y)];
    const std::size_t rowsEnd = rowBegin_[static_cast<std::size_t>(y) + 1];
    if (rowsBegin == rowsEnd) {
        return;
    }
    // Reduced across once, however many kept rows use the result.
    for (int x = 0; x < horizontal_.count; ++x) {
        std::uint64_t red = 0;
        std::uint64_t green = 0;
        std::uint64_t blue = 0;
        for (std::size_t t = columns_.begin[static_cast<std::size_t>(x)];
             t < columns_.begin[static_cast<std::size_t>(x) + 1]; ++t) {
            const std::uint32_t pixel = row[static_cast<std::size_t>(columns_.source[t])];
            const std::uint64_t weight = columns_.weight[t];
            red += ((pixel >> 16) & 0xFF) * weight;
            green += ((pixel >> 8) & 0xFF) * weight;
            blue += (pixel & 0xFF) * weight;
        }
        const auto at = static_cast<std::size_t>(x) * 3;
        rowSums_[at] = red;
        rowSums_[at + 1] = green;
        rowSums_[at + 2] = blue;
    }
    for (std::size_t r = rowsBegin; r < rowsEnd; ++r) {
        const std::uint64_t weight = rowWeight_[r];
        // rowSums_.size() is also the length of one kept row in sums_.
        std::uint64_t* sums = &sums_[static_cast<std::size_t>(rowTarget_[r]) * rowSums_.size()];
        for (std::size_t i = 0; i < rowSums_.size(); ++i) {
            sums[i] += rowSums_[i] * weight;
        }
    }
}

std::uint32_t AreaScaler::pixel(int x, int y) const {
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(horizontal_.count) +
                            static_cast<std::size_t>(x)) *
                           3;
    const auto average = [&](std::size_t i) {
        // Adding half the divisor rounds to nearest: a sum of 90 over a total of 5 gives (90 + 2)
        // / 5 = 18. The weights add up to total_, so an average never passes 255 and the channels
        // can't overlap when packed.
        return static_cast<std::uint32_t>((sums_[at + i] + total_ / 2) / total_);
    };
    return average(0) << 16 | average(1) << 8 | average(2);
}

} // namespace edgewise
