// The main window as a desktop program: placement on a given screen, the keyboard, the status bar,
// messages that say what to do, what it remembers, dropping a picture and the View menu.

#include "AppFixture.h"
#include "ProgramDriving.h"
#include "ProgramTestParts.h"
#include "app/OutForm.h"
#include "app/OutLayout.h"
#include "app/SessionStore.h"
#include "game/GameFolder.h"
#include "imaging/SourceLoading.h"
#include "imaging/WorkingImages.h"
#include "tests/ui/TestInteraction.h"
#include "ui/ResImage.h"
#include "ui/SpinEdit.h"
#include "ui/SrcImage.h"

#include <QApplication>
#include <QDropEvent>
#include <QMdiArea>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QStatusBar>
#include <QTest>
#include <QUrl>
#include <map>
#include <memory>

using namespace edgewise;
using namespace edgewise::test;

namespace {

// The screen every test runs on, given to the offscreen platform before the application starts.
constexpr int ScreenWidth = 1280;
constexpr int ScreenHeight = 1024;

// Every stored value outside the remembered session: the settings and the first-run marker.
std::map<QString, QString> StoredOutsideSession() {
    const QSettings store(QSettings::NativeFormat, QSettings::UserScope, "Quorvel", "Edgewise");
    std::map<QString, QString> values;
    for (const QString& key : store.allKeys()) {
        // The slash belongs to the prefix, so a group whose name only begins like SessionGroup
        // still counts as outside the session.
        if (!key.startsWith(QString::fromLatin1(SessionGroup) + '/')) {
            values[key] = store.value(key).toString();
        }
    }
    return values;
}

// Keeps the menu's order, so comparing the list also checks the sequence of the entries.
QStringList Captions(const QMenu& menu) {
    QStringList captions;
    for (const QAction* action : menu.actions()) {
        captions << WithoutMnemonic(action->text());
    }
    return captions;
}

} // namespace

// Qt Test runs init and cleanup around each test function and each of its data rows, so no test
// depends on what another left behind. The tests start the program themselves, since some of them
// change the game folder first or start it twice.
class DesktopTest : public QObject, public ProgramTestParts {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Qt Test calls the slot ending in _data first and then runs the slot without that ending once
    // for each row.
    void normalGeometryIsCentredOnTheFreeArea_data();
    void normalGeometryIsCentredOnTheFreeArea();
    void startsMaximisedAndLeavesTheUsersSizeAlone();
    void everyMenuHasMnemonicsAndShortcutsOnceEach();
    void processingTakesTheFocusOnceThereIsAPicture();
    void statusBarSaysWhatHappened();
    void messagesSayWhatToDo_data();
    void messagesSayWhatToDo();
    void missingGameFilesEndWithAFailureStatus();
    void sessionIsRememberedBesideTheSettings();
    void recentPicturesKeepTheLastEight();
    void recentPictureThatIsGoneIsTakenOff();
    void droppedPictureLoadsAsLoadDoes();
    void viewMenuZoomsTheActivePictureWindow();
    void pictureWindowsAreRememberedWithTheirZoom();
    void helpHasAboutQt();

private:
    // Called again after form_.reset(), this is the program's next start: the game folder and the
    // settings store are still as the first run left them.
    void startProgram() { form_ = StartProgram(game_->path(), *interaction_); }
    // Looks up by object name and gives null for an unknown one, so an action renamed in the form
    // needs its new name here too.
    QAction* item(const char* name) const { return form_->findChild<QAction*>(name); }
    QString picture(const char* name) const {
        return game_->writePicture(QString::fromLatin1(name), {355, 265}, QColor(30, 120, 200));
    }
};

void DesktopTest::init() {
    // When this fails, Qt Test skips the test function, so no test runs on parts that are only
    // half made.
    QVERIFY(makeProgramParts());
}

void DesktopTest::cleanup() {
    dropProgramParts();
}

void DesktopTest::normalGeometryIsCentredOnTheFreeArea_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("normal");
    // Three quarters of each side, centred: 1280 * 3 / 4 = 960 and (1280 - 960) / 2 = 160; 1024 *
    // 3 / 4 = 768 and (1024 - 768) / 2 = 128. In the next row the free area's own top is added as
    // well: 30 + 131 = 161.
    QTest::newRow("whole screen") << QRect(0, 0, 1280, 1024) << QRect(160, 128, 960, 768);
    // A panel at the top and truncating divisions: 1050 * 3 / 4 = 787, (1050 - 787) / 2 = 131.
    QTest::newRow("below a panel") << QRect(0, 30, 1921, 1050) << QRect(240, 161, 1440, 787);
}

