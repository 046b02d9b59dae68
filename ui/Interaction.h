#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QDialog;
class QWidget;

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
    // The same dialog taking one file or several; an empty list when the user cancels.
    virtual QStringList chooseOpenFiles(const OpenFileRequest& request) {
        const std::optional<QString> file = chooseOpenFile(request);
        return file ? QStringList{*file} : QStringList{};
    }
    // A modal message box with the error icon and an OK button. The text is the message itself;
    // details, when given, say which file, what the system reported and what to do next.
    virtual void showErrorMessage(const QString& text, const QString& details = {}) = 0;
    // The error box for an operation that failed with an exception, with the same details.
    virtual void showException(const QString& text, const QString& details = {}) = 0;
    // Hourglass (busy) or arrow.
    virtual void setBusyCursor(bool busy) = 0;
    // Shows a dialog modally and returns its result code (QDialog::exec()).
    virtual int execDialog(QDialog& dialog) = 0;
    // The toolkit's own about box.
    virtual void showAboutQt(QWidget* parent) = 0;
};

// Texts shown in message boxes keep their carriage returns in code; a box shows them as line breaks.
QString displayText(const QString& text);

} // namespace edgewise
