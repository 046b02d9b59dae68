/*
 * Checks how a bitmap file gets into SourceImage. The test pictures are files whose colours depend
 * on a tag and the position, so a colour found in the image tells which source pixel it came from.
 * Loading 0 copies one to one from the top left corner, other values stretch the picture over all
 * 355 x 265 pixels, and a load that fails must leave image and flag alone.
 */
#include "BmpFixture.h"
#include "imaging/SourceLoading.h"
#include "imaging/WorkingImages.h"

#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

using namespace edgewise;
using namespace edgewise::test;

namespace {

// A different colour at every pixel of a picture up to 1024 x 1024, and different pictures differ.
Rgb patternColour(int tag, int x, int y) {
    // Blue holds what red and green lose beyond 255: tag 2 at (354, 264) gives 98, 8 and 64 + 4 +
    // 1 = 69. The position adds at most 3 * 4 + 3 = 15 to blue, less than the step of 32 between
    // tags; tags above 7 would wrap round.
    return {static_cast<std::uint8_t>(x % 256), static_cast<std::uint8_t>(y % 256),
            static_cast<std::uint8_t>(tag * 32 + (x / 256) * 4 + y / 256)};
}

QString describe(Rgb c) {
    return QString("%1,%2,%3").arg(c.red).arg(c.green).arg(c.blue);
}

} // namespace

class TestSourceLoading : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test function and each data row, so an earlier load cannot
    // affect a later check.
    void init();
    void putsPictureIntoSourceImage_data();
    void putsPictureIntoSourceImage();
    void stretchTakesNearestSourcePixel();
    void exactSizeIsTheSameInBothModes();
    void failedLoadChangesNothing_data();
    void failedLoadChangesNothing();

private:
    std::filesystem::path picture(int tag, int width, int height);

    QTemporaryDir dir_;
    WorkingImages images_;
    bool sourceLoaded_ = false;
};

void TestSourceLoading::init() {
    images_ = WorkingImages{};
    sourceLoaded_ = false;
}

// The name holds tag and size, so a file written again under the same name gets the same pixels.
std::filesystem::path TestSourceLoading::picture(int tag, int width, int height) {
    return writeFile(dir_.path(), QString("p%1_%2x%3.bmp").arg(tag).arg(width).arg(height),
                     bmp24(width, height, [tag](int x, int y) { return patternColour(tag, x, y); }));
}

void TestSourceLoading::putsPictureIntoSourceImage_data() {
    QTest::addColumn<int>("earlierWidth"); // 0: nothing loaded before
    QTest::addColumn<int>("earlierHeight");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("loading");

    QTest::newRow("100x100 cut after start-up") << 0 << 0 << 100 << 100 << 0;
    // The earlier picture also fills the area outside the new one, so pixels that were kept can be
    // told from pixels reset to white.
    QTest::newRow("100x100 cut after 400x300") << 400 << 300 << 100 << 100 << 0;
    QTest::newRow("100x100 cut after 100x50 stretched") << -100 << -50 << 100 << 100 << 0;
    QTest::newRow("400x300 cut") << 0 << 0 << 400 << 300 << 0;
    QTest::newRow("100x50 stretched") << 0 << 0 << 100 << 50 << 1;
    QTest::newRow("400x300 stretched after 100x100") << 100 << 100 << 400 << 300 << 1;
    QTest::newRow("Loading 4 stretches") << 0 << 0 << 100 << 50 << 4;
    QTest::newRow("Loading -1 stretches") << 0 << 0 << 100 << 50 << -1;
}

