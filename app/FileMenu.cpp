// The File menu: loading a picture (also from the recent pictures and by dropping it), adding the
// pair to the game, the colouring page, printing, the PDF and the end of the program.
#include "OutForm.h"
#include "PageAdviser.h"
#include "ui/PageWarning.h"
#include "PathNames.h"
#include "PlacementNotice.h"
#include "export/OutlinePage.h"
#include "export/OutlinePrinting.h"
#include "export/OutlineSvg.h"
#include "export/PlayPage.h"
#include "game/GameFolder.h"
#include "pair/MakePair.h"
#include "ui/BrowserStart.h"
#include "ui/ErrorGuard.h"
#include "ui/MessageDetails.h"
#include "ui/MessageTexts.h"
#include "ui/SrcImage.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QUrl>
#include <optional>

namespace edgewise {

namespace {

// The local files and folders a drag carries; nothing for anything else.
QStringList DroppedFiles(const QMimeData* data) {
    // One address that is not a local file rejects the whole drag: two pictures and a web link
    // give an empty list, not two files.
    QStringList files;
    if (data == nullptr || !data->hasUrls()) {
        return files;
    }
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) {
            return {};
        }
        files << url.toLocalFile();
    }
    return files;
}

} // namespace

// Has to run before the first UpdateMainLayout, which enables and disables the actions stored here
// without checking them for null. FormCreate keeps that order.
void TOutForm::CreateFileMenu(QMenuBar& mainMenu) {
    QMenu* file1 = mainMenu.addMenu(tr("&File"));
    file1->setObjectName(QStringLiteral("File1"));
    QAction* load1 = file1->addAction(tr("&Load"), this, &TOutForm::Load1Click);
    load1->setObjectName(QStringLiteral("Load1"));
    load1->setShortcut(QKeySequence::Open);
    addtoDabbly1_ = file1->addAction(tr("&Add to Dabbly!"), this, &TOutForm::AddtoDabbly1Click);
    addtoDabbly1_->setObjectName(QStringLiteral("AddtoDabbly1"));
    addtoDabbly1_->setShortcut(QKeySequence(tr("Ctrl+D")));
    recentPictures1_ = file1->addMenu(tr("&Recent Pictures"));
    recentPictures1_->setObjectName(QStringLiteral("RecentPictures1"));
    file1->addAction(tr("Pla&y in Browser"), this, &TOutForm::PlayinBrowser1Click)
        ->setObjectName(QStringLiteral("PlayinBrowser1"));
    file1->addSeparator()->setObjectName(QStringLiteral("N3"));
    print1_ = file1->addAction(tr("&Print..."), QKeySequence::Print, this, &TOutForm::Print1Click);
    print1_->setObjectName(QStringLiteral("Print1"));
    exportPdf1_ = file1->addAction(tr("&Export PDF..."), this, &TOutForm::ExportPdf1Click);
    exportPdf1_->setObjectName(QStringLiteral("ExportPdf1"));
    exportSvg1_ = file1->addAction(tr("Export S&VG..."), this, &TOutForm::ExportSvg1Click);
    exportSvg1_->setObjectName(QStringLiteral("ExportSvg1"));
    AddBookItems(*file1);
    file1->addSeparator()->setObjectName(QStringLiteral("N1"));
    QAction* exit1 = file1->addAction(tr("E&xit"), this, &TOutForm::Exit1Click);
    exit1->setObjectName(QStringLiteral("Exit1"));
    exit1->setShortcut(QKeySequence::Quit);
    // Fills the submenu from session_, which FormCreate has loaded before it creates the menus.
    UpdateRecentMenu();
}

void TOutForm::Load1Click() {
    // The remembered folder may have been deleted or be on a drive that is gone; the dialog then
    // starts in the program's folder.
    const QString lastFolder =
        QFileInfo(session_.LastFolder).isDir() ? session_.LastFolder : state_.ProgramDir;
    // No default suffix or initial name: either would narrow the list to one format.
    const OpenFileRequest request{tr("Open File"), PictureFilter(), QString(), lastFolder, QString()};
    const QStringList files = interaction_.chooseOpenFiles(request);
    // A cancelled dialog gives an empty list and falls through both branches, leaving everything
    // as it was.
    if (files.size() == 1) {
        LoadPictureFile(files.front());
    } else if (!files.isEmpty()) {
        QueuePictures(files);
    }
}

