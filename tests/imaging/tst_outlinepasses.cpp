#include "PlainPipeline.h"
#include "imaging/OutlinePasses.h"
#include "imaging/PassLanes.h"
#include "imaging/SmallPicture.h"
#include "imaging/WorkingImages.h"

#include <QTest>
#include <limits>
#include <optional>
#include <random>

using namespace edgewise;

namespace {

constexpr int IntMin = std::numeric_limits<int>::min();
constexpr int IntMax = std::numeric_limits<int>::max();

// The level loop exactly as written: k from 1 to N, stopping at the first k with v < k * 255 div N.
// Empty when a level test leaves 32 bits.
std::optional<int> LiteralLevel(int value, std::int64_t levels) {
    for (std::int64_t k = 1; k <= levels; ++k) {
        if (k * 255 > IntMax) {
            return std::nullopt;
        }
        if (value < k * 255 / levels) {
            return static_cast<int>((k - 1) * 255 / levels);
        }
    }
    return value;
}

Image32 RandomPicture(std::mt19937& random, int extremesPercent, int width = PictureWidth,
                      int height = PictureHeight) {
    Image32 picture(width, height);
    std::uniform_int_distribution<int> channel(0, 255);
    std::uniform_int_distribution<int> percent(0, 99);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const auto pick = [&] {
                const int roll = percent(random);
                return static_cast<std::uint8_t>(roll < extremesPercent ? (roll % 2) * 255 : channel(random));
            };
            picture.setPixel(x, y, pick(), pick(), pick());
        }
    }
    return picture;
}

// Where planes differ from expected(channel, x, y) at any position, border included, that position
// under `label`; empty when they agree everywhere.
template <typename Expected>
std::optional<QString> FirstDifference(const PlanarPicture& planes, Expected expected, const QString& label) {
    for (std::size_t c = 0; c < planes.channels.size(); ++c) {
        for (int x = -ChannelPlane::Border; x < planes.width() + ChannelPlane::Border; ++x) {
            for (int y = -ChannelPlane::Border; y < planes.height() + ChannelPlane::Border; ++y) {
                if (planes.channels[c].at(x, y) != expected(c, x, y)) {
                    return QStringLiteral("%1, channel %2, x %3, y %4").arg(label).arg(c).arg(x).arg(y);
                }
            }
        }
    }
    return std::nullopt;
}

bool Inside(const PlanarPicture& planes, int x, int y) {
    return x >= 0 && x < planes.width() && y >= 0 && y < planes.height();
}

} // namespace

class TestOutlinePasses : public QObject {
    Q_OBJECT

private slots:
    // These tests run a second time with EDGEWISE_NO_AVX2 set (ctest's *_baseline entries), which
    // must leave the AVX2 paths and check the baseline ones against the plain versions.
    void noAvx2TakesTheBaselinePaths() {
        if (!qEnvironmentVariableIsEmpty("EDGEWISE_NO_AVX2")) {
            QVERIFY(!lanes::ProcessorHasAvx2());
        }
    }

    // The planes carry the colour bytes both ways, and the small picture taken from them samples
    // each cell's centre; the unused byte is never touched.
    void planesRoundTripAndSmallPicture() {
        std::mt19937 random(5);
        Image32 picture = RandomPicture(random, 10);
        for (std::size_t at = 3; at < picture.bytes().size(); at += 4) {
            picture.bytes()[at] = static_cast<std::uint8_t>(at / 4);
        }
        const PlanarPicture planes = ToPlanes(picture);
        Image32 back(PictureWidth, PictureHeight);
        back.fill(0, 0, 0);
        for (std::size_t at = 3; at < back.bytes().size(); at += 4) {
            back.bytes()[at] = static_cast<std::uint8_t>(at / 4);
        }
        WritePlanes(planes, back);
        QVERIFY(back == picture);

        // Column d takes (2d + 1) * 355 / 144, row e takes (2e + 1) * 265 / 102.
        const std::vector<std::pair<int, int>> columns{{0, 2}, {1, 7}, {35, 175}, {70, 347}, {71, 352}};
        const std::vector<std::pair<int, int>> rows{{0, 2}, {1, 7}, {25, 132}, {49, 257}, {50, 262}};
        for (const auto& [d, x] : columns) {
            QCOMPARE(CellCentre(d, PictureWidth, ThumbWidth), x);
        }
        for (const auto& [e, y] : rows) {
            QCOMPARE(CellCentre(e, PictureHeight, ThumbHeight), y);
        }
        Image32 thumb(ThumbWidth, ThumbHeight);
        SampleSmallPicture(planes, thumb);
        for (const auto& [e, y] : rows) {
            for (const auto& [d, x] : columns) {
                QCOMPARE(thumb.red(d, e), picture.red(x, y));
                QCOMPARE(thumb.green(d, e), picture.green(x, y));
                QCOMPARE(thumb.blue(d, e), picture.blue(x, y));
            }
        }
    }

