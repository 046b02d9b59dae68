/*
 * Puts the program's questions and messages to the user through modal Qt dialogs, and switches the
 * wait cursor. Both kinds of error message go through one box. Qt keeps override cursors on a
 * stack, so the arrow shown during a box lies on top of a wait cursor set earlier, and every set
 * has to be matched by one restore.
 */
#include "QtInteraction.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace edgewise {

// Turns all line ends into LF. The CR LF pairs must go first: were single CRs replaced before
// them, "a\r\nb" would end up with two line breaks.
QString displayText(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

namespace {

// The arrow while a box is open, whatever cursor the program had set, so that its OK can always be
// clicked; the earlier cursor comes back when the box closes.
class ArrowWhileOpen {
public:
    ArrowWhileOpen() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~ArrowWhileOpen() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time and take away one that somebody else had set.
    ArrowWhileOpen(const ArrowWhileOpen&) = delete;
    ArrowWhileOpen& operator=(const ArrowWhileOpen&) = delete;
};

void ShowErrorBox(const QString& text, const QString& details) {
    // Declared before the box, so it is destroyed after it and the arrow stays until the box is
    // gone.
    const ArrowWhileOpen arrow;
    QMessageBox box(QMessageBox::Critical, QApplication::translate("edgewise::QtInteraction", "Error"),
                    displayText(text), QMessageBox::Ok, QApplication::activeWindow());
    if (!details.isEmpty()) {
        box.setInformativeText(displayText(details));
    }
    box.exec();
}

} // namespace

// Blocks until the dialog closes. Cancelling, or accepting without a file, gives nullopt.
std::optional<QString> QtInteraction::chooseOpenFile(const OpenFileRequest& request) {
    QFileDialog dialog(QApplication::activeWindow(), request.title, request.initialFolder, request.filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.selectFile(request.initialFileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

// As chooseOpenFile, but for several files; cancelling gives an empty list.
QStringList QtInteraction::chooseOpenFiles(const OpenFileRequest& request) {
    QFileDialog dialog(QApplication::activeWindow(), request.title, request.initialFolder, request.filter);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.selectFile(request.initialFileName);
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    return dialog.selectedFiles();
}

void QtInteraction::showErrorMessage(const QString& text, const QString& details) {
    ShowErrorBox(text, details);
}

void QtInteraction::showException(const QString& text, const QString& details) {
    ShowErrorBox(text, details);
}

void QtInteraction::setBusyCursor(bool busy) {
    // Repeated calls with the same state do nothing, so at most one wait cursor is on the stack:
    // after two calls with true, a single false brings the earlier cursor back.
    if (busy == busy_) {
        return;
    }
    busy_ = busy;
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

int QtInteraction::execDialog(QDialog& dialog) {
    return dialog.exec();
}

void QtInteraction::showAboutQt(QWidget* parent) {
    const ArrowWhileOpen arrow;
    QMessageBox::aboutQt(parent);
}

} // namespace edgewise
