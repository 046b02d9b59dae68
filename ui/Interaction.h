#pragma once

#include <QString>
#include <optional>

class QDialog;

namespace edgewise {

// What the file-open dialog is asked for.
struct OpenFileRequest {
    QString title;           // "Open File"
    QString filter;          // "Windows Bitmap (*.bmp)"
    QString defaultSuffix;   // "bmp"
    QString initialFolder;   // ProgramDir
    QString initialFileName; // "*.bmp"
};

// Everything modal or global that the windows do to the person in front of the screen. The program
// uses the Qt implementation; tests use one that answers at once, so no test ever blocks.
class Interaction {
public:
    virtual ~Interaction() = default;

    // The file-open dialog (existing files only); nothing when the user cancels.
    virtual std::optional<QString> chooseOpenFile(const OpenFileRequest& request) = 0;
    // A modal message box with the error icon and an OK button.
    virtual void showErrorMessage(const QString& text) = 0;
    // The error box for an operation that failed with an exception.
    virtual void showException(const QString& text) = 0;
    // Hourglass (busy) or arrow.
    virtual void setBusyCursor(bool busy) = 0;
    // Shows a dialog modally and returns its result code (QDialog::exec()).
    virtual int execDialog(QDialog& dialog) = 0;
};

// Texts shown in message boxes keep their carriage returns in code; a box shows them as line breaks.
QString displayText(const QString& text);

} // namespace edgewise
