// The outline pipeline as a whole next to OpenCV doing the same four operations, and each pass
// next to the memory traffic it cannot go below.
#include "bench/BenchPictures.h"
#include "imaging/OutlinePasses.h"
#include "imaging/WorkingImages.h"
#include "pipeline/Pipeline.h"
#include "settings/OutlineSettings.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <stdexcept>
#include <vector>

namespace edgewise::bench {

namespace {

OutlineSettings DefaultSettings() {
    OutlineSettings settings;
    InitDefaultSettings(settings);
    return settings;
}

void ProcessImage_NoOpPump(benchmark::State& state) {
    const OutlineSettings settings = DefaultSettings();
    const Image32 source = PhotoLikePicture();
    Image32 result(PictureWidth, PictureHeight);
    Image32 thumb(ThumbWidth, ThumbHeight);
    bool ready = false;
    const PipelineHooks hooks{[](int) {}, [] {}, [] { return false; }};
    for (auto _ : state) {
        ready = false;
        benchmark::DoNotOptimize(ProcessImage({source, result, thumb, ready}, settings, hooks));
        benchmark::ClobberMemory();
    }
    if (!ready) {
        state.SkipWithError("the run did not complete");
    }
}
BENCHMARK(ProcessImage_NoOpPump)->Name("process_image/ours");

// OpenCV's threads for the life of a benchmark, then as they were.
class OpenCvThreads {
public:
    explicit OpenCvThreads(int threads) : previous_(cv::getNumThreads()) { cv::setNumThreads(threads); }
    ~OpenCvThreads() { cv::setNumThreads(previous_); }
    OpenCvThreads(const OpenCvThreads&) = delete;
    OpenCvThreads& operator=(const OpenCvThreads&) = delete;

private:
    int previous_;
};

// The settings' 5 x 5 kernel as OpenCV takes it, rows of the picture's y.
cv::Mat OpenCvKernel(const OutlineSettings& settings) {
    cv::Mat kernel(5, 5, CV_32F);
    for (int a = 1; a <= 5; ++a) {
        for (int b = 1; b <= 5; ++b) {
            kernel.at<float>(b - 1, a - 1) = static_cast<float>(settings.filter(a, b));
        }
    }
    return kernel;
}

// OpenCV's filter with the offset, and the threshold, as the pipeline's last two steps.
void OpenCvFilterAndThreshold(const cv::Mat& picture, const cv::Mat& kernel, int offset, cv::Mat& filtered,
                              cv::Mat& outline) {
    cv::filter2D(picture, filtered, CV_8U, kernel, cv::Point(-1, -1), offset, cv::BORDER_CONSTANT);
    cv::threshold(filtered, outline, 254, 255, cv::THRESH_BINARY);
}

// OpenCV's versions of the four steps on the same picture: 3 x 3 box blur (zero border, divided
// by 9 like ours), the level table, the 5 x 5 filter with the offset, and the threshold. The
// buffers are kept between iterations, which only favours the peer. One thread, as ours.
void ProcessImage_OpenCv(benchmark::State& state) {
    const OpenCvThreads threads(static_cast<int>(state.range(0)));
    Image32 source = PhotoLikePicture();
    const cv::Mat picture(PictureHeight, PictureWidth, CV_8UC4, source.bytes().data());
    cv::Mat levels(1, 256, CV_8U);
    for (int v = 0; v < 256; ++v) {
        levels.at<std::uint8_t>(v) = static_cast<std::uint8_t>(v < 127 ? 0 : v < 255 ? 127 : 255);
    }
    const OutlineSettings settings = DefaultSettings();
    const cv::Mat kernel = OpenCvKernel(settings);
    cv::Mat smoothed, posterised, filtered, outline;
    for (auto _ : state) {
        cv::blur(picture, smoothed, cv::Size(3, 3), cv::Point(-1, -1), cv::BORDER_CONSTANT);
        cv::LUT(smoothed, levels, posterised);
        OpenCvFilterAndThreshold(posterised, kernel, settings.Offset, filtered, outline);
        benchmark::DoNotOptimize(outline.data);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ProcessImage_OpenCv)->Name("process_image/opencv")->Arg(1)->ArgName("threads");
BENCHMARK(ProcessImage_OpenCv)->Name("process_image/opencv_all_threads")->Arg(0)->ArgName("threads");

// Bytes of one stored channel value, whatever width the planes use.
std::size_t ValueBytes(const ChannelPlane& plane) {
    return sizeof(*plane.column(0));
}

// Bytes of one channel plane, border included.
std::size_t PlaneBytes(const ChannelPlane& plane) {
    const auto stride = static_cast<std::size_t>(plane.column(1) - plane.column(0));
    return static_cast<std::size_t>(plane.width() + 2 * ChannelPlane::Border) * stride * ValueBytes(plane);
}
std::size_t PictureBytes(const PlanarPicture& picture) {
    return 3 * PlaneBytes(picture.channels[0]);
}
std::size_t InteriorBytes(const PlanarPicture& picture) {
    return 3 * static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height()) *
           ValueBytes(picture.channels[0]);
}

// The floor of a pass that reads `read` bytes and writes `written` bytes: a memcpy moving the
// same traffic, (read + written) / 2 bytes copied.
void MemcpyFloor(benchmark::State& state, std::size_t read, std::size_t written) {
    const std::size_t bytes = (read + written) / 2;
    std::vector<std::uint8_t> from(bytes, 7);
    std::vector<std::uint8_t> to(bytes, 0);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void Pass_Smoothing(benchmark::State& state) {
    const PlanarPicture plain = ToPlanes(PhotoLikePicture());
    PlanarPicture work(PictureWidth, PictureHeight);
    for (auto _ : state) {
        SmoothingPass(plain, work);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Pass_Smoothing)->Name("pass_smoothing/ours");

void Pass_SmoothingFloor(benchmark::State& state) {
    const PlanarPicture picture(PictureWidth, PictureHeight);
    MemcpyFloor(state, PictureBytes(picture), InteriorBytes(picture));
}
BENCHMARK(Pass_SmoothingFloor)->Name("pass_smoothing/memcpy");

void Pass_Posterisation(benchmark::State& state) {
    PlanarPicture work = ToPlanes(PhotoLikePicture());
    const auto converting = DefaultSettings().Converting;
    for (auto _ : state) {
        // Posterising posterised values does the same work: every value is looked up again.
        PosterisationPass(work, converting);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Pass_Posterisation)->Name("pass_posterisation/ours");

void Pass_PosterisationFloor(benchmark::State& state) {
    const PlanarPicture picture(PictureWidth, PictureHeight);
    MemcpyFloor(state, InteriorBytes(picture), InteriorBytes(picture));
}
BENCHMARK(Pass_PosterisationFloor)->Name("pass_posterisation/memcpy");

PlanarPicture PosterisedPicture() {
    PlanarPicture work = ToPlanes(PhotoLikePicture());
    PosterisationPass(work, DefaultSettings().Converting);
    return work;
}

void FilterPassWith(benchmark::State& state, const OutlineSettings& settings, bool expectFastPath) {
    const PlanarPicture work = PosterisedPicture();
    Image32 outline(PictureWidth, PictureHeight);
    const FilterSnapshot filter = FilterSnapshot::Of(settings);
    if (filter.cannotOverflow() != expectFastPath) {
        state.SkipWithError("the kernel does not take the intended path");
        return;
    }
    try {
        FilterPass(work, filter, outline); // must not overflow on this picture
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    for (auto _ : state) {
        FilterPass(work, filter, outline);
        benchmark::ClobberMemory();
    }
}

void Pass_Filter(benchmark::State& state) {
    FilterPassWith(state, DefaultSettings(), true);
}
BENCHMARK(Pass_Filter)->Name("pass_filter/ours");

void Pass_FilterFloor(benchmark::State& state) {
    const PlanarPicture picture(PictureWidth, PictureHeight);
    const std::size_t outlineBytes = static_cast<std::size_t>(PictureWidth) * PictureHeight * 4;
    MemcpyFloor(state, PictureBytes(picture), outlineBytes);
}
BENCHMARK(Pass_FilterFloor)->Name("pass_filter/memcpy");

// OpenCV's filter and threshold of the same posterised picture with the same kernel and offset,
// as in the pipeline's peer above: the floor that a library built for this work reaches.
void Pass_FilterOpenCv(benchmark::State& state) {
    const OpenCvThreads threads(1);
    Image32 posterised(PictureWidth, PictureHeight);
    WritePlanes(PosterisedPicture(), posterised);
    const cv::Mat picture(PictureHeight, PictureWidth, CV_8UC4, posterised.bytes().data());
    const OutlineSettings settings = DefaultSettings();
    const cv::Mat kernel = OpenCvKernel(settings);
    cv::Mat filtered, outline;
    for (auto _ : state) {
        OpenCvFilterAndThreshold(picture, kernel, settings.Offset, filtered, outline);
        benchmark::DoNotOptimize(outline.data);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Pass_FilterOpenCv)->Name("pass_filter/opencv");

// All 25 weights non-zero; still far from any overflow, so the fast path.
void Pass_FilterDense(benchmark::State& state) {
    OutlineSettings settings = DefaultSettings();
    for (int a = 1; a <= 5; ++a) {
        for (int b = 1; b <= 5; ++b) {
            const bool outer = a == 1 || a == 5 || b == 1 || b == 5;
            settings.filter(a, b) = outer ? -1 : -5;
        }
    }
    settings.filter(3, 3) = 116;
    FilterPassWith(state, settings, true);
}
BENCHMARK(Pass_FilterDense)->Name("filter_dense/ours");

// A centre weight so large that 255 x (sum of |weights|) no longer fits in 32 bits: the checked
// path. With Scale 2 no sum or offset addition actually overflows on any picture.
void Pass_FilterChecked(benchmark::State& state) {
    OutlineSettings settings = DefaultSettings();
    settings.filter(3, 3) = 8'421'504;
    settings.Scale = 2;
    FilterPassWith(state, settings, false);
}
BENCHMARK(Pass_FilterChecked)->Name("filter_checked/ours");

// Conversions around the passes, reported for the profile of a whole run.
void ToPlanes_Photo(benchmark::State& state) {
    const Image32 source = PhotoLikePicture();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ToPlanes(source));
    }
}
BENCHMARK(ToPlanes_Photo)->Name("to_planes/ours");

void WritePlanes_Photo(benchmark::State& state) {
    const PlanarPicture planes = ToPlanes(PhotoLikePicture());
    Image32 image(PictureWidth, PictureHeight);
    for (auto _ : state) {
        WritePlanes(planes, image);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(WritePlanes_Photo)->Name("write_planes/ours");

} // namespace

} // namespace edgewise::bench
