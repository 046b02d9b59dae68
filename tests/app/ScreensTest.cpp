// The pages on screens of any density: each page pixel a whole square of screen pixels, as large as
// the room allows, white paper and black lines under a dark scheme too; and the icon drawn from its SVG
// at the screen's density. Run once per scale (QT_SCALE_FACTOR 1, 1.5, 2 and 3).

#include "app/ProgramLook.h"
#include "imaging/Image32.h"
#include "imaging/QImageConversion.h"
#include "imaging/WorkingImages.h"
#include "ui/ColourScheme.h"
#include "ui/DeviceZoom.h"
#include "ui/PictureWindow.h"
#include "ui/WholeZoomView.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <algorithm>
#include <cmath>

using namespace edgewise;

namespace {

// A page whose every pixel differs from its neighbours: white paper with black lines and a few
// colours between them.
Image32 TestPage() {
    Image32 page(PictureWidth, PictureHeight);
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const bool line = (x + y) % 7 == 0 || x % 11 == 0;
            const QRgb colour = line                   ? qRgb(0, 0, 0)
                                : (x + 2 * y) % 5 == 0 ? qRgb(x % 256, y % 256, 90)
                                                       : qRgb(255, 255, 255);
            page.setRgb(x, y, colour);
        }
    }
    return page;
}

// "" when every pixel of page is a zoom x zoom square of its colour at origin in shown (screen
// pixels); otherwise the first pixel that is not.
QString BlocksProblem(const QImage& shown, QPoint origin, const QImage& page, int zoom) {
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QRgb wanted = page.pixel(x, y) | 0xff000000;
            for (int dy = 0; dy < zoom; ++dy) {
                for (int dx = 0; dx < zoom; ++dx) {
                    const QPoint at = origin + QPoint(x * zoom + dx, y * zoom + dy);
                    if (!shown.rect().contains(at) || (shown.pixel(at) | 0xff000000) != wanted) {
                        return QStringLiteral("page pixel %1, %2 at screen pixel %3, %4")
                            .arg(x)
                            .arg(y)
                            .arg(at.x())
                            .arg(at.y());
                    }
                }
            }
        }
    }
    return {};
}

qreal Ratio() {
    return QGuiApplication::primaryScreen()->devicePixelRatio();
}

} // namespace

class ScreensTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ApplyProgramLook(); }

    // Whole screen pixels per page pixel, the largest that fits the room, on any ratio.
    void deviceZoomIsWholeAndFits_data() {
        QTest::addColumn<QSize>("room");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QSize>("held");
        const QSize page(PictureWidth, PictureHeight);
        QTest::newRow("1:1") << page << 1.0 << 1 << page;
        QTest::newRow("ratio 2") << page << 2.0 << 2 << page;
        QTest::newRow("ratio 3") << page << 3.0 << 3 << page;
        QTest::newRow("ratio 1.5, step 1") << page << 1.5 << 1 << QSize(237, 177);
        QTest::newRow("ratio 1.5, step 2") << page * 2 << 1.5 << 3 << QSize(710, 530);
        QTest::newRow("ratio 1.25, step 2") << page * 2 << 1.25 << 2 << QSize(568, 424);
        QTest::newRow("room too small") << QSize(100, 100) << 2.0 << 1 << QSize(178, 133);
        QTest::newRow("height decides") << QSize(2000, 300) << 2.0 << 2 << page;
    }

    void deviceZoomIsWholeAndFits() {
        QFETCH(QSize, room);
        QFETCH(qreal, ratio);
        QFETCH(int, zoom);
        QFETCH(QSize, held);
        const QSize page(PictureWidth, PictureHeight);
        QCOMPARE(WholeDeviceZoom(page, room, ratio), zoom);
        QCOMPARE(RoomFor(page, zoom, ratio), held);
    }

    // The first start's zoom: whole steps that give a page about the size a 96 dpi screen shows, on
    // screens the desktop does not scale; a scaled desktop has its ratio already.
    void densityZoomSuitsTheScreen_data() {
        QTest::addColumn<qreal>("dpi");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("zoom");
        QTest::newRow("24-inch full HD") << 92.0 << 1.0 << 1;
        QTest::newRow("27-inch 1440p") << 109.0 << 1.0 << 1;
        QTest::newRow("32-inch 4K") << 137.0 << 1.0 << 2;
        QTest::newRow("27-inch 4K") << 163.0 << 1.0 << 2;
        QTest::newRow("27-inch 4K at 200 %") << 163.0 << 2.0 << 1;
        QTest::newRow("15-inch 4K") << 282.0 << 1.0 << 3;
        QTest::newRow("15-inch 4K at 150 %") << 282.0 << 1.5 << 2;
        QTest::newRow("no size reported") << 0.0 << 1.0 << 1;
        QTest::newRow("a made-up size") << 5000.0 << 1.0 << 1;
    }

    void densityZoomSuitsTheScreen() {
        QFETCH(qreal, dpi);
        QFETCH(qreal, ratio);
        QFETCH(int, zoom);
        QCOMPARE(DensityZoom(dpi, ratio), zoom);
    }

    // A picture window's page at its first zoom, and at the next, in whole squares of screen pixels.
    void pictureViewDrawsWholeSquares_data() {
        QTest::addColumn<int>("step");
        QTest::newRow("first zoom") << 1;
        QTest::newRow("next zoom") << 2;
    }

    void pictureViewDrawsWholeSquares() {
        QFETCH(int, step);
        const Image32 page = TestPage();
        const bool shown = true;
        QMenu menu;
        PictureView view(page, shown, menu);
        view.setZoom(step);
        const int zoom = std::max(1, static_cast<int>(std::floor(step * Ratio() + 1e-6)));
        QCOMPARE(view.deviceZoom(), zoom);
        const QImage drawn = view.grab().toImage();
        const QString problem = BlocksProblem(drawn, {0, 0}, ToQImage(page), zoom);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // The preview fills its room with the largest whole zoom, centred.
    void previewDrawsWholeSquares() {
        WholeZoomView view({PictureWidth, PictureHeight});
        view.resize(400, 300);
        const QImage page = ToQImage(TestPage());
        view.setImage(page);
        const int zoom = WholeDeviceZoom(page.size(), view.size(), Ratio());
        QCOMPARE(view.zoom(), zoom);
        const QPoint origin = (view.imageRect().topLeft() * Ratio()).toPoint();
        const QString problem = BlocksProblem(view.grab().toImage(), origin, page, zoom);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // Under a dark scheme the controls turn dark; the pages keep white paper and black lines.
    void pagesStayBlackOnWhiteUnderADarkScheme() {
        QVERIFY(IsDark(DarkPalette()));
        const QPalette before = QApplication::palette();
        QApplication::setPalette(DarkPalette());
        const Image32 page = TestPage();
        const bool shown = true;
        QMenu menu;
        PictureView pictureView(page, shown, menu);
        WholeZoomView preview({PictureWidth, PictureHeight});
        preview.resize(PictureWidth, PictureHeight);
        preview.setImage(ToQImage(page));
        const QImage fromWindow = pictureView.grab().toImage();
        const QImage fromPreview = preview.grab().toImage();
        QApplication::setPalette(before);
        const struct {
            QImage drawn;
            QPoint origin;
            int zoom;
        } views[] = {{fromWindow, {0, 0}, pictureView.deviceZoom()},
                     {fromPreview, (preview.imageRect().topLeft() * Ratio()).toPoint(), preview.zoom()}};
        for (const auto& [drawn, origin, zoom] : views) {
            const QString problem = BlocksProblem(drawn, origin, ToQImage(page), zoom);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
    }

    // The icon is drawn from its SVG at the size and density asked for, not scaled from a bitmap.
    void iconIsDrawnAtTheScreensDensity_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("16 at 1") << 16 << 1.0;
        QTest::newRow("32 at 2") << 32 << 2.0;
        QTest::newRow("48 at 3") << 48 << 3.0;
        QTest::newRow("256 at 2") << 256 << 2.0;
    }

    void iconIsDrawnAtTheScreensDensity() {
        QFETCH(int, size);
        QFETCH(qreal, ratio);
        const QIcon icon = ProgramIcon();
        QVERIFY2(!icon.isNull(), "the SVG icon engine (libqt6svg6) is missing");
        const QPixmap drawn = icon.pixmap(QSize(size, size), ratio);
        const int pixels = qRound(size * ratio);
        QCOMPARE(drawn.size(), QSize(pixels, pixels));
        QCOMPARE(drawn.devicePixelRatio(), ratio);
        // Something is drawn, and its edges are sharp at this size: some pixels are fully opaque.
        const QImage image = drawn.toImage();
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                opaque += qAlpha(image.pixel(x, y)) == 255 ? 1 : 0;
            }
        }
        QVERIFY(opaque > pixels * pixels / 10);
        QVERIFY(!QApplication::windowIcon().isNull());
    }
};

QTEST_MAIN(ScreensTest)
#include "ScreensTest.moc"
