/*
 * Runs the source and result windows inside one MDI area and checks size, zoom, painting and popup
 * menus, partly by grabbing what the views draw. The windows work on images, flags and callbacks
 * that belong to the test, so a test changes source_ or a flag directly and then looks at the
 * window. Once a picture has been shown, a change to it needs RepaintPicture() before it is seen,
 * while a changed flag takes effect at the next paint. Each test gets new windows, and the area
 * that owns them is destroyed before the next one.
 */
#include "Captions.h"
#include "imaging/WorkingImages.h"
#include "ui/PictureWindow.h"
#include "ui/ResImage.h"
#include "ui/SrcImage.h"

#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <memory>

using namespace edgewise;

class PictureWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void imageTurnsIntoQImageTopRowFirst();
    void windowsShowTheWholePictureAndCannotBeClosed_data();
    void windowsShowTheWholePictureAndCannotBeClosed();
    void smallerWindowScrolls();
    void zoomStepsByWholePixelsWithoutSmoothing();
    void zoomResizesTheWindowWithinTheWorkspace();
    void pictureIsConvertedOnlyWhenItChanges();
    void pictureIsPaintedOnlyWhileItsFlagIsSet();
    void popupItemsRunTheirCommands();
    void resultPopupFollowsResultReadyOnceActivated();

private:
    PictureWindow* window(const QString& name) const { return area_->findChild<PictureWindow*>(name); }

    // Images, flags and counters stand before area_, so they are destroyed after it and the
    // windows are gone before what they refer to.
    Image32 source_{PictureWidth, PictureHeight};
    Image32 result_{PictureWidth, PictureHeight};
    bool sourceLoaded_ = false;
    bool resultReady_ = false;
    bool resultPopupLive_ = false;
    int loads_ = 0;
    int adds_ = 0;
    std::unique_ptr<QMdiArea> area_;
    // The MDI area owns both windows. These pointers are valid from init() to cleanup() and must
    // not be deleted.
    TSrcForm* src_ = nullptr;
    TResForm* res_ = nullptr;
};

void PictureWindowsTest::init() {
    sourceLoaded_ = resultReady_ = resultPopupLive_ = false;
    loads_ = adds_ = 0;
    source_.fill(255, 255, 255);
    result_.fill(255, 255, 255);
    area_ = std::make_unique<QMdiArea>();
    area_->resize(900, 700);
    src_ = new TSrcForm(source_, sourceLoaded_, [this] { ++loads_; });
    area_->addSubWindow(src_);
    res_ = new TResForm(result_, resultReady_, resultPopupLive_, [this] { ++adds_; });
    area_->addSubWindow(res_);
    area_->show();
}

void PictureWindowsTest::cleanup() {
    area_.reset();
}

void PictureWindowsTest::imageTurnsIntoQImageTopRowFirst() {
    Image32 image(3, 2);
    image.setPixel(0, 0, 10, 20, 30);
    // Opposite corner, with three different channel values: a flipped row order or swapped red and
    // blue would give another colour.
    image.setPixel(2, 1, 200, 100, 50);
    const QImage picture = ToQImage(image);
    QCOMPARE(picture.size(), QSize(3, 2));
    QCOMPARE(picture.pixel(0, 0), qRgb(10, 20, 30));
    QCOMPARE(picture.pixel(2, 1), qRgb(200, 100, 50));
    // A pixel that was not set is expected white, the colour a new image starts with.
    QCOMPARE(picture.pixel(1, 0), qRgb(255, 255, 255));
}

void PictureWindowsTest::windowsShowTheWholePictureAndCannotBeClosed_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("itemCaption");
    QTest::newRow("source") << "SrcForm"
                            << "Source Image"
                            << "Load1"
                            << " Load ";
    QTest::newRow("result") << "ResForm"
                            << "Processed Image"
                            << "AddtoDabbly1"
                            << "Add to Dabbly!";
}

