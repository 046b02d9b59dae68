// The JPEG reader against Qt's reader decoding the same file: the same page in every way of
// loading, every orientation and every sampling, where the reader decodes whole, reduced by an
// exact eighth, or only the part Cut keeps; and a picture reduced by a rounded eighth against the
// whole picture averaged down, within what the decoder's reduction changes.

#include "JpegFixture.h"
#include "PatternedPage.h"
#include "imaging/ImageSource.h"
#include "imaging/JpegSource.h"
#include "imaging/Placement.h"
#include "imaging/QImageConversion.h"
#include "imaging/WorkingImages.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <cstdlib>

using namespace edgewise;
using namespace edgewise::test;

Q_DECLARE_METATYPE(edgewise::test::JpegKind)

namespace {

// A photo-like picture: soft gradients, hard-edged shapes of colour and a fine grain that no
// smooth picture has, all fixed by the coordinates.
QImage GrainyPicture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t hash =
                (static_cast<std::uint32_t>(x) * 73856093u) ^ (static_cast<std::uint32_t>(y) * 19349663u);
            const int grain = static_cast<int>((hash * 2654435761u) >> 28) - 8;
            const bool inShape = ((x / 97) + (y / 61)) % 3 == 0;
            const int red = inShape ? 200 : x * 180 / width + 30;
            const int green = inShape ? 40 : y * 200 / height + 20;
            const int blue = (x + y) % 256 < 128 ? 90 : 160;
            picture.setPixel(x, y,
                             qRgb(std::clamp(red + grain, 0, 255), std::clamp(green + grain, 0, 255),
                                  std::clamp(blue + grain, 0, 255)));
        }
    }
    return picture;
}

// The file decoded by Qt's reader, turned as it records, at the given size as stored (or whole).
Image32 QtDecoded(const QString& file, QSize scaled = {}) {
    QImageReader reader(file);
    reader.setAutoTransform(true);
    if (scaled.isValid()) {
        reader.setScaledSize(scaled);
    }
    const QImage picture = reader.read();
    if (picture.isNull()) {
        qFatal("Qt cannot read %s: %s", qPrintable(file), qPrintable(reader.errorString()));
    }
    return ToImage32(picture);
}

struct PageDifference {
    int largest = 0;        // of any channel of any pixel
    int outsideNearest = 0; // beyond the range of the expected pixel and its eight neighbours
    double mean = 0;
};

PageDifference DifferenceOf(const Image32& page, const Image32& expected) {
    PageDifference difference;
    std::int64_t sum = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const auto channels = [](const Image32& image, int cx, int cy) {
                return std::array<int, 3>{image.red(cx, cy), image.green(cx, cy), image.blue(cx, cy)};
            };
            const std::array<int, 3> got = channels(page, x, y);
            const std::array<int, 3> want = channels(expected, x, y);
            for (std::size_t c = 0; c < 3; ++c) {
                int low = 255;
                int high = 0;
                for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, page.height() - 1); ++ny) {
                    for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, page.width() - 1); ++nx) {
                        low = std::min(low, channels(expected, nx, ny)[c]);
                        high = std::max(high, channels(expected, nx, ny)[c]);
                    }
                }
                difference.largest = std::max(difference.largest, std::abs(got[c] - want[c]));
                difference.outsideNearest =
                    std::max({difference.outsideNearest, low - got[c], got[c] - high});
                sum += std::abs(got[c] - want[c]);
            }
        }
    }
    difference.mean = static_cast<double>(sum) / (3.0 * page.width() * page.height());
    return difference;
}

