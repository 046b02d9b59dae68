#pragma once

#include <algorithm>
#include <thread>
#include <vector>

namespace edgewise::clean {

// Runs rowJob(first, last) over [0, rows) split into contiguous bands, one per thread. Each row's
// result depends only on its inputs, so any number of threads gives the same bytes.
template <typename RowJob> void ForEachRowBand(int rows, int threads, const RowJob& rowJob) {
    const int bands = std::clamp(threads, 1, std::max(rows, 1));
    if (bands == 1) {
        rowJob(0, rows);
        return;
    }
    std::vector<std::jthread> workers;
    workers.reserve(static_cast<std::size_t>(bands - 1));
    for (int band = 1; band < bands; ++band) {
        workers.emplace_back([&, band] { rowJob(rows * band / bands, rows * (band + 1) / bands); });
    }
    rowJob(0, rows / bands);
}

} // namespace edgewise::clean
