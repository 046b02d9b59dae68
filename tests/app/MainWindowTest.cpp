/*
 * Drives the program's main window through its menus, buttons and dialogs, and checks both what is
 * shown and what the form's state holds. A typical test prepares settings and a game folder,
 * starts the form, loads a picture through the menu and clicks Button1, which returns when the run
 * has ended. Steps that belong in the middle of a run are queued by duringRun and delivered while
 * the pipeline pumps events. Expected pictures come from calling the pipeline directly, so the
 * window is measured against the pipeline and not against stored images.
 */
#include "AppFixture.h"
#include "ProgramDriving.h"
#include "ProgramTestParts.h"
#include "app/OutForm.h"
#include "app/OutLayout.h"
#include "app/PageAdviser.h"
#include "game/GameFolder.h"
#include "imaging/Presets.h"
#include "imaging/SourceLoading.h"
#include "pipeline/Pipeline.h"
#include "settings/OutlineSettings.h"
#include "tests/ui/TestInteraction.h"
#include "ui/Agree.h"
#include "ui/Options.h"
#include "ui/PagePreview.h"
#include "ui/PictureWindow.h"
#include "ui/ResImage.h"
#include "ui/SpinEdit.h"
#include "ui/SrcImage.h"

#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QtEndian>
#include <functional>
#include <memory>
#include <optional>

using namespace edgewise;
using namespace edgewise::test;

namespace {

// The two pictures one run produces, allocated at the program's fixed sizes because ProcessImage
// is handed them as existing images to fill.
struct Pair {
    Image32 result{PictureWidth, PictureHeight};
    Image32 thumb{ThumbWidth, ThumbHeight};
};

// What a complete run of the pipeline makes of the given picture file.
Pair ExpectedRun(const QString& file, const OutlineSettings& settings) {
    Image32 source(PictureWidth, PictureHeight);
    bool loaded = false;
    // The loading mode comes from the same settings as the processing, so the source is cut or
    // scaled exactly as the window under test would do it.
    LoadSourcePicture(file.toStdString(), settings.Loading, source, loaded);
    Pair pair;
    bool ready = false;
    // The three callbacks stand for progress, event pump and stop request: progress is dropped,
    // nothing is pumped and a stop is never asked for, so the run goes through to its end.
    ProcessImage({source, pair.result, pair.thumb, ready}, settings,
                 {[](int) {}, [] {}, [] { return false; }});
    return pair;
}

// Calls back for every paint event of the objects it watches.
class PaintWatcher : public QObject {
public:
    explicit PaintWatcher(std::function<void(QObject*)> onPaint) : onPaint_(std::move(onPaint)) {}

protected:
    // Event filters run before the watched widget handles the event, so the callback sees the
    // state the widget is about to paint.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            onPaint_(watched);
        }
        // False passes the event on; true would swallow it, and the watched widget would not paint
        // at all.
        return false;
    }

private:
    std::function<void(QObject*)> onPaint_;
};