void DesktopTest::normalGeometryIsCentredOnTheFreeArea() {
    QFETCH(QRect, available);
    QFETCH(QRect, normal);
    QCOMPARE(NormalGeometry(available), normal);
}

void DesktopTest::startsMaximisedAndLeavesTheUsersSizeAlone() {
    // The rectangles below hold only for this screen, so a platform that did not take the
    // configuration from main fails here first.
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, ScreenWidth, ScreenHeight));
    startProgram();
    QCoreApplication::processEvents(); // the window system places the window once it is shown
    QVERIFY(form_->isMaximized());
    // The frame is on the screen: the title bar does not start above it.
    QCOMPARE(form_->frameGeometry(), QRect(0, 0, ScreenWidth, ScreenHeight));
    // geometry leaves out the frame, so a top above 0 means that the title bar takes its room
    // inside the screen.
    QVERIFY(form_->geometry().top() > 0);

    form_->showNormal();
    QCoreApplication::processEvents();
    // The same rectangle as in the "whole screen" row above: the normal size is ready although the
    // window started maximised.
    QCOMPARE(form_->geometry(), QRect(160, 128, 960, 768));
    // From here on the size is the user's, and nothing may put the computed 960 x 768 back.
    form_->resize(800, 600);
    QCoreApplication::processEvents();
    QCOMPARE(form_->size(), QSize(800, 600));
}

void DesktopTest::everyMenuHasMnemonicsAndShortcutsOnceEach() {
    startProgram();
    QList<const QMenu*> menus;
    for (const QAction* action : form_->menuBar()->actions()) {
        if (action->menu()) {
            menus << action->menu();
        }
    }
    // The popup menus of the two picture windows do not hang on the menu bar, so the loop above
    // does not find them.
    menus << &form_->srcForm().popupMenu() << &form_->resForm().popupMenu();

    // The letter after the first '&', in lower case because Alt+F and Alt+f are the same key:
    // "E&xit" gives 'x'. Without an '&', or with nothing after it, the result is a null QChar,
    // which checkUnique reports.
    const auto mnemonic = [](const QAction* action) {
        const QString text = action->text();
        const qsizetype at = text.indexOf(u'&');
        return at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
    };
    // Mnemonics have to differ only within one menu, so each call starts with an empty set.
    // QVERIFY2 returns from the lambda alone: a clash fails the test and ends the check of this
    // menu, while the menus after it are still checked.
    const auto checkUnique = [&](const QList<QAction*>& actions, const QString& where) {
        QSet<QChar> seen;
        for (const QAction* action : actions) {
            // A separator has no letter to press and would fail the check for a null key.
            if (action->isSeparator()) {
                continue;
            }
            const QChar key = mnemonic(action);
            QVERIFY2(!key.isNull() && !key.isSpace(), qPrintable(where + ": " + action->text()));
            QVERIFY2(!seen.contains(key), qPrintable(where + ": " + action->text()));
            seen.insert(key);
        }
    };
    checkUnique(form_->menuBar()->actions(), "menu bar");
    for (const QMenu* menu : menus) {
        checkUnique(menu->actions(), menu->objectName());
    }

    // Shortcuts work across the whole window, so unlike the mnemonics they are all held against
    // one set. An action with a shortcut that stands both on the form and in a menu, or in two
    // menus, would be reported as a duplicate.
    QList<QAction*> commands = form_->actions();
    for (const QMenu* menu : menus) {
        commands << menu->actions();
    }
    QSet<QString> shortcuts;
    for (const QAction* action : commands) {
        // An action can have several key sequences, and each of them must be free.
        for (const QKeySequence& key : action->shortcuts()) {
            QVERIFY2(!shortcuts.contains(key.toString()), qPrintable(key.toString()));
            shortcuts.insert(key.toString());
        }
    }
    // Open, Quit, HelpContents and Print are looked up through Qt, because their keys depend on
    // the platform; the zoom keys are the same everywhere.
    QCOMPARE(item("Load1")->shortcut(), QKeySequence(QKeySequence::Open));
    QCOMPARE(item("Exit1")->shortcut(), QKeySequence(QKeySequence::Quit));
    QCOMPARE(item("Help2")->shortcut(), QKeySequence(QKeySequence::HelpContents));
    QCOMPARE(item("ZoomIn1")->shortcut(), QKeySequence("Ctrl++"));
    QCOMPARE(item("ZoomOut1")->shortcut(), QKeySequence("Ctrl+-"));
    QCOMPARE(item("ActualSize1")->shortcut(), QKeySequence("Ctrl+0"));
    QCOMPARE(item("Print1")->shortcut(), QKeySequence(QKeySequence::Print));

    // F10 opens the menu bar at its first menu.
    item("MenuKey")->trigger();
    QCOMPARE(form_->menuBar()->activeAction(), form_->menuBar()->actions().constFirst());
}

