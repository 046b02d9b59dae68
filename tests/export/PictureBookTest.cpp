// The book of the picture set: pairs read from a game folder, one page each with the name's line and
// the small colour picture, the areas of every page as the game has them, rendered with poppler; the
// same bytes on one thread and on many.
#include "export/PictureBook.h"

#include "PdfPage.h"
#include "game/GameFolder.h"

#include <QFile>
#include <QPageLayout>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <fstream>
#include <numeric>
#include <stdexcept>

using namespace edgewise;
using namespace edgewise::test;

namespace {

void Ink(Image32& page, int x, int y) {
    if (x >= 0 && y >= 0 && x < page.width() && y < page.height()) {
        page.setPixel(x, y, 0, 0, 0);
    }
}

// A different outline for each variant: as many upright lines as the variant says, one across, and a
// ring whose size grows with it, so that a page shown for another has other areas.
Image32 OutlineOf(int variant) {
    Image32 page(355, 265);
    for (int line = 1; line <= variant + 1; ++line) {
        for (int y = 0; y < page.height(); ++y) {
            Ink(page, line * 355 / (variant + 3), y);
        }
    }
    for (int x = 0; x < page.width(); ++x) {
        Ink(page, x, 200);
    }
    const int radius = 30 + 12 * variant;
    for (int a = 0; a < 3000; ++a) {
        const double angle = a * 3.14159265 / 1500;
        Ink(page, 180 + static_cast<int>(std::lround(radius * std::cos(angle))),
            100 + static_cast<int>(std::lround(radius * std::sin(angle))));
    }
    return page;
}

const QColor Left(220, 30, 30);
const QColor Right(30, 60, 220);

// Red on the left, blue on the right, to be found again in the page's corner.
Image32 SmallPicture() {
    Image32 small(72, 51);
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x) {
            const QColor colour = x < 36 ? Left : Right;
            small.setPixel(x, y, static_cast<std::uint8_t>(colour.red()),
                           static_cast<std::uint8_t>(colour.green()),
                           static_cast<std::uint8_t>(colour.blue()));
        }
    }
    return small;
}

void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A game folder's images/ with count pairs, written as the game stores them.
struct GameFixture {
    QTemporaryDir dir;
    std::filesystem::path root() const { return std::filesystem::path(dir.path().toStdString()); }

    explicit GameFixture(int count) {
        std::filesystem::create_directories(root() / "images");
        for (int number = 0; number < count; ++number) {
            const EncodedPair pair = EncodePair(OutlineOf(number), SmallPicture());
            WriteBytes(OutlinePicturePath(root(), number), pair.Outline);
            WriteBytes(SmallPicturePath(root(), number), pair.Small);
        }
    }
};

std::vector<std::int32_t> Numbers(int count) {
    std::vector<std::int32_t> numbers(static_cast<std::size_t>(count));
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

QPageLayout BookLayoutOn(const QPageSize& paper) {
    return QPageLayout(paper, QPageLayout::Landscape, OutlineMargins(), QPageLayout::Millimeter);
}

// The rendered page at the centre of each picture pixel of target (in PdfResolution's pixels).
QImage SampleAt(const QImage& page, int dpi, const QRectF& target, QSize picture) {
    const double factor = static_cast<double>(dpi) / PdfResolution;
    QImage sampled(picture, QImage::Format_Grayscale8);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const double px = (target.left() + (x + 0.5) * target.width() / picture.width()) * factor;
            const double py = (target.top() + (y + 0.5) * target.height() / picture.height()) * factor;
            sampled.scanLine(y)[x] = page.constScanLine(static_cast<int>(py))[static_cast<int>(px)];
        }
    }
    return sampled;
}