// The CRC of a PNG chunk.
quint32 Crc32(const QByteArray& bytes) {
    // Starts with all bits set and is inverted on return, as the PNG standard asks. The loop works
    // on the low bit first, which is why the polynomial is in its reflected form.
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        // Plain char may be signed: a byte such as 0x89 would be sign-extended and flip the upper
        // 24 bits as well.
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            // The mask 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so
            // the polynomial is applied only when a 1 is shifted out.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

// A file that cannot be opened and an empty file both give an empty array. A comparison of two
// results therefore needs its own check that they are not empty.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The Qt test runner calls each private slot as a test; a slot with the suffix _data fills the
// table of rows for the test of the same name. The form, game folder, settings and recorded user
// interaction come from ProgramTestParts, and init and cleanup renew them around every row, so no
// test sees what another one left behind.
class MainWindowTest : public QObject, public ProgramTestParts {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layoutFollowsClientSize_data();
    void layoutFollowsClientSize();
    void panelIsPlacedInTheClientArea();
    void windowSnapsToItsSmallestSize();
    void menusHaveTheirCaptions();
    void startsWithNothingToProcess();
    void loadAsksForABitmapAndShowsIt_data();
    void loadAsksForABitmapAndShowsIt();
    void cancelledOrFailedLoadChangesNothing();
    void firstStartShowsWhereToBegin();
    void loadErrorsAdviseByCause_data();
    void loadErrorsAdviseByCause();
    void cutSaysHowMuchOfALargePictureItKeeps_data();
    void cutSaysHowMuchOfALargePictureItKeeps();
    void runShowsStopAndGaugeThenResult();
    void gaugePaintsEachPercentageAloneDuringARun();
    void stopKeepsTheEarlierResult_data();
    void stopKeepsTheEarlierResult();
    void loadDuringARunDoesNotChangeIt();
    void optionsConfirmedDuringARunApplyToItsRest();
    void addDuringARunAddsTheEarlierPair();
    void addDisablesBothItemsUntilTheNextRun();
    void pageThatIsNoPageIsNamedInTheStatusBar();
    void paleDrawingIsAdvisedTheDrawingPreset();
    void optionsPreviewLeavesTheProgramsStateAlone();
    void failedRunReturnsToPictureLoaded_data();
    void failedRunReturnsToPictureLoaded();
    void exitDuringARunEndsAfterIt_data();
    void exitDuringARunEndsAfterIt();
    void unreadableSettingIsShownAndWindowStillMade();
    void firstRun_data();
    void firstRun();

private:
    void startProgram();
    // Looks the button up by object name on each call, so nothing dangles when a test replaces the
    // form. An unknown name gives null, which the callers use unchecked.
    QPushButton* button(const char* name) const { return form_->findChild<QPushButton*>(name); }
    QProgressBar* gauge() const { return form_->findChild<QProgressBar*>("Gauge1"); }
    QAction* fileItem(const char* name) const { return FileItem(*form_, name); }
    void load(const QString& file);
    // The same button starts a run and, while one is under way, asks it to stop. Called from
    // inside duringRun it therefore means Stop. A click on the disabled button does nothing.
    void run() { button("Button1")->click(); }
    // Runs action once from inside the pipeline's event pump, when the gauge first reaches progress.
    void duringRun(int progress, std::function<void()> action);
    void makeResult(const QString& file);
    void checkIdle(bool addEnabled);

    // The connection made by the latest duringRun, kept so that the next call or cleanup can cut
    // it.
    QMetaObject::Connection pumpAction_;
    // The built-in settings, for tests that check what the program falls back to.
    OutlineSettings defaults_;
};

// Runs before each test row. If making the parts fails, the test runner skips the test body, so
// the tests can use the parts without checking them.
void MainWindowTest::init() {
    QVERIFY(makeProgramParts());
    InitDefaultSettings(defaults_);
}

void MainWindowTest::cleanup() {
    // Cut first, because an action that never fired still refers to local variables of the test
    // that has just returned. Disconnecting a connection that was never made does nothing.
    QObject::disconnect(pumpAction_);
    dropProgramParts();
}

// The form reads the game folder and the stored settings as it starts, so a test must have changed
// both before this call.
void MainWindowTest::startProgram() {
    form_ = StartProgram(game_->path(), *interaction_);
}

void MainWindowTest::load(const QString& file) {
    LoadThroughMenu(*form_, *interaction_, file);
}

// Waits for the gauge rather than for time, which makes the moment repeatable. The action is
// posted to the form instead of being called from the signal, so it arrives like a real click:
// while the pipeline pumps events, not in the middle of updating the gauge.
void MainWindowTest::duringRun(int progress, std::function<void()> action) {
    QObject::disconnect(pumpAction_);
    // Shared with the slot below, which outlives this call. The slot empties it when it fires, and
    // that is what limits the action to one call.
    auto pending = std::make_shared<std::function<void()>>(std::move(action));
    pumpAction_ =
        connect(gauge(), &QProgressBar::valueChanged, form_.get(), [this, progress, pending](int value) {
            // At least, not equal, so a gauge that skips the exact value still triggers. The
            // Processing test ignores gauge changes outside a run, such as a reset.
            if (*pending && value >= progress && form_->state().Processing) {
                // The exchange takes the action out before it is queued. With progress 40, the
                // change to 41 may come before or after the action has run, and in both cases
                // finds nothing left to send.
                QMetaObject::invokeMethod(form_.get(), std::exchange(*pending, nullptr),
                                          Qt::QueuedConnection);
            }
        });
}

void MainWindowTest::makeResult(const QString& file) {
    load(file);
    run();
    // A failed check here leaves only this helper: the calling test is marked as failed but goes
    // on with its next line.
    QVERIFY(form_->state().ResultReady);
}

// The state the window must return to after start, stop, failure or success: Button1 has its first
// caption and is usable exactly when a picture is loaded, and Exit stands in the place the gauge
// takes during a run. Only the Add item depends on what happened, hence the parameter. The form
// must be on screen, since isVisible is false for children of a hidden window.
void MainWindowTest::checkIdle(bool addEnabled) {
    QCOMPARE(form_->state().Processing, false);
    QCOMPARE(form_->state().StopRequested, false);
    QCOMPARE(button("Button1")->text(), QString("Processing..."));
    QCOMPARE(button("Button1")->isEnabled(), form_->state().SourceLoaded);
    QVERIFY(button("ExitButton")->isVisible());
    QVERIFY(!gauge()->isVisible());
    QCOMPARE(fileItem("AddtoDabbly1")->isEnabled(), addEnabled);
}

void MainWindowTest::layoutFollowsClientSize_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRect>("panel");
    QTest::addColumn<QRect>("button1");
    // One column serves both, as the Exit button and the gauge share a rectangle and are shown in
    // turn.
    QTest::addColumn<QRect>("exitAndGauge");
    // The panel is 800 - 10 = 790 wide and starts at 600 - 60 = 540. Inside it 790 / 8 = 98, 790 /
    // 4 = 197 and 790 * 5 / 8 = 493, each with its fraction dropped.
    QTest::newRow("800 x 600") << QSize(800, 600) << QRect(5, 540, 790, 40) << QRect(98, 5, 197, 30)
                               << QRect(493, 5, 197, 30);
    // 1011 - 10 = 1001: every division truncates.
    QTest::newRow("odd width") << QSize(1011, 433) << QRect(5, 373, 1001, 40) << QRect(125, 5, 250, 30)
                               << QRect(625, 5, 250, 30);
}

void MainWindowTest::layoutFollowsClientSize() {
    QFETCH(QSize, client);
    QFETCH(QRect, panel);
    QFETCH(QRect, button1);
    QFETCH(QRect, exitAndGauge);
    // The layout is computed from the size alone, so this test needs no form.
    const MainLayout layout = ComputeMainLayout(client);
    QCOMPARE(layout.Panel1, panel);
    QCOMPARE(layout.Button1, button1);
    QCOMPARE(layout.ExitButton, exitAndGauge);
    QCOMPARE(layout.Gauge1, exitAndGauge);
}

void MainWindowTest::panelIsPlacedInTheClientArea() {
    startProgram();
    form_->showNormal();
    // The bars' height depends on style and font, so it is measured on the shown window and added
    // to the wanted 600 to give a client area of exactly 800 x 600.
    const int barsHeight = form_->height() - form_->client().height();
    form_->resize(800, 600 + barsHeight);
    // Lets the resize and the layout that follows from it take place before the geometry is read.
    QCoreApplication::processEvents();
    QCOMPARE(form_->client().size(), QSize(800, 600));
    // QRect::bottom is the last row inside the menu bar, top + height - 1, so the first row below
    // it is one more.
    QCOMPARE(form_->client().mapTo(form_.get(), QPoint(0, 0)).y(), form_->menuBar()->geometry().bottom() + 1);
    QCOMPARE(form_->findChild<QWidget*>("Panel1")->geometry(), QRect(5, 540, 790, 40));
    QCOMPARE(button("Button1")->geometry(), QRect(98, 5, 197, 30));
    QCOMPARE(button("ExitButton")->geometry(), QRect(493, 5, 197, 30));
    QCOMPARE(gauge()->geometry(), QRect(493, 5, 197, 30));
    // The picture area fills the client; the panel lies over its bottom.
    QCOMPARE(form_->findChild<QMdiArea*>()->geometry(), QRect(QPoint(0, 0), QSize(800, 600)));
}

