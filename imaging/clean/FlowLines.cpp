#include "FlowLines.h"

#include "ParallelRows.h"

#include <array>
#include <cmath>
#include <limits>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace edgewise::clean {

namespace {

constexpr double TensorSigma = 2.0;   // smoothing of the structure tensor
constexpr double SurroundRatio = 1.6; // the wide one, relative to the narrow one
constexpr float SurroundWeight = 0.99f;
constexpr float FlowSigma = 3.0f; // averaging along the flow
constexpr float InkThreshold = -0.004f;
// Far more than the rounding of a weighted mean of a few samples: a pixel is skipped only when its
// average is surely above the threshold.
constexpr float SkipMargin = 1e-5f;

cv::Mat Gaussian(const cv::Mat& plane, double sigma) {
    cv::Mat out;
    cv::GaussianBlur(plane, out, cv::Size(0, 0), sigma, sigma, cv::BORDER_REPLICATE);
    return out;
}

// OpenCV's own threads would make its rounding depend on the split; ours split by rows instead.
void OneOpenCvThread() {
    static const bool once = [] {
        cv::setNumThreads(1);
        return true;
    }();
    (void)once;
}

cv::Mat AsMat(const std::vector<float>& values, int width, int height) {
    return cv::Mat(height, width, CV_32F, const_cast<float*>(values.data()));
}

// Bilinear sample of plane at (x, y), which lies on the page.
inline float Sample(const float* plane, int width, int height, float x, float y) {
    const int x0 = std::min(static_cast<int>(x), width - 2);
    const int y0 = std::min(static_cast<int>(y), height - 2);
    const float fx = x - static_cast<float>(x0);
    const float fy = y - static_cast<float>(y0);
    const float* top = plane + y0 * width + x0;
    const float* bottom = top + width;
    const float upper = top[0] + (top[1] - top[0]) * fx;
    const float lower = bottom[0] + (bottom[1] - bottom[0]) * fx;
    return upper + (lower - upper) * fy;
}

// The least value of plane within reach pixels in x and in y of each pixel: a pass along the rows
// and one down the columns, each taking the minimum with the values d away for every d up to
// reach, in loops over contiguous values that the compiler vectorises. Rows are split over threads.
std::vector<float> WindowMinimum(const std::vector<float>& plane, int width, int height, int reach,
                                 int threads) {
    std::vector<float> rows = plane;
    ForEachRowBand(height, threads, [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            const float* in = plane.data() + static_cast<std::ptrdiff_t>(y) * width;
            float* out = rows.data() + static_cast<std::ptrdiff_t>(y) * width;
            for (int d = 1; d <= reach && d < width; ++d) {
                for (int x = 0; x + d < width; ++x) {
                    out[x] = std::min(out[x], in[x + d]);
                }
                for (int x = d; x < width; ++x) {
                    out[x] = std::min(out[x], in[x - d]);
                }
            }
        }
    });
    std::vector<float> both = rows;
    ForEachRowBand(height, threads, [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            float* out = both.data() + static_cast<std::ptrdiff_t>(y) * width;
            for (int dy = std::max(0, y - reach); dy <= std::min(height - 1, y + reach); ++dy) {
                const float* in = rows.data() + static_cast<std::ptrdiff_t>(dy) * width;
                for (int x = 0; x < width; ++x) {
                    out[x] = std::min(out[x], in[x]);
                }
            }
        }
    });
    return both;
}

} // namespace

ColourPlanes Planes(const Image32& picture) {
    const auto size = static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height());
    ColourPlanes planes{std::vector<float>(size), std::vector<float>(size), std::vector<float>(size)};
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int red = picture.red(x, y);
            const int green = picture.green(x, y);
            const int blue = picture.blue(x, y);
            const auto at = static_cast<std::size_t>(y * picture.width() + x);
            planes[0][at] = static_cast<float>(299 * red + 587 * green + 114 * blue) / 255000.0f;
            planes[1][at] = static_cast<float>(red - green + 255) / 510.0f;
            planes[2][at] = static_cast<float>(red + green - 2 * blue + 510) / 1020.0f;
        }
    }
    return planes;
}

FlowField EdgeTangentFlow(const ColourPlanes& planes, int width, int height, int threads) {
    OneOpenCvThread();
    // The tensors of the three planes added: an edge of colour alone steers the flow as well.
    cv::Mat ee(height, width, CV_32F, cv::Scalar(0));
    cv::Mat fe(height, width, CV_32F, cv::Scalar(0));
    cv::Mat ge(height, width, CV_32F, cv::Scalar(0));
    for (const std::vector<float>& values : planes) {
        const cv::Mat plane = AsMat(values, width, height);
        cv::Mat gx;
        cv::Mat gy;
        cv::Sobel(plane, gx, CV_32F, 1, 0, 3, 1.0, 0.0, cv::BORDER_REPLICATE);
        cv::Sobel(plane, gy, CV_32F, 0, 1, 3, 1.0, 0.0, cv::BORDER_REPLICATE);
        ee += gx.mul(gx);
        fe += gx.mul(gy);
        ge += gy.mul(gy);
    }
    const cv::Mat e = Gaussian(ee, TensorSigma);
    const cv::Mat f = Gaussian(fe, TensorSigma);
    const cv::Mat g = Gaussian(ge, TensorSigma);

    const std::size_t size = planes[0].size();
    FlowField flow{width, height, std::vector<float>(size), std::vector<float>(size)};
    ForEachRowBand(height, threads, [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            for (int x = 0; x < width; ++x) {
                const double ee = e.at<float>(y, x);
                const double ff = f.at<float>(y, x);
                const double gg = g.at<float>(y, x);
                const double major = 0.5 * (ee + gg + std::sqrt((ee - gg) * (ee - gg) + 4 * ff * ff));
                // The gradient direction, from whichever row of the tensor is better conditioned.
                const double gradX = ee >= gg ? major - gg : ff;
                const double gradY = ee >= gg ? ff : major - ee;
                const double length = std::sqrt(gradX * gradX + gradY * gradY);
                const auto at = static_cast<std::size_t>(y * width + x);
                if (length < 1e-12) {
                    flow.tx[at] = 1.0f;
                    flow.ty[at] = 0.0f;
                } else {
                    flow.tx[at] = static_cast<float>(-gradY / length);
                    flow.ty[at] = static_cast<float>(gradX / length);
                }
            }
        }
    });
    return flow;
}

