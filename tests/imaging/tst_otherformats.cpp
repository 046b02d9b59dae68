// Pictures in other formats than the Windows bitmap, through the JPEG reader and Qt's image
// readers: the same page as a bitmap of the same pixels, a JPEG's recorded orientation, transparency over
// white, a JPEG decoded at a reduced size, the errors of files that cannot be read, and crafted files that
// once overflowed a buffer, asked for gigabytes or loaded as a success.

#include "BmpFixture.h"
#include "imaging/JpegSource.h"
#include "imaging/SourceLoading.h"
#include "imaging/WorkingImages.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <sys/resource.h>

using namespace edgewise;
using namespace edgewise::test;

namespace {

// Blocks of colour with sharp edges, different in every block.
Rgb blockColour(int x, int y) {
    return {static_cast<std::uint8_t>(x / 8 * 37), static_cast<std::uint8_t>(y / 8 * 53),
            static_cast<std::uint8_t>((x / 8 + y / 8) * 11)};
}

QImage imageOf(int width, int height, const std::function<Rgb(int, int)>& colour) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgb c = colour(x, y);
            image.setPixel(x, y, qRgb(c.red, c.green, c.blue));
        }
    }
    return image;
}

QByteArray encoded(const QImage& image, const char* format, int quality = -1) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(image)) {
        qFatal("cannot encode a test picture: %s", qPrintable(writer.errorString()));
    }
    return bytes;
}

Bytes toBytes(const QByteArray& bytes) {
    return Bytes(bytes.begin(), bytes.end());
}

// An Exif segment holding only the orientation tag, put right after the JPEG's start marker.
QByteArray withOrientation(QByteArray jpeg, int orientation) {
    const char exif[] = {'\xFF', '\xE1', 0, 34, 'E', 'x', 'i', 'f', 0, 0, // APP1, length 34
                         'M',    'M',    0, 42, 0,   0,   0,   8,         // TIFF header
                         0,      1,                                       // one entry
                         0x01,   0x12,   0, 3,  0,   0,   0,   1,   0, static_cast<char>(orientation),
                         0,      0,      0, 0,  0,   0}; // no next IFD
    jpeg.insert(2, exif, sizeof exif);
    return jpeg;
}

// The PNG chunk checksum (CRC-32, polynomial 0xEDB88320).
std::uint32_t crc32(const QByteArray& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

bool near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.red - b.red) <= tolerance && std::abs(a.green - b.green) <= tolerance &&
           std::abs(a.blue - b.blue) <= tolerance;
}

} // namespace

class TestOtherFormats : public QObject {
    Q_OBJECT

private slots:
    void sameAsBitmapOfTheSamePixels_data();
    void sameAsBitmapOfTheSamePixels();
    void contentDecidesWhenTheNameIsWrong();
    void appliesRecordedOrientation();
    void laysTransparencyOverWhite();
    void laysWhiteShapesOverGrey();
    void gifGivesItsFirstFrame();
    void largeJpegDecodesReduced_data();
    void largeJpegDecodesReduced();
    void unreadableFileChangesNothing_data();
    void unreadableFileChangesNothing();
    void craftedPictures_data();
    void craftedPictures();
    void largeFileIsNotReadWhole();

private:
    std::filesystem::path write(const QString& name, const QByteArray& bytes) {
        return writeFile(dir_.path(), name, toBytes(bytes));
    }

    QTemporaryDir dir_;
};

void TestOtherFormats::sameAsBitmapOfTheSamePixels_data() {
    QTest::addColumn<int>("loading");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    for (const int loading : {0, 1, 2, 3}) {
        QTest::addRow("loading %d, 500x300", loading) << loading << 500 << 300;
        QTest::addRow("loading %d, 60x90", loading) << loading << 60 << 90;
    }
}

void TestOtherFormats::sameAsBitmapOfTheSamePixels() {
    QFETCH(int, loading);
    QFETCH(int, width);
    QFETCH(int, height);
    QVERIFY(dir_.isValid());
    const QString stem = QString("same-%1x%2").arg(width).arg(height);
    const auto bmp = writeFile(dir_.path(), stem + ".bmp", bmp24(width, height, blockColour));
    const auto png = write(stem + ".png", encoded(imageOf(width, height, blockColour), "png"));
    WorkingImages fromBmp;
    WorkingImages fromPng;
    bool loaded = false;
    LoadSourcePicture(bmp, loading, fromBmp.SourceImage, loaded);
    const PictureSize size = LoadSourcePicture(png, loading, fromPng.SourceImage, loaded);
    QCOMPARE(size.width, width);
    QCOMPARE(size.height, height);
    QVERIFY(fromPng.SourceImage == fromBmp.SourceImage);
}