void MainWindowTest::windowSnapsToItsSmallestSize() {
    startProgram();
    form_->showNormal();
    form_->resize(300, 200);
    QCoreApplication::processEvents();
    // The limit holds for the outer size, frame included, so frameGeometry is compared and not
    // size.
    QCOMPARE(form_->frameGeometry().size(), QSize(MinimumOuterWidth, MinimumOuterHeight));
    // Width and height are limited separately: 700 is wide enough and is kept, while the height of
    // 300 is raised to the minimum.
    form_->resize(700, 300);
    QCoreApplication::processEvents();
    QCOMPARE(form_->width(), 700);
    QCOMPARE(form_->frameGeometry().height(), MinimumOuterHeight);
}

void MainWindowTest::menusHaveTheirCaptions() {
    startProgram();
    QCOMPARE(form_->windowTitle(), QString("Quorvel Edgewise"));
    const QList<QAction*> bar = form_->menuBar()->actions();
    QCOMPARE(bar.size(), 5);
    QCOMPARE(WithoutMnemonic(bar[0]->text()), QString("File"));
    QCOMPARE(WithoutMnemonic(bar[1]->text()), QString("Edit"));
    QCOMPARE(WithoutMnemonic(bar[2]->text()), QString("View"));
    QCOMPARE(bar[3]->objectName(), QString("Options1"));
    QCOMPARE(WithoutMnemonic(bar[3]->text()), QString("Options"));
    // Options opens its dialog directly, so its entry in the bar must be a plain action without a
    // menu under it.
    QVERIFY(bar[3]->menu() == nullptr);
    QCOMPARE(WithoutMnemonic(bar[4]->text()), QString("Help"));

    // Writes each entry as name=caption, with "-" for a separator. An entry that opens a submenu
    // is listed under the submenu's object name. Comparing whole lists also pins the order and
    // shows up an added or missing entry.
    const auto captions = [](const QMenu* menu) {
        QStringList list;
        for (const QAction* action : menu->actions()) {
            const QString name = action->menu() ? action->menu()->objectName() : action->objectName();
            list << (name + "=" + (action->isSeparator() ? QString("-") : WithoutMnemonic(action->text())));
        }
        return list;
    };
    QCOMPARE(
        captions(form_->findChild<QMenu*>("File1")),
        (QStringList{"Load1=Load", "AddtoDabbly1=Add to Dabbly!", "RecentPictures1=Recent Pictures",
                     "PlayinBrowser1=Play in Browser", "N3=-", "Print1=Print...", "ExportPdf1=Export PDF...",
                     "ExportSvg1=Export SVG...", "PrintPictures1=Print Pictures...",
                     "ExportBookPdf1=Export Book PDF...", "N1=-", "Exit1=Exit"}));
    QCOMPARE(captions(form_->findChild<QMenu*>("Edit1")), QStringList{"Undo1=Undo"});
    QCOMPARE(captions(form_->findChild<QMenu*>("Help1")),
             (QStringList{"Help2=Help", "N2=-", "About1=About", "AboutQt1=About Qt"}));
    // The popup's caption has a space on each side, unlike the Load item of the File menu.
    QCOMPARE(WithoutMnemonic(form_->srcForm().Load1()->text()), QString(" Load "));
    QCOMPARE(WithoutMnemonic(form_->resForm().AddtoDabbly1()->text()), QString("Add to Dabbly!"));
}

void MainWindowTest::startsWithNothingToProcess() {
    // Built by hand instead of with startProgram, so that the moment between construction and the
    // start-up check can be looked at.
    form_ = std::make_unique<TOutForm>(game_->path(), *interaction_);
    // Hourglass from creation until the start-up check is done.
    QCOMPARE(interaction_->cursorChanges, (std::vector<bool>{true}));
    QCOMPARE(button("Button1")->isEnabled(), false);
    form_->show();
    // Delivers only the calls queued for the form. The start-up check is among them, so the
    // picture count and the cursor are settled after this line.
    QCoreApplication::sendPostedEvents(form_.get(), QEvent::MetaCall);
    QCOMPARE(interaction_->busy, false);
    // The test game folder starts with three pictures; the tests that add one expect 4.
    QCOMPARE(form_->state().PictureCount, 3);
    checkIdle(false);
    QCOMPARE(form_->srcForm().Load1()->isEnabled(), true);
    QCOMPARE(form_->resForm().AddtoDabbly1()->isEnabled(), false);
    QVERIFY(interaction_->messages.isEmpty());
    // Source window before the first load: its plain background only.
    QCOMPARE(form_->srcForm().view().grab().toImage().pixelColor(10, 10),
             form_->srcForm().view().palette().window().color());
}

void MainWindowTest::loadAsksForABitmapAndShowsIt_data() {
    QTest::addColumn<bool>("fromPopup");
    // Both ways to the Load command must ask the same question and end in the same state.
    QTest::newRow("File menu") << false;
    QTest::newRow("source window popup") << true;
}

