#include "LabPicture.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace edgewise::shapes {

LabPlanes LabOf(const Image32& picture) {
    const int width = picture.width();
    const int height = picture.height();
    cv::Mat bgr(height, width, CV_8UC3);
    for (int y = 0; y < height; ++y) {
        auto* row = bgr.ptr<std::uint8_t>(y);
        for (int x = 0; x < width; ++x) {
            row[3 * x] = picture.blue(x, y);
            row[3 * x + 1] = picture.green(x, y);
            row[3 * x + 2] = picture.red(x, y);
        }
    }
    cv::Mat lab;
    cv::cvtColor(bgr, lab, cv::COLOR_BGR2Lab);
    LabPlanes planes{width, height, {}};
    for (auto& plane : planes.plane) {
        plane.resize(planes.size());
    }
    for (int y = 0; y < height; ++y) {
        const auto* row = lab.ptr<std::uint8_t>(y);
        for (int x = 0; x < width; ++x) {
            const std::size_t at =
                static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
            for (int c = 0; c < 3; ++c) {
                planes.plane[static_cast<std::size_t>(c)][at] = row[3 * x + c];
            }
        }
    }
    return planes;
}

namespace {

// One row at a time, offset by offset across the whole row, so that the inner loops run over
// contiguous values.
LabPlanes SmoothOnce(const LabPlanes& lab, int radius, int range) {
    LabPlanes out = lab;
    const int width = lab.width;
    const int height = lab.height;
    const auto w = static_cast<std::size_t>(width);
    std::array<std::vector<std::int32_t>, 3> sums;
    for (auto& sum : sums) {
        sum.resize(w);
    }
    std::vector<std::int32_t> counts(w);
    // As 16-bit values, which unlike bytes cannot alias the sums, so that the loops vectorise.
    std::array<std::vector<std::int16_t>, 3> wide;
    for (std::size_t c = 0; c < 3; ++c) {
        wide[c].assign(lab.plane[c].begin(), lab.plane[c].end());
    }
    for (int y = 0; y < height; ++y) {
        for (auto& sum : sums) {
            std::fill(sum.begin(), sum.end(), 0);
        }
        std::fill(counts.begin(), counts.end(), 0);
        const std::size_t row = static_cast<std::size_t>(y) * w;
        const std::int16_t* l0 = wide[0].data() + row;
        const std::int16_t* a0 = wide[1].data() + row;
        const std::int16_t* b0 = wide[2].data() + row;
        for (int dy = std::max(0, y - radius); dy <= std::min(height - 1, y + radius); ++dy) {
            const std::size_t nearRow = static_cast<std::size_t>(dy) * w;
            for (int dx = -radius; dx <= radius; ++dx) {
                const int from = std::max(0, -dx);
                const int to = std::min(width, width - dx);
                const std::int16_t* l1 = wide[0].data() + nearRow + dx;
                const std::int16_t* a1 = wide[1].data() + nearRow + dx;
                const std::int16_t* b1 = wide[2].data() + nearRow + dx;
                std::int32_t* sl = sums[0].data();
                std::int32_t* sa = sums[1].data();
                std::int32_t* sb = sums[2].data();
                std::int32_t* n = counts.data();
                for (int x = from; x < to; ++x) {
                    const int distance =
                        std::abs(l1[x] - l0[x]) + std::abs(a1[x] - a0[x]) + std::abs(b1[x] - b0[x]);
                    const int take = distance <= range ? 1 : 0;
                    sl[x] += take * l1[x];
                    sa[x] += take * a1[x];
                    sb[x] += take * b1[x];
                    n[x] += take;
                }
            }
        }
        // Every count is at least 1: the pixel itself.
        for (std::size_t c = 0; c < 3; ++c) {
            for (std::size_t x = 0; x < w; ++x) {
                const std::int32_t n = counts[x];
                out.plane[c][row + x] = static_cast<std::uint8_t>((sums[c][x] + n / 2) / n);
            }
        }
    }
    return out;
}

} // namespace

LabPlanes SmoothKeepingEdges(const LabPlanes& lab, int radius, int range, int rounds) {
    LabPlanes planes = lab;
    for (int round = 0; round < rounds; ++round) {
        planes = SmoothOnce(planes, radius, range);
    }
    return planes;
}

} // namespace edgewise::shapes