void TestOtherFormats::contentDecidesWhenTheNameIsWrong() {
    const QByteArray png = encoded(imageOf(40, 30, blockColour), "png");
    WorkingImages named;
    WorkingImages misnamed;
    bool loaded = false;
    LoadSourcePicture(write("right.png", png), 3, named.SourceImage, loaded);
    LoadSourcePicture(write("wrong.jpg", png), 3, misnamed.SourceImage, loaded);
    QVERIFY(misnamed.SourceImage == named.SourceImage);
}

// Orientation 6: the stored picture is shown turned a quarter clockwise, so its left half (red)
// becomes the top half and its 80 x 40 pixels show as 40 x 80.
void TestOtherFormats::appliesRecordedOrientation() {
    const QImage stored = imageOf(80, 40, [](int x, int) {
        return x < 40 ? Rgb{255, 0, 0} : Rgb{0, 0, 255};
    });
    const auto file = write("turned.jpg", withOrientation(encoded(stored, "jpeg", 100), 6));
    WorkingImages images;
    bool loaded = false;
    const PictureSize size = LoadSourcePicture(file, 0, images.SourceImage, loaded);
    QCOMPARE(size.width, 40);
    QCOMPARE(size.height, 80);
    QVERIFY(near(colourAt(images.SourceImage, 20, 15), {255, 0, 0}, 8));
    QVERIFY(near(colourAt(images.SourceImage, 20, 65), {0, 0, 255}, 8));
    QCOMPARE(colourAt(images.SourceImage, 60, 15), (Rgb{255, 255, 255}));
}

void TestOtherFormats::laysTransparencyOverWhite() {
    QImage logo(3, 1, QImage::Format_ARGB32);
    logo.setPixel(0, 0, qRgba(0, 0, 0, 0));     // clear: white
    logo.setPixel(1, 0, qRgba(0, 0, 0, 255));   // solid black stays black
    logo.setPixel(2, 0, qRgba(255, 0, 0, 128)); // half red: red over white
    const auto file = write("logo.png", encoded(logo, "png"));
    WorkingImages images;
    images.SourceImage.fill(0, 0, 0);
    bool loaded = false;
    LoadSourcePicture(file, 0, images.SourceImage, loaded);
    QCOMPARE(colourAt(images.SourceImage, 0, 0), (Rgb{255, 255, 255}));
    QCOMPARE(colourAt(images.SourceImage, 1, 0), (Rgb{0, 0, 0}));
    QCOMPARE(colourAt(images.SourceImage, 2, 0), (Rgb{255, 127, 127}));
}

// A white map on a transparent background would vanish over white: it is laid over a light grey, so
// that its shape has an edge; a picture that shows more than white keeps the white.
void TestOtherFormats::laysWhiteShapesOverGrey() {
    QImage map(20, 10, QImage::Format_ARGB32);
    map.fill(qRgba(0, 0, 0, 0));
    for (int x = 5; x < 15; ++x) {
        for (int y = 2; y < 8; ++y) {
            map.setPixel(x, y, qRgba(250, 250, 250, 255));
        }
    }
    WorkingImages images;
    bool loaded = false;
    LoadSourcePicture(write("white-map.png", encoded(map, "png")), 0, images.SourceImage, loaded);
    QCOMPARE(colourAt(images.SourceImage, 0, 0), (Rgb{200, 200, 200}));
    QCOMPARE(colourAt(images.SourceImage, 10, 5), (Rgb{250, 250, 250}));

    for (int x = 5; x < 15; ++x) {
        map.setPixel(x, 2, qRgba(0, 0, 200, 255)); // a third of it in colour: not a white map
        map.setPixel(x, 7, qRgba(0, 0, 200, 255));
    }
    LoadSourcePicture(write("blue-edged-map.png", encoded(map, "png")), 0, images.SourceImage, loaded);
    QCOMPARE(colourAt(images.SourceImage, 0, 0), (Rgb{255, 255, 255}));
}

