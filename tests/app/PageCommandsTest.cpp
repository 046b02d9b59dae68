// The File menu's pages: "Play in Browser" writes the colouring page into the game folder and opens
// it; "Print..." and "Export PDF..." put the current outline on paper, and only once there is one;
// "Print Pictures..." and "Export Book PDF..." put the set's pairs, or those chosen, in a book.
#include "AppFixture.h"
#include "DesktopFakes.h"
#include "ProgramDriving.h"
#include "ProgramTestParts.h"
#include "export/OutlinePage.h"
#include "export/OutlinePrinting.h"
#include "export/PictureBook.h"
#include "game/GameFolder.h"
#include "tests/export/PdfPage.h"
#include "tests/ui/TestInteraction.h"
#include "ui/BrowserStart.h"
#include "ui/PicturesWindow.h"

#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QListView>
#include <QMap>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <memory>

using namespace edgewise;
using namespace edgewise::test;

namespace {

// Reads the tree under dir into a map from relative path to content, so one comparison of two
// snapshots shows a file added, removed or changed. The map sorts its keys, so the order in which
// the iterator finds the files does not matter. Empty folders leave no entry.
QMap<QString, QByteArray> FolderFiles(const QString& dir) {
    QMap<QString, QByteArray> files;
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        files[QDir(dir).relativeFilePath(path)] = file.readAll();
    }
    return files;
}

} // namespace

// Each test drives the real form through its menu actions. The TestInteraction behind interaction_
// answers the dialogs and keeps the messages, exceptions, details and dialog names that the checks
// read afterwards.
class PageCommandsTest : public QObject, public ProgramTestParts {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and every data row, so no row sees files or
    // settings of another. A failed QVERIFY returns at once, so the program is not started without
    // its parts.
    void init() {
        QVERIFY(makeProgramParts());
        form_ = StartProgram(game_->path(), *interaction_);
    }

    // Qt Test calls this after a failed test too, which is why the tests do no tidying of the
    // parts themselves.
    void cleanup() { dropProgramParts(); }