void MainWindowTest::loadAsksForABitmapAndShowsIt() {
    QFETCH(bool, fromPopup);
    startProgram();
    const QString file = game_->writePicture("a.bmp", {100, 80}, QColor(200, 30, 30));
    // Queued before the trigger, because the file question is asked and answered inside it.
    interaction_->openFileAnswers.push_back(file);
    if (fromPopup) {
        form_->srcForm().Load1()->trigger();
    } else {
        fileItem("Load1")->trigger();
    }

    QCOMPARE(interaction_->openFileRequests.size(), std::size_t{1});
    const OpenFileRequest& request = interaction_->openFileRequests.front();
    QCOMPARE(request.title, QString("Open File"));
    QCOMPARE(request.filter,
             QString("Pictures (*.bmp *.png *.jpg *.jpeg *.gif *.webp *.tif *.tiff);;All files (*)"));
    QCOMPARE(request.defaultSuffix, QString());
    // The dialog starts in the game folder, and with no file name filled in.
    QCOMPARE(request.initialFolder, game_->path());
    QCOMPARE(request.initialFileName, QString());

    QVERIFY(interaction_->messages.isEmpty());
    QVERIFY(form_->state().SourceLoaded);
    checkIdle(false);
    // Cut mode: the picture in the top-left corner, rows the right way up, white elsewhere.
    const QImage shown = form_->srcForm().view().grab().toImage();
    // The first two points lie inside the 100 x 80 picture and the third outside it. darker(200)
    // halves the brightness, so the first point expects about (100, 15, 15).
    QCOMPARE(shown.pixelColor(30, 5), QColor(200, 30, 30).darker(200));
    QCOMPARE(shown.pixelColor(80, 45), QColor(250, 250, 40));
    QCOMPARE(shown.pixelColor(200, 200), QColor(Qt::white));
}

// Until the next load: a small picture, or a large one loaded in another mode, says nothing.
void MainWindowTest::cutSaysHowMuchOfALargePictureItKeeps_data() {
    // The mode is kept as text because it goes into the settings file as it stands.
    QTest::addColumn<QByteArray>("loading");
    QTest::addColumn<QString>("notice");
    // The picture has 1280 * 1024 = 1,310,720 pixels, of which 7 % is about 92,000.
    QTest::newRow("cut")
        << QByteArray("0")
        << "Cut keeps 7 % of this 1280 × 1024 picture; Fit or Fill under Options keep all of it";
    QTest::newRow("fill") << QByteArray("3") << "";
}

void MainWindowTest::cutSaysHowMuchOfALargePictureItKeeps() {
    QFETCH(QByteArray, loading);
    QFETCH(QString, notice);
    // Stored before the start, since the program takes its loading mode from the settings it reads
    // then.
    settings_->store({{"Main/Loading", loading.constData()}});
    startProgram();
    load(game_->writePicture("large.bmp", {1280, 1024}, QColor(20, 90, 160)));
    QCOMPARE(form_->statusBar()->currentMessage(), notice);
    // The small picture says nothing of its own, so an empty bar here shows that the earlier
    // notice was cleared.
    load(game_->writePicture("small.bmp", {100, 80}, QColor(20, 90, 160)));
    QCOMPARE(form_->statusBar()->currentMessage(), QString());
}

// Until a picture is loaded the Source Image window says where to begin.
void MainWindowTest::firstStartShowsWhereToBegin() {
    startProgram();
    auto* hint = form_->srcForm().findChild<QLabel*>("FirstHint");
    // Also guards the next line, which would read through a null pointer if the label were
    // missing.
    QVERIFY(hint != nullptr && hint->isVisible());
    QVERIFY(hint->text().startsWith(
        QString::fromUtf8("File \u25B8 Load a photo or drawing, then Processing...")));
    // A failed load leaves the program without a picture, so the hint has to stay.
    QVERIFY(WriteFile(game_->path("bad.bmp"), "not a bitmap at all"));
    load(game_->path("bad.bmp"));
    QVERIFY(hint->isVisible());
    load(game_->writePicture("a.bmp", {355, 265}, QColor(30, 120, 200)));
    QVERIFY(!hint->isVisible());
}

// The details of a failed load say what to do for its cause.
void MainWindowTest::loadErrorsAdviseByCause_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("advice");
    // Each file is made in memory, and the inner blocks end the buffer before its array is used.
    QByteArray bitmap;
    {
        QBuffer buffer(&bitmap);
        buffer.open(QIODevice::WriteOnly);
        QImage(200, 100, QImage::Format_RGB32).save(&buffer, "BMP");
    }
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QImage picture(200, 100, QImage::Format_RGB32);
        // A new QImage holds undefined pixels. The size of JPEG data depends on them, so the
        // picture is filled to make the cut at half the same each time.
        picture.fill(Qt::red);
        picture.save(&buffer, "JPG");
    }
    // A PNG whose header claims 20000 x 20000 pixels.
    QByteArray huge;
    {
        QBuffer buffer(&huge);
        buffer.open(QIODevice::WriteOnly);
        QImage(8, 8, QImage::Format_RGB32).save(&buffer, "PNG");
    }
    // A PNG begins with 8 signature bytes, a 4-byte length and the 4-byte chunk type, so the
    // header's width is at 16 and its height at 20, both big-endian. 20000 * 20000 claims 400
    // million pixels, far above the limit of 67 million, in a file of a few bytes.
    qToBigEndian<quint32>(20000, huge.data() + 16);
    qToBigEndian<quint32>(20000, huge.data() + 20);
    // The chunk's checksum covers its type and data, 4 + 13 = 17 bytes from offset 12, and follows
    // at 29. With the old checksum the file would count as damaged and not as too large.
    qToBigEndian<quint32>(Crc32(huge.mid(12, 17)), huge.data() + 29);
    // Half of the file still holds the complete header, so the format is recognised and only pixel
    // data is missing.
    QTest::newRow("bitmap cut short") << bitmap.left(bitmap.size() / 2) << "short.bmp"
                                      << "cut short";
    QTest::newRow("jpeg cut short") << jpeg.left(jpeg.size() / 2) << "short.jpg"
                                    << "cut short";
    QTest::newRow("too large") << huge << "huge.png"
                               << "up to 67 million pixels";
    QTest::newRow("no picture") << QByteArray("hello") << "text.png"
                                << "paint program";
}