    void posterisationTableFollowsTheLevelLoop_data() {
        QTest::addColumn<int>("converting");
        for (const int n : {IntMin, -1, 0, 1, 2, 3, 4, 5, 7, 100, 255, 256, 1000, 65535}) {
            QTest::addRow("N %d", n) << n;
        }
    }
    void posterisationTableFollowsTheLevelLoop() {
        QFETCH(int, converting);
        const PosterisationTable table(converting);
        for (int v = 0; v < 256; ++v) {
            const std::optional<int> expected = LiteralLevel(v, converting);
            QVERIFY(expected.has_value());
            QVERIFY2(!table.overflows(v) && table.level(v) == *expected, qPrintable(QString::number(v)));
            if (table.fewRises()) {
                int level = table.level(0);
                for (const auto& rise : table.rises()) {
                    level += v >= rise.from ? rise.by : 0;
                }
                QCOMPARE(level, *expected);
            }
        }
        QCOMPARE(table.fewRises(), converting >= 1 && converting <= 4);
    }

    // For large N only some values have a short enough loop; the bisection of the plain version
    // covers the rest.
    void posterisationTableForHugeLevelCounts_data() {
        QTest::addColumn<int>("converting");
        for (const int n : {8421504, 8421505, 8421506, 100000000, 2000000000, IntMax}) {
            QTest::addRow("N %d", n) << n;
        }
    }
    void posterisationTableForHugeLevelCounts() {
        QFETCH(int, converting);
        const PosterisationTable table(converting);
        for (int v = 0; v < 256; ++v) {
            std::optional<int> expected;
            try {
                expected = plain::PlainLevel(v, converting);
            } catch (const std::overflow_error&) {
            }
            QCOMPARE(table.overflows(v), !expected.has_value());
            if (expected) {
                QCOMPARE(table.level(v), *expected);
            }
        }
        if (converting <= 8421506) {
            for (const int v : {0, 1, 254, 255}) {
                const std::optional<int> literal = LiteralLevel(v, converting);
                QCOMPARE(table.overflows(v), !literal.has_value());
                if (literal) {
                    QCOMPARE(table.level(v), *literal);
                }
            }
        }
    }

    void posterisationLevelsForTheOfferedCounts_data() {
        QTest::addColumn<int>("converting");
        QTest::addColumn<QList<int>>("inputs");
        QTest::addColumn<QList<int>>("outputs");
        QTest::newRow("1") << 1 << QList<int>{0, 200, 254, 255} << QList<int>{0, 0, 0, 255};
        QTest::newRow("2") << 2 << QList<int>{0, 126, 127, 254, 255} << QList<int>{0, 0, 127, 127, 255};
        QTest::newRow("3") << 3 << QList<int>{84, 85, 169, 170, 254, 255}
                           << QList<int>{0, 85, 85, 170, 170, 255};
        QTest::newRow("4") << 4 << QList<int>{62, 63, 126, 127, 190, 191, 254, 255}
                           << QList<int>{0, 63, 63, 127, 127, 191, 191, 255};
    }
    void posterisationLevelsForTheOfferedCounts() {
        QFETCH(int, converting);
        QFETCH(QList<int>, inputs);
        QFETCH(QList<int>, outputs);
        const PosterisationTable table(converting);
        for (qsizetype i = 0; i < inputs.size(); ++i) {
            QCOMPARE(table.level(inputs[i]), outputs[i]);
        }
    }

