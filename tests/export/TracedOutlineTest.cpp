// The outline traced for paper: the pixels' own outlines, the smooth curves and the areas they keep,
// the pen for small paper, smooth lines in the PDF at 300 dpi, and the SVG drawing read back by
// rsvg-convert, from the library and from edgewise-pair.
#include "export/TracedOutline.h"

#include "PdfPage.h"
#include "export/InkShapes.h"
#include "export/OutlinePage.h"
#include "export/OutlineSvg.h"
#include "imaging/AreaCounting.h"
#include "imaging/Presets.h"
#include "tests/imaging/PipelineFixture.h"
#include "tools/BitmapWriting.h"
#include "tools/DemoPictures.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <cmath>
#include <functional>
#include <stdexcept>

using namespace edgewise;
using namespace edgewise::test;

Q_DECLARE_METATYPE(edgewise::Image32)

namespace {

Image32 Blank() {
    return Image32(PictureWidth, PictureHeight);
}

void Ink(Image32& page, int x, int y) {
    if (x >= 0 && y >= 0 && x < page.width() && y < page.height()) {
        page.setPixel(x, y, 0, 0, 0);
    }
}

// Thin lines across, down and on a slant, and single-pixel specks in the corners.
Image32 ThinLines() {
    Image32 page = Blank();
    for (int x = 0; x < PictureWidth; ++x) {
        Ink(page, x, 100);
    }
    for (int y = 0; y < PictureHeight; ++y) {
        Ink(page, 200, y);
        Ink(page, y + 40, y);
        Ink(page, 330 - y / 3, y); // a shallow slant: runs of three pixels
    }
    for (const auto& [x, y] : {std::pair{0, 0}, {354, 264}, {2, 262}}) {
        Ink(page, x, y);
    }
    return page;
}

// Lines that touch only at corners (a diamond of single pixels, a chain of diagonal pairs), areas of one
// white pixel inside ink, and areas one pixel wide between parallel lines and rings.
Image32 TightPlaces() {
    Image32 page = Blank();
    for (int i = 0; i < 30; ++i) { // a diamond of diagonal steps: the inside is closed
        Ink(page, 60 + i, 30 + i);
        Ink(page, 60 - i, 30 + i);
        Ink(page, 60 + i, 90 - i);
        Ink(page, 60 - i, 90 - i);
    }
    for (int y = 120; y < 125; ++y) { // a block with pinholes
        for (int x = 20; x < 40; ++x) {
            Ink(page, x, y);
        }
    }
    for (const int x : {22, 25, 30, 37}) {
        page.setPixel(x, 122, 255, 255, 255);
    }
    for (int x = 120; x < 300; ++x) { // lines one white pixel apart
        for (const int y : {20, 22, 24, 27}) {
            Ink(page, x, y);
        }
    }
    for (int x = 120; x < 300; ++x) { // close them at both ends
        Ink(page, 120, 20 + x % 8);
        Ink(page, 299, 20 + x % 8);
    }
    for (const int r : {10, 12, 14, 17, 30}) { // rings one and two pixels apart
        for (int a = 0; a < 2000; ++a) {
            const double angle = a * 3.14159265 / 1000;
            Ink(page, 200 + static_cast<int>(std::lround(r * std::cos(angle))),
                150 + static_cast<int>(std::lround(r * std::sin(angle))));
        }
    }
    for (int i = 0; i < 40; ++i) { // a line that closes an area against the page's corner
        Ink(page, 315 + i, 264 - i);
    }
    return page;
}

// The demo game's pictures and samples as pages, with the built-in values and the Photo preset.
std::vector<std::pair<QByteArray, Image32>> DemoPages() {
    std::vector<std::pair<QByteArray, Image32>> pages;
    std::vector<DemoPicture> pictures = DrawBuiltInPictures();
    for (DemoPicture& sample : DrawSamplePictures()) {
        pictures.push_back(std::move(sample));
    }
    for (const DemoPicture& picture : pictures) {
        for (const bool photo : {false, true}) {
            edgewise::testing::PipelineRun run;
            if (photo) {
                run.settings = PresetSettings(Preset::Photo);
            }
            run.images.SourceImage.drawAtOrigin(picture.Picture);
            const auto result = run.run();
            if (result.outcome) {
                pages.emplace_back(QByteArray::fromStdString(picture.FileName) + (photo ? ", photo" : ""),
                                   run.images.ResultImage);
            }
        }
    }
    return pages;
}

// With tightPlaces the fixture of one-pixel channels, which a renderer's coverage cannot keep: a
// boundary that is no pixel edge leaves a one-pixel channel (or line) under half covered.
void AddPages(bool tightPlaces = true) {
    QTest::addColumn<Image32>("page");
    QTest::newRow("thin lines") << ThinLines();
    if (tightPlaces) {
        QTest::newRow("tight places") << TightPlaces();
    }
    for (const auto& [name, page] : DemoPages()) {
        QTest::newRow(name.constData()) << page;
    }
}

// The shapes drawn at the page's size: pixel centres, or the coverage a smoothing renderer gives.
QImage Drawn(const TracedOutline& traced, bool antialiased) {
    QImage image(PictureWidth, PictureHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const QPainterPath& shape : traced.Shapes) {
        painter.drawPath(shape);
    }
    painter.end();
    return image.convertToFormat(QImage::Format_Grayscale8);
}

int InkPieces(const Image32& page) {
    int count = 0;
    QImage inverted = GreyOutline(page);
    inverted.invertPixels();
    // 8-connected ink: the white areas of the ink, thickened by nothing, are counted 4-connected, so
    // count 8-connected pieces by a flood of their own.
    std::vector<bool> seen(static_cast<std::size_t>(page.width() * page.height()), false);
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (inverted.pixel(x, y) != qRgb(255, 255, 255) ||
                seen[static_cast<std::size_t>(y * page.width() + x)]) {
                continue;
            }
            ++count;
            std::vector<QPoint> stack{{x, y}};
            seen[static_cast<std::size_t>(y * page.width() + x)] = true;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint n = p + QPoint(dx, dy);
                        if (n.x() < 0 || n.y() < 0 || n.x() >= page.width() || n.y() >= page.height()) {
                            continue;
                        }
                        const std::size_t at = static_cast<std::size_t>(n.y() * page.width() + n.x());
                        if (!seen[at] && inverted.pixel(n.x(), n.y()) == qRgb(255, 255, 255)) {
                            seen[at] = true;
                            stack.push_back(n);
                        }
                    }
                }
            }
        }
    }
    return count;
}