void MainWindowTest::loadErrorsAdviseByCause() {
    QFETCH(QByteArray, content);
    QFETCH(QString, name);
    QFETCH(QString, advice);
    startProgram();
    QVERIFY(WriteFile(game_->path(name), content));
    load(game_->path(name));
    // Exactly one report per failed load; it also makes the index 0 below valid.
    QCOMPARE(interaction_->details.size(), qsizetype{1});
    QVERIFY2(interaction_->details[0].contains(advice),
             qPrintable(interaction_->messages[0] + " / " + interaction_->details[0]));
}

void MainWindowTest::cancelledOrFailedLoadChangesNothing() {
    startProgram();
    fileItem("Load1")->trigger(); // no answer queued: the user cancels
    QVERIFY(interaction_->messages.isEmpty());
    QVERIFY(WriteFile(game_->path("bad.bmp"), "not a bitmap at all"));
    load(game_->path("bad.bmp"));
    // Failed loads are recorded as exceptions, while cancelling above left no message at all.
    QCOMPARE(interaction_->exceptions, QStringList{"Bitmap image is not valid"});
    QVERIFY(!form_->state().SourceLoaded);
    checkIdle(false);
    // A new image of the same size is what the state holds before the first load, so equality
    // shows that the failed load wrote nothing into it.
    QCOMPARE(form_->state().Images.SourceImage, Image32(PictureWidth, PictureHeight));
}

void MainWindowTest::runShowsStopAndGaugeThenResult() {
    startProgram();
    const QString file = game_->writePicture("a.bmp", {355, 265}, QColor(30, 120, 200));
    load(file);
    // Stays empty if the action never runs, which the check after the run reports. Values are
    // collected inside the action and compared outside, because a failed check in a lambda would
    // leave only the lambda.
    std::optional<QStringList> seen;
    duringRun(40, [&] {
        // Everything is turned into text, flags into "1" or "0", so that one comparison shows the
        // whole state of the window.
        seen = QStringList{button("Button1")->text(), QString::number(button("Button1")->isEnabled()),
                           QString::number(gauge()->isVisible()),
                           QString::number(button("ExitButton")->isVisible()),
                           QString::number(gauge()->value())};
    });
    run();

    QVERIFY(seen.has_value());
    // The gauge still reads exactly 40: the queued action is delivered before the pipeline moves
    // on to the next percentage.
    QCOMPARE(*seen, (QStringList{"Stop", "1", "1", "0", "40"}));
    QVERIFY(interaction_->messages.isEmpty());
    QVERIFY(form_->state().ResultReady);
    checkIdle(true);

    // Uses the form's own settings, so a difference can only come from how the window ran the
    // pipeline or kept its result.
    const Pair expected = ExpectedRun(file, form_->state().Settings);
    QCOMPARE(form_->state().Images.ResultImage, expected.result);
    QCOMPARE(form_->state().Images.ThumbImage, expected.thumb);
    QCOMPARE(form_->resForm().view().grab().toImage(), ToQImage(expected.result));
}

// A nearly blank or mostly black page is named after its run, with the choice that gives this
// picture a page (tried in the background) or that none does; it can still be added, after a
// question. The next good page clears the words.
void MainWindowTest::pageThatIsNoPageIsNamedInTheStatusBar() {
    settings_->store({{"Main/MakeSmoothing", "No"}}); // smoothing would blur the stripes to one grey
    startProgram();
    // The advice is worked out in the background, so the status bar is read only after waiting for
    // it; read earlier it could still lack the final words.
    const auto statusText = [this] {
        form_->pageAdviser().waitForAdvice();
        auto* bar = form_->findChild<QStatusBar*>();
        return bar ? bar->currentMessage() : QString();
    };
    const auto writePattern = [this](const QString& name, bool stripes) {
        QImage picture(355, 265, QImage::Format_RGB32);
        picture.fill(Qt::white);
        // The outer condition leaves the picture white when no stripes are wanted, and the inner
        // one skips each third column. Of 355 columns, 237 become black.
        for (int x = 0; stripes && x < picture.width(); ++x) {
            for (int y = 0; x % 3 != 2 && y < picture.height(); ++y) {
                picture.setPixel(x, y, qRgb(0, 0, 0)); // two black columns, one white: 2/3 black
            }
        }
        const QString file = QDir(game_->path()).filePath(name);
        picture.save(file, "BMP");
        return file;
    };

    makeResult(writePattern("white.bmp", false));
    QCOMPARE(statusText(),
             QString("This page is nearly blank (0.0 % black), and no preset, way of loading or "
                     "colour level under Options gives this picture a page to colour."));
    checkIdle(true);

    // An ordinary page between the two bad ones, so the second message cannot be a leftover of the
    // first.
    makeResult(game_->writePicture("a.bmp", {355, 265}, QColor(30, 120, 200)));
    QCOMPARE(statusText(), QString());

    makeResult(writePattern("stripes.bmp", true));
    QCOMPARE(statusText(), QString("This page is mostly black (66.5 % black): the Photo preset under "
                                   "Options gives a page (32.7 % black)."));
    checkIdle(true);

    // Adding it asks first: declined, nothing is added and the outline stays ready.
    fileItem("AddtoDabbly1")->trigger();
    // No dialog handler is set at this point, so the question counts as declined.
    QCOMPARE(interaction_->shownDialogs, QStringList{"QMessageBox"});
    QCOMPARE(form_->state().PictureCount, 3);
    checkIdle(true);
    interaction_->onExecDialog = [](QDialog& dialog) {
        return TestInteraction::clickButton(dialog, "&Add anyway");
    };
    fileItem("AddtoDabbly1")->trigger();
    QCOMPARE(form_->state().PictureCount, 4);
}