    void whiteBandAgreesWithTheDivision_data() {
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("offset");
        for (const int scale : {1, 2, 3, 9, 1000, IntMax, -1, -2, -7, IntMin}) {
            for (const int offset : {IntMin + 255, -100000, -1, 0, 254, 255, 256, 300, IntMax}) {
                QTest::addRow("%d, %d", scale, offset) << scale << offset;
            }
        }
    }
    void whiteBandAgreesWithTheDivision() {
        QFETCH(int, scale);
        QFETCH(int, offset);
        const WhiteBand band = WhiteBand::For(scale, offset);
        std::vector<std::int64_t> sums = {IntMin, IntMin + 1, -7, -1, 0, 1, 7, IntMax - 1, IntMax};
        for (const std::int64_t edge : {std::int64_t{band.low}, std::int64_t{band.high}}) {
            for (std::int64_t d = -2; d <= 2; ++d) {
                sums.push_back(std::clamp<std::int64_t>(edge + d, IntMin, IntMax));
            }
        }
        std::mt19937 random(static_cast<unsigned>(scale) ^ static_cast<unsigned>(offset));
        std::uniform_int_distribution<int> any(IntMin, IntMax);
        for (int i = 0; i < 200; ++i) {
            sums.push_back(any(random));
        }
        for (const std::int64_t sum : sums) {
            const bool white = sum / scale + offset >= 255;
            QVERIFY2(band.contains(static_cast<std::int32_t>(sum)) == white,
                     qPrintable(QString::number(sum)));
        }
    }

    // Where the fast path (255 x the sum of |weights| + |Offset| in 32 bits) and its 16-bit sums
    // (255 x the positive and the negative weights each in 16 bits) begin and end.
    void pathBoundaries_data() {
        QTest::addColumn<int>("centre");
        QTest::addColumn<int>("ring");
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("cannotOverflow");
        QTest::addColumn<bool>("fits16");
        // INT32_MAX = 255 * 8421504 + 127.
        QTest::newRow("at the limit") << 8421504 << 0 << 127 << true << false;
        QTest::newRow("one past") << 8421504 << 0 << 128 << false << false;
        QTest::newRow("negative Offset at the limit") << -8421504 << 0 << -127 << true << false;
        QTest::newRow("negative Offset one past") << -8421504 << 0 << -128 << false << false;
        QTest::newRow("weights of both signs") << 8421496 << -1 << 127 << true << false;
        QTest::newRow("weights of both signs, one past") << 8421497 << -1 << 127 << false << false;
        QTest::newRow("defaults") << 100 << -5 << 300 << true << true;
        QTest::newRow("Offset alone") << 0 << 0 << IntMin << false << true;
        // 255 x 128 = 32,640 is the largest multiple of 255 in 16 bits, either sign.
        QTest::newRow("16 bits, positive at the limit") << 128 << 0 << 300 << true << true;
        QTest::newRow("16 bits, positive one past") << 129 << 0 << 300 << true << false;
        QTest::newRow("16 bits, negative at the limit") << -128 << 0 << 300 << true << true;
        QTest::newRow("16 bits, negative one past") << -129 << 0 << 300 << true << false;
        QTest::newRow("16 bits, both signs at their limits") << 128 << -16 << 300 << true << true;
        QTest::newRow("16 bits, the negative one past") << 128 << -17 << 300 << true << false;
    }
    void pathBoundaries() {
        QFETCH(int, centre);
        QFETCH(int, ring);
        QFETCH(int, offset);
        QFETCH(bool, cannotOverflow);
        QFETCH(bool, fits16);
        OutlineSettings settings;
        InitDefaultSettings(settings);
        for (int x = 2; x <= 4; ++x) {
            for (int y = 2; y <= 4; ++y) {
                settings.filter(x, y) = ring;
            }
        }
        settings.filter(3, 3) = centre;
        settings.Offset = offset;
        QCOMPARE(FilterSnapshot::Of(settings).cannotOverflow(), cannotOverflow);
        QCOMPARE(FilterSnapshot::Of(settings).sumsFitSixteenBits(), fits16);
    }

    // The planes are filled in blocks of 8 columns by 16 rows where the processor allows, the
    // last block again from the edge: every size that ends differently, each value against the
    // pixel's byte, and the border left at zero.
    void planesAtEverySize() {
        std::mt19937 random(19);
        for (const int width : {1, 7, 8, 9, 15, 16, 17, 355}) {
            for (const int height : {1, 15, 16, 17, 31, 32, 33, 265}) {
                const Image32 picture = RandomPicture(random, 20, width, height);
                const PlanarPicture planes = ToPlanes(picture);
                const auto expected = [&](std::size_t c, int x, int y) {
                    if (!Inside(planes, x, y)) {
                        return 0;
                    }
                    return int{c == PlanarPicture::Red     ? picture.red(x, y)
                               : c == PlanarPicture::Green ? picture.green(x, y)
                                                           : picture.blue(x, y)};
                };
                const auto difference =
                    FirstDifference(planes, expected, QStringLiteral("%1 x %2").arg(width).arg(height));
                QVERIFY2(!difference, qPrintable(difference.value_or(QString())));
            }
        }
    }