bool ToolAvailable(const QString& tool) {
    return !QStandardPaths::findExecutable(tool).isEmpty();
}

// rsvg-convert's drawing of an SVG at the page's size, on white paper, in grey.
QImage RenderSvg(const QString& svg) {
    QProcess process;
    process.start(QStringLiteral("rsvg-convert"),
                  {"-w", QString::number(PictureWidth), "-h", QString::number(PictureHeight), svg});
    process.waitForFinished(60000);
    QImage drawing;
    drawing.loadFromData(process.readAllStandardOutput(), "PNG");
    QImage paper(drawing.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    painter.drawImage(0, 0, drawing);
    painter.end();
    return paper.convertToFormat(QImage::Format_Grayscale8);
}

#define EDGEWISE_REQUIRE(tool, package)                                                                      \
    do {                                                                                                     \
        if (!ToolAvailable(QStringLiteral(tool))) {                                                          \
            QVERIFY2(qgetenv("CI") != "true", tool " (" package ") is needed in CI");                        \
            QSKIP(tool " (" package ") is not installed");                                                   \
        }                                                                                                    \
    } while (false)

} // namespace

class TracedOutlineTest : public QObject {
    Q_OBJECT

private slots:
    void pixelOutlinesAreThePixels_data() { AddPages(); }

    // At any scale, even where ink meets only at a corner.
    void pixelOutlinesAreThePixels() {
        QFETCH(Image32, page);
        const TracedOutline traced = TraceOutline(page, LineStyle::Pixels, 0.5);
        QVERIFY(!traced.Smooth);
        QCOMPARE(traced.Pen, 0.0);
        QCOMPARE(int(traced.Shapes.size()), InkPieces(page));
        QCOMPARE(Drawn(traced, false), GreyOutline(page));
        QCOMPARE(Drawn(traced, true), GreyOutline(page));
    }

    void smoothLinesKeepTheAreas_data() { AddPages(); }

