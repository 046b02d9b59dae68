// Putting the outline on paper: the paper of the locale, the place and whole-pixel scale on the page,
// and the exported PDF as poppler renders it.
#include "export/OutlinePage.h"

#include "PdfPage.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

using namespace edgewise;
using namespace edgewise::test;

namespace {

// Lines across, down and on a slant, single pixels, and black corners that mark the picture's extent.
Image32 OutlineFixture() {
    // The row at y = 100 and the column at x = 200 run from edge to edge, so the dark area spans
    // all 355 x 265 pixels. CheckOutlineBlocks relies on that extent to work out the scale and the
    // target from the dark part of the page.
    Image32 outline(355, 265);
    for (int x = 0; x < 355; ++x) {
        outline.setPixel(x, 100, 0, 0, 0);
    }
    for (int y = 0; y < 265; ++y) {
        outline.setPixel(200, y, 0, 0, 0);
        // A slant whose pixels touch only at their corners, from (40, 0) to (304, 264), so it
        // stays inside the width of 355.
        outline.setPixel(y + 40, y, 0, 0, 0);
    }
    // Only the first element names std::pair; it fixes the type that the other braces are
    // converted to.
    for (const auto& [x, y] : {std::pair{0, 0}, {354, 264}, {1, 2}, {353, 5}, {7, 263}}) {
        outline.setPixel(x, y, 0, 0, 0);
    }
    return outline;
}

} // namespace

// Qt Test runs each private slot as a test; one ending in _data fills the table for the slot of
// the same name, which then runs once per row.
class OutlinePageTest : public QObject {
    Q_OBJECT

private slots:
    void localePaper_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("paper");
        QTest::newRow("US") << "en_US" << int(QPageSize::Letter);
        QTest::newRow("Canada, English") << "en_CA" << int(QPageSize::Letter);
        QTest::newRow("Canada, French") << "fr_CA" << int(QPageSize::Letter);
        QTest::newRow("United Kingdom") << "en_GB" << int(QPageSize::A4);
        QTest::newRow("Germany") << "de_DE" << int(QPageSize::A4);
        QTest::newRow("Japan") << "ja_JP" << int(QPageSize::A4);
    }

    void localePaper() {
        QFETCH(QString, locale);
        QFETCH(int, paper);
        // Both sides are compared as int because the paper column holds the page size id as a
        // plain int.
        QCOMPARE(int(LocalePageSize(QLocale(locale)).id()), paper);
    }

    void placement_data() {
        QTest::addColumn<QRect>("printable");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("target");
        QTest::addColumn<int>("scale");
        // Page 1000 x 800 in every case.
        QTest::newRow("width decides")
            << QRect(10, 10, 980, 780) << QSize(355, 265) << QRect(145, 135, 710, 530) << 2;
        // The width would allow 980 / 100 = 9, but the height only 780 / 250 = 3; 300 x 750
        // centred on 1000 x 800 starts at (350, 25).
        QTest::newRow("height decides")
            << QRect(10, 10, 980, 780) << QSize(100, 250) << QRect(350, 25, 300, 750) << 3;
        QTest::newRow("exact fit") << QRect(0, 0, 1000, 800) << QSize(500, 400) << QRect(0, 0, 1000, 800)
                                   << 2;
        // Not even scale 1 fits here, yet the scale stays at 1 and the picture starts at the
        // printable corner, running over the far edges.
        QTest::newRow("too small a page")
            << QRect(10, 10, 300, 200) << QSize(355, 265) << QRect(10, 10, 355, 265) << 1;
        // Centring is on the page, not on the printable area: x would be (1000 - 355) / 2 = 322,
        // which lies in the margin, so it moves to 400; y is 535 / 2, cut to 267.
        QTest::newRow("margin wider on the left")
            << QRect(400, 0, 600, 800) << QSize(355, 265) << QRect(400, 267, 355, 265) << 1;
    }

    void placement() {
        QFETCH(QRect, printable);
        QFETCH(QSize, picture);
        QFETCH(QRect, target);
        QFETCH(int, scale);
        const OutlinePlacement placed = PlaceOutline(QRect(0, 0, 1000, 800), printable, picture);
        QCOMPARE(placed.Target, target);
        QCOMPARE(placed.Scale, scale);
    }

    void exportedPdfShowsWholeBlocks_data() {
        QTest::addColumn<int>("paper");
        QTest::addColumn<QString>("size");
        QTest::newRow("A4") << int(QPageSize::A4) << "842 x 595 pts (A4)";
        QTest::newRow("Letter") << int(QPageSize::Letter) << "792 x 612 pts (letter)";
    }

    // Landscape like the picture, centred, as large as whole blocks allow within thin margins.
    void exportedPdfShowsWholeBlocks() {
        // The macro skips or fails by returning from the function it stands in, so it has to come
        // first in the test body itself.
        EDGEWISE_REQUIRE_POPPLER();
        QFETCH(int, paper);
        QFETCH(QString, size);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("outline.pdf");
        const Image32 outline = OutlineFixture();
        ExportOutlinePdf(pdf, outline, QPageSize(QPageSize::PageSizeId(paper)), LineStyle::Pixels);
        QCOMPARE(PdfPageSize(pdf), size);

        // Rendering at the export's own resolution makes one device pixel one image pixel, so
        // blocks can be compared exactly.
        const QImage page = RenderPdfPage(pdf, PdfResolution);
        QVERIFY(!page.isNull());
        const BlockCheck check = CheckOutlineBlocks(page, outline);
        QVERIFY2(check.problem.isEmpty(), qPrintable(check.problem));
        const QRect& target = check.target;
        // Centred to within the rounding of the margins and of the page to whole pixels (0.2 mm).
        QVERIFY(qAbs(target.left() - (page.width() - 1 - target.right())) <= 4);
        QVERIFY(qAbs(target.top() - (page.height() - 1 - target.bottom())) <= 4);
        // One more pixel per block would not fit even inside margins of 10 mm.
        const int margins = 2 * qRound(10.0 / 25.4 * PdfResolution);
        // Margins counts both sides together, and one tight direction is enough: the height limits
        // the picture on A4, the width on Letter.
        QVERIFY((check.scale + 1) * outline.width() > page.width() - margins ||
                (check.scale + 1) * outline.height() > page.height() - margins);
        // A quarter of the 20 mm sum leaves at least about 5 mm of white at the left and top; the
        // centring checks carry this over to the right and bottom.
        QVERIFY(target.left() >= margins / 4 && target.top() >= margins / 4);
    }

    void exportFailureNamesTheFile() {
        const QString pdf = QStringLiteral("/nonexistent-folder/outline.pdf");
        try {
            ExportOutlinePdf(pdf, OutlineFixture(), QPageSize(QPageSize::A4), LineStyle::Smooth);
            // QFAIL records the failure and returns without throwing, so the handler below sees
            // only what the export throws.
            QFAIL("a PDF was written into a missing folder");
        } catch (const std::runtime_error& error) {
            QCOMPARE(QString::fromUtf8(error.what()), "Cannot create file " + pdf);
        }
        QVERIFY(!QFile::exists(pdf));
    }
};

QTEST_MAIN(OutlinePageTest)
#include "OutlinePageTest.moc"
