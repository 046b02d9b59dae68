// The whole job from the keyboard alone, as a person without a mouse does it: load a picture, change an
// option, make the outline, add it to the game, play it in the browser, print it and leave. Every key
// goes where the keyboard would send it (an open menu, else the focused control); the file dialog,
// the browser and the printer are the program's seams.

#include "DesktopFakes.h"
#include "ProgramDriving.h"
#include "ProgramTestParts.h"
#include "app/ProgramLook.h"
#include "ui/BrowserStart.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <utility>

using namespace edgewise;
using namespace edgewise::test;

namespace {

// One key press and release, where the keyboard sends it now.
void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::activePopupWidget();
    if (target == nullptr) {
        target = QApplication::focusWidget();
    }
    if (target == nullptr) {
        target = QApplication::activeWindow();
    }
    QVERIFY2(target, "no window takes the keys");
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

// What the window system does once a dialog has closed. The offscreen platform tells of the dialog's
// end only once its events are handled, so the window is made active after that.
bool GiveKeysBack(QWidget& window) {
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        return false;
    }
    QApplication::setActiveWindow(&window);
    return QApplication::activeWindow() == &window;
}

// Shows a dialog the program opens modally and waits until the keys go to it.
bool ShowForKeys(QDialog& dialog) {
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    return QTest::qWaitForWindowActive(&dialog) && QApplication::activeWindow() == &dialog;
}

} // namespace

class KeyboardJobTest : public QObject, public ProgramTestParts {
    Q_OBJECT

private slots:
    void initTestCase() { ApplyProgramLook(); }
    void init() { QVERIFY(makeProgramParts()); }
    void cleanup() { dropProgramParts(); }

    void theWholeJobFromTheKeyboard() {
        // The game's own pairs as the page carries them.
        for (const QString number : {"000", "001", "002"}) {
            for (const auto& [name, bytes] :
                 {std::pair{"l_img", GifOfSize(355, 265)}, {"s_img", GifOfSize(72, 51)}}) {
                QVERIFY(WriteFile(game_->path(QStringLiteral("images/") + name + number + ".gif"), bytes));
            }
        }
        form_ = StartProgram(game_->path(), *interaction_);
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));

        // Ctrl+O: the file dialog answers with the picture; the focus then waits on Processing...
        const QString picture = game_->writePicture("a.bmp", {355, 265}, QColor(30, 120, 200));
        interaction_->openFileAnswers.push_back(picture);
        Press(Qt::Key_O, Qt::ControlModifier);
        QVERIFY(form_->state().SourceLoaded);
        auto* processing = form_->findChild<QPushButton*>(QStringLiteral("Button1"));
        QCOMPARE(QApplication::focusWidget(), processing);

        // Alt+O opens the options; Alt+V there goes to the printed lines, Down picks pixels; Enter is Ok.
        bool optionsShown = false;
        interaction_->onExecDialog = [&](QDialog& dialog) {
            optionsShown = ShowForKeys(dialog);
            Press(Qt::Key_V, Qt::AltModifier);
            Press(Qt::Key_Down);
            Press(Qt::Key_Return);
            return dialog.result();
        };
        Press(Qt::Key_O, Qt::AltModifier);
        QVERIFY(optionsShown);
        QCOMPARE(form_->state().Settings.PrintLines, PrintPixels);
        QCOMPARE(settings_->stored("Main/PrintLines"), QString::number(PrintPixels));
        interaction_->onExecDialog = {};

        // The window system gives the keys back to the main window when a dialog closes; the
        // offscreen one does not, so the test does. Space on Processing... makes the outline.
        QVERIFY(GiveKeysBack(*form_));
        QCOMPARE(QApplication::focusWidget(), processing);
        Press(Qt::Key_Space);
        QVERIFY(form_->state().ResultReady);

        // Ctrl+D adds it as the next pair.
        const int before = form_->state().PictureCount;

        Press(Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(form_->state().PictureCount, before + 1);
        const QString number = QString::number(before).rightJustified(3, u'0');
        QVERIFY(QFileInfo::exists(game_->path("images/l_img" + number + ".gif")));
        QVERIFY(QFileInfo::exists(game_->path("images/s_img" + number + ".gif")));

        // Alt+F opens the File menu, Y plays the set in the browser.
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        form_->browserStart().setOpener({});
        Press(Qt::Key_F, Qt::AltModifier);
        QVERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        Press(Qt::Key_Y);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(game_->path("play.html"))});

        // Ctrl+P prints; the printer writes a PDF, and Enter is Print.
        QTemporaryDir out;
        const QString pdf = out.filePath("page.pdf");
        interaction_->onExecDialog = [&](QDialog& dialog) {
            auto* print = qobject_cast<QPrintDialog*>(&dialog);
            if (print == nullptr) {
                return int(QDialog::Rejected);
            }
            // The printer prints into a file (no printer is needed); its name is typed in the
            // dialog's file field, as a person would after tabbing to it.
            print->printer()->setOutputFileName(pdf);
            auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
            if (file == nullptr || !ShowForKeys(dialog)) {
                return int(QDialog::Rejected);
            }
            file->setFocus(Qt::TabFocusReason);
            Press(Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(file, pdf);
            Press(Qt::Key_Return);
            return dialog.result();
        };
        Press(Qt::Key_P, Qt::ControlModifier);
        QVERIFY(GiveKeysBack(*form_));
        QVERIFY2(interaction_->messages.isEmpty(), qPrintable(interaction_->messages.join("; ")));
        QVERIFY(QFileInfo(pdf).size() > 0);

        // Alt+F, X leaves.
        Press(Qt::Key_F, Qt::AltModifier);
        Press(Qt::Key_X);
        QVERIFY(!form_->isVisible());
    }
};

QTEST_MAIN(KeyboardJobTest)
#include "KeyboardJobTest.moc"