void PictureWindowsTest::windowsShowTheWholePictureAndCannotBeClosed() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, item);
    QFETCH(QString, itemCaption);
    PictureWindow* picture = window(name);
    QVERIFY(picture != nullptr);
    QCOMPARE(picture->windowTitle(), caption);
    QVERIFY(picture->isVisible());
    QCOMPARE(picture->view().size(), QSize(355, 265));
    // The layout settles through posted events, so they are handled before the viewport is
    // measured.
    QCoreApplication::processEvents();
    QCOMPARE(picture->scrollArea().viewport()->size(), QSize(355, 265));
    QVERIFY(!picture->scrollArea().horizontalScrollBar()->isVisible());
    QVERIFY(!(picture->windowFlags() & Qt::WindowSystemMenuHint));
    QVERIFY(!(picture->windowFlags() & (Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)));

    // close() returns false when the window refuses the close event.
    QVERIFY(!picture->close());
    QVERIFY(picture->isVisible());

    const QList<QAction*> items = picture->popupMenu().actions();
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.front()->objectName(), item);
    QCOMPARE(test::WithoutMnemonic(items.front()->text()), itemCaption);
}

void PictureWindowsTest::smallerWindowScrolls() {
    src_->resize(src_->size() - QSize(100, 60));
    QCoreApplication::processEvents();
    const QScrollArea& area = src_->scrollArea();
    QVERIFY(area.viewport()->width() < 355 && area.viewport()->height() < 265);
    QVERIFY(area.horizontalScrollBar()->isVisible() && area.verticalScrollBar()->isVisible());
    // The scroll bars take room too, so the range follows from the viewport as it is: a viewport
    // 240 wide leaves 355 - 240 = 115 columns to scroll.
    QCOMPARE(area.horizontalScrollBar()->maximum(), 355 - area.viewport()->width());
    QCOMPARE(area.verticalScrollBar()->maximum(), 265 - area.viewport()->height());
    QCOMPARE(src_->view().size(), QSize(355, 265));
}