    // One smooth path per line shape, and drawn back at the page's size the page's areas at pixel
    // centres, and nearly its pixels.
    void smoothLinesKeepTheAreas() {
        QFETCH(Image32, page);
        const TracedOutline traced = TraceOutline(page, LineStyle::Smooth, 0);
        QVERIFY(traced.Smooth);
        QCOMPARE(int(traced.Shapes.size()), InkPieces(page));
        const bool tight = QByteArray(QTest::currentDataTag()) == "tight places";
        for (const bool antialiased : {false, true}) {
            if (antialiased && tight) {
                continue;
            }
            const QImage drawn = Drawn(traced, antialiased);
            // Centre sampling keeps every area; a renderer's coverage may fill in pinholes.
            const QString problem = CompareAreas(drawn, page, 0.95, antialiased ? SmallestAreaToColour : 0);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        int differ = 0;
        const QImage drawn = Drawn(traced, false);
        const QImage grey = GreyOutline(page);
        for (int y = 0; y < PictureHeight; ++y) {
            for (int x = 0; x < PictureWidth; ++x) {
                differ +=
                    (drawn.pixel(x, y) == qRgb(255, 255, 255)) != (grey.pixel(x, y) == qRgb(255, 255, 255));
            }
        }
        QVERIFY2(differ <= 20, qPrintable(QString::number(differ) + " pixels differ"));
    }

    // Thin lines need no pen on A4 or Letter (0.75 mm a pixel); on small paper the pen brings the
    // thinnest, a one-pixel slant, to ThinnestLineMm.
    void penForSmallPaper_data() {
        QTest::addColumn<double>("mmPerPixel");
        QTest::newRow("A4") << 0.75;
        QTest::newRow("A6") << 0.38;
        QTest::newRow("a stamp") << 0.1;
    }

    void penForSmallPaper() {
        QFETCH(double, mmPerPixel);
        const double pen = PenForThinLines(mmPerPixel);
        QCOMPARE(pen == 0.0, std::sqrt(0.5) * mmPerPixel >= ThinnestLineMm);
        QVERIFY(std::abs(std::max(ThinnestLineMm, std::sqrt(0.5) * mmPerPixel) -
                         (std::sqrt(0.5) + pen) * mmPerPixel) < 1e-9);
    }

    // At 300 dpi a page pixel is nine dots on A4: pixels show as steps of nine dots along the slant,
    // smooth lines as steps of one or two.
    void smoothPdfHasNoPixelSteps() {
        EDGEWISE_REQUIRE_POPPLER();
        QTemporaryDir dir;
        const Image32 page = ThinLines();
        const auto longestRun = [&](LineStyle style) {
            const QString pdf = dir.filePath(style == LineStyle::Smooth ? "smooth.pdf" : "pixels.pdf");
            ExportOutlinePdf(pdf, page, QPageSize(QPageSize::A4), style);
            const QImage rendered = RenderPdfPage(pdf, 300);
            // Along the 45-degree line, away from the others: the left edge of its ink, row by row.
            const double margin = 6.0 / 25.4 * 300;
            const double scale = std::min((rendered.width() - 2 * margin) / PictureWidth,
                                          (rendered.height() - 2 * margin) / PictureHeight);
            const double left = (rendered.width() - scale * PictureWidth) / 2;
            const double top = (rendered.height() - scale * PictureHeight) / 2;
            int run = 0;
            int longest = 0;
            int before = -1;
            for (int y = static_cast<int>(top + 110 * scale); y < static_cast<int>(top + 140 * scale); ++y) {
                int x = static_cast<int>(left + ((y - top) / scale + 37) * scale);
                while (rendered.constScanLine(y)[x] >= 128) {
                    ++x;
                }
                run = x == before ? run + 1 : 1;
                longest = std::max(longest, run);
                before = x;
            }
            return std::pair{longest, scale};
        };
        const auto [pixels, scale] = longestRun(LineStyle::Pixels);
        const auto [smooth, same] = longestRun(LineStyle::Smooth);
        Q_UNUSED(same);
        QVERIFY2(pixels >= scale - 2, qPrintable(QString::number(pixels)));
        QVERIFY2(smooth <= 3, qPrintable(QString::number(smooth)));
    }

    void svgReadBackGivesTheAreas_data() { AddPages(false); }

    // rsvg-convert at the page's size gives the GIF's areas: as many, each 95 % the same pixels.
    void svgReadBackGivesTheAreas() {
        EDGEWISE_REQUIRE("rsvg-convert", "librsvg2-bin");
        QFETCH(Image32, page);
        QTemporaryDir dir;
        const QString svg = dir.filePath("page.svg");
        ExportOutlineSvg(svg, page, QPageSize(QPageSize::A4), LineStyle::Smooth);
        const QString problem = CompareAreas(RenderSvg(svg), page, 0.95, SmallestAreaToColour);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    void svgIsSizedForThePaper_data() {
        QTest::addColumn<int>("paper");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        // Landscape within 6 mm margins: the height decides on A4 (198 mm), the width on Letter (267.4 mm).
        QTest::newRow("A4") << int(QPageSize::A4) << "265.245mm"
                            << "198mm";
        QTest::newRow("Letter") << int(QPageSize::Letter) << "267.4mm"
                                << "199.608mm";
    }

    // An SVG 1.1 document: its size in millimetres, the page's pixels as its view box, and one closed
    // path per line shape.
    void svgIsSizedForThePaper() {
        QFETCH(int, paper);
        QFETCH(QString, width);
        QFETCH(QString, height);
        const Image32 page = TightPlaces();
        QXmlStreamReader xml(OutlineSvg(page, QPageSize(QPageSize::PageSizeId(paper)), LineStyle::Smooth));
        int paths = 0;
        bool root = false;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) {
                continue;
            }
            const QXmlStreamAttributes attributes = xml.attributes();
            if (xml.name() == QStringLiteral("svg")) {
                root = true;
                QCOMPARE(xml.namespaceUri().toString(), QStringLiteral("http://www.w3.org/2000/svg"));
                QCOMPARE(attributes.value("version").toString(), QStringLiteral("1.1"));
                QCOMPARE(attributes.value("width").toString(), width);
                QCOMPARE(attributes.value("height").toString(), height);
                QCOMPARE(attributes.value("viewBox").toString(), QStringLiteral("0 0 355 265"));
            } else if (xml.name() == QStringLiteral("path")) {
                ++paths;
                const QString data = attributes.value("d").toString();
                QVERIFY(data.startsWith('M') && data.endsWith('Z'));
                QCOMPARE(data.count('M'), data.count('Z'));
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(root);
        QCOMPARE(paths, InkPieces(page));
    }

    // As Export PDF: a missing folder is named, and nothing is left.
    void svgExportFailureNamesTheFile() {
        const QString svg = QStringLiteral("/nonexistent-folder/outline.svg");
        try {
            ExportOutlineSvg(svg, ThinLines(), QPageSize(QPageSize::A4), LineStyle::Smooth);
            QFAIL("an SVG was written into a missing folder");
        } catch (const std::runtime_error& error) {
            QCOMPARE(QString::fromUtf8(error.what()), "Cannot create file " + svg);
        }
        QVERIFY(!QFile::exists(svg));
    }

    // edgewise-pair --svg writes the drawing Export SVG writes, smooth or in pixels as asked.
    void toolWritesTheSvg_data() {
        QTest::addColumn<QString>("lines");
        QTest::newRow("smooth") << "smooth";
        QTest::newRow("pixels") << "pixels";
    }

    void toolWritesTheSvg() {
        EDGEWISE_REQUIRE("rsvg-convert", "librsvg2-bin");
        QFETCH(QString, lines);
        QTemporaryDir dir;
        const QString svg = dir.filePath("page.svg");
        const QString picture = dir.filePath("cartoon.bmp");
        WriteBitmapFile24(std::filesystem::path(picture.toStdString()), DrawSamplePictures().front().Picture);
        QProcess tool;
        tool.setProcessEnvironment([] {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("LC_ALL", "en_GB.UTF-8");
            return environment;
        }());
        tool.start(QStringLiteral(EDGEWISE_PAIR_TOOL),
                   {"--print-lines", lines, "--svg", svg, picture, dir.path(), "3"});
        QVERIFY(tool.waitForFinished(60000));
        QCOMPARE(tool.exitCode(), 0);
        QImage gif(dir.filePath("l_img003.gif"));
        QVERIFY(!gif.isNull());
        gif = gif.convertToFormat(QImage::Format_RGB32);
        Image32 page = Blank();
        for (int y = 0; y < PictureHeight; ++y) {
            for (int x = 0; x < PictureWidth; ++x) {
                page.setRgb(x, y, gif.pixel(x, y));
            }
        }
        QFile written(svg);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), OutlineSvg(page, QPageSize(QPageSize::A4),
                                               lines == "pixels" ? LineStyle::Pixels : LineStyle::Smooth));
        const QString problem = lines == "pixels"
                                    ? CompareAreas(RenderSvg(svg), page, 1.0)
                                    : CompareAreas(RenderSvg(svg), page, 0.95, SmallestAreaToColour);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
};

QTEST_MAIN(TracedOutlineTest)
#include "TracedOutlineTest.moc"