    // The smoothing takes sixteen rows at a time where the processor allows and the rest one by
    // one: every height that ends differently, each pixel against the sum of its neighbours
    // inside the picture, and the border left at zero.
    void smoothingAtEveryHeight() {
        std::mt19937 random(17);
        for (const int height : {1, 2, 9, 10, 15, 16, 17, 31, 32, 33, 47, 48, 49, 64, 65, 265}) {
            const PlanarPicture plain = ToPlanes(RandomPicture(random, 30, 4, height));
            PlanarPicture work(4, height);
            SmoothingPass(plain, work);
            const auto expected = [&](std::size_t c, int x, int y) {
                if (!Inside(plain, x, y)) {
                    return 0;
                }
                int sum = 0;
                for (int dx = -1; dx <= 1; ++dx) {
                    for (int dy = -1; dy <= 1; ++dy) {
                        sum += Inside(plain, x + dx, y + dy) ? plain.channels[c].at(x + dx, y + dy) : 0;
                    }
                }
                return sum / 9;
            };
            const auto difference = FirstDifference(work, expected, QStringLiteral("height %1").arg(height));
            QVERIFY2(!difference, qPrintable(difference.value_or(QString())));
        }
    }

    // Posterisation goes sixteen values at a time, the last sixteen read before any is written, and
    // looks up a shorter column: every height that ends differently, for each count of rises and
    // for the table lookup.
    void posterisationAtEveryHeight() {
        std::mt19937 random(23);
        for (const int converting : {0, 1, 2, 3, 4, 7}) {
            const PosterisationTable table(converting);
            for (const int height : {1, 15, 16, 17, 31, 32, 33, 265}) {
                const PlanarPicture plain = ToPlanes(RandomPicture(random, 20, 3, height));
                PlanarPicture work = plain;
                PosterisationPass(work, converting);
                const auto expected = [&](std::size_t c, int x, int y) {
                    return Inside(plain, x, y) ? table.level(plain.channels[c].at(x, y)) : 0;
                };
                const auto difference = FirstDifference(
                    work, expected, QStringLiteral("N %1, height %2").arg(converting).arg(height));
                QVERIFY2(!difference, qPrintable(difference.value_or(QString())));
            }
        }
    }

    // The 16-bit path takes rows in blocks of 64 and 16 and leaves a column shorter than 16 to the
    // 32-bit path, and the flags are turned into rows sixteen at a time: every height that ends in
    // a different mix.
    void narrowPathAtEveryBlockMix() {
        OutlineSettings defaults;
        InitDefaultSettings(defaults);
        FilterSnapshot filter = FilterSnapshot::Of(defaults);
        filter.weights[0] = 3; // no symmetry that could hide a row taken from the wrong place
        filter.weights[24] = -2;
        QVERIFY(filter.sumsFitSixteenBits());
        // Eight columns and three: the flags are turned into rows eight columns at a time.
        constexpr int Width = 11;
        std::mt19937 random(13);
        for (const int height : {1, 2, 15, 16, 17, 31, 63, 64, 65, 80, 81, 127, 128, 129}) {
            const PlanarPicture work = ToPlanes(RandomPicture(random, 60, Width, height));
            OutlineFilter narrowPass(Width, height);
            for (int x = 0; x < Width; ++x) {
                narrowPass.narrowColumn(work, x, filter);
            }
            Image32 narrow(Width, height);
            narrowPass.writeOutline(narrow);
            // Each pixel from the filter's definition, the zero border standing in for the
            // neighbours outside.
            for (int x = 0; x < Width; ++x) {
                for (int y = 0; y < height; ++y) {
                    bool white = true;
                    for (const ChannelPlane& plane : work.channels) {
                        std::int64_t sum = 0;
                        for (int tap = 0; tap < 25; ++tap) {
                            sum += std::int64_t{filter.weights[static_cast<std::size_t>(tap)]} *
                                   plane.at(x + tap / 5 - 2, y + tap % 5 - 2);
                        }
                        white = white && sum / filter.scale + filter.offset >= 255;
                    }
                    QVERIFY2(narrow.red(x, y) == (white ? 255 : 0),
                             qPrintable(QStringLiteral("height %1, x %2, y %3").arg(height).arg(x).arg(y)));
                }
            }
        }
    }