// A pale drawing (pastel shapes on white) gives a blank page with the built-in values; the advice
// names the preset made for it, and the advice of a run is not told once a new run has started.
void MainWindowTest::paleDrawingIsAdvisedTheDrawingPreset() {
    startProgram();
    QImage picture(355, 265, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 230, 250));
    painter.drawEllipse(QPoint(120, 130), 70, 60);
    painter.setBrush(QColor(250, 220, 200));
    painter.drawRect(220, 60, 90, 120);
    // Finishes the drawing before the image is saved; a painter that is still active has the image
    // in use.
    painter.end();
    // PNG keeps the pastel colours exactly, which a lossy format would shift.
    const QString file = QDir(game_->path()).filePath("pale.png");
    QVERIFY(picture.save(file, "PNG"));

    makeResult(file);
    form_->pageAdviser().waitForAdvice();
    const QString status = form_->statusBar()->currentMessage();
    // Only the beginning is compared, so the percentage the preset reaches is left open.
    QVERIFY2(
        status.startsWith("This page is nearly blank (0.0 % black): the Drawing preset under Options gives a "
                          "page ("),
        qPrintable(status));
}

// Each new percentage is on the screen before the pipeline goes on, and painting it leaves the
// panel underneath alone once the run's own layout change has been painted.
void MainWindowTest::gaugePaintsEachPercentageAloneDuringARun() {
    startProgram();
    load(game_->writePicture("a.bmp", {355, 265}, QColor(30, 120, 200)));
    QList<int> painted;
    int panelPaintsUnderWay = 0;
    // Gauge paints are noted by value. Panel paints count only from 5 % on, which leaves room for
    // the repaint when the gauge takes the place of the Exit button. The watcher is declared after
    // the two variables it writes to, so it is destroyed before them, and Qt drops its filters
    // with it.
    PaintWatcher watcher([&](QObject* watched) {
        if (watched == gauge()) {
            painted << gauge()->value();
        } else if (gauge()->value() >= 5) {
            ++panelPaintsUnderWay;
        }
    });
    gauge()->installEventFilter(&watcher);
    form_->findChild<QWidget*>("Panel1")->installEventFilter(&watcher);
    run();

    QVERIFY(form_->state().ResultReady);
    // A value may be painted more than once, but none from 1 to 99 may be missing. The two ends
    // are left out, since they touch the start and the end of the run.
    for (int value = 1; value <= 99; ++value) {
        QVERIFY2(painted.contains(value), qPrintable(QString::number(value)));
    }
    QCOMPARE(panelPaintsUnderWay, 0);
}

void MainWindowTest::stopKeepsTheEarlierResult_data() {
    QTest::addColumn<int>("stopAt");
    // The two rows stop the run in different passes, because an early and a late stop leave
    // different amounts of unfinished work behind.
    QTest::newRow("in the smoothing pass") << 5;
    QTest::newRow("in the filter pass") << 90;
}

void MainWindowTest::stopKeepsTheEarlierResult() {
    QFETCH(int, stopAt);
    startProgram();
    makeResult(game_->writePicture("a.bmp", {355, 265}, QColor(30, 120, 200)));
    // Separate images and not references, as they must hold the old pixels while the form goes on
    // working.
    const Image32 earlierResult = form_->state().Images.ResultImage;
    const Image32 earlierThumb = form_->state().Images.ThumbImage;

    // A different picture, so that any part of the stopped run reaching the result would show as a
    // difference.
    load(game_->writePicture("b.bmp", {200, 100}, QColor(10, 200, 60)));
    std::optional<QString> captionWhileStopping;
    duringRun(stopAt, [&] {
        run(); // Stop
        captionWhileStopping = button("Button1")->text();
        run(); // a second click before the run has returned is ignored
    });
    run();

    // Comparing with a filled optional also fails if the action never ran. The caption goes back
    // as soon as the stop is asked for, before the run has ended.
    QCOMPARE(captionWhileStopping, std::optional<QString>("Processing..."));
    QVERIFY(form_->state().ResultReady);
    QCOMPARE(form_->state().Images.ResultImage, earlierResult);
    QCOMPARE(form_->state().Images.ThumbImage, earlierThumb);
    checkIdle(true);
    QVERIFY(interaction_->messages.isEmpty());
}

void MainWindowTest::loadDuringARunDoesNotChangeIt() {
    startProgram();
    const QString first = game_->writePicture("a.bmp", {355, 265}, QColor(30, 120, 200));
    const QString second = game_->writePicture("b.bmp", {355, 265}, QColor(240, 240, 240));
    load(first);
    // Loads through the menu while the run is under way, so the new source arrives in the state
    // before the pipeline has finished with the old one.
    duringRun(30, [&] { load(second); });
    run();

    QVERIFY(form_->state().ResultReady);
    // The outline belongs to the first picture, while the source image checked below is already
    // the second: the two differ until the next run.
    QCOMPARE(form_->state().Images.ResultImage, ExpectedRun(first, form_->state().Settings).result);
    Image32 secondSource(PictureWidth, PictureHeight);
    bool loaded = false;
    // Mode 0 is cut, which the program uses here because no other mode was stored.
    LoadSourcePicture(second.toStdString(), 0, secondSource, loaded);
    QCOMPARE(form_->state().Images.SourceImage, secondSource);
    checkIdle(true);
}

void MainWindowTest::optionsConfirmedDuringARunApplyToItsRest() {
    startProgram();
    load(game_->writePicture("a.bmp", {355, 265}, QColor(30, 120, 200)));
    // Scale 0 confirmed while the smoothing pass runs: the filter pass, later in the same run, divides by it.
    interaction_->onExecDialog = [](QDialog& dialog) {
        // SpinEdit26 edits Scale, as the check of the settings below shows.
        dialog.findChild<SpinEdit*>("SpinEdit26")->setValue(0);
        return TestInteraction::clickButton(dialog, "Ok");
    };
    // The dialog opens and is confirmed inside the run's event pump, so the run continues with the
    // settings changed.
    duringRun(5, [&] { form_->findChild<QAction*>("Options1")->trigger(); });
    run();

    QCOMPARE(interaction_->shownDialogs, QStringList{"edgewise::TOptionsForm"});
    QCOMPARE(form_->state().Settings.Scale, 0);
    // Confirming also writes the value to the stored settings, even though the run it affects
    // fails.
    QCOMPARE(settings_->stored("Filter/Scale"), QString("0"));
    QCOMPARE(interaction_->exceptions, QStringList{"Division by zero"});
    // The smoothing pass had already finished when the division failed, yet no result may be
    // offered.
    QVERIFY(!form_->state().ResultReady);
    checkIdle(false);
}