void DesktopTest::processingTakesTheFocusOnceThereIsAPicture() {
    startProgram();
    LoadThroughMenu(*form_, *interaction_, picture("a.bmp"));
    // For a window, focusWidget is the child that has the focus or will get it on activation, so
    // this holds even while the window is not active.
    QCOMPARE(form_->focusWidget(), form_->findChild<QPushButton*>("Button1"));
}

void DesktopTest::statusBarSaysWhatHappened() {
    startProgram();
    QVERIFY(form_->statusBar()->isVisible());
    // A size other than the 355 x 265 of picture(), so the status text has to take its numbers
    // from the file.
    const QString first = game_->writePicture("a.bmp", {100, 80}, QColor(200, 30, 30));
    LoadThroughMenu(*form_, *interaction_, first);
    QCOMPARE(form_->statusText(), QString("Loaded %1: 100 x 80 pixels, %2 bytes")
                                      .arg(QDir::toNativeSeparators(first))
                                      .arg(QFileInfo(first).size()));

    form_->findChild<QPushButton*>("Button1")->click();
    QCOMPARE(form_->statusText(), QString("Outline ready for a.bmp: Add to Dabbly! puts it into the game."));

    // Loading does not make a new outline, so the result still belongs to a.bmp. Only the end of
    // the text is compared, as the part before it reports the load.
    const QString second = picture("b.bmp");
    LoadThroughMenu(*form_, *interaction_, second);
    QVERIFY2(form_->statusText().endsWith(". The outline shown is from the earlier picture a.bmp."),
             qPrintable(form_->statusText()));

    FileItem(*form_, "AddtoDabbly1")->trigger();
    QCOMPARE(form_->statusText(), QString("Added picture 3 as images/l_img003.gif and s_img003.gif"));

    // Once added, the outline is still shown (and printed) until the next run.
    LoadThroughMenu(*form_, *interaction_, picture("c.bmp"));
    QVERIFY2(form_->statusText().endsWith(". The outline shown is from the earlier picture a.bmp."),
             qPrintable(form_->statusText()));
    // All of the steps above report in the status bar alone; none of them may bring up a message.
    QVERIFY(interaction_->messages.isEmpty());
}

// Each row names a failure that messagesSayWhatToDo brings about. An empty message leaves the main
// text unchecked, and the details are parts that must all occur. %file, %game and %1 are filled in
// by the test, since this function runs before init has made the game folder.
void DesktopTest::messagesSayWhatToDo_data() {
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("details");
    QTest::newRow("not a bitmap") << "not a bitmap"
                                  << "Bitmap image is not valid"
                                  << QStringList{"File: %file", "one of the formats the Load dialog lists"};
    QTest::newRow("picture gone") << "picture gone"
                                  << ""
                                  << QStringList{"File: %file", "The system says: No such file or directory.",
                                                 "Check where the picture is now"};
    QTest::newRow("Scale 0") << "Scale 0"
                             << "Division by zero"
                             << QStringList{"Change Scale under Options: it must not be 0."};
    QTest::newRow("no picture folder")
        << "no picture folder"
        << ""
        << QStringList{"Files: images%1l_img003.gif and s_img003.gif", "Folder: %game%1images",
                       "the folder does not exist", "choose Add to Dabbly! again"};
    QTest::newRow("folder in the way") << "folder in the way"
                                       << "" << QStringList{"a folder of that name is in the way"};
}

