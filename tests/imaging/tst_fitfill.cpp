// Fit and Fill place a drawn picture (a black border around one colour) where they should: the
// margins pure white, the picture's borders kept or cut as the mode says, for wide, tall and small
// pictures.

#include "BmpFixture.h"
#include "imaging/Placement.h"
#include "imaging/SourceLoading.h"
#include "imaging/WorkingImages.h"

#include <QRect>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>
#include <vector>

using namespace edgewise;
using namespace edgewise::test;

namespace {

// Red and green lie well above the limit in isDark, so this colour cannot pass for a border.
constexpr Rgb Inside{200, 180, 90};
constexpr Rgb Black{0, 0, 0};
constexpr Rgb White{255, 255, 255};

// A limit instead of pure black lets a border pixel pass that shrinking has mixed with the colour
// inside. Blue is left out because Inside has just 90 of it and would count as dark.
bool isDark(Rgb c) {
    return c.red < 120 && c.green < 120;
}

QString describe(Rgb c) {
    return QString("%1,%2,%3").arg(c.red).arg(c.green).arg(c.blue);
}

// A source that says it is 4 pixels wide and then hands over rows of 5000, as a decoder whose
// header and picture disagree would.
class WiderThanItSays : public PictureSource {
public:
    // The announced width is what a placement can plan with; the rows then run far past it. The
    // last piece of a row is shortened so that its end falls at exactly 5000.
    int width() const override { return 4; }
    int height() const override { return 400; }
    void readRows(std::span<const int> rows, const RowPiece& take) override {
        const std::vector<std::uint32_t> piece(PieceLength, 0x00FF0000u);
        for (const int y : rows) {
            for (int x = 0; x < 5000; x += PieceLength) {
                take(y, x, std::span(piece).first(static_cast<std::size_t>(std::min(PieceLength, 5000 - x))));
            }
        }
    }
};

} // namespace

class TestFitFill : public QObject {
    Q_OBJECT

private slots:
    void placesThePicture_data();
    void placesThePicture();
    void cutReportsHowMuchItKeeps();
    void refusesRowsWiderThanPlanned();

private:
    // Shared by all rows of the table and removed with the test object. Fit and Fill rows of the
    // same size write the same file name, which does no harm because their pictures are equal.
    QTemporaryDir dir_;
};

void TestFitFill::placesThePicture_data() {
    QTest::addColumn<int>("loading");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("border");
    QTest::addColumn<QRect>("placed"); // where the picture lies on the page
    QTest::addColumn<QString>("kept"); // sides whose border shows: Top, Bottom, Left, Right

    // 1420 shrinks to 355 by 4, so 264 becomes 66 and the 199 rows left over split into 99 above
    // and 100 below. In the small wide row, 20 * 355 / 40 = 177.5 is rounded up to 178.
    QTest::newRow("fit wide, a quarter") << 2 << 1420 << 264 << 8 << QRect(0, 99, 355, 66) << "TBLR";
    QTest::newRow("fit tall") << 2 << 264 << 1420 << 8 << QRect(153, 0, 49, 265) << "TBLR";
    QTest::newRow("fit small wide") << 2 << 40 << 20 << 1 << QRect(0, 43, 355, 178) << "TBLR";
    QTest::newRow("fit small tall") << 2 << 20 << 40 << 1 << QRect(111, 0, 133, 265) << "TBLR";
    QTest::newRow("fit page size") << 2 << 355 << 265 << 1 << QRect(0, 0, 355, 265) << "TBLR";
    // Filling scales by the side that needs more. For 40 x 20 the height asks for 13.25, which
    // makes the picture 530 wide; 355 columns of it are kept, so the left and right borders fall
    // outside.
    QTest::newRow("fill wide") << 3 << 1420 << 264 << 8 << QRect(0, 0, 355, 265) << "TB";
    QTest::newRow("fill tall") << 3 << 264 << 1420 << 8 << QRect(0, 0, 355, 265) << "LR";
    QTest::newRow("fill small wide") << 3 << 40 << 20 << 1 << QRect(0, 0, 355, 265) << "TB";
    QTest::newRow("fill small tall") << 3 << 20 << 40 << 1 << QRect(0, 0, 355, 265) << "LR";
    QTest::newRow("fill page size") << 3 << 355 << 265 << 1 << QRect(0, 0, 355, 265) << "TBLR";
}

