#include "LabPicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace edgewise::shapes {

namespace {

// sRGB's transfer curve undone, per channel value.
std::array<float, 256> LinearValues() {
    std::array<float, 256> linear{};
    for (int v = 0; v < 256; ++v) {
        const double c = v / 255.0;
        linear[static_cast<std::size_t>(v)] =
            static_cast<float>(c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return linear;
}

// CIELAB's f(t) at t = i / Steps, for 0 <= t <= 1 (a colour's X, Y and Z relative to white's).
constexpr int Steps = 4096;
std::array<float, Steps + 1> CurveValues() {
    std::array<float, Steps + 1> curve{};
    for (int i = 0; i <= Steps; ++i) {
        const double t = static_cast<double>(i) / Steps;
        constexpr double Delta = 6.0 / 29.0;
        curve[static_cast<std::size_t>(i)] = static_cast<float>(
            t > Delta * Delta * Delta ? std::cbrt(t) : t / (3 * Delta * Delta) + 4.0 / 29.0);
    }
    return curve;
}

float Curve(const std::array<float, Steps + 1>& curve, float t) {
    const int i = std::clamp(static_cast<int>(t * Steps + 0.5f), 0, Steps);
    return curve[static_cast<std::size_t>(i)];
}

std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::clamp(static_cast<int>(std::lround(v)), 0, 255));
}

} // namespace

// Tables and single-precision steps in a fixed order, so the same bytes on every machine; scaled as
// OpenCV scales 8-bit CIELAB (L * 255 / 100, a + 128, b + 128) under a D65 white.
LabPlanes LabOf(const Image32& picture) {
    static const std::array<float, 256> linear = LinearValues();
    static const std::array<float, Steps + 1> curve = CurveValues();
    LabPlanes planes{picture.width(), picture.height(), {}};
    for (auto& plane : planes.plane) {
        plane.resize(planes.size());
    }
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const float r = linear[picture.red(x, y)];
            const float g = linear[picture.green(x, y)];
            const float b = linear[picture.blue(x, y)];
            // XYZ relative to the white point (0.950456, 1, 1.088754).
            const float fx = Curve(curve, (0.412453f * r + 0.357580f * g + 0.180423f * b) / 0.950456f);
            const float fy = Curve(curve, 0.212671f * r + 0.715160f * g + 0.072169f * b);
            const float fz = Curve(curve, (0.019334f * r + 0.119193f * g + 0.950227f * b) / 1.088754f);
            const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width()) +
                                   static_cast<std::size_t>(x);
            planes.plane[0][at] = Byte((116.0f * fy - 16.0f) * 255.0f / 100.0f);
            planes.plane[1][at] = Byte(500.0f * (fx - fy) + 128.0f);
            planes.plane[2][at] = Byte(200.0f * (fy - fz) + 128.0f);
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
