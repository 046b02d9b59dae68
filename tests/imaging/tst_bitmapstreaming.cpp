// The streaming bitmap reader against the earlier whole-file reader (kept as the oracle): the same
// pixels or the same message for every file of the BMP suite and a table of generated layouts, and
// cut and stretch loading put the same pixels on the page as placing the whole picture did.

#include "BmpFixture.h"
#include "BmpSuite.h"
#include "PatternedPage.h"
#include "QtBitmapReader.h"
#include "imaging/BitmapFile.h"
#include "imaging/SourceLoading.h"
#include "imaging/WorkingImages.h"

#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <stdexcept>
#include <string>

using namespace edgewise;
using namespace edgewise::test;

Q_DECLARE_METATYPE(edgewise::test::Bytes)

namespace {

struct Outcome {
    std::optional<Image32> picture;
    std::string message;
};

template <typename Read> Outcome outcomeOf(Read read) {
    Outcome outcome;
    try {
        outcome.picture = read();
    } catch (const std::runtime_error& error) {
        outcome.message = error.what();
    }
    return outcome;
}

// Reading, cut loading and stretch loading of file agree with the oracle.
void compareWithOracle(const std::filesystem::path& file) {
    const Outcome expected = outcomeOf([&] { return testing::ReadBitmapFileThroughQt(file); });
    const Outcome actual = outcomeOf([&] { return ReadBitmapFile(file); });
    QCOMPARE(actual.message, expected.message);
    QCOMPARE(actual.picture.has_value(), expected.picture.has_value());
    if (expected.picture) {
        QVERIFY(*actual.picture == *expected.picture);
    }
    for (const std::int32_t loading : {0, 1}) {
        Image32 oraclePage = PatternedPage();
        if (expected.picture) {
            loading == 0 ? oraclePage.drawAtOrigin(*expected.picture)
                         : oraclePage.stretchDraw(*expected.picture);
        }
        Image32 page = PatternedPage();
        bool loaded = false;
        const Outcome load = outcomeOf([&] {
            LoadSourcePicture(file, loading, page, loaded);
            return page;
        });
        QCOMPARE(load.message, expected.message);
        QCOMPARE(loaded, expected.picture.has_value());
        QVERIFY2(page == oraclePage, loading == 0 ? "cut differs" : "stretch differs");
    }
}

// Bytes from a fixed generator, the same on every run.
Bytes fixedNoise(std::size_t count, std::uint32_t seed) {
    Bytes bytes(count);
    std::uint32_t state = seed;
    for (std::uint8_t& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    return bytes;
}

Bytes rowsOfNoise(int width, int height, int bitsPerPixel, std::uint32_t seed) {
    return fixedNoise(static_cast<std::size_t>(bmp::RowStride(width, bitsPerPixel) * height), seed);
}

} // namespace

class TestBitmapStreaming : public QObject {
    Q_OBJECT

private slots:
    void matchesEarlierReader_data();
    void matchesEarlierReader();
    void matchesEarlierReaderOnSuite_data();
    void matchesEarlierReaderOnSuite();

private:
    QTemporaryDir dir_;
};

void TestBitmapStreaming::matchesEarlierReader_data() {
    QTest::addColumn<Bytes>("bytes");

    // Sizes around the page's and around the length of a piece of a row.
    const std::vector<std::pair<int, int>> sizes{{1, 1},     {7, 3},    {355, 265},
                                                 {400, 300}, {4099, 2}, {90, 600}};
    std::uint32_t seed = 1;
    for (const auto& [width, height] : sizes) {
        for (const int bpp : {1, 4, 8, 16, 24, 32}) {
            for (const bool topDown : {false, true}) {
                BmpParts p;
                p.width = width;
                p.height = topDown ? -height : height;
                p.bitsPerPixel = static_cast<std::uint16_t>(bpp);
                p.pixels = rowsOfNoise(width, height, bpp, ++seed);
                if (bpp <= 8) {
                    // A short palette: indices past it are black.
                    p.colorsUsed = (1u << bpp) - 1 > 1 ? (1u << bpp) - 1 : 1;
                    p.palette = fixedNoise(4 * p.colorsUsed, ++seed);
                }
                QTest::newRow(qPrintable(QString("%1x%2 %3 bits%4")
                                             .arg(width)
                                             .arg(height)
                                             .arg(bpp)
                                             .arg(topDown ? " top-down" : "")))
                    << makeBmp(p);
            }
        }
        for (const std::uint32_t compression : {1u, 2u}) {
            BmpParts p;
            p.width = width;
            p.height = height;
            p.bitsPerPixel = compression == 1 ? 8 : 4;
            p.compression = compression;
            p.palette = fixedNoise(4 * (compression == 1 ? 256 : 16), ++seed);
            // Noise as run-length data: runs, absolute runs, deltas, ends of line and of the
            // picture, and data that stops short, all at arbitrary places.
            p.pixels = fixedNoise(static_cast<std::size_t>(width * height / 2 + 64), ++seed);
            QTest::newRow(qPrintable(QString("%1x%2 RLE%3").arg(width).arg(height).arg(p.bitsPerPixel)))
                << makeBmp(p);
        }
    }
    {
        BmpParts p;
        p.headerSize = 12;
        p.width = 37;
        p.height = 5;
        p.bitsPerPixel = 8;
        p.palette = fixedNoise(3 * 256, 99);
        p.pixels = rowsOfNoise(37, 5, 8, 98);
        QTest::newRow("core header, 3-byte palette") << makeBmp(p);
    }
    for (const int bpp : {16, 32}) {
        BmpParts p;
        p.width = 13;
        p.height = 4;
        p.bitsPerPixel = static_cast<std::uint16_t>(bpp);
        p.compression = 3;
        p.afterHeader = bpp == 16 ? Bytes{0x00, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0}
                                  : Bytes{0, 0, 0xF0, 0x3F, 0xF0, 0x0F, 0, 0, 0x0F, 0, 0, 0};
        p.pixels = rowsOfNoise(13, 4, bpp, 97);
        QTest::newRow(qPrintable(QString("%1 bits, bit fields").arg(bpp))) << makeBmp(p);
    }
    {
        BmpParts p;
        p.width = 5;
        p.height = 3;
        p.bitsPerPixel = 8;
        p.compression = 1;
        p.palette = fixedNoise(4 * 256, 7);
        // A run past the row's end, a delta right and up, an absolute run, an early end of picture.
        p.pixels = {9, 1, 0, 0, 0, 2, 2, 1, 0, 3, 4, 5, 6, 0, 0, 1};
        QTest::newRow("RLE8 delta and early end") << makeBmp(p);
    }
}

void TestBitmapStreaming::matchesEarlierReader() {
    QFETCH(Bytes, bytes);
    QVERIFY(dir_.isValid());
    compareWithOracle(writeFile(dir_.path(), "picture.bmp", bytes));
    // The same file cut short, at the pixel data's middle.
    compareWithOracle(
        writeFile(dir_.path(), "short.bmp", Bytes(bytes.begin(), bytes.begin() + bytes.size() / 2)));
}

void TestBitmapStreaming::matchesEarlierReaderOnSuite_data() {
    QTest::addColumn<QString>("path");
    const QList<BmpSuiteFile> files = BmpSuiteFiles();
    if (files.isEmpty()) {
        QFAIL(qPrintable("No BMP suite files in " + BmpSuiteDir));
    }
    for (const auto& [folder, file] : files) {
        QTest::newRow(qPrintable(folder + '/' + file.fileName())) << file.filePath();
    }
}

void TestBitmapStreaming::matchesEarlierReaderOnSuite() {
    QFETCH(QString, path);
    compareWithOracle(path.toStdString());
}

QTEST_GUILESS_MAIN(TestBitmapStreaming)
#include "tst_bitmapstreaming.moc"