// The plain version of a reduced decoding: Qt's whole picture, its last column and row repeated
// out to whole blocks of the reduction as the encoder padded them, turned as recorded. It shows
// the picture's own size until Fit or Fill allows a reduction, then the padded size, so that the
// averaging maps it onto the page exactly as it maps the decoder's rounded-up picture.
class PaddedWholeSource : public PictureSource, public ReducibleSource {
public:
    PaddedWholeSource(const QString& file, int factor) : padded_(1, 1) {
        QImageReader reader(file);
        reader.setAutoTransform(false);
        const QImage stored = reader.read().convertToFormat(QImage::Format_RGB32);
        QImageReader turned(file);
        const bool quarterTurn = turned.transformation().testFlag(QImageIOHandler::TransformationRotate90);
        const Orientation orientation = OrientationOf(turned.transformation());
        const int paddedWidth = (stored.width() + factor - 1) / factor * factor;
        const int paddedHeight = (stored.height() + factor - 1) / factor * factor;
        whole_ = quarterTurn ? QSize(stored.height(), stored.width()) : stored.size();
        padded_ = Image32(quarterTurn ? paddedHeight : paddedWidth, quarterTurn ? paddedWidth : paddedHeight);
        for (int y = 0; y < padded_.height(); ++y) {
            for (int x = 0; x < padded_.width(); ++x) {
                const StoredPixel at = StoredPixelOf(orientation, paddedWidth, paddedHeight, x, y);
                const QRgb pixel =
                    stored.pixel(std::min(at.x, stored.width() - 1), std::min(at.y, stored.height() - 1));
                padded_.setPixel(x, y, static_cast<std::uint8_t>(qRed(pixel)),
                                 static_cast<std::uint8_t>(qGreen(pixel)),
                                 static_cast<std::uint8_t>(qBlue(pixel)));
            }
        }
    }

    int width() const override { return reduced_ ? padded_.width() : whole_.width(); }
    int height() const override { return reduced_ ? padded_.height() : whole_.height(); }
    void allowReducedSize(int, int) override { reduced_ = true; }
    void keepTopLeft(int, int) override {}
    void readRows(std::span<const int> rows, const RowPiece& take) override {
        ImageSource(padded_).readRows(rows, take);
    }

private:
    static Orientation OrientationOf(QImageIOHandler::Transformations turn) {
        return {turn.testFlag(QImageIOHandler::TransformationMirror),
                turn.testFlag(QImageIOHandler::TransformationFlip),
                turn.testFlag(QImageIOHandler::TransformationRotate90)};
    }

    QSize whole_;
    Image32 padded_;
    bool reduced_ = false;
};

} // namespace

class TestJpegReading : public QObject {
    Q_OBJECT

private slots:
    void sameAsQtDecoding_data();
    void sameAsQtDecoding();
    void reducedAtAnySize_data();
    void reducedAtAnySize();

private:
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            qFatal("cannot write %s", qPrintable(path));
        }
        return path;
    }

    QTemporaryDir dir_;
};

void TestJpegReading::sameAsQtDecoding_data() {
    QTest::addColumn<JpegKind>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("exif");

    const struct {
        const char* name;
        JpegKind kind;
    } kinds[] = {{"4:2:0", JpegKind::Sampled420}, {"4:2:2", JpegKind::Sampled422},
                 {"4:4:4", JpegKind::Full444},    {"progressive", JpegKind::Progressive420},
                 {"grey", JpegKind::Grey},        {"CMYK", JpegKind::Cmyk}};
    for (const auto& kind : kinds) {
        // Sides that divide by 8 (Fit and Fill decode at a quarter) and sides that do not.
        QTest::addRow("%s, 1600 x 1200", kind.name) << kind.kind << QSize(1600, 1200) << QByteArray();
        QTest::addRow("%s, 803 x 611", kind.name) << kind.kind << QSize(803, 611) << QByteArray();
    }
    for (int orientation = 2; orientation <= 8; ++orientation) {
        QTest::addRow("orientation %d, 1600 x 1200", orientation)
            << JpegKind::Sampled420 << QSize(1600, 1200) << ExifOrientationSegment(orientation);
        QTest::addRow("orientation %d, 803 x 611", orientation)
            << JpegKind::Sampled420 << QSize(803, 611) << ExifOrientationSegment(orientation);
    }
    // Entries that record no orientation the picture is turned by.
    QTest::newRow("orientation 9") << JpegKind::Sampled420 << QSize(803, 611) << ExifOrientationSegment(9);
    QTest::newRow("orientation 0") << JpegKind::Sampled420 << QSize(803, 611) << ExifOrientationSegment(0);
    QTest::newRow("orientation as a long")
        << JpegKind::Sampled420 << QSize(803, 611) << ExifOrientationSegment(6, 4);
    QTest::newRow("smaller than the page")
        << JpegKind::Sampled420 << QSize(201, 99) << ExifOrientationSegment(6);
}