// A 2 x 1 GIF of two frames, written by hand: the first all red, the second all blue.
void TestOtherFormats::gifGivesItsFirstFrame() {
    const auto frame = [](char codes0, char codes1) {
        // Image descriptor at (0, 0), 2 x 1, no local table; LZW minimum code size 2 and one
        // sub-block with the codes clear, index, index, end.
        return QByteArray("\x2C\0\0\0\0\x02\0\x01\0\0\x02\x02", 12) + codes0 + codes1 + QByteArray(1, '\0');
    };
    const QByteArray gif = QByteArray("GIF89a\x02\0\x01\0\x80\0\0", 13) + // 2 x 1, 2 colours
                           QByteArray("\xFF\0\0\0\0\xFF", 6) +            // red, blue
                           frame('\x04', '\x0A') + frame('\x4C', '\x0A') + QByteArray(";");
    WorkingImages images;
    bool loaded = false;
    const PictureSize size = LoadSourcePicture(write("frames.gif", gif), 0, images.SourceImage, loaded);
    QCOMPARE(size.width, 2);
    QCOMPARE(size.height, 1);
    QCOMPARE(colourAt(images.SourceImage, 0, 0), (Rgb{255, 0, 0}));
    QCOMPARE(colourAt(images.SourceImage, 1, 0), (Rgb{255, 0, 0}));
}

// A 1600 x 1200 JPEG that Fit needs at no more than 710 x 532 decodes at half its size, also when
// it is recorded turned a quarter (shown 1200 x 1600: Fit needs 398 x 530), and the page differs
// from that of the whole decoded picture only by what the decoder's reduction does to a smooth
// picture.
void TestOtherFormats::largeJpegDecodesReduced_data() {
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("needed");
    QTest::addColumn<QSize>("reduced");
    QTest::newRow("as stored") << 1 << QSize(710, 532) << QSize(800, 600);
    QTest::newRow("turned") << 6 << QSize(398, 530) << QSize(600, 800);
}

void TestOtherFormats::largeJpegDecodesReduced() {
    QFETCH(int, orientation);
    QFETCH(QSize, needed);
    QFETCH(QSize, reduced);
    const auto smooth = [](int x, int y) {
        return Rgb{static_cast<std::uint8_t>(x * 255 / 1599), static_cast<std::uint8_t>(y * 255 / 1199),
                   static_cast<std::uint8_t>((x + y) * 255 / 2798)};
    };
    const QByteArray jpeg = withOrientation(encoded(imageOf(1600, 1200, smooth), "jpeg", 95), orientation);
    const auto file = write(QString("large-%1.jpg").arg(orientation), jpeg);

    JpegSource source(file);
    source.allowReducedSize(needed.width(), needed.height());
    QCOMPARE(QSize(source.width(), source.height()), reduced);

    QImageReader reader(QString::fromStdString(file.string()));
    reader.setAutoTransform(true);
    const auto wholeFile =
        write(QString("large-whole-%1.png").arg(orientation), encoded(reader.read(), "png"));
    WorkingImages fromReduced;
    WorkingImages fromWhole;
    bool loaded = false;
    LoadSourcePicture(file, 2, fromReduced.SourceImage, loaded);
    LoadSourcePicture(wholeFile, 2, fromWhole.SourceImage, loaded);
    for (int y = 0; y < PictureHeight; ++y) {
        for (int x = 0; x < PictureWidth; ++x) {
            QVERIFY(near(colourAt(fromReduced.SourceImage, x, y), colourAt(fromWhole.SourceImage, x, y), 3));
        }
    }
}

void TestOtherFormats::unreadableFileChangesNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    const QByteArray jpeg = encoded(imageOf(64, 48, blockColour), "jpeg", 90);
    // A PNG whose header announces 30000 x 30000 pixels (its checksum made to match).
    QByteArray huge = encoded(imageOf(64, 48, blockColour), "png");
    const QByteArray size("\0\0\x75\x30\0\0\x75\x30", 8);
    huge.replace(16, 8, size);
    const std::uint32_t checksum = crc32(huge.mid(12, 17));
    for (int i = 0; i < 4; ++i) {
        huge[29 + i] = static_cast<char>(checksum >> (24 - 8 * i));
    }
    QTest::newRow("truncated JPEG") << "cut.jpg" << jpeg.left(jpeg.size() * 2 / 3)
                                    << "the file ends before the picture does";
    // Cut reads only the top rows of a tall picture; the missing rest is still noticed.
    const QByteArray tall = encoded(imageOf(400, 1600, blockColour), "jpeg", 90);
    QTest::newRow("JPEG cut below the rows Cut keeps")
        << "tall.jpg" << tall.left(tall.size() * 9 / 10) << "the file ends before the picture does";
    QTest::newRow("text named .png") << "notes.png" << QByteArray("just some words\n")
                                     << "Unsupported image format";
    QTest::newRow("too large") << "huge.png" << huge << "the picture is too large (30000 × 30000 pixels";
}