    // Wherever the fast path is allowed it must give what the checked one gives, and so must the
    // 16-bit path wherever the sums fit 16 bits.
    void fastAndCheckedColumnsAgree_data() {
        QTest::addColumn<QList<int>>("kernel"); // 25 weights in stored order
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("offset");
        OutlineSettings defaults;
        InitDefaultSettings(defaults);
        const QList<int> standard(defaults.Filter.begin(), defaults.Filter.end());
        QList<int> limit(25, 0);
        limit[0] = 4210752;
        limit[24] = -4210752;
        QList<int> mixed;
        std::mt19937 random(7);
        std::uniform_int_distribution<int> weight(-300000, 300000);
        for (int i = 0; i < 25; ++i) {
            mixed.push_back(i % 3 == 0 ? 0 : weight(random));
        }
        QTest::newRow("defaults") << standard << 1 << 300;
        QTest::newRow("defaults, Scale -3") << standard << -3 << -50;
        QTest::newRow("at the limit") << limit << 7 << 127;
        QTest::newRow("at the limit, negative Offset") << limit << -1 << -127;
        QTest::newRow("mixed") << mixed << 1001 << 200;
        QTest::newRow("mixed, Scale -1") << mixed << -1 << 0;
        // Sums reach -32,640 and 32,640; the bands below start or end at the edges of 16 bits.
        QList<int> wide(25, 0);
        wide[12] = 128;
        for (const int ring : {6, 7, 8, 11, 13, 16, 17, 18}) {
            wide[ring] = -16;
        }
        QTest::newRow("16-bit limit, every sum white") << wide << 1 << 255 + 32768;
        QTest::newRow("16-bit limit, band from the lowest sum") << wide << 1 << 255 + 32640;
        QTest::newRow("16-bit limit, band from the highest sum") << wide << 1 << 255 - 32640;
        QTest::newRow("16-bit limit, no sum white") << wide << 1 << 255 - 32641;
        QTest::newRow("16-bit limit, band below a sum") << wide << -1 << 255 - 32640;
        QTest::newRow("16-bit limit, Scale 7") << wide << 7 << 0;
        QList<int> single(25, 0);
        single[0] = -128;
        QTest::newRow("one corner weight") << single << -2 << 200;
    }
    void fastAndCheckedColumnsAgree() {
        QFETCH(QList<int>, kernel);
        QFETCH(int, scale);
        QFETCH(int, offset);
        FilterSnapshot filter;
        std::copy(kernel.begin(), kernel.end(), filter.weights.begin());
        filter.scale = scale;
        filter.offset = offset;
        QVERIFY(filter.cannotOverflow());
        const bool narrowToo = filter.sumsFitSixteenBits();

        std::mt19937 random(11);
        for (const int extremes : {0, 50, 100}) {
            const PlanarPicture work = ToPlanes(RandomPicture(random, extremes));
            Image32 fast(PictureWidth, PictureHeight);
            Image32 checked(PictureWidth, PictureHeight);
            checked.fill(1, 2, 3);
            OutlineFilter fastPass(PictureWidth, PictureHeight);
            OutlineFilter checkedPass(PictureWidth, PictureHeight);
            OutlineFilter narrowPass(PictureWidth, PictureHeight);
            for (int x = 0; x < PictureWidth; ++x) {
                fastPass.fastColumn(work, x, filter);
                checkedPass.checkedColumn(work, x, filter);
                if (narrowToo) {
                    narrowPass.narrowColumn(work, x, filter);
                }
            }
            fastPass.writeOutline(fast);
            checkedPass.writeOutline(checked);
            QVERIFY(fast == checked);
            if (narrowToo) {
                Image32 narrow(PictureWidth, PictureHeight);
                narrowPass.writeOutline(narrow);
                QVERIFY(narrow == checked);
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestOutlinePasses)
#include "tst_outlinepasses.moc"
