/*
 * Compares the pipeline with a plain version of it on seeded random pictures and settings. A row's
 * seed starts one generator, from which the picture, the settings and any change or stop are drawn
 * in a fixed order before either version runs. Both then work on the same input and must agree in
 * error, outcome, poll count, images and callback log. Because the draws share the generator,
 * adding or moving one changes those after it for the same seed.
 */
#include "PipelineFixture.h"
#include "PlainPipeline.h"

#include <QTest>
#include <cstdlib>
#include <limits>
#include <random>

using namespace edgewise;
using edgewise::testing::PipelineRun;

namespace {

constexpr int IntMin = std::numeric_limits<int>::min();
constexpr int IntMax = std::numeric_limits<int>::max();

// 8421504 and 8421505 lie on either side of a limit: 255 times the first fits in an int, 255 times
// the second does not.
const std::array<int, 12> ConvertingValues = {0, 1, 2, 3, 4, 5, 255, 256, 8421504, 8421505, 2000000000, -3};

// Count must stay last: it is the number of kinds and ends the loop that adds the rows.
enum class Kernel { Defaults, Small, FastLimit, Large, Single, Count };

// A value listed twice is drawn twice as often. The list is built before the draw, so a Uniform()
// inside it uses up random numbers even when its value is not chosen. It must not be empty, as
// size() - 1 would wrap round.
template <typename T> T Pick(std::mt19937& random, std::initializer_list<T> choices) {
    std::uniform_int_distribution<std::size_t> at(0, choices.size() - 1);
    return *(choices.begin() + at(random));
}

int Uniform(std::mt19937& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

// A picture with regions, gradients and noise, so that every filter sees edges, flat areas and
// the extremes 0 and 255; a low ceiling keeps large weights from overflowing at once.
Image32 PhotoLike(std::mt19937& random) {
    Image32 picture(PictureWidth, PictureHeight);
    // About one picture in three stays at 3 or below. One pixel with a weight of 2^27 then gives
    // at most 3 * 2^27 = 402653184, where a level of 255 would overflow.
    const int ceiling = Pick(random, {255, 255, 3});
    const int noise = Pick(random, {0, 10, 255});
    const auto clampTo = [ceiling](int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, ceiling)); };
    for (int y = 0; y < PictureHeight; ++y) {
        for (int x = 0; x < PictureWidth; ++x) {
            picture.setPixel(x, y, clampTo(x * 255 / 354), clampTo(y * 255 / 264), clampTo(255 - x / 2));
        }
    }
    // Rectangles may start up to 20 pixels outside the picture or reach past its far side, so the
    // loops clip them; one that lies wholly outside draws nothing.
    for (int shape = Uniform(random, 2, 12); shape > 0; --shape) {
        const int left = Uniform(random, -20, 340);
        const int top = Uniform(random, -20, 250);
        const int right = left + Uniform(random, 1, 120);
        const int bottom = top + Uniform(random, 1, 90);
        const auto r = clampTo(Pick(random, {0, 255, Uniform(random, 0, 255)}));
        const auto g = clampTo(Pick(random, {0, 255, Uniform(random, 0, 255)}));
        const auto b = clampTo(Pick(random, {0, 255, Uniform(random, 0, 255)}));
        for (int y = std::max(top, 0); y < std::min(bottom, PictureHeight); ++y) {
            for (int x = std::max(left, 0); x < std::min(right, PictureWidth); ++x) {
                picture.setPixel(x, y, r, g, b);
            }
        }
    }
    if (noise > 0) {
        for (int y = 0; y < PictureHeight; ++y) {
            for (int x = 0; x < PictureWidth; ++x) {
                if (Uniform(random, 0, 7) == 0) {
                    const auto jitter = [&](int v) { return clampTo(v + Uniform(random, -noise, noise)); };
                    picture.setPixel(x, y, jitter(picture.red(x, y)), jitter(picture.green(x, y)),
                                     jitter(picture.blue(x, y)));
                }
            }
        }
    }
    return picture;
}

// FastLimit sets Offset as well as the weights, so this must run after the caller has chosen its
// Offset; a later choice would move the sums away from the limit.
void FillKernel(std::mt19937& random, Kernel kernel, OutlineSettings& settings) {
    switch (kernel) {
    case Kernel::Defaults:
        break;
    case Kernel::Small:
        for (auto& weight : settings.Filter) {
            weight = Uniform(random, 0, 2) == 0 ? 0 : Uniform(random, -20, 20);
        }
        break;
    case Kernel::FastLimit: {
        // 255 x (sum of |weights|) + |Offset| lands at 32 bits' limit or one weight step past it.
        settings.Offset = Uniform(random, -1000, 1000);
        const std::int64_t room = (IntMax - std::abs(static_cast<std::int64_t>(settings.Offset))) / 255;
        std::int64_t others = 0;
        for (auto& weight : settings.Filter) {
            weight = Uniform(random, 0, 1) == 0 ? 0 : Uniform(random, -100000, 100000);
        }
        // The centre is cleared first, so that others adds up only the remaining 24 weights.
        settings.filter(3, 3) = 0;
        for (const auto weight : settings.Filter) {
            others += std::abs(static_cast<std::int64_t>(weight));
        }
        // The other weights add up to at most 2400000 and room is at least 8421500, so centre is
        // positive here and the sum of |weights| becomes room or room + 1. With Offset 1000, 255 *
        // 8421500 + 1000 = 2147483500 fits and one weight step more does not.
        const auto centre = static_cast<int>(room + Uniform(random, 0, 1) - others);
        settings.filter(3, 3) = Uniform(random, 0, 1) == 0 ? centre : -centre;
        break;
    }
    case Kernel::Large:
        for (auto& weight : settings.Filter) {
            weight = Uniform(random, 0, 3) == 0 ? 0 : Uniform(random, -(1 << 27), 1 << 27);
        }
        break;
    case Kernel::Single:
        settings.Filter.fill(0);
        settings.filter(Uniform(random, 1, 5), Uniform(random, 1, 5)) =
            Pick(random, {8421504, 8421505, -8421504, -8421505, -(1 << 24)});
        break;
    case Kernel::Count:
        break;
    }
}