// The preview shows the loaded picture's page with the edited values, and touches none of the
// working images, the flags or the gauge; Cancel keeps every setting.
void MainWindowTest::optionsPreviewLeavesTheProgramsStateAlone() {
    startProgram();
    makeResult(game_->writePicture("a.bmp", {355, 265}, QColor(30, 120, 200)));
    // A copy of the whole state, because the form's own object is read again after the dialog.
    const OutState before = form_->state();
    const int gaugeValue = gauge()->value();
    std::optional<Image32> previewed;
    interaction_->onExecDialog = [&](QDialog& dialog) {
        // This edit is overwritten by the preset chosen next: the expected page is made from the
        // preset's values alone.
        dialog.findChild<SpinEdit*>("SpinEdit27")->setValue(250);
        auto* presets = dialog.findChild<QComboBox*>("PresetChoice");
        presets->setCurrentIndex(2);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the signal is sent by hand. Index 2 is the Photo preset.
        emit presets->activated(2);
        auto* preview = dialog.findChild<PagePreview*>();
        // Brings the preview up to date at once, so that the page read next belongs to the values
        // just set.
        preview->flush();
        previewed = preview->page();
        return TestInteraction::clickButton(dialog, "Cancel");
    };
    form_->findChild<QAction*>("Options1")->trigger();

    Image32 expected(PictureWidth, PictureHeight);
    Image32 thumb(ThumbWidth, ThumbHeight);
    bool ready = false;
    ProcessImage({before.Images.SourceImage, expected, thumb, ready}, PresetSettings(Preset::Photo), {});
    // Also false when the dialog handler never ran, since an empty optional equals no image.
    QVERIFY(previewed == expected);
    const OutState& after = form_->state();
    QVERIFY(after.Images.SourceImage == before.Images.SourceImage);
    QVERIFY(after.Images.ResultImage == before.Images.ResultImage);
    QVERIFY(after.Images.ThumbImage == before.Images.ThumbImage);
    QCOMPARE(after.ResultReady, true);
    QCOMPARE(after.SourceLoaded, true);
    QCOMPARE(after.Processing, false);
    QCOMPARE(after.Settings, before.Settings);
    QCOMPARE(gauge()->value(), gaugeValue);
    checkIdle(true);
}

void MainWindowTest::addDuringARunAddsTheEarlierPair() {
    startProgram();
    makeResult(game_->writePicture("a.bmp", {355, 265}, QColor(30, 120, 200)));
    // Kept before the second run starts, since the form's own images are replaced when that run
    // completes.
    const Pair earlier{form_->state().Images.ResultImage, form_->state().Images.ThumbImage};

    load(game_->writePicture("b.bmp", {300, 200}, QColor(10, 200, 60)));
    std::optional<bool> addEnabledAfter;
    duringRun(60, [&] { // past the smoothing pass, where the new small picture is already made
        fileItem("AddtoDabbly1")->trigger();
        // Read at once, because the item is enabled again when the run finishes with a new result.
        addEnabledAfter = fileItem("AddtoDabbly1")->isEnabled();
    });
    run();

    QVERIFY(interaction_->messages.isEmpty());
    QCOMPARE(addEnabledAfter, std::optional<bool>(false));
    QCOMPARE(form_->state().PictureCount, 4);
    // The files are exactly what adding the earlier pair on its own writes.
    GameFolder reference;
    // The same starting count as in the program's folder, so both get the number 003: a file is
    // named after the count before the addition.
    std::int32_t count = 3;
    bool ready = true;
    AddPictureToGame(reference.path().toStdString(), earlier.result, earlier.thumb, count, ready);
    for (const char* name : {"images/l_img003.gif", "images/s_img003.gif"}) {
        // Needed because ReadAll gives an empty array for a missing file, and two missing files
        // would compare as equal.
        QVERIFY(!ReadAll(game_->path(name)).isEmpty());
        QCOMPARE(ReadAll(game_->path(name)), ReadAll(reference.path(name)));
    }
    // The run went on to complete: its new result is ready to add.
    QVERIFY(form_->state().ResultReady);
    checkIdle(true);
}

void MainWindowTest::addDisablesBothItemsUntilTheNextRun() {
    startProgram();
    const QString file = game_->writePicture("a.bmp", {355, 265}, QColor(30, 120, 200));
    makeResult(file);
    // Not activated yet: the popup item stays disabled although a result is ready.
    QVERIFY(!form_->state().ResultPopupLive);
    QVERIFY(!form_->resForm().AddtoDabbly1()->isEnabled());

    // Activating the result window is what makes its popup item live; the item in the File menu
    // did not need it.
    form_->findChild<QMdiArea*>()->setActiveSubWindow(&form_->resForm());
    QVERIFY(form_->state().ResultPopupLive);
    QVERIFY(form_->resForm().AddtoDabbly1()->isEnabled());

    form_->resForm().AddtoDabbly1()->trigger();
    QVERIFY(interaction_->messages.isEmpty());
    QCOMPARE(form_->state().PictureCount, 4);
    // Each addition writes a large and a small picture under the same number.
    QVERIFY(QFile::exists(game_->path("images/l_img003.gif")));
    QVERIFY(QFile::exists(game_->path("images/s_img003.gif")));
    QVERIFY(!form_->resForm().AddtoDabbly1()->isEnabled());
    checkIdle(false);
    // The outline is gone at the next paint.
    QCOMPARE(form_->resForm().view().grab().toImage().pixelColor(10, 10),
             form_->resForm().view().palette().window().color());

    // The source is still loaded, so a new run needs no new load. The result window has been
    // active before, so its popup item comes back without another activation.
    run();
    QVERIFY(form_->resForm().AddtoDabbly1()->isEnabled());
    checkIdle(true);
}