// Works in two stages: the guarded part places the picture and updates the windows, and only when
// that succeeds are the file name, the recent list and the status line changed. After a failure
// the recent list therefore does not gain the unreadable file.
void TOutForm::LoadPictureFile(const QString& file) {
    // Kept outside the guarded part because the status line at the end needs it as well.
    PictureSize size{};
    const bool loaded = RunGuarded(
        interaction_,
        [&] {
            // If this throws, the lines after it are skipped, so SourceLoaded and placedLoading_
            // keep describing the earlier state.
            picture_ = PlacePicture(ToPath(file), state_.Settings.Loading, state_.Images.SourceImage);
            size = picture_->size();
            state_.SourceLoaded = true;
            // PlaceAsSettingsSay compares this with the current setting to decide whether the
            // picture must be placed again after the options dialog.
            placedLoading_ = state_.Settings.Loading;
            pageAdviser_->forget();
            // Must follow the change of SourceLoaded, from which it enables the Processing button
            // and hides the first hint.
            UpdateMainLayout();
            srcForm_->RepaintPicture();
            statusBar()->showMessage(CutNotice(size, state_.Settings.Loading));
        },
        [&](const QString& message) { return MessageDetails::ForLoad(file, message); });
    if (!loaded) {
        return;
    }
    loadedFile_ = file;
    RememberPicture(file);
    button1_->setFocus();

    // The byte count comes from the file on disk, while width and height are those of the picture
    // as read, before placement on the page.
    const QFileInfo info(file);
    QString status = tr("Loaded %1: %2 x %3 pixels, %4 bytes")
                         .arg(QDir::toNativeSeparators(file))
                         .arg(size.width)
                         .arg(size.height)
                         .arg(info.size());
    // Also once added: the outline stays on show, and printable, until the next run.
    if (!resultFile_.isEmpty() && resultFile_ != file) {
        status +=
            tr(". The outline shown is from the earlier picture %1.").arg(QFileInfo(resultFile_).fileName());
    }
    showStatus(status);
}

void TOutForm::RememberPicture(const QString& file) {
    // Load1Click opens its dialog here the next time, also after a picture that was dropped or
    // chosen from the recent list.
    session_.LastFolder = QFileInfo(file).absolutePath();
    session_.RecentPictures = WithRecentPicture(session_.RecentPictures, file);
    // Saved at once rather than at the end, because SaveWindowPlacement skips saving in some
    // cases, such as a nonzero exit status.
    SaveSession(session_);
    UpdateRecentMenu();
}

void TOutForm::UpdateRecentMenu() {
    // The item being chosen may be among these: it goes once its signal has returned.
    for (QAction* item : recentPictures1_->actions()) {
        // The loop runs over the list that actions() returned by value, so taking items out of the
        // menu does not disturb it.
        recentPictures1_->removeAction(item);
        item->deleteLater();
    }
    int number = 0;
    for (const QString& file : session_.RecentPictures) {
        ++number;
        // The path is captured by value because the loop variable refers into
        // session_.RecentPictures, which OpenRecentPicture changes. The reference passed on is to
        // the action's own copy, and deleteLater keeps that copy alive until the click has been
        // handled. The second file, tree.png, becomes "&2 tree.png", so the key 2 chooses it.
        QAction* item = recentPictures1_->addAction(tr("&%1 %2").arg(number).arg(QFileInfo(file).fileName()),
                                                    this, [this, file] { OpenRecentPicture(file); });
        // The item text holds only the file name; the full path tells apart pictures of the same
        // name in different folders.
        item->setToolTip(QDir::toNativeSeparators(file));
        item->setStatusTip(QDir::toNativeSeparators(file));
    }
    recentPictures1_->setEnabled(!session_.RecentPictures.isEmpty());
}

void TOutForm::OpenRecentPicture(const QString& file) {
    // The list can name files that were moved or deleted since. Such an entry is removed and the
    // shorter list saved before the message appears, while a file that exists but fails to load
    // stays in the list.
    if (QFileInfo(file).isFile()) {
        LoadPictureFile(file);
        return;
    }
    session_.RecentPictures.removeAll(file);
    SaveSession(session_);
    UpdateRecentMenu();
    interaction_.showErrorMessage(tr("The picture %1 is no longer there.").arg(QFileInfo(file).fileName()),
                                  MessageDetails::ForMissingRecent(file));
}