// The mean colour of a rectangle of a page rendered in colour.
QColor MeanColour(const QImage& page, const QRect& area) {
    long red = 0;
    long green = 0;
    long blue = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = page.pixel(x, y);
            red += qRed(pixel);
            green += qGreen(pixel);
            blue += qBlue(pixel);
        }
    }
    const long count = static_cast<long>(area.width()) * area.height();
    return QColor(static_cast<int>(red / count), static_cast<int>(green / count),
                  static_cast<int>(blue / count));
}

bool Near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 &&
           std::abs(a.blue() - b.blue()) < 24;
}

// The PDF with its creation time, the one part that depends on when it was written, made constant.
QByteArray WithoutCreationTime(const QByteArray& pdf) {
    return QString::fromLatin1(pdf)
        .replace(QRegularExpression(QStringLiteral("/CreationDate \\(D:[^)]*\\)")),
                 QStringLiteral("/CreationDate ()"))
        .toLatin1();
}

// pdftotext's text of the whole PDF.
QString Text(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class PictureBookTest : public QObject {
    Q_OBJECT

private slots:
    // Each page: its own pair's areas in the outline, the name's line, the colour picture in the corner.
    void everyPairGetsItsPage_data() {
        QTest::addColumn<int>("paper");
        QTest::addColumn<QString>("paperName");
        QTest::addColumn<int>("style");
        QTest::newRow("A4, smooth") << int(QPageSize::A4) << "(A4)" << int(LineStyle::Smooth);
        QTest::newRow("Letter, pixels") << int(QPageSize::Letter) << "(letter)" << int(LineStyle::Pixels);
    }

    void everyPairGetsItsPage() {
        EDGEWISE_REQUIRE_POPPLER();
        QFETCH(int, paper);
        QFETCH(QString, paperName);
        QFETCH(int, style);
        const GameFixture game(4);
        // Not in the folder's order: the book keeps the order asked for.
        const std::vector<std::int32_t> numbers{3, 0, 2};
        const std::vector<BookPage> pages = ReadBookPages(game.root(), numbers);
        QTemporaryDir out;
        const QString pdf = out.filePath("book.pdf");
        const QPageSize paperSize(static_cast<QPageSize::PageSizeId>(paper));
        ExportBookPdf(pdf, pages, paperSize, static_cast<LineStyle>(style), 2);

        QCOMPARE(PdfPageCount(pdf), 3);
        QVERIFY2(PdfPageSize(pdf).endsWith(paperName), qPrintable(PdfPageSize(pdf)));
        QCOMPARE(Text(pdf).count(NameCaption()), 3);
        const QSize outlineSize(355, 265);
        const BookPageLayout parts =
            LayOutBookPage(BookLayoutOn(paperSize), PdfResolution, outlineSize, {72, 51});
        const QRectF target = style == int(LineStyle::Smooth) ? parts.Outline : QRectF(parts.Pixels.Target);
        for (std::size_t at = 0; at < numbers.size(); ++at) {
            const int pageNumber = static_cast<int>(at) + 1;
            const QImage page = RenderPdfPage(pdf, 300, pageNumber);
            const QString problem =
                CompareAreas(SampleAt(page, 300, target, outlineSize), OutlineOf(numbers[at]), 0.95);
            QVERIFY2(problem.isEmpty(),
                     qPrintable(QStringLiteral("page %1: %2").arg(pageNumber).arg(problem)));

            // The small picture's halves, inside a rim where its frame and edges fall.
            const QImage colour = RenderPdfPage(pdf, 100, pageNumber, true);
            const QRect small(parts.Small.topLeft() / 6, parts.Small.size() / 6);
            const int rim = 3;
            const QRect left(small.left() + rim, small.top() + rim, small.width() / 2 - 2 * rim,
                             small.height() - 2 * rim);
            const QRect right = left.translated(small.width() / 2, 0);
            QVERIFY2(Near(MeanColour(colour, left), Left), qPrintable(MeanColour(colour, left).name()));
            QVERIFY2(Near(MeanColour(colour, right), Right), qPrintable(MeanColour(colour, right).name()));
        }
    }

    // On paper of any size the parts keep apart and inside the printable area.
    void partsKeepApart_data() {
        QTest::addColumn<int>("paper");
        QTest::newRow("A4") << int(QPageSize::A4);
        QTest::newRow("Letter") << int(QPageSize::Letter);
        QTest::newRow("A6") << int(QPageSize::A6);
    }

    void partsKeepApart() {
        QFETCH(int, paper);
        const QPageLayout layout = BookLayoutOn(QPageSize(static_cast<QPageSize::PageSizeId>(paper)));
        const QRect printable = layout.paintRectPixels(PdfResolution);
        const BookPageLayout parts = LayOutBookPage(layout, PdfResolution, {355, 265}, {72, 51});
        QVERIFY(printable.contains(parts.Small));
        QVERIFY(printable.contains(parts.Heading));
        QVERIFY(!parts.Heading.intersects(parts.Small));
        QVERIFY(!parts.OutlineArea.intersects(parts.Small) && !parts.OutlineArea.intersects(parts.Heading));
        QVERIFY(QRectF(parts.OutlineArea).adjusted(-0.01, -0.01, 0.01, 0.01).contains(parts.Outline));
        QVERIFY(parts.OutlineArea.contains(parts.Pixels.Target));
        // The outline takes most of the page's height.
        QVERIFY2(parts.Outline.height() > 0.75 * printable.height(),
                 qPrintable(QString::number(parts.Outline.height())));
    }

    // The pages are traced side by side, but the book is the same on one thread as on many.
    void sameBytesOnAnyNumberOfThreads() {
        const GameFixture game(6);
        const std::vector<BookPage> pages = ReadBookPages(game.root(), Numbers(6));
        const QByteArray one =
            WithoutCreationTime(BookPdf(pages, QPageSize(QPageSize::A4), LineStyle::Smooth, 1));
        for (const int threads : {2, 4, 16}) {
            QVERIFY2(WithoutCreationTime(
                         BookPdf(pages, QPageSize(QPageSize::A4), LineStyle::Smooth, threads)) == one,
                     qPrintable(QString::number(threads)));
        }
    }

    void failuresSayWhatIsWrong_data() {
        QTest::addColumn<QString>("spoil");
        QTest::addColumn<QString>("message");
        QTest::newRow("no pairs") << "" << EmptyBookMessage;
        QTest::newRow("outline not a picture") << "images/l_img001.gif"
                                               << "Cannot read the picture %1: ";
        QTest::newRow("small picture missing") << "images/s_img001.gif"
                                               << "Cannot read the picture %1: ";
    }

    void failuresSayWhatIsWrong() {
        QFETCH(QString, spoil);
        QFETCH(QString, message);
        const GameFixture game(2);
        const QString spoilt = game.dir.filePath(spoil);
        std::vector<std::int32_t> numbers;
        if (spoil.startsWith("images/l_")) {
            QFile file(spoilt);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("GIF87a, but no more");
        } else if (!spoil.isEmpty()) {
            QVERIFY(QFile::remove(spoilt));
        }
        if (!spoil.isEmpty()) {
            numbers = Numbers(2);
        }
        QString thrown;
        try {
            ExportBookPdf(game.dir.filePath("book.pdf"), ReadBookPages(game.root(), numbers),
                          QPageSize(QPageSize::A4), LineStyle::Smooth, 2);
        } catch (const std::runtime_error& error) {
            thrown = QString::fromUtf8(error.what());
        }
        const QString expected =
            message.contains("%1")
                ? message.arg(QString::fromStdString((game.root() / spoil.toStdString()).string()))
                : message;
        QVERIFY2(thrown.startsWith(expected), qPrintable(thrown));
        QVERIFY(!QFile::exists(game.dir.filePath("book.pdf")));
    }
};

QTEST_MAIN(PictureBookTest)
#include "PictureBookTest.moc"