void DesktopTest::messagesSayWhatToDo() {
    QFETCH(QString, failure);
    QFETCH(QString, message);
    QFETCH(QStringList, details);
    startProgram();
    const QString file = game_->path("wrong.bmp");
    if (failure == "not a bitmap") {
        QVERIFY(WriteFile(file, "not a bitmap at all"));
        LoadThroughMenu(*form_, *interaction_, file);
    } else if (failure == "picture gone") {
        // Nothing has been written at this path, so the load meets a name that does not exist.
        LoadThroughMenu(*form_, *interaction_, file);
    } else if (failure == "Scale 0") {
        // The handler has to be set before Options1 opens the dialog. Scale has no range in the
        // settings table, so 0 can be entered, and the division fails only when Button1 makes the
        // outline.
        interaction_->onExecDialog = [](QDialog& dialog) {
            dialog.findChild<SpinEdit*>("SpinEdit26")->setValue(0);
            return TestInteraction::clickButton(dialog, "Ok");
        };
        item("Options1")->trigger();
        LoadThroughMenu(*form_, *interaction_, picture("a.bmp"));
        form_->findChild<QPushButton*>("Button1")->click();
    } else {
        LoadThroughMenu(*form_, *interaction_, picture("a.bmp"));
        form_->findChild<QPushButton*>("Button1")->click();
        if (failure == "folder in the way") {
            // A folder now has the name of the GIF that is to be written, while images itself is
            // still in place; the other case removes images altogether.
            QVERIFY(QDir(game_->path()).mkpath("images/l_img003.gif"));
        } else {
            QVERIFY(QDir(game_->path("images")).removeRecursively());
        }
        FileItem(*form_, "AddtoDabbly1")->trigger();
        // A failed add must not use up the outline, or the user could not put the folder right and
        // choose Add to Dabbly! again.
        QVERIFY(form_->state().ResultReady); // still ready to add
    }

    // One failure is reported exactly once, and the steps leading up to it report none.
    QCOMPARE(interaction_->exceptions.size(), 1);
    if (!message.isEmpty()) {
        QCOMPARE(interaction_->exceptions.front(), message);
    }
    const QString shown = interaction_->details.front();
    // Taken by value because replace changes the text in place. With '/' as the separator,
    // "Folder: %game%1images" becomes the game folder's path followed by "/images".
    for (QString part : details) {
        part.replace("%file", QDir::toNativeSeparators(file))
            .replace("%game", QDir::toNativeSeparators(game_->path()))
            .replace("%1", QDir::separator());
        QVERIFY2(shown.contains(part), qPrintable(shown + "\n  lacks: " + part));
    }
}

void DesktopTest::missingGameFilesEndWithAFailureStatus() {
    // Replaces the complete folder from init with one that lacks images/main.gif, so it has to
    // come before the start.
    game_ = std::make_unique<GameFolder>(false);
    startProgram();
    QCOMPARE(interaction_->errorMessages, QStringList{QString::fromUtf8(MissingGameFilesMessage)});
    const QString details = interaction_->details.front();
    QVERIFY2(details.contains("Folder searched: " + QDir::toNativeSeparators(game_->path())),
             qPrintable(details));
    QVERIFY2(details.contains("Missing: " + QDir::toNativeSeparators("images/main.gif")),
             qPrintable(details));
    // The form exists even after a failed start, but it stays hidden and carries the status the
    // process is to end with.
    QVERIFY(!form_->isVisible());
    QCOMPARE(form_->exitStatus(), 1);
}

void DesktopTest::sessionIsRememberedBesideTheSettings() {
    startProgram();
    // Taken after the start, so that anything the start itself stores is already included and only
    // the session may change from here on.
    const std::map<QString, QString> before = StoredOutsideSession();
    // A folder apart from the game folder, so that the last check can tell the remembered folder
    // from the program's own.
    QVERIFY(QDir(game_->path()).mkdir("pictures"));
    const QString file = game_->writePicture("pictures/a.bmp", {100, 80}, QColor(200, 30, 30));
    LoadThroughMenu(*form_, *interaction_, file);
    form_->showNormal();
    form_->setGeometry(100, 120, 700, 500);
    QCoreApplication::processEvents();
    // Closed as a user would close it before the form is destroyed; whatever closing stores has to
    // lie within the session.
    QVERIFY(form_->close());
    QCOMPARE(StoredOutsideSession(), before);
    form_.reset();

    startProgram();
    // Without a remembered session the program starts maximised, so this shows that the window's
    // state was kept and not only its rectangle.
    QVERIFY(!form_->isMaximized());
    QCOMPARE(form_->geometry(), QRect(100, 120, 700, 500));
    QCOMPARE(form_->srcForm().view().zoom(), 1);
    QCOMPARE(Captions(*form_->findChild<QMenu*>("RecentPictures1")), QStringList{"1 a.bmp"});
    FileItem(*form_, "Load1")->trigger();
    QCOMPARE(interaction_->openFileRequests.back().initialFolder, game_->path("pictures"));
}