void MainWindowTest::failedRunReturnsToPictureLoaded_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    // Scale 0 is read from the settings without complaint and fails only when a run divides by it.
    QTest::newRow("Scale 0") << "Filter/Scale"
                             << "0"
                             << "Division by zero";
    // The value is the largest signed 32-bit number, so doubling it, or adding 1, already leaves
    // the range.
    QTest::newRow("overflow") << "Filter/33"
                              << "2147483647"
                              << "Integer overflow";
}

void MainWindowTest::failedRunReturnsToPictureLoaded() {
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, message);
    settings_->store({{qPrintable(key), qPrintable(value)}});
    startProgram();
    load(game_->writePicture("a.bmp", {355, 265}, QColor(30, 120, 200)));
    run();
    QCOMPARE(interaction_->exceptions, QStringList{message});
    QVERIFY(!form_->state().ResultReady);
    // Compared with a new image: the failed run must leave nothing of its work in the result.
    QCOMPARE(form_->state().Images.ResultImage, Image32(PictureWidth, PictureHeight));
    checkIdle(false);
}

void MainWindowTest::exitDuringARunEndsAfterIt_data() {
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("File > Exit") << true;
    QTest::newRow("title bar") << false;
}

void MainWindowTest::exitDuringARunEndsAfterIt() {
    QFETCH(bool, fromMenu);
    startProgram();
    load(game_->writePicture("a.bmp", {355, 265}, QColor(30, 120, 200)));
    std::optional<bool> visibleAfterExit;
    // Both ways of leaving are tried from inside the run, when the form cannot go away yet because
    // the pipeline is still working below it on the call stack.
    duringRun(20, [&] {
        if (fromMenu) {
            fileItem("Exit1")->trigger();
        } else {
            form_->close();
        }
        visibleAfterExit = form_->isVisible();
    });
    run();

    // The request is only noted at first. The window stays until the run returns, and the checks
    // below then find it hidden with the result complete.
    QCOMPARE(visibleAfterExit, std::optional<bool>(true));
    QVERIFY(form_->state().Closing);
    QVERIFY(form_->state().ResultReady); // the run was not stopped
    QVERIFY(!form_->isVisible());
}

void MainWindowTest::unreadableSettingIsShownAndWindowStillMade() {
    settings_->store({{"Main/Loading", "abc"}});
    startProgram();
    QCOMPARE(interaction_->exceptions, QStringList{"'abc' is not a valid integer value"});
    QVERIFY(form_->isVisible());
    // The unreadable value is replaced by the built-in one, and the start goes on after the
    // message.
    QCOMPARE(form_->state().Settings.Loading, defaults_.Loading);
}

void MainWindowTest::firstRun_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("gameComplete");
    QTest::addColumn<bool>("agreeText");
    QTest::addColumn<bool>("agree");
    // The dialogs and error messages expected at start, in order; an empty list means that none
    // may appear.
    QTest::addColumn<QStringList>("dialogs");
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<bool>("running");
    QTest::addColumn<QString>("versionAfter");
    const QStringList agreement{"edgewise::TAgreeForm"};
    const QStringList missing{QString::fromUtf8(MissingGameFilesMessage)};
    // A stored version of "a13" leads to the agreement, and accepting it stores "1.0". Declining
    // leaves the version as it was, so the question comes again at the next start.
    QTest::newRow("agreement declined")
        << "a13" << true << true << false << agreement << QStringList() << false << "a13";
    QTest::newRow("agreement accepted")
        << "a13" << true << true << true << agreement << QStringList() << true << "1.0";
    // An agreement that cannot be read is never shown and counts as declined.
    QTest::newRow("agreement text unreadable") << "a13" << true << false << true << QStringList()
                                               << QStringList{"Error open AGREE.TXT"} << false << "a13";
    // Missing game files end the start before the agreement is shown, so the dialog list is empty
    // although the answer would be yes.
    QTest::newRow("first run, files missing")
        << "a13" << false << true << true << QStringList() << missing << false << "a13";
    QTest::newRow("later run, files missing")
        << "1.0" << false << true << true << QStringList() << missing << false << "1.0";
}

void MainWindowTest::firstRun() {
    QFETCH(QString, version);
    QFETCH(bool, gameComplete);
    QFETCH(bool, agreeText);
    QFETCH(bool, agree);
    QFETCH(QStringList, dialogs);
    QFETCH(QStringList, errors);
    QFETCH(bool, running);
    QFETCH(QString, versionAfter);
    settings_->store({{"Main/Version", qPrintable(version)}});
    // Replaces the complete folder made by init; this must happen before the form is started on
    // its path.
    game_ = std::make_unique<GameFolder>(gameComplete);
    if (!agreeText) {
        QVERIFY(QFile::remove(game_->path("agree.txt")));
    }
    // Without a handler the dialog counts as declined, which is what the first row relies on.
    if (agree) {
        interaction_->onExecDialog = [](QDialog& dialog) {
            return TestInteraction::clickButton(dialog, "I Agree");
        };
    }
    startProgram();

    QCOMPARE(interaction_->shownDialogs, dialogs);
    QCOMPARE(interaction_->errorMessages, errors);
    QVERIFY(interaction_->exceptions.isEmpty());
    QCOMPARE(form_->isVisible(), running);
    // A refused start leaves the form hidden and marked as closing, so the two flags must be
    // opposites.
    QCOMPARE(form_->state().Closing, !running);
    QCOMPARE(settings_->stored("Main/Version"), versionAfter);
    // The hourglass set at creation has to be gone on each path, including those that refuse to
    // start.
    QCOMPARE(interaction_->busy, false);
}

// Supplies main with a Qt application object and runs the slots. The generated moc code is
// included below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