InkPage FlowDifferenceOfGaussians(const ColourPlanes& planes, const FlowField& flow, int threads,
                                  double sigma) {
    OneOpenCvThread();
    const int width = flow.width;
    const int height = flow.height;
    if (width < 2 || height < 2) {
        return InkPage(width, height); // no edge to follow; sampling needs two pixels each way
    }
    const std::size_t size = planes[0].size();
    ColourPlanes differences;
    for (std::size_t c = 0; c < planes.size(); ++c) {
        const cv::Mat plane = AsMat(planes[c], width, height);
        const cv::Mat centre = Gaussian(plane, sigma);
        const cv::Mat surround = Gaussian(plane, sigma * SurroundRatio);
        differences[c].resize(size);
        for (int y = 0; y < height; ++y) {
            const float* narrow = centre.ptr<float>(y);
            const float* wide = surround.ptr<float>(y);
            float* out = differences[c].data() + static_cast<std::ptrdiff_t>(y) * width;
            for (int x = 0; x < width; ++x) {
                out[x] = narrow[x] - SurroundWeight * wide[x];
            }
        }
    }

    // Two sigmas each way: the weights beyond add little.
    constexpr int Reach = static_cast<int>(2 * FlowSigma);
    std::array<float, Reach + 1> weights{};
    for (int s = 0; s <= Reach; ++s) {
        weights[static_cast<std::size_t>(s)] =
            std::exp(-0.5f * static_cast<float>(s * s) / (FlowSigma * FlowSigma));
    }

    // The average along the flow is a weighted mean of samples within Reach of the pixel, each
    // interpolated from pixels at most one further: where none of those is below the threshold, the
    // average cannot be either, and the pixel is paper without following the flow.
    // Checked plane by plane: a plane whose reach lies above the threshold cannot ink the pixel.
    std::array<std::vector<float>, 3> least;
    for (std::size_t c = 0; c < 3; ++c) {
        least[c] = WindowMinimum(differences[c], width, height, Reach + 1, threads);
    }

    InkPage page(width, height);
    // The tangent of the pixel nearest to (x, y), which lies on the page.
    const auto tangentAt = [&](float x, float y) {
        const auto at =
            static_cast<std::size_t>(static_cast<int>(y + 0.5f) * width + static_cast<int>(x + 0.5f));
        return std::array<float, 2>{flow.tx[at], flow.ty[at]};
    };
    ForEachRowBand(height, threads, [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            for (int x = 0; x < width; ++x) {
                const auto at = static_cast<std::size_t>(y * width + x);
                std::array<const float*, 3> active{};
                std::size_t count = 0;
                for (std::size_t c = 0; c < 3; ++c) {
                    if (least[c][at] < InkThreshold + SkipMargin) {
                        active[count++] = differences[c].data();
                    }
                }
                if (count == 0) {
                    continue;
                }
                std::array<float, 3> sums{};
                for (std::size_t c = 0; c < count; ++c) {
                    sums[c] = weights[0] * active[c][at];
                }
                float total = weights[0];
                // Follow the flow both ways from the pixel, one pixel per step, keeping its sense.
                for (const float sense : {1.0f, -1.0f}) {
                    float px = static_cast<float>(x);
                    float py = static_cast<float>(y);
                    float dx = sense * flow.tx[at];
                    float dy = sense * flow.ty[at];
                    for (int s = 1; s <= Reach; ++s) {
                        px += dx;
                        py += dy;
                        if (px < 0 || py < 0 || px > static_cast<float>(width - 1) ||
                            py > static_cast<float>(height - 1)) {
                            break;
                        }
                        for (std::size_t c = 0; c < count; ++c) {
                            sums[c] += weights[static_cast<std::size_t>(s)] *
                                       Sample(active[c], width, height, px, py);
                        }
                        total += weights[static_cast<std::size_t>(s)];
                        const auto next = tangentAt(px, py);
                        const float keep = next[0] * dx + next[1] * dy >= 0 ? 1.0f : -1.0f;
                        dx = keep * next[0];
                        dy = keep * next[1];
                    }
                }
                const float limit = InkThreshold * total;
                bool inked = false;
                for (std::size_t c = 0; c < count; ++c) {
                    inked = inked || sums[c] < limit;
                }
                page.ink[at] = inked ? 1 : 0;
            }
        }
    });
    return page;
}

} // namespace edgewise::clean
