// The real main window with several pictures: File > Load of several files and a drop of several files
// or a folder open the queue; "Add all" adds the pairs edgewise-pair would add, one after another; View >
// Pictures shows the set.

#include "ProgramDriving.h"
#include "ProgramTestParts.h"
#include "settings/SettingsStore.h"
#include "tests/tools/FileChecks.h"
#include "tests/tools/ToolRuns.h"
#include "ui/BatchQueue.h"
#include "ui/PicturesWindow.h"
#include "ui/SetEditBar.h"

#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QInputDialog>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <filesystem>
#include <fstream>

using namespace edgewise;
using namespace edgewise::test;
namespace fs = std::filesystem;

class SetWindowsTest : public QObject, public ProgramTestParts {
    Q_OBJECT

private:
    void startProgram() { form_ = StartProgram(game_->path(), *interaction_); }
    QString picture(const char* name, QColor colour) const {
        return game_->writePicture(QString::fromLatin1(name), {420, 300}, colour);
    }
    // Drops the urls on the main window; true when the drag was taken.
    bool drop(const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form_.get(), &enter);
        QDropEvent dropped(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form_.get(), &dropped);
        return enter.isAccepted();
    }

private slots:
    void init() { QVERIFY(makeProgramParts()); }
    void cleanup() { dropProgramParts(); }

    // Three files from File > Load, the second as a photo: pairs 3, 4, 5 hold what edgewise-pair --add
    // writes for each picture on its own, and the Pictures window shows all six, the first three marked.
    void severalFilesFromLoadAreAddedInOrder() {
        // Options holds the built-in values, as edgewise-pair takes them.
        OutlineSettings builtIn;
        InitDefaultSettings(builtIn);
        SaveSettings(builtIn);
        startProgram();
        QVERIFY(form_->state().Settings == builtIn);
        const QStringList files{picture("a.bmp", QColor(200, 40, 40)), picture("b.bmp", QColor(40, 160, 60)),
                                picture("c.bmp", QColor(40, 40, 200))};
        interaction_->openFilesAnswers.push_back(files);
        int rows = 0;
        interaction_->onExecDialog = [&](QDialog& dialog) {
            auto& queue = dynamic_cast<BatchQueue&>(dialog);
            rows = queue.rowCount();
            queue.presetBox(1).setCurrentIndex(queue.presetBox(1).findText("Photo"));
            queue.finishPreviews();
            queue.AddAllClick();
            return queue.result();
        };
        FileItem(*form_, "Load1")->trigger();
        QCOMPARE(interaction_->shownDialogs, QStringList{"edgewise::BatchQueue"});
        QCOMPARE(interaction_->exceptions, QStringList{});
        QCOMPARE(rows, 3);
        QCOMPARE(form_->state().PictureCount, 6);
        QCOMPARE(form_->statusText(), QString("Added 3 pictures as 3 to 5"));

        QTemporaryDir reference;
        const fs::path game = game_->path().toStdString();
        const fs::path singles = reference.path().toStdString();
        for (int k = 0; k < 3; ++k) {
            const QString number = QString::number(k);
            const QStringList options = k == 1 ? QStringList{"--preset", "photo"} : QStringList{};
            QCOMPARE(RunProgram(EDGEWISE_PAIR_PATH, options + QStringList{files[k], reference.path(), number})
                         .exitCode,
                     0);
            QVERIFY(ReadBytes(OutlinePicturePath(game, 3 + k)) ==
                    ReadBytes(singles / ("l_img00" + number.toStdString() + ".gif")));
            QVERIFY(ReadBytes(SmallPicturePath(game, 3 + k)) ==
                    ReadBytes(singles / ("s_img00" + number.toStdString() + ".gif")));
        }

        form_->findChild<QAction*>("Pictures1")->trigger();
        auto* window = form_->findChild<PicturesWindow*>();
        QVERIFY(window != nullptr && window->isVisible());
        QCOMPARE(window->pairCount(), 6);
        QVERIFY(window->isProtected(2));
        QVERIFY(!window->isProtected(3));
    }

    // A drop of several files, or of a folder, opens the queue with its pictures; one file still loads.
    void droppedFilesAndFoldersGoIntoTheQueue() {
        startProgram();
        const QString a = picture("a.bmp", QColor(200, 40, 40));
        const QString b = picture("b.bmp", QColor(40, 160, 60));
        QStringList queued;
        interaction_->onExecDialog = [&](QDialog& dialog) {
            queued.clear();
            for (const QueuedPicture& picture : dynamic_cast<BatchQueue&>(dialog).kept()) {
                queued << picture.File;
            }
            return int(QDialog::Rejected);
        };
        QVERIFY(drop({QUrl::fromLocalFile(b), QUrl::fromLocalFile(a)}));
        QCOMPARE(queued, (QStringList{b, a}));
        QVERIFY(drop({QUrl::fromLocalFile(game_->path())}));
        QCOMPARE(queued, (QStringList{a, b}));
        QCOMPARE(form_->state().PictureCount, 3); // cancelled: nothing added

        interaction_->shownDialogs.clear();
        QVERIFY(drop({QUrl::fromLocalFile(a)}));
        QCOMPARE(interaction_->shownDialogs, QStringList{});
        QVERIFY(form_->state().SourceLoaded);
    }

    // In the Pictures window: the game's own pictures cannot be picked for a change; Remove takes a pair
    // back and renumbers the rest, Move to... asks the place, and Edit > Undo, named after the change,
    // takes back the last one; the count and the window follow each.
    void removeMoveAndUndoFromThePicturesWindow() {
        const fs::path game = game_->path().toStdString();
        for (int number = 3; number < 6; ++number) {
            std::ofstream(OutlinePicturePath(game, number), std::ios::binary) << "outline " << number;
            std::ofstream(SmallPicturePath(game, number), std::ios::binary) << "small " << number;
        }
        startProgram();
        QCOMPARE(form_->state().PictureCount, 6);
        form_->findChild<QAction*>("Pictures1")->trigger();
        auto* window = form_->findChild<PicturesWindow*>();
        auto* bar = window->findChild<SetEditBar*>();
        QVERIFY(bar != nullptr);
        const auto pick = [&](int row) {
            window->list().setCurrentIndex(window->list().model()->index(row, 0));
        };
        pick(1);
        QVERIFY(!bar->removeButton().isEnabled());
        pick(4);
        QVERIFY(bar->removeButton().isEnabled() && bar->moveButton().isEnabled());

        bar->removeButton().click();
        QCOMPARE(interaction_->exceptions, QStringList{});
        QCOMPARE(form_->state().PictureCount, 5);
        QCOMPARE(window->pairCount(), 5);
        QCOMPARE(ReadBytes(OutlinePicturePath(game, 4)), std::string("outline 5"));
        QCOMPARE(form_->statusText(), QString("Took back picture 4"));
        QVERIFY(!bar->removeButton().isEnabled()); // the list was shown again, nothing picked

        pick(4);
        interaction_->onExecDialog = [](QDialog& dialog) {
            auto& ask = dynamic_cast<QInputDialog&>(dialog);
            ask.setIntValue(3);
            return int(QDialog::Accepted);
        };
        bar->moveButton().click();
        QCOMPARE(ReadBytes(OutlinePicturePath(game, 3)), std::string("outline 5"));
        QCOMPARE(ReadBytes(OutlinePicturePath(game, 4)), std::string("outline 3"));

        auto* edit = form_->findChild<QMenu*>("Edit1");
        QAction* undo = form_->findChild<QAction*>("Undo1");
        QMetaObject::invokeMethod(edit, "aboutToShow");
        QCOMPARE(undo->text(), QString("&Undo moving picture 4 to 3"));
        undo->trigger();
        QMetaObject::invokeMethod(edit, "aboutToShow");
        QCOMPARE(undo->text(), QString("&Undo taking back picture 4"));
        undo->trigger();
        QCOMPARE(interaction_->exceptions, QStringList{});
        QCOMPARE(form_->state().PictureCount, 6);
        QCOMPARE(window->pairCount(), 6);
        for (int number = 3; number < 6; ++number) {
            QCOMPARE(ReadBytes(OutlinePicturePath(game, number)), "outline " + std::to_string(number));
        }
        QMetaObject::invokeMethod(edit, "aboutToShow");
        QVERIFY(!undo->isEnabled());
    }
};

QTEST_MAIN(SetWindowsTest)
#include "SetWindowsTest.moc"