void PictureWindowsTest::zoomStepsByWholePixelsWithoutSmoothing() {
    for (int x = 0; x < PictureWidth; ++x) {
        for (int y = 0; y < PictureHeight; ++y) {
            // Blue switches between 0 and 255 from one pixel to the next, so smoothing would leave
            // values in between. Red and green wrap at 256: x = 37 gives 259 & 255 = 3.
            source_.setPixel(x, y, (x * 7) & 255, (y * 5) & 255, ((x + y) % 2) * 255);
        }
    }
    sourceLoaded_ = true;
    src_->RepaintPicture();
    const QImage plain = ToQImage(source_);
    src_->ZoomIn();
    src_->ZoomIn();
    QCOMPARE(src_->view().zoom(), 3);
    QCOMPARE(src_->view().size(), QSize(3 * 355, 3 * 265));
    // Every picture pixel a flat 3 x 3 square: no blending between neighbours.
    QCOMPARE(src_->view().grab().toImage().convertToFormat(QImage::Format_RGB32),
             plain.scaled(3 * 355, 3 * 265, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    QVERIFY(src_->scrollArea().horizontalScrollBar()->maximum() > 0);

    // Ten steps from zoom 3 run into the limit, where further steps must change nothing.
    for (int i = 0; i < 10; ++i) {
        src_->ZoomIn();
    }
    QCOMPARE(src_->view().zoom(), PictureWindow::LargestZoom);
    src_->ZoomOut();
    QCOMPARE(src_->view().zoom(), PictureWindow::LargestZoom - 1);
    src_->ActualSize();
    QCOMPARE(src_->view().size(), QSize(355, 265));
    // At zoom 1 a step down is ignored.
    src_->ZoomOut();
    QCOMPARE(src_->view().zoom(), 1);
    QCOMPARE(src_->view().grab().toImage().convertToFormat(QImage::Format_RGB32), plain);
}

// Each step makes the window show the whole picture, as far as the workspace allows; a window that
// would stick out is moved back in, and a larger picture than the workspace scrolls.
void PictureWindowsTest::zoomResizesTheWindowWithinTheWorkspace() {
    QCoreApplication::processEvents();
    // What the window adds around its viewport, measured at zoom 1 with no scroll bars, so that it
    // can be added to the size expected at other zooms.
    const QSize frame = src_->size() - src_->scrollArea().viewport()->size();
    const QRect workspace = src_->parentWidget()->rect();
    const auto showsItAll = [&](int zoom) {
        QCoreApplication::processEvents();
        return src_->scrollArea().viewport()->size() == QSize(355, 265) * zoom &&
               !src_->scrollArea().horizontalScrollBar()->isVisible() &&
               !src_->scrollArea().verticalScrollBar()->isVisible();
    };
    // From here the doubled picture would reach past both edges, 300 + 710 = 1010 against 900
    // across and 250 + 530 = 780 against 700 down, so the window has to end up against the right
    // and bottom edges.
    src_->move(300, 250);
    src_->ZoomIn();
    QVERIFY(showsItAll(2));
    QCOMPARE(src_->size(), QSize(710, 530) + frame);
    QVERIFY(workspace.contains(src_->geometry()));
    QCOMPARE(src_->pos(), QPoint(workspace.width() - src_->width(), workspace.height() - src_->height()));

    src_->ZoomIn(); // 1065 x 795 is larger than the 900 x 700 workspace
    QCOMPARE(src_->geometry(), workspace);
    QCoreApplication::processEvents();
    QVERIFY(src_->scrollArea().horizontalScrollBar()->maximum() > 0);

    src_->ActualSize();
    QVERIFY(showsItAll(1));
    QCOMPARE(src_->size(), QSize(355, 265) + frame);
    // The other window is left as it was.
    QCOMPARE(res_->scrollArea().viewport()->size(), QSize(355, 265));
}

void PictureWindowsTest::pictureIsConvertedOnlyWhenItChanges() {
    sourceLoaded_ = true;
    source_.fill(255, 0, 0);
    src_->RepaintPicture();
    QCOMPARE(src_->view().grab().toImage().pixelColor(7, 7), QColor(255, 0, 0));
    // Painting again without a change shows the picture converted before.
    source_.fill(0, 255, 0);
    // Still red: grabbing paints the picture converted at the last RepaintPicture(), not the
    // pixels now in source_.
    QCOMPARE(src_->view().grab().toImage().pixelColor(7, 7), QColor(255, 0, 0));
    src_->RepaintPicture();
    QCOMPARE(src_->view().grab().toImage().pixelColor(7, 7), QColor(0, 255, 0));
}

void PictureWindowsTest::pictureIsPaintedOnlyWhileItsFlagIsSet() {
    source_.fill(0, 0, 0);
    source_.setPixel(0, 0, 255, 0, 0);     // top-left
    source_.setPixel(354, 264, 0, 0, 255); // bottom-right
    const QColor background = src_->view().palette().window().color();

    QCOMPARE(src_->view().grab().toImage().pixelColor(0, 0), background);
    // No RepaintPicture() here: the first paint with the flag set must already show the pixels
    // written after the window was made.
    sourceLoaded_ = true;
    const QImage shown = src_->view().grab().toImage();
    QCOMPARE(shown.pixelColor(0, 0), QColor(255, 0, 0));
    QCOMPARE(shown.pixelColor(354, 264), QColor(0, 0, 255));
    QCOMPARE(shown.pixelColor(100, 100), QColor(0, 0, 0));

    result_.fill(0, 0, 0);
    QCOMPARE(res_->view().grab().toImage().pixelColor(5, 5), background);
    resultReady_ = true;
    QCOMPARE(res_->view().grab().toImage().pixelColor(5, 5), QColor(0, 0, 0));
    resultReady_ = false;
    QCOMPARE(res_->view().grab().toImage().pixelColor(5, 5), background);
}

void PictureWindowsTest::popupItemsRunTheirCommands() {
    src_->Load1()->trigger();
    QCOMPARE(loads_, 1);
    // The item starts disabled, and trigger() on a disabled action does nothing.
    res_->AddtoDabbly1()->setEnabled(true);
    res_->AddtoDabbly1()->trigger();
    QCOMPARE(adds_, 1);
}

void PictureWindowsTest::resultPopupFollowsResultReadyOnceActivated() {
    // Appearing does not count as being activated by the user.
    QVERIFY(!resultPopupLive_);
    QVERIFY(!res_->AddtoDabbly1()->isEnabled());

    // Makes the other window active first, so that activating res_ below is a real change. The
    // flag alone must not enable the item; it is looked at when the result window is activated.
    area_->setActiveSubWindow(src_);
    resultReady_ = true;
    QVERIFY(!res_->AddtoDabbly1()->isEnabled());
    area_->setActiveSubWindow(res_);
    QVERIFY(resultPopupLive_);
    QVERIFY(res_->AddtoDabbly1()->isEnabled());

    area_->setActiveSubWindow(src_);
    QVERIFY(resultPopupLive_); // stays set
}

QTEST_MAIN(PictureWindowsTest)
#include "PictureWindowsTest.moc"