// Each way of loading makes the same page from the JPEG reader as from Qt's decoding of the same
// file at the size the reader decoded (Fit and Fill: when that is an exact eighth).
void TestJpegReading::sameAsQtDecoding() {
    QFETCH(JpegKind, kind);
    QFETCH(QSize, size);
    QFETCH(QByteArray, exif);
    QByteArray jpeg = EncodeJpeg(GrainyPicture(size.width(), size.height()), {kind});
    if (!exif.isEmpty()) {
        jpeg = WithExif(jpeg, exif);
    }
    const QString file = write("picture.jpg", jpeg);
    for (const std::int32_t loading : {0, 1, 2, 3}) {
        JpegSource reader(file.toStdString());
        Image32 page = PatternedPage();
        PlacementFor(loading)(reader, page);
        const QSize decoded(reader.decodedWidth(), reader.decodedHeight());
        if (decoded != size && (decoded.width() * size.height() != decoded.height() * size.width() ||
                                size.width() % 8 != 0 || size.height() % 8 != 0)) {
            continue; // reduced by a rounded eighth, which Qt's reader cannot give
        }
        ImageSource qt(QtDecoded(file, decoded != size ? decoded : QSize()));
        Image32 expected = PatternedPage();
        PlacementFor(loading)(qt, expected);
        QVERIFY2(page == expected, qPrintable(QString("loading %1").arg(loading)));
    }
}

void TestJpegReading::reducedAtAnySize_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("exif");
    QTest::addColumn<int>("factor");
    QTest::addColumn<QSize>("decoded"); // as stored
    QTest::newRow("1600 x 1200, sides that divide")
        << QSize(1600, 1200) << QByteArray() << 2 << QSize(800, 600);
    QTest::newRow("2003 x 1501") << QSize(2003, 1501) << QByteArray() << 2 << QSize(1002, 751);
    QTest::newRow("2003 x 1501, turned")
        << QSize(2003, 1501) << ExifOrientationSegment(6) << 2 << QSize(1002, 751);
    QTest::newRow("1601 x 1201") << QSize(1601, 1201) << QByteArray() << 2 << QSize(801, 601);
    QTest::newRow("4001 x 3001") << QSize(4001, 3001) << QByteArray() << 4 << QSize(1001, 751);
    QTest::newRow("4001 x 3001, mirrored")
        << QSize(4001, 3001) << ExifOrientationSegment(2) << 4 << QSize(1001, 751);
}

// Sides that do not divide by 8 decode reduced all the same, rounded up as the decoder rounds
// them, and the averaging takes that size. The plain version is Qt's whole picture, padded as the
// encoder padded its last blocks, averaged by the same placement: the two differ only by the
// decoder's reduction, which keeps each block's lower frequencies where the averaging takes a
// box, so that the grain and the shapes' edges come out a little softer or sharper. On this
// grainy picture that leaves every channel within 24 levels of the plain page's, within 8 levels
// of the range of that pixel and its eight neighbours, and under 0.6 levels apart on average,
// whether the sides divide or not (measured: 19, 5 and 0.54 at most).
void TestJpegReading::reducedAtAnySize() {
    QFETCH(QSize, size);
    QFETCH(QByteArray, exif);
    QFETCH(int, factor);
    QFETCH(QSize, decoded);
    QByteArray jpeg = EncodeJpeg(GrainyPicture(size.width(), size.height()));
    if (!exif.isEmpty()) {
        jpeg = WithExif(jpeg, exif);
    }
    const QString file = write("odd.jpg", jpeg);
    for (const std::int32_t loading : {2, 3}) {
        JpegSource reader(file.toStdString());
        Image32 page(PictureWidth, PictureHeight);
        PlacementFor(loading)(reader, page);
        QCOMPARE(QSize(reader.decodedWidth(), reader.decodedHeight()), decoded);
        PaddedWholeSource plain(file, factor);
        Image32 expected(PictureWidth, PictureHeight);
        PlacementFor(loading)(plain, expected);
        const PageDifference difference = DifferenceOf(page, expected);
        QVERIFY2(difference.largest <= 24 && difference.outsideNearest <= 8 && difference.mean < 0.6,
                 qPrintable(QString("loading %1: %2 levels outside, %3 on average, %4 at most")
                                .arg(loading)
                                .arg(difference.outsideNearest)
                                .arg(difference.mean)
                                .arg(difference.largest)));
    }
}

QTEST_GUILESS_MAIN(TestJpegReading)
#include "tst_jpegreading.moc"
