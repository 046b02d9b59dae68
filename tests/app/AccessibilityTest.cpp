// Every window of the running program, walked as a screen reader and the keyboard meet it: each control
// Tab reaches has a name of its own, and shows when it has the focus.

#include "ProgramDriving.h"
#include "ProgramTestParts.h"
#include "app/ProgramLook.h"
#include "tests/ui/AccessibleTree.h"
#include "ui/BatchQueue.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <functional>

using namespace edgewise;
using namespace edgewise::test;

namespace {

// One entry for each finding; a window passes when all three lists are empty.
struct WindowFindings {
    QStringList unnamed;
    QStringList repeated;
    QStringList hiddenFocus;
};

WindowFindings Walk(QWidget& window) {
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        // Focus can only be judged in an active window, so this failure is entered among the focus
        // findings and fails the test through the same check.
        return {{}, {}, {QStringLiteral("the window did not become active")}};
    }
    return {ControlsWithoutNames(window), RepeatedNames(window), ControlsWithHiddenFocus(window)};
}

} // namespace

class AccessibilityTest : public QObject, public ProgramTestParts {
    Q_OBJECT

private slots:
    void initTestCase() { ApplyProgramLook(); }
    void init() {
        QVERIFY(makeProgramParts());
        QVERIFY(WriteFile(game_->path("mainhelp.txt"), "How to.\n"));
    }
    void cleanup() { dropProgramParts(); }

    void everyWindowIsNamedAndShowsItsFocus_data() {
        QTest::addColumn<QString>("window");
        for (const char* window : {"main", "options", "agreement", "help", "about", "pictures", "queue"}) {
            QTest::newRow(window) << QString::fromLatin1(window);
        }
    }

    void everyWindowIsNamedAndShowsItsFocus() {
        QFETCH(QString, window);
        if (window == "agreement") {
            // Has to be stored before StartProgram, which reads it.
            settings_->store({{"Main/Version", "a13"}}); // the first start asks for the agreement
        }
        // Stays empty until a window has been walked, which tells a window that never opened from
        // one without findings.
        std::optional<WindowFindings> found;
        // Set before the program starts, because the agreement is asked for during the start. Only
        // the first dialog is walked, so a later one cannot replace its findings.
        interaction_->onExecDialog = [&](QDialog& dialog) {
            if (!found) {
                found = Walk(dialog);
            }
            return int(QDialog::Rejected);
        };
        form_ = StartProgram(game_->path(), *interaction_);
        if (window == "agreement") {
            QVERIFY2(found, "the agreement was not asked for");
        }
        // A picture and its outline, so that every control is in use.
        LoadThroughMenu(*form_, *interaction_,
                        game_->writePicture("a.bmp", {355, 265}, QColor(30, 120, 200)));
        if (window == "main") {
            found = Walk(*form_);
        } else if (window == "options") {
            // The options, help, about and queue windows are walked by the handler above while
            // they are open; the main and pictures windows are walked directly.
            form_->Options1Click();
        } else if (window == "help") {
            form_->Help2Click();
        } else if (window == "about") {
            form_->About1Click();
        } else if (window == "pictures") {
            form_->Pictures1Click();
            // The window is still there after the call returns, so it is looked up by its object
            // name.
            auto* pictures = form_->findChild<QDialog*>(QStringLiteral("PicturesWindow"));
            QVERIFY(pictures);
            found = Walk(*pictures);
        } else if (window == "queue") {
            // The answer has to be waiting before Load1Click asks for files. It holds two
            // pictures, where the load above took one.
            interaction_->openFilesAnswers.push_back({game_->writePicture("b.bmp", {355, 265}, Qt::red),
                                                      game_->writePicture("c.bmp", {355, 265}, Qt::green)});
            form_->Load1Click();
        }
        // Comes first because the checks below read through found, which must not be empty then.
        QVERIFY2(found, "the window was not opened");
        QVERIFY2(found->unnamed.isEmpty(), qPrintable(found->unnamed.join("; ")));
        QVERIFY2(found->repeated.isEmpty(), qPrintable(found->repeated.join("; ")));
        QVERIFY2(found->hiddenFocus.isEmpty(), qPrintable(found->hiddenFocus.join("; ")));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