void TestFitFill::placesThePicture() {
    QFETCH(int, loading);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, border);
    QFETCH(QRect, placed);
    QFETCH(QString, kept);
    QVERIFY(dir_.isValid());
    const auto file = writeFile(dir_.path(), QString("framed-%1x%2.bmp").arg(width).arg(height),
                                bmp24(width, height, [&](int x, int y) {
                                    const bool edge = x < border || y < border || x >= width - border ||
                                                      y >= height - border;
                                    return edge ? Black : Inside;
                                }));
    WorkingImages images;
    images.SourceImage.fill(17, 17, 17); // an earlier picture: Fit and Fill cover the whole page
    bool loaded = false;
    const PictureSize size = LoadSourcePicture(file, loading, images.SourceImage, loaded);
    QVERIFY(loaded);
    QCOMPARE(size.width, width);
    QCOMPARE(size.height, height);
    const Image32& page = images.SourceImage;

    // Pictures that fit within the page are enlarged or kept as they are. Shrunk ones may mix
    // colours, so for them just the margins, the centre and the four sides are checked.
    const bool grown = width <= PictureWidth && height <= PictureHeight;
    for (int y = 0; y < PictureHeight; ++y) {
        for (int x = 0; x < PictureWidth; ++x) {
            const Rgb c = colourAt(page, x, y);
            if (!placed.contains(x, y) && !(c == White)) {
                QFAIL(qPrintable(QString("margin pixel (%1, %2) is %3").arg(x).arg(y).arg(describe(c))));
            }
            // Growing repeats pixels: no colour in between.
            if (placed.contains(x, y) && grown && !(c == Black || c == Inside)) {
                QFAIL(qPrintable(QString("grown pixel (%1, %2) is %3").arg(x).arg(y).arg(describe(c))));
            }
        }
    }
    const QPoint centre = placed.center();
    QCOMPARE(colourAt(page, centre.x(), centre.y()), Inside);
    // Each side is probed at its middle, away from the corners, where a neighbouring border would
    // hide a cut one. QRect gives the last row inside as its bottom: top 99 and height 66 make
    // 164.
    const struct {
        QChar side;
        QPoint edge;
    } sides[] = {{'T', {centre.x(), placed.top()}},
                 {'B', {centre.x(), placed.bottom()}},
                 {'L', {placed.left(), centre.y()}},
                 {'R', {placed.right(), centre.y()}}};
    for (const auto& [side, edge] : sides) {
        const Rgb c = colourAt(page, edge.x(), edge.y());
        if (kept.contains(side)) {
            QVERIFY2(isDark(c), qPrintable(QString("border %1 is %2, not kept").arg(side).arg(describe(c))));
        } else {
            // A cut side must show the exact inner colour, so not even a trace of the border may
            // be mixed in.
            QVERIFY2(c == Inside, qPrintable(QString("border %1 is %2, not cut").arg(side).arg(describe(c))));
        }
    }
}

void TestFitFill::cutReportsHowMuchItKeeps() {
    // The page has 355 * 265 = 94075 pixels, about 7.2 percent of 1280 x 1024 and 0.78 percent of
    // 4000 x 3000, reported as 7 and 1. A picture smaller than the page loses nothing and gives
    // 100.
    QCOMPARE(CutKeptPercent({1280, 1024}, PictureWidth, PictureHeight), 7);
    QCOMPARE(CutKeptPercent({4000, 3000}, PictureWidth, PictureHeight), 1);
    QCOMPARE(CutKeptPercent({710, 265}, PictureWidth, PictureHeight), 50);
    QCOMPARE(CutKeptPercent({100, 100}, PictureWidth, PictureHeight), 100);
}

void TestFitFill::refusesRowsWiderThanPlanned() {
    // Both modes have to refuse such rows with an exception instead of writing past what they set
    // up for a width of 4.
    for (const Placement placement : {FitPlacement, FillPlacement}) {
        WiderThanItSays picture;
        Image32 page(PictureWidth, PictureHeight);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, placement(picture, page));
    }
}

QTEST_APPLESS_MAIN(TestFitFill)
#include "tst_fitfill.moc"
