// The Pictures window, offscreen: every pair with its number, the game's own marked and not to be
// picked, thumbnails made only for the pairs in view, what a thumbnail shows, and the buttons that
// change one pair only while exactly one that may be changed is selected.

#include "ui/PicturesWindow.h"

#include "game/GameFolder.h"
#include "imaging/Image32.h"
#include "imaging/WorkingImages.h"
#include "ui/SetEditBar.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QImage>
#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>

using namespace edgewise;

namespace {

void WriteBytes(const QString& file, const std::vector<std::uint8_t>& bytes) {
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

} // namespace

class PicturesWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    std::vector<ShownPair> pairs_;

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // An outline with a black frame, and a small picture all red, as the game's GIF files.
        Image32 outline(PictureWidth, PictureHeight);
        for (int x = 0; x < PictureWidth; ++x) {
            for (int y = 100; y < 110; ++y) {
                outline.setPixel(x, y, 0, 0, 0);
            }
        }
        Image32 small(72, 51);
        small.fill(220, 20, 20);
        const EncodedPair pair = EncodePair(outline, small);
        WriteBytes(dir_.filePath("l.gif"), pair.Outline);
        WriteBytes(dir_.filePath("s.gif"), pair.Small);
        for (int number = 0; number < 1000; ++number) {
            pairs_.push_back({number, dir_.filePath("l.gif"), dir_.filePath("s.gif"), number < 3});
        }
    }

    void everyPairWithItsNumberAndTheGamesOwnMarked() {
        PicturesWindow window;
        window.setPairs(pairs_);
        QCOMPARE(window.pairCount(), 1000);
        const QAbstractItemModel& model = *window.list().model();
        QCOMPARE(model.index(0, 0).data().toString(), QString("000 · the game's own"));
        QCOMPARE(model.index(2, 0).data().toString(), QString("002 · the game's own"));
        QCOMPARE(model.index(3, 0).data().toString(), QString("003"));
        QCOMPARE(model.index(999, 0).data().toString(), QString("999"));
        QVERIFY(window.isProtected(0) && window.isProtected(2));
        QVERIFY(!window.isProtected(3));
        QVERIFY(!(model.flags(model.index(1, 0)) & Qt::ItemIsSelectable));
        QVERIFY(model.flags(model.index(3, 0)) & Qt::ItemIsSelectable);
    }

    // Only the pairs in view get thumbnails; scrolling to the end makes those there, not those between.
    void thumbnailsAreMadeWhenTheyComeIntoView() {
        PicturesWindow window;
        window.resize(900, 600);
        window.setPairs(pairs_);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.grab();
        const int first = window.thumbnailsMade();
        QVERIFY2(first > 0 && first < 60, qPrintable(QString::number(first)));
        QScrollBar& bar = *window.list().verticalScrollBar();
        bar.setValue(bar.maximum());
        window.grab();
        const int after = window.thumbnailsMade();
        QVERIFY2(after > first && after < 2 * first + 20, qPrintable(QString::number(after)));
        // Set again (the set has changed), the thumbnails are made again as they are seen.
        window.setPairs(pairs_);
        QCOMPARE(window.thumbnailsMade(), 0);
    }

    // The outline at half size with the small picture in its bottom-right corner; the game's own carry
    // a band over the top-left corner.
    void thumbnailShowsOutlineAndSmallPicture() {
        const QImage own = PicturesWindow::Thumbnail(pairs_[0]).toImage();
        const QImage added = PicturesWindow::Thumbnail(pairs_[3]).toImage();
        QCOMPARE(added.size(), QSize(178, 133));
        QCOMPARE(QColor(added.pixel(178 - 36, 133 - 25)), QColor(220, 20, 20));
        QCOMPARE(QColor(added.pixel(40, 52)), QColor(Qt::black)); // the frame's rows 100-109, halved
        QCOMPARE(QColor(added.pixel(40, 30)), QColor(Qt::white));
        QCOMPARE(QColor(own.pixel(5, 3)), QColor(40, 90, 170));
        QCOMPARE(QColor(added.pixel(5, 3)), QColor(Qt::white));
    }

    void changesNeedExactlyOnePairSelected_data() {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("picked");
        QTest::newRow("none") << QList<int>{} << 4 << -1;
        QTest::newRow("one") << QList<int>{4} << 4 << 4;
        QTest::newRow("one, another current") << QList<int>{5} << 3 << 5;
        QTest::newRow("six") << QList<int>{3, 4, 5, 6, 7, 8} << 8 << -1;
        QTest::newRow("two, current among them") << QList<int>{3, 7} << 7 << -1;
        QTest::newRow("one of the game's own") << QList<int>{1} << 1 << -1;
    }

    void changesNeedExactlyOnePairSelected() {
        QFETCH(QList<int>, selected);
        QFETCH(int, current);
        QFETCH(int, picked);
        PicturesWindow window;
        window.setPairs({pairs_.begin(), pairs_.begin() + 9});
        SetEditBar bar(window.list(), [&window](int number) { return window.isProtected(number); });
        QItemSelectionModel& selection = *window.list().selectionModel();
        const QAbstractItemModel& model = *window.list().model();
        selection.setCurrentIndex(model.index(current, 0), QItemSelectionModel::NoUpdate);
        for (const int row : selected) {
            selection.select(model.index(row, 0), QItemSelectionModel::Select);
        }
        QCOMPARE(bar.pickedNumber(), picked);
        for (QPushButton* button : {&bar.removeButton(), &bar.replaceButton(), &bar.moveButton()}) {
            QCOMPARE(button->isEnabled(), picked >= 0);
        }
        QSignalSpy removed(&bar, &SetEditBar::removeRequested);
        bar.removeButton().click();
        QCOMPARE(removed.size(), picked >= 0 ? 1 : 0);
    }
};

QTEST_MAIN(PicturesWindowTest)
#include "PicturesWindowTest.moc"