void DesktopTest::recentPicturesKeepTheLastEight() {
    startProgram();
    // Loads p0 to p9, two more than the list holds.
    for (int i = 0; i < MostRecentPictures + 2; ++i) {
        LoadThroughMenu(*form_, *interaction_, picture(qPrintable(QString("p%1.bmp").arg(i))));
    }
    // Loading one again moves it to the top instead of adding it twice.
    LoadThroughMenu(*form_, *interaction_, game_->path("p5.bmp"));
    // p8 and p9 pushed out p0 and p1. p5 only changes its place, so nothing more drops out and p2
    // is still the last entry.
    QCOMPARE(Captions(*form_->findChild<QMenu*>("RecentPictures1")),
             (QStringList{"1 p5.bmp", "2 p9.bmp", "3 p8.bmp", "4 p7.bmp", "5 p6.bmp", "6 p4.bmp", "7 p3.bmp",
                          "8 p2.bmp"}));

    // Choosing one loads it as File > Load does.
    form_->findChild<QMenu*>("RecentPictures1")->actions().at(2)->trigger();
    // The same file is loaded without the form, and both pictures must be equal. Index 2 above is
    // the third entry, "3 p8.bmp".
    Image32 expected(PictureWidth, PictureHeight);
    bool loaded = false;
    LoadSourcePicture(game_->path("p8.bmp").toStdString(), 0, expected, loaded);
    QCOMPARE(form_->state().Images.SourceImage, expected);
    // The picture chosen from the list moves to the top in the store too, not just in the menu.
    QCOMPARE(LoadSession().RecentPictures.front(), game_->path("p8.bmp"));
}

void DesktopTest::recentPictureThatIsGoneIsTakenOff() {
    startProgram();
    LoadThroughMenu(*form_, *interaction_, picture("a.bmp"));
    LoadThroughMenu(*form_, *interaction_, picture("b.bmp"));
    QVERIFY(QFile::remove(game_->path("a.bmp")));
    QMenu* recent = form_->findChild<QMenu*>("RecentPictures1");
    // b.bmp was loaded last and stands first, so index 1 is a.bmp. Its entry outlives the file and
    // goes only when it is chosen.
    recent->actions().at(1)->trigger();

    QCOMPARE(interaction_->errorMessages, QStringList{"The picture a.bmp is no longer there."});
    QVERIFY(interaction_->details.front().contains("taken off the list"));
    QCOMPARE(Captions(*recent), QStringList{"1 b.bmp"});
    // It has to leave the store as well, or the next start would list it again.
    QCOMPARE(LoadSession().RecentPictures, QStringList{game_->path("b.bmp")});
}

void DesktopTest::droppedPictureLoadsAsLoadDoes() {
    startProgram();
    const QString file = game_->writePicture("dropped.bmp", {120, 90}, QColor(10, 200, 60));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    // The events are sent by hand, so the test checks between them that the drag was accepted; Qt
    // itself delivers a drop only after that. Both events point to data, which must outlive them.
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form_.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form_.get(), &drop);

    Image32 expected(PictureWidth, PictureHeight);
    bool loaded = false;
    LoadSourcePicture(file.toStdString(), 0, expected, loaded);
    QVERIFY(form_->state().SourceLoaded);
    QCOMPARE(form_->state().Images.SourceImage, expected);
    // A dropped picture also enters the recent list, by its local path and not as a URL.
    QCOMPARE(LoadSession().RecentPictures, QStringList{file});

    // Anything but one local file is refused.
    QMimeData text;
    text.setText("a.bmp");
    QDragEnterEvent refused(QPoint(50, 50), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // Cleared beforehand, so that only the form's own handling could turn the event into an
    // accepted one.
    refused.setAccepted(false);
    QApplication::sendEvent(form_.get(), &refused);
    QVERIFY(!refused.isAccepted());
}