// Ordinary kernels get a Scale and Offset that put the threshold among their sums, so that their
// outlines are neither all black nor all white; the others get extreme values too.
OutlineSettings RandomSettings(std::mt19937& random, int converting, Kernel kernel) {
    OutlineSettings settings;
    InitDefaultSettings(settings);
    settings.MakeSmoothing = Uniform(random, 0, 1) == 1;
    settings.Converting = converting;
    switch (kernel) {
    case Kernel::Defaults:
        settings.Scale = Pick(random, {1, 1, 2, -1, 3});
        settings.Offset = Pick(random, {300, 300, 600, -300});
        break;
    case Kernel::Small:
        // The last draw can be 0, so a run with this kernel may end with a division by zero too.
        settings.Scale = Pick(random, {1, 2, 3, -1, -2, 7, Uniform(random, -50, 50)});
        settings.Offset = 255 + Uniform(random, -3000, 3000);
        break;
    default:
        settings.Scale = Pick(random, {1, 2, -1, -2, 7, 0, Uniform(random, -1000, 1000), IntMin, IntMax});
        settings.Offset = Pick(random, {300, 0, 255, -100, Uniform(random, -100000, 100000), IntMax, IntMin});
        break;
    }
    FillKernel(random, kernel, settings);
    return settings;
}

} // namespace

class TestPlainPipeline : public QObject {
    Q_OBJECT

private slots:
    // Seeded cases over every listed Converting value and every kind of kernel; some runs change
    // the settings from inside the pump or stop at a chosen poll.
    void agreesWithThePlainVersion_data() {
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<int>("converting");
        QTest::addColumn<int>("kernel");
        // 2 rounds of 12 Converting values and 5 kernels give 120 rows, with seeds 1 to 120. A new
        // value or kind shifts the seeds of later rows and so changes their cases.
        unsigned seed = 1;
        for (int round = 0; round < 2; ++round) {
            for (const int converting : ConvertingValues) {
                for (int kernel = 0; kernel < static_cast<int>(Kernel::Count); ++kernel) {
                    QTest::addRow("N %d, kernel %d, seed %u", converting, kernel, seed)
                        << seed << converting << kernel;
                    ++seed;
                }
            }
        }
    }
    void agreesWithThePlainVersion() {
        QFETCH(unsigned, seed);
        QFETCH(int, converting);
        QFETCH(int, kernel);
        std::mt19937 random(seed);
        const Image32 picture = PhotoLike(random);
        const OutlineSettings settings = RandomSettings(random, converting, static_cast<Kernel>(kernel));
        const bool changes = Uniform(random, 0, 1) == 1;
        // The limits 0 and 4 cover the five kinds before Count, so a new kind needs a higher limit
        // here.
        const OutlineSettings changed = RandomSettings(random, Pick(random, {2, 3, 8421505, 1, 256}),
                                                       static_cast<Kernel>(Uniform(random, 0, 4)));
        // 0 means no change, since polls + 1 is at least 1. Poll 1064 is the last useful place,
        // because the pump before poll 1065 comes after the last column.
        const int changeAtPoll = changes ? Uniform(random, 1, 1064) : 0;
        const int stopAtPoll = Uniform(random, 0, 9) == 0 ? Uniform(random, 1, 1065) : 0;

        const auto runWith = [&](PipelineRun::Pipeline pipeline, PipelineRun& run) {
            run.images.SourceImage = picture;
            run.images.ResultImage.fill(5, 6, 7);
            run.resultReady = true;
            run.settings = settings;
            run.stopAtPoll = stopAtPoll;
            run.duringPump = [&](PipelineRun& r) {
                if (r.polls + 1 == changeAtPoll) {
                    r.settings = changed;
                }
            };
            return run.run(pipeline);
        };
        PipelineRun real;
        PipelineRun plain;
        const PipelineRun::Result realResult = runWith(&ProcessImage, real);
        const PipelineRun::Result plainResult = runWith(&plain::PlainProcessImage, plain);

        QCOMPARE(realResult.error, plainResult.error);
        QCOMPARE(realResult.outcome, plainResult.outcome);
        QCOMPARE(real.polls, plain.polls);
        QCOMPARE(real.resultReady, plain.resultReady);
        QVERIFY(real.images.ResultImage == plain.images.ResultImage);
        QVERIFY(real.images.ThumbImage == plain.images.ThumbImage);
        // The sizes must match before the loop reads both logs with one index; QCOMPARE leaves the
        // test when they differ.
        QCOMPARE(real.log.size(), plain.log.size());
        for (std::size_t i = 0; i < real.log.size(); ++i) {
            QCOMPARE(real.log[i].call, plain.log[i].call);
            QCOMPARE(real.log[i].progress, plain.log[i].progress);
        }
    }
};

QTEST_APPLESS_MAIN(TestPlainPipeline)
#include "tst_plainpipeline.moc"
