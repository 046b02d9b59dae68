// The area-averaging scaler against a plain version that sums every source pixel of the picture
// with its overlap weight, for shrinking, growing and mixed axes, whole and windowed.

#include "imaging/AreaScaling.h"

#include <QTest>
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

using namespace edgewise;

namespace {

struct Picture {
    int width;
    int height;
    std::vector<std::uint32_t> pixels;
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Deterministic pixels with every channel value and sharp changes between neighbours.
Picture noisePicture(int width, int height) {
    Picture picture{width, height, {}};
    std::uint32_t state = 12345;
    for (int i = 0; i < width * height; ++i) {
        state = state * 1103515245u + 12345u;
        picture.pixels.push_back((state >> 8) & 0xFFFFFF);
    }
    return picture;
}

// Weight of source pixel s in scaled pixel d along one axis, straight from the definition: the
// length of the overlap of the two pixels when shrinking, 1 for the source pixel under the
// centre when growing.
std::int64_t plainWeight(const ScaledAxis& axis, std::int64_t d, std::int64_t s) {
    if (axis.scaled > axis.source) {
        return s == (2 * d + 1) * axis.source / (2 * axis.scaled) ? 1 : 0;
    }
    const std::int64_t begin = std::max(d * axis.source, s * axis.scaled);
    const std::int64_t end = std::min((d + 1) * axis.source, (s + 1) * axis.scaled);
    return std::max<std::int64_t>(end - begin, 0);
}

std::uint32_t plainPixel(const Picture& picture, const ScaledAxis& across, const ScaledAxis& down, int x,
                         int y) {
    std::uint64_t sums[3] = {};
    std::uint64_t total = 0;
    for (int sy = 0; sy < picture.height; ++sy) {
        const std::int64_t wy = plainWeight(down, down.first + y, sy);
        for (int sx = 0; sx < picture.width && wy != 0; ++sx) {
            const auto weight = static_cast<std::uint64_t>(wy * plainWeight(across, across.first + x, sx));
            const std::uint32_t pixel = picture.at(sx, sy);
            sums[0] += ((pixel >> 16) & 0xFF) * weight;
            sums[1] += ((pixel >> 8) & 0xFF) * weight;
            sums[2] += (pixel & 0xFF) * weight;
            total += weight;
        }
    }
    const auto average = [&](int i) { return static_cast<std::uint32_t>((sums[i] + total / 2) / total); };
    return average(0) << 16 | average(1) << 8 | average(2);
}

} // namespace

Q_DECLARE_METATYPE(edgewise::ScaledAxis)

class TestAreaScaling : public QObject {
    Q_OBJECT

private slots:
    void matchesPlainVersion_data();
    void matchesPlainVersion();
    void growingKeepsEveryColourSolid();
    void refusesWindowsOutsideThePicture();
};

void TestAreaScaling::matchesPlainVersion_data() {
    QTest::addColumn<ScaledAxis>("across");
    QTest::addColumn<ScaledAxis>("down");

    QTest::newRow("same size") << ScaledAxis{13, 13, 0, 13} << ScaledAxis{7, 7, 0, 7};
    QTest::newRow("halved") << ScaledAxis{40, 20, 0, 20} << ScaledAxis{30, 15, 0, 15};
    QTest::newRow("shrunk by fractions") << ScaledAxis{97, 31, 0, 31} << ScaledAxis{61, 23, 0, 23};
    QTest::newRow("shrunk by a hair") << ScaledAxis{36, 35, 0, 35} << ScaledAxis{27, 26, 0, 26};
    QTest::newRow("to one pixel") << ScaledAxis{50, 1, 0, 1} << ScaledAxis{9, 1, 0, 1};
    QTest::newRow("grown") << ScaledAxis{7, 40, 0, 40} << ScaledAxis{5, 23, 0, 23};
    QTest::newRow("grown across, shrunk down") << ScaledAxis{6, 17, 0, 17} << ScaledAxis{45, 11, 0, 11};
    QTest::newRow("window of a shrunk picture") << ScaledAxis{120, 50, 9, 30} << ScaledAxis{80, 33, 4, 20};
    QTest::newRow("window of a grown picture") << ScaledAxis{9, 1000, 480, 30} << ScaledAxis{4, 21, 3, 15};
}

// Whatever order the rows come in, each kept pixel is the rounded area average of the plain version.
void TestAreaScaling::matchesPlainVersion() {
    QFETCH(ScaledAxis, across);
    QFETCH(ScaledAxis, down);
    const Picture picture = noisePicture(static_cast<int>(across.source), static_cast<int>(down.source));

    AreaScaler scaler(across, down);
    std::vector<int> rows = scaler.neededRows();
    std::reverse(rows.begin(), rows.end());
    for (const int y : rows) {
        scaler.addRow(y, std::span(picture.pixels)
                             .subspan(static_cast<std::size_t>(y) * picture.width,
                                      static_cast<std::size_t>(picture.width)));
    }
    QCOMPARE(scaler.width(), across.count);
    QCOMPARE(scaler.height(), down.count);
    for (int y = 0; y < down.count; ++y) {
        for (int x = 0; x < across.count; ++x) {
            const std::uint32_t expected = plainPixel(picture, across, down, x, y);
            if (scaler.pixel(x, y) != expected) {
                QFAIL(qPrintable(QString("pixel (%1, %2) is %3, expected %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(scaler.pixel(x, y), 6, 16, QChar('0'))
                                     .arg(expected, 6, 16, QChar('0'))));
            }
        }
    }
}

// A black line one pixel wide in a small white picture, grown 3.5 times: the result holds only
// black and white, and the line is three or four pixels wide wherever it is cut.
void TestAreaScaling::growingKeepsEveryColourSolid() {
    Picture picture{10, 10, std::vector<std::uint32_t>(100, 0xFFFFFF)};
    for (int y = 0; y < 10; ++y) {
        picture.pixels[static_cast<std::size_t>(y) * 10 + 4] = 0;
    }
    AreaScaler scaler({10, 35, 0, 35}, {10, 35, 0, 35});
    for (const int y : scaler.neededRows()) {
        scaler.addRow(y, std::span(picture.pixels).subspan(static_cast<std::size_t>(y) * 10, 10));
    }
    for (int y = 0; y < 35; ++y) {
        int black = 0;
        for (int x = 0; x < 35; ++x) {
            const std::uint32_t pixel = scaler.pixel(x, y);
            QVERIFY(pixel == 0 || pixel == 0xFFFFFF);
            black += pixel == 0 ? 1 : 0;
        }
        QVERIFY(black == 3 || black == 4);
    }
}

void TestAreaScaling::refusesWindowsOutsideThePicture() {
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, AreaScaler({10, 5, 3, 3}, {10, 5, 0, 5}));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, AreaScaler({0, 5, 0, 5}, {10, 5, 0, 5}));
    // 2^25 x 2^24 source pixels shrunk on both axes could overflow the sums.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             AreaScaler({std::int64_t{1} << 25, 1, 0, 1}, {std::int64_t{1} << 24, 1, 0, 1}));
}

QTEST_APPLESS_MAIN(TestAreaScaling)
#include "tst_areascaling.moc"