void TOutForm::dragEnterEvent(QDragEnterEvent* event) {
    // Leaving the event unaccepted refuses the drag while it is still over the window, for example
    // for plain text or a web address.
    if (!DroppedFiles(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

// One picture file is loaded as File > Load loads it; several, or a folder, go into the queue.
void TOutForm::dropEvent(QDropEvent* event) {
    const QStringList files = DroppedFiles(event->mimeData());
    if (files.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    // A single folder fails the isFile test and goes to the queue, as does a single path that no
    // longer exists.
    if (files.size() == 1 && QFileInfo(files.front()).isFile()) {
        LoadPictureFile(files.front());
    } else {
        QueuePictures(files);
    }
}

void TOutForm::AddtoDabbly1Click() {
    // The number the pair is expected to get; another program adding at the same time may move it.
    const std::int32_t expected = state_.PictureCount;
    // Takes the number as a parameter because success reports the number the pair really got,
    // while a failure can only name the expected one.
    const auto outlineFile = [this](std::int32_t number) {
        return FromPath(OutlinePicturePath(ToPath(state_.ProgramDir), number));
    };
    const auto smallFile = [this](std::int32_t number) {
        return FromPath(SmallPicturePath(ToPath(state_.ProgramDir), number));
    };
    // The question is asked only when there is a result to judge. Declining returns before
    // anything is written, so the same outline can still be added later.
    if (state_.ResultReady && !ConfirmAddingThisPage()) {
        showStatus(tr("Not added: the outline stays ready."));
        return;
    }
    RunGuarded(
        interaction_,
        [&] {
            const AddedPair added =
                AddPictureToGame(ToPath(state_.ProgramDir), state_.Images.ResultImage,
                                 state_.Images.ThumbImage, state_.PictureCount, state_.ResultReady);
            // Sets the Add items again from ResultReady, which was handed to the call above.
            UpdateMainLayout();
            // The last arg call fills %2 and %3 together, so a percent sign in the first path is
            // not taken for a place marker.
            QString status = tr("Added picture %1 as %2 and %3")
                                 .arg(added.Number)
                                 .arg(QDir(state_.ProgramDir).relativeFilePath(outlineFile(added.Number)),
                                      QFileInfo(smallFile(added.Number)).fileName());
            // Both lines stay in view: the notice alone would hide which files were written.
            if (added.NumberMoved) {
                status += QStringLiteral(" (") +
                          TranslatedMessage(QString::fromStdString(NumberMovedMessage(added.Number))) +
                          QStringLiteral(")");
            }
            showStatus(status);
            statusBar()->clearMessage(); // an earlier notice is about an earlier pair
        },
        [&](const QString& message) {
            // When adding fails there is no AddedPair to ask, so the details are built from the
            // number read before the attempt.
            return MessageDetails::ForAdd(state_.ProgramDir, outlineFile(expected), smallFile(expected),
                                          message);
        });
}

// Returns true without asking when no verdict is stored or when PageProblem finds nothing to
// object to; the box appears only for a page with a named problem.
bool TOutForm::ConfirmAddingThisPage() {
    if (!resultVerdict_) {
        return true;
    }
    const std::optional<QString> problem = PageProblem(*resultVerdict_);
    if (!problem) {
        return true;
    }
    QMessageBox box(
        QMessageBox::Question, tr("Add to Dabbly!"),
        tr("%1: a child would find little to colour on it. Add it to Dabbly! anyway?").arg(*problem),
        QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("AddAnyway"));
    QPushButton* add = box.addButton(tr("&Add anyway"), QMessageBox::AcceptRole);
    QPushButton* keep = box.addButton(tr("&Don't add"), QMessageBox::RejectRole);
    // Enter and Escape both lead to not adding, so the doubtful page goes in only by a deliberate
    // choice.
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    interaction_.execDialog(box);
    // The buttons are custom ones, so the answer is read from the clicked button and not from the
    // dialog's result code.
    return box.clickedButton() == add;
}

// Writes the colouring page with every pair of the game folder as it is now, then shows it.
void TOutForm::PlayinBrowser1Click() {
    RunGuarded(interaction_, [this] {
        const QString page = FromPath(ExportPlayPage(ToPath(state_.ProgramDir)));
        // Shown before the browser is started, so a failure, however soon it is reported, replaces
        // this line instead of being overwritten by it.
        showStatus(tr("Wrote %1; the browser is starting").arg(QDir::toNativeSeparators(page)));
        // Whether a browser came up is known only later; BrowserFailed says so then.
        browserStart_->open(page);
    });
}

// Connected to BrowserStart::failed in FormCreate. The page itself is already written at this
// point, so the message is a warning that tells where to find it.
void TOutForm::BrowserFailed(const QString& page, const QString& reason) {
    const QString native = QDir::toNativeSeparators(page);
    showStatus(tr("Wrote %1, but no browser showed it: %2").arg(native, reason));
    QMessageBox box(QMessageBox::Warning, tr("Play in Browser"),
                    tr("The colouring page was written, but no browser could be started to show it (%1).\r"
                       "Open it from your browser's File menu: %2")
                        .arg(reason, native),
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("BrowserFailed"));
    box.setText(displayText(box.text()));
    QPushButton* show = box.addButton(tr("&Show the file"), QMessageBox::ActionRole);
    QPushButton* close = box.addButton(QMessageBox::Close);
    box.setDefaultButton(close);
    box.setEscapeButton(close);
    interaction_.execDialog(box);
    // The file manager is tried only after "Show the file" was clicked, and the error appears only
    // when that start fails. It is given the page's folder, not the page, because opening the page
    // would call for a browser again.
    if (box.clickedButton() == show &&
        !QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(page).absolutePath()))) {
        interaction_.showErrorMessage(
            tr("No file manager could be started either. The page is %1").arg(native));
    }
}

QString TOutForm::ResultPictureName() const {
    // Only the last suffix is cut off: "cat.v2.png" gives "cat.v2". Without a result file the name
    // is empty, which ExportOutline replaces.
    return QFileInfo(resultFile_).completeBaseName();
}

void TOutForm::Print1Click() {
    RunGuarded(interaction_, [this] {
        QPrinter printer(QPrinter::HighResolution);
        // Comes before the dialog, so that the dialog starts from these settings and the user's
        // own changes are made on top of them.
        SetUpOutlinePrinter(printer);
        QPrintDialog dialog(&printer, this);
        // Cancelling is no error: the guarded part simply returns and the status line keeps its
        // text.
        if (interaction_.execDialog(dialog) != QDialog::Accepted) {
            return;
        }
        PrintOutline(printer, state_.Images.ResultImage, LineStyleOf(state_.Settings.PrintLines));
        // An output file name is set only when printing goes to a file; otherwise the status names
        // the printer.
        const QString where = printer.outputFileName().isEmpty()
                                  ? tr("to %1").arg(printer.printerName())
                                  : tr("into %1").arg(QDir::toNativeSeparators(printer.outputFileName()));
        // Names resultFile_ and not loadedFile_, because a newer picture may have been loaded
        // since this outline was made.
        showStatus(tr("Printed the outline of %1 %2").arg(QFileInfo(resultFile_).fileName(), where));
    });
}

void TOutForm::ExportOutline(const QString& title, const QString& filter, const QString& suffix,
                             const std::function<void(const QString&)>& write) {
    const QString name = ResultPictureName();
    // The proposed name follows the picture the outline came from, so "cat.png" exported as PDF is
    // offered as "cat.pdf"; with no name it is "outline.pdf".
    ExportToFile({title, filter, suffix, name.isEmpty() ? tr("outline") : name}, write,
                 [this](const QString& target) {
                     return tr("Saved the outline of %1 as %2")
                         .arg(QFileInfo(resultFile_).fileName(), QDir::toNativeSeparators(target));
                 });
}

// The common path of the outline and book exports: ask for a file, call write with it, then show
// the text that said returns. Both callbacks run inside the guard, so an exception from write
// skips the success message and is reported with the chosen file.
void TOutForm::ExportToFile(const ExportRequest& request, const std::function<void(const QString&)>& write,
                            const std::function<QString(const QString&)>& said) {
    // Lives outside the guarded part so that the failure handler can tell whether a file had been
    // chosen yet.
    QString target;
    RunGuarded(
        interaction_,
        [&] {
            QFileDialog dialog(this, request.Title,
                               QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                               request.Filter);
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            // Completes a name typed without a suffix: "house" becomes "house.pdf" when the suffix
            // is "pdf".
            dialog.setDefaultSuffix(request.Suffix);
            dialog.selectFile(request.Name + u'.' + request.Suffix);
            // The second test protects constFirst, which must not be called on an empty list.
            if (interaction_.execDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
                return;
            }
            target = dialog.selectedFiles().constFirst();
            write(target);
            showStatus(said(target));
        },
        [&](const QString& message) {
            // A failure before a file was chosen has no target to describe, so the details stay
            // empty. The dots added to the title give the menu item's wording, such as "Export
            // PDF...".
            return target.isEmpty() ? QString()
                                    : MessageDetails::ForExport(target, message, request.Title + "...");
        });
}

void TOutForm::ExportPdf1Click() {
    ExportOutline(tr("Export PDF"), tr("PDF files (*.pdf)"), QStringLiteral("pdf"),
                  [this](const QString& pdf) {
                      // Runs only once a file has been chosen, so the line style and page size are
                      // read at that moment.
                      ExportOutlinePdf(pdf, state_.Images.ResultImage, LocalePageSize(),
                                       LineStyleOf(state_.Settings.PrintLines));
                  });
}

void TOutForm::ExportSvg1Click() {
    ExportOutline(tr("Export SVG"), tr("SVG drawings (*.svg)"), QStringLiteral("svg"),
                  [this](const QString& svg) {
                      // Uses the same image, page size and line style as the PDF export; only the
                      // writer and the file type differ.
                      ExportOutlineSvg(svg, state_.Images.ResultImage, LocalePageSize(),
                                       LineStyleOf(state_.Settings.PrintLines));
                  });
}

void TOutForm::Exit1Click() {
    // During a run the window does not close at once: closeEvent defers it until the processing
    // has returned.
    CloseProgram();
}

} // namespace edgewise