    // Takes a snapshot of the game folder on either side of the command: play.html must be the one
    // difference, and its text must hold all three pairs.
    void playInBrowserWritesThePageAndOpensIt() {
        UrlCatcher catcher;
        // From here on QDesktopServices::openUrl hands file URLs to the catcher's open slot, so no
        // real browser starts and the URL can be checked.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        // The page carries only GIFs of the game's sizes: the fixture's three built-in pairs get them.
        for (const QString number : {"000", "001", "002"}) {
            // Writes l_img000.gif at 355 x 265 and s_img000.gif at 72 x 51, then the same for 001
            // and 002: six files in all.
            for (const auto& [name, bytes] :
                 {std::pair{"l_img", GifOfSize(355, 265)}, {"s_img", GifOfSize(72, 51)}}) {
                QFile picture(
                    QDir(game_->path()).filePath(QStringLiteral("images/") + name + number + ".gif"));
                QVERIFY(picture.open(QIODevice::WriteOnly));
                picture.write(bytes);
            }
        }
        // Taken only after the GIFs are in place, or they would count as changes made by the
        // command.
        const QMap<QString, QByteArray> before = FolderFiles(game_->path());

        form_->browserStart().setOpener({}); // Qt's own way, which the catcher answers
        item("PlayinBrowser1")->trigger();
        // Comes before the checks on the outcome: a failing check returns at once, and the handler
        // must not outlive the local catcher.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

        QVERIFY(interaction_->messages.isEmpty());
        const QString page = QDir(game_->path()).filePath("play.html");
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(page)});
        QVERIFY2(form_->statusText().contains(QDir::toNativeSeparators(page)),
                 qPrintable(form_->statusText()));
        QMap<QString, QByteArray> after = FolderFiles(game_->path());
        // take() also removes the page from the map, so what is left must equal the earlier
        // snapshot. Had no page been written, it would give empty bytes and the counts below would
        // fail.
        const QByteArray written = after.take("play.html");
        QCOMPARE(after, before);
        // The numbers 000, 001 and 002 all begin with 00, so this text is expected once for each
        // pair.
        QCOMPARE(written.count("[\"00"), 3);
        // The closing quote is part of the search, so the Base64 text must match to its end. All
        // three pairs were given the same bytes, hence three matches of one string.
        QCOMPARE(written.count("\"data:image/gif;base64," + GifOfSize(355, 265).toBase64() + '"'), 3);
        QCOMPARE(written.count("\"data:image/gif;base64," + GifOfSize(72, 51).toBase64() + '"'), 3);
    }

    // A helper that finds no browser (xdg-open's status 3) is reported, with an offer to show the
    // file in its folder.
    void browserThatDoesNotStartIsReported() {
        QTemporaryDir bin;
        const QString opener = bin.filePath("no-browser");
        QVERIFY(WriteFile(opener, "#!/bin/sh\nexit 3\n"));
        // The script can only be started as a program with the owner's execute bit set.
        QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        QString shownText;
        // Keeps the text of the message box for the checks below, then presses the button that
        // asks for the file's folder.
        interaction_->onExecDialog = [&](QDialog& dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
                shownText = box->text();
            }
            return TestInteraction::clickButton(dialog, "&Show the file");
        };

        form_->browserStart().setOpener(opener);
        item("PlayinBrowser1")->trigger();
        // The opener is a process of its own whose exit status comes later. The wait must end
        // before the handler is unset, because the folder opened from the message box also goes
        // through the catcher.
        form_->browserStart().waitForOutcome();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

        const QString page = QDir(game_->path()).filePath("play.html");
        QVERIFY(QFileInfo::exists(page));
        QVERIFY2(shownText.contains("no browser or other program to open it was found"),
                 qPrintable(shownText));
        QVERIFY2(form_->statusText().contains("no browser showed it"), qPrintable(form_->statusText()));
        // The catcher sees the folder and not play.html: the page itself went to the script, and
        // only the offer to show the file used QDesktopServices.
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(QFileInfo(page).absolutePath())});
    }

    void pageItemsWaitForAnOutline() {
        QVERIFY(!item("Print1")->isEnabled());
        QVERIFY(!item("ExportPdf1")->isEnabled());
        QCOMPARE(item("Print1")->shortcut(), QKeySequence(QKeySequence::Print));
        makeResult();
        QVERIFY(item("Print1")->isEnabled());
        QVERIFY(item("ExportPdf1")->isEnabled());
        // Once added to the game the outline can still be printed.
        item("AddtoDabbly1")->trigger();
        // Adding switches off its own item but not the two page items, so these must depend on
        // there being an outline and not on its still waiting to be added.
        QVERIFY(!item("AddtoDabbly1")->isEnabled());
        QVERIFY(item("Print1")->isEnabled());
        QVERIFY(item("ExportPdf1")->isEnabled());
    }

    // Both commands put the result on a page in smooth lines; the printer here prints to a PDF file.
    void outlineGoesOnPaper_data() {
        // The column name must match the one in QFETCH. The test runs once for each row, with init
        // and cleanup around each run.
        QTest::addColumn<QString>("command");
        QTest::newRow("export") << "ExportPdf1";
        QTest::newRow("print") << "Print1";
    }

    void outlineGoesOnPaper() {
        EDGEWISE_REQUIRE_POPPLER();
        QFETCH(QString, command);
        makeResult();
        QTemporaryDir out;
        const QString pdf = out.filePath("page.pdf");
        // The PDF must be rendered at the resolution it was laid out for. An export uses
        // PdfResolution; the print branch below replaces it with the value it gives the printer.
        int resolution = PdfResolution;
        interaction_->onExecDialog = [&](QDialog& dialog) {
            if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
                files->selectFile(pdf);
            } else if (auto* print = qobject_cast<QPrintDialog*>(&dialog)) {
                // With an output file name set, QPrinter writes a PDF instead of sending the page
                // to a device.
                print->printer()->setOutputFileName(pdf);
                print->printer()->setResolution(300);
                resolution = 300;
            }
            return int(QDialog::Accepted);
        };
        QString suggested;
        // A copy is needed, since the next assignment replaces the function held in onExecDialog
        // and the new one still calls the old.
        const auto answer = interaction_->onExecDialog;
        interaction_->onExecDialog = [&](QDialog& dialog) {
            // The name must be read before answer runs, because selectFile would put page.pdf in
            // its place.
            if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
                suggested = QFileInfo(files->selectedFiles().value(0)).fileName();
            }
            return answer(dialog);
        };
        // The temporary byte array lives until the end of the whole statement, so the pointer
        // stays valid while item looks up the name.
        item(command.toLatin1().constData())->trigger();
        QVERIFY2(interaction_->messages.isEmpty(), qPrintable(interaction_->messages.join("; ")));
        // Each says what it did; the PDF is named after the picture.
        const QString said = command == "ExportPdf1" ? QString("Saved the outline of a.bmp as %1")
                                                     : QString("Printed the outline of a.bmp into %1");
        QCOMPARE(form_->statusText(), said.arg(QDir::toNativeSeparators(pdf)));
        // Printing shows no file dialog that could suggest a name. For the export, a.bmp must lead
        // to a.pdf.
        if (command == "ExportPdf1") {
            QCOMPARE(suggested, QString("a.pdf"));
        }
        // Smooth lines, the built-in choice, with the page's areas.
        const Image32& outline = form_->state().Images.ResultImage;
        // Brings the rendered page back to the outline's own width and height, so that the two can
        // be compared area by area. An empty problem text means they agree.
        const QImage sampled = SampleSmoothPage(RenderPdfPage(pdf, resolution), resolution,
                                                QSize(outline.width(), outline.height()));
        const QString problem = CompareAreas(sampled, outline, 0.95);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // A PDF that cannot be written leaves the one that was there as it was, and the message says so.
    void aFailedExportKeepsTheOldPdfAndSaysSo() {
        makeResult();
        QTemporaryDir out;
        const QString pdf = out.filePath("page.pdf");
        {
            QFile old(pdf);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("the old page");
        }
        // Without write permission the existing file cannot be opened for writing, which makes the
        // export fail after the dialog has been accepted.
        QVERIFY(QFile::setPermissions(pdf, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        const QString before = form_->statusText();
        interaction_->onExecDialog = [&](QDialog& dialog) {
            qobject_cast<QFileDialog*>(&dialog)->selectFile(pdf);
            return int(QDialog::Accepted);
        };
        item("ExportPdf1")->trigger();
        QCOMPARE(interaction_->exceptions,
                 QStringList{"Cannot create file " + QDir::toNativeSeparators(pdf)});
        // value(0) gives an empty string when no details were recorded, so the check fails with a
        // message instead of reading past the end of the list.
        QVERIFY2(interaction_->details.value(0).contains("The file that was there is kept as it was."),
                 qPrintable(interaction_->details.value(0)));
        QFile kept(pdf);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("the old page"));
        // The old page must also be alone in the folder: a failed export may leave no partial or
        // temporary file beside it.
        QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList{"page.pdf"});
        QCOMPARE(form_->statusText(), before);
    }

    void cancelledDialogsWriteNothing() {
        makeResult();
        QTemporaryDir out;
        interaction_->onExecDialog = [&](QDialog& dialog) {
            // Names an output file before rejecting the dialog, so a command that printed
            // regardless would leave printed.pdf in the folder and fail the check for emptiness.
            if (auto* print = qobject_cast<QPrintDialog*>(&dialog)) {
                print->printer()->setOutputFileName(out.filePath("printed.pdf"));
            }
            return int(QDialog::Rejected);
        };
        item("ExportPdf1")->trigger();
        item("Print1")->trigger();
        // Shows that both commands got as far as their dialogs; otherwise an empty folder would
        // prove nothing.
        QCOMPARE(interaction_->shownDialogs, (QStringList{"QFileDialog", "QPrintDialog"}));
        QVERIFY(QDir(out.path()).isEmpty());
        QVERIFY(interaction_->messages.isEmpty());
    }

    // All pairs of the set, or those selected in the Pictures window while it is open, one page each.
    void theSetGoesIntoABook_data() {
        // Five pairs are written in every row of the table. The chosen rows select list rows 3 and
        // 4, which makes two pages.
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<int>("pages");
        QTest::newRow("export, all") << "ExportBookPdf1" << false << 5;
        QTest::newRow("export, chosen") << "ExportBookPdf1" << true << 2;
        QTest::newRow("print, all") << "PrintPictures1" << false << 5;
        QTest::newRow("print, chosen") << "PrintPictures1" << true << 2;
    }

    void theSetGoesIntoABook() {
        EDGEWISE_REQUIRE_POPPLER();
        QFETCH(QString, command);
        QFETCH(bool, chosen);
        QFETCH(int, pages);
        writePairs(5);
        form_->findChild<QAction*>("Pictures1")->trigger();
        auto* window = form_->findChild<PicturesWindow*>();
        QVERIFY(window != nullptr);
        if (chosen) {
            // The Select flag adds to the selection without clearing it, so row 3 stays selected
            // when row 4 is added.
            for (const int row : {3, 4}) {
                window->list().selectionModel()->select(window->list().model()->index(row, 0),
                                                        QItemSelectionModel::Select);
            }
        } else {
            window->close(); // a selection counts only while the window is open
            window->list().selectAll();
        }
        QTemporaryDir out;
        const QString pdf = out.filePath("book.pdf");
        interaction_->onExecDialog = [&](QDialog& dialog) {
            if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
                files->selectFile(pdf);
            } else if (auto* print = qobject_cast<QPrintDialog*>(&dialog)) {
                // No resolution is set here, as this test counts pages and does not compare their
                // pixels.
                print->printer()->setOutputFileName(pdf);
            }
            return int(QDialog::Accepted);
        };
        item(command.toLatin1().constData())->trigger();
        QVERIFY2(interaction_->messages.isEmpty(), qPrintable(interaction_->messages.join("; ")));
        QCOMPARE(PdfPageCount(pdf), pages);
        const QString said = command == "ExportBookPdf1" ? QString("Saved the book of %1 picture(s) as %2")
                                                         : QString("Printed %1 picture(s) into %2");
        // Each arg call fills the lowest numbered place left, so the count must come before the
        // path.
        QCOMPARE(form_->statusText(), said.arg(pages).arg(QDir::toNativeSeparators(pdf)));
        QCOMPARE(interaction_->busy, false);
    }

    // A pair that cannot be read ends the command before any dialog, naming the file.
    void aBookWithAnUnreadablePairSaysWhich_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("export") << "ExportBookPdf1";
        QTest::newRow("print") << "PrintPictures1";
    }

    void aBookWithAnUnreadablePairSaysWhich() {
        QFETCH(QString, command);
        const QString before = form_->statusText();
        item(command.toLatin1().constData())->trigger(); // the fixture's pairs are no pictures
        QCOMPARE(interaction_->shownDialogs, QStringList{});
        QCOMPARE(interaction_->exceptions.size(), 1);
        // Pair 0 comes first, so its outline picture is the one named. Only the start of the
        // message is compared, since the reason after the colon depends on the reader.
        const QString outline =
            QString::fromStdString(OutlinePicturePath(game_->path().toStdString(), 0).string());
        QVERIFY2(interaction_->exceptions.front().startsWith("Cannot read the picture " + outline + ": "),
                 qPrintable(interaction_->exceptions.front()));
        QCOMPARE(form_->statusText(), before);
    }