void TestOtherFormats::unreadableFileChangesNothing() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const auto earlier = writeFile(dir_.path(), "earlier.bmp", bmp24(30, 20, blockColour));
    const auto file = write(name, bytes);
    for (const int loading : {0, 1, 2, 3}) {
        WorkingImages images;
        bool loaded = false;
        LoadSourcePicture(earlier, 0, images.SourceImage, loaded);
        const Image32 before = images.SourceImage;
        loaded = false;
        try {
            LoadSourcePicture(file, loading, images.SourceImage, loaded);
            QFAIL("the file was read");
        } catch (const std::runtime_error& error) {
            const QString expected =
                QString("Cannot read the picture %1: %2").arg(dir_.path() + '/' + name, reason);
            QVERIFY2(QString::fromStdString(error.what()).startsWith(expected), error.what());
        }
        QVERIFY(!loaded);
        QVERIFY(images.SourceImage == before);
    }
}

// The crafted files kept with the pictures fuzz target, written by
// tests/imaging/make-hostile-pictures.py, through every way of loading: each loads at the size
// given, or is refused for the reason given with the page left as it was.
void TestOtherFormats::craftedPictures_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");     // when it loads
    QTest::addColumn<QString>("reason"); // when it is refused

    const QString tooLarge = "the picture is too large (%1 × %1 pixels; at most 67108864 pixels are read)";
    QTest::newRow("GIF screen wider than its frame")
        << "regressions/pictures/gif-screen-wider-than-its-frame.gif" << QSize(5000, 400) << QString();
    QTest::newRow("progressive JPEG, 65000 square")
        << "regressions/pictures/progressive-jpeg-declares-65000-square.jpg" << QSize()
        << tooLarge.arg(65000);
    QTest::newRow("progressive JPEG, 16000 square")
        << "regressions/pictures/progressive-jpeg-declares-16000-square.jpg" << QSize()
        << tooLarge.arg(16000);
    QTest::newRow("scans kept apart, 30000 square")
        << "regressions/pictures/separate-scans-jpeg-declares-30000-square.jpg" << QSize()
        << tooLarge.arg(30000);
    QTest::newRow("JPEG that claims more than it holds")
        << "regressions/pictures/jpeg-claims-more-than-it-holds.jpg" << QSize()
        << "the file ends before the picture does";
    QTest::newRow("small progressive JPEG")
        << "seeds/pictures/progressive-420-24x16.jpg" << QSize(24, 16) << QString();
    QTest::newRow("small baseline JPEG") << "seeds/pictures/grey-16x8.jpg" << QSize(16, 8) << QString();
}

void TestOtherFormats::craftedPictures() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(QString, reason);
    const std::filesystem::path file = std::filesystem::path(EDGEWISE_FUZZ_INPUTS) / name.toStdString();
    const auto earlier = writeFile(dir_.path(), "earlier.bmp", bmp24(30, 20, blockColour));
    for (const int loading : {0, 1, 2, 3}) {
        WorkingImages images;
        bool loaded = false;
        LoadSourcePicture(earlier, 0, images.SourceImage, loaded);
        const Image32 before = images.SourceImage;
        loaded = false;
        try {
            const PictureSize got = LoadSourcePicture(file, loading, images.SourceImage, loaded);
            QVERIFY2(reason.isEmpty(), qPrintable(QString("loading %1 read the file").arg(loading)));
            QCOMPARE(QSize(got.width, got.height), size);
            QVERIFY(loaded);
        } catch (const std::runtime_error& error) {
            QVERIFY2(!reason.isEmpty(), error.what());
            const QString expected =
                QString("Cannot read the picture %1: %2").arg(QString::fromStdString(file.string()), reason);
            QCOMPARE(QString::fromStdString(error.what()), expected);
            QVERIFY(!loaded);
            QVERIFY(images.SourceImage == before);
        }
    }
}

// A small PNG followed by 3 GB of nothing (a sparse file): it loads, and the file is not held in
// memory on the way.
void TestOtherFormats::largeFileIsNotReadWhole() {
    const auto file = write("followed-by-gigabytes.png", encoded(imageOf(6, 4, blockColour), "png"));
    std::filesystem::resize_file(file, std::uintmax_t{3} << 30);
    WorkingImages images;
    bool loaded = false;
    const PictureSize size = LoadSourcePicture(file, 0, images.SourceImage, loaded);
    std::filesystem::remove(file);
    QCOMPARE(QSize(size.width, size.height), QSize(6, 4));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    QVERIFY2(usage.ru_maxrss < 1024 * 1024, qPrintable(QString("peak %1 KB").arg(usage.ru_maxrss)));
}

QTEST_GUILESS_MAIN(TestOtherFormats)
#include "tst_otherformats.moc"