void DesktopTest::viewMenuZoomsTheActivePictureWindow() {
    startProgram();
    // The zoom commands act on the active picture window, so the result window is activated first
    // and the source window has to keep its size.
    form_->findChild<QMdiArea*>()->setActiveSubWindow(&form_->resForm());
    item("ZoomIn1")->trigger();
    QCOMPARE(form_->resForm().view().size(), QSize(2 * PictureWidth, 2 * PictureHeight));
    QCOMPARE(form_->srcForm().view().size(), QSize(PictureWidth, PictureHeight));
    item("ZoomOut1")->trigger();
    QCOMPARE(form_->resForm().view().size(), QSize(PictureWidth, PictureHeight));
    // Zoomed in once more, because at zoom 1 ActualSize1 would have nothing to undo.
    item("ZoomIn1")->trigger();
    item("ActualSize1")->trigger();
    QCOMPARE(form_->resForm().view().size(), QSize(PictureWidth, PictureHeight));
}

// A picture window grows with its zoom, and its place, size and zoom are there at the next start.
void DesktopTest::pictureWindowsAreRememberedWithTheirZoom() {
    startProgram();
    // The picture windows lie inside the form, so its size is settled and the events are processed
    // before any of theirs is measured.
    form_->showNormal();
    form_->setGeometry(0, 0, 1200, 1000);
    QCoreApplication::processEvents();
    const QSize before = form_->resForm().size();
    form_->findChild<QMdiArea*>()->setActiveSubWindow(&form_->resForm());
    item("ZoomIn1")->trigger();
    QCoreApplication::processEvents();
    // The viewport fits the doubled picture exactly, so neither scroll bars nor an empty margin
    // take up room.
    QCOMPARE(form_->resForm().scrollArea().viewport()->size(), QSize(2 * PictureWidth, 2 * PictureHeight));
    // From zoom 1 to 2 the picture gains its own width and height once more, and the window has to
    // grow by just that much.
    QCOMPARE(form_->resForm().size(), before + QSize(PictureWidth, PictureHeight));
    form_->srcForm().setGeometry(20, 30, 300, 200);
    // Read while the window still exists; form_.reset() destroys it.
    const QRect result = form_->resForm().geometry();
    QVERIFY(form_->close());
    form_.reset();
    // Checks the stored value by itself, which tells a zoom that was not saved from one that was
    // not restored.
    QCOMPARE(LoadSession().ResultWindow.Zoom, 2);

    startProgram();
    QCoreApplication::processEvents();
    QCOMPARE(form_->srcForm().geometry(), QRect(20, 30, 300, 200));
    // Each window has a zoom of its own: the source stays at 1 while the result comes back at 2.
    QCOMPARE(form_->srcForm().view().zoom(), 1);
    QCOMPARE(form_->resForm().geometry(), result);
    QCOMPARE(form_->resForm().view().zoom(), 2);
}

void DesktopTest::helpHasAboutQt() {
    startProgram();
    QCOMPARE(WithoutMnemonic(item("AboutQt1")->text()), QString("About Qt"));
    item("AboutQt1")->trigger();
    // A count and not a flag, so showing the box twice would fail too.
    QCOMPARE(interaction_->aboutQtShown, 1);
}

// Takes the place of QTEST_MAIN because the screen has to be described before QApplication exists:
// its constructor chooses the platform from QT_QPA_PLATFORM. configFolder is declared first and so
// is destroyed last, which keeps the file in place for as long as the application runs.
int main(int argc, char* argv[]) {
    QTemporaryDir configFolder;
    const QString config = configFolder.filePath("screen.json");
    // %1 and %2 become ScreenWidth and ScreenHeight, which keeps the platform's screen and the
    // expected rectangles in step. A dpr of 1 makes one unit one pixel.
    WriteFile(config, QStringLiteral(R"({"screens": [{"name": "Screen", "x": 0, "y": 0, "width": %1,
        "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                          .arg(ScreenWidth)
                          .arg(ScreenHeight)
                          .toUtf8());
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
    QApplication application(argc, argv);
    DesktopTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DesktopTest.moc"