private:
    QAction* item(const char* name) const { return FileItem(*form_, name); }

    // Pairs 0 to count - 1 as the game stores them, in place of the fixture's stand-ins.
    void writePairs(int count) const {
        Image32 outline(355, 265);
        for (int x = 0; x < 355; ++x) {
            outline.setPixel(x, 130, 0, 0, 0);
        }
        Image32 small(72, 51);
        small.fill(40, 120, 220);
        const EncodedPair pair = EncodePair(outline, small);
        const std::filesystem::path game = game_->path().toStdString();
        for (int number = 0; number < count; ++number) {
            // The list holds pointers to the encoded bytes instead of copies; pair outlives the
            // loop, so they stay valid.
            for (const auto& [file, bytes] : {std::pair{OutlinePicturePath(game, number), &pair.Outline},
                                              {SmallPicturePath(game, number), &pair.Small}}) {
                QFile out(QString::fromStdString(file.string()));
                QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
                out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<qint64>(bytes->size()));
            }
        }
    }

    // Loads a plain picture of 355 x 265 and presses the processing button. The result must be
    // ready as soon as click returns, because callers use it without waiting. The status texts and
    // the suggested a.pdf rely on the name a.bmp.
    void makeResult() {
        LoadThroughMenu(*form_, *interaction_,
                        game_->writePicture("a.bmp", {355, 265}, QColor(30, 120, 200)));
        form_->findChild<QPushButton*>("Button1")->click();
        QVERIFY(form_->state().ResultReady);
    }
};

// Supplies main with an application object and runs the private slots. The moc file is included
// after it because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(PageCommandsTest)
#include "PageCommandsTest.moc"