// Cut mode copies one to one and keeps what lies outside the picture; any other Loading value
// scales the picture over the whole of SourceImage.
void TestSourceLoading::putsPictureIntoSourceImage() {
    QFETCH(int, earlierWidth);
    QFETCH(int, earlierHeight);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, loading);
    QVERIFY(dir_.isValid());

    Image32& source = images_.SourceImage;
    // A negative earlier size means the earlier picture was stretched.
    const bool earlierStretched = earlierWidth < 0;
    earlierWidth = std::abs(earlierWidth);
    earlierHeight = std::abs(earlierHeight);
    if (earlierWidth > 0) {
        LoadSourcePicture(picture(1, earlierWidth, earlierHeight), earlierStretched ? 1 : 0, source,
                          sourceLoaded_);
    }
    // Taken between the two loads: it holds the earlier picture, or the start-up image, which cut
    // mode must keep outside the new one.
    const Image32 before = source;
    LoadSourcePicture(picture(2, width, height), loading, source, sourceLoaded_);

    QVERIFY(sourceLoaded_);
    for (int y = 0; y < PictureHeight; ++y) {
        for (int x = 0; x < PictureWidth; ++x) {
            Rgb expected;
            if (loading != 0) {
                // For a width of 100, column 354 reads 35400 / 355 = 99, the last source column,
                // so the index stays inside the picture.
                expected = patternColour(2, x * width / PictureWidth, y * height / PictureHeight);
            } else if (x < width && y < height) {
                expected = patternColour(2, x, y);
            } else {
                expected = colourAt(before, x, y);
            }
            const Rgb actual = colourAt(source, x, y);
            if (!(actual == expected)) {
                QFAIL(qPrintable(QString("pixel (%1, %2) is %3, expected %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(describe(actual), describe(expected))));
            }
        }
    }
    // A picture of 400 x 300 covers the bottom right pixel, so only a narrower one can leave it as
    // it was at start-up.
    if (loading == 0 && earlierWidth == 0 && width < PictureWidth) { // white after start-up
        QCOMPARE(colourAt(source, PictureWidth - 1, PictureHeight - 1), (Rgb{255, 255, 255}));
    }
}

void TestSourceLoading::stretchTakesNearestSourcePixel() {
    QVERIFY(dir_.isValid());
    LoadSourcePicture(picture(3, 100, 50), 1, images_.SourceImage, sourceLoaded_);
    struct Mapped {
        int x, y, sourceX, sourceY;
    };
    // 100 columns over 355 and 50 rows over 265, worked out by hand.
    for (const Mapped m : {Mapped{0, 0, 0, 0}, Mapped{3, 5, 0, 0}, Mapped{4, 5, 1, 0}, Mapped{6, 6, 1, 1},
                           Mapped{177, 132, 49, 24}, Mapped{354, 264, 99, 49}}) {
        // Fixed numbers check the rounding apart from the formula used in the test above: 300 /
        // 355 = 0, 400 / 355 = 1, and 17700 / 355 = 49, cut down from 49.86.
        QCOMPARE(colourAt(images_.SourceImage, m.x, m.y), patternColour(3, m.sourceX, m.sourceY));
    }
}

void TestSourceLoading::exactSizeIsTheSameInBothModes() {
    QVERIFY(dir_.isValid());
    const auto file = picture(4, PictureWidth, PictureHeight);
    WorkingImages cut;
    WorkingImages stretched;
    LoadSourcePicture(file, 0, cut.SourceImage, sourceLoaded_);
    LoadSourcePicture(file, 1, stretched.SourceImage, sourceLoaded_);
    // Two images that were both left untouched would be equal as well, so one pixel is first
    // compared with the pattern. The modes agree at this size because x * 355 / 355 = x.
    QCOMPARE(colourAt(cut.SourceImage, 354, 264), patternColour(4, 354, 264));
    QVERIFY(cut.SourceImage == stretched.SourceImage);
}

void TestSourceLoading::failedLoadChangesNothing_data() {
    QTest::addColumn<bool>("loadedBefore");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    for (const bool loadedBefore : {false, true}) {
        const char* state = loadedBefore ? "after a picture" : "first load";
        QTest::addRow("missing file, %s", state) << loadedBefore << "missing.bmp"
                                                 << "Cannot open file ";
        QTest::addRow("not a bitmap, %s", state) << loadedBefore << "text.bmp"
                                                 << "Bitmap image is not valid";
        QTest::addRow("cut short, %s", state) << loadedBefore << "short.bmp"
                                              << "Stream read error";
    }
}

void TestSourceLoading::failedLoadChangesNothing() {
    QFETCH(bool, loadedBefore);
    QFETCH(QString, file);
    QFETCH(QString, message);
    QVERIFY(dir_.isValid());
    writeFile(dir_.path(), "text.bmp", Bytes{'H', 'e', 'l', 'l', 'o', '\n'});
    Bytes truncated = bmp24(100, 100, [](int x, int y) { return patternColour(5, x, y); });
    // Half the file still has its headers but not all its pixels, so reading fails only after the
    // format has been accepted.
    truncated.resize(truncated.size() / 2);
    writeFile(dir_.path(), "short.bmp", truncated);
    if (loadedBefore) {
        LoadSourcePicture(picture(6, 400, 300), 1, images_.SourceImage, sourceLoaded_);
    }
    const Image32 before = images_.SourceImage;

    // One copy serves both modes, because the first failed load must not change what the second
    // starts from.
    for (const std::int32_t loading : {0, 1}) {
        try {
            LoadSourcePicture((dir_.path() + '/' + file).toStdString(), loading, images_.SourceImage,
                              sourceLoaded_);
            QFAIL("the load did not fail");
        } catch (const std::runtime_error& error) {
            // Only the start of the text is compared, as more may follow it.
            QVERIFY2(QString::fromUtf8(error.what()).startsWith(message), error.what());
        }
        QCOMPARE(sourceLoaded_, loadedBefore);
        QVERIFY(images_.SourceImage == before);
    }
}

QTEST_GUILESS_MAIN(TestSourceLoading)
#include "tst_sourceloading.moc"
