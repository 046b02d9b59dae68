#pragma once

#include "ui/Interaction.h"

#include <QAbstractButton>
#include <QDialog>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace edgewise {

// The interaction the tests give the windows: it answers at once and records what it was asked,
// so no test ever waits for a person or a modal window.
class TestInteraction : public Interaction {
public:
    // Answers of the file-open dialog. onChooseOpenFile, when set, answers instead; otherwise the
    // queued answers are used in order, and an empty queue means the user cancelled.
    std::function<std::optional<QString>(const OpenFileRequest&)> onChooseOpenFile;
    std::deque<std::optional<QString>> openFileAnswers;
    std::vector<OpenFileRequest> openFileRequests;
    // Answers of the dialog that takes several files, in order; without one the single answers serve.
    std::deque<QStringList> openFilesAnswers;

    // Runs while a dialog would be shown modally: the test may fill the dialog and press its buttons,
    // and returns the result code. Without it every dialog is rejected at once.
    std::function<int(QDialog&)> onExecDialog;
    QStringList shownDialogs; // class names, in the order the dialogs were opened

    QStringList errorMessages; // showErrorMessage texts
    QStringList exceptions;    // showException texts
    QStringList messages;      // both kinds, in the order they were shown
    QStringList details;       // the details given with each of messages, in the same order
    int aboutQtShown = 0;
    std::vector<bool> cursorChanges;
    bool busy = false;

    std::optional<QString> chooseOpenFile(const OpenFileRequest& request) override {
        openFileRequests.push_back(request);
        if (onChooseOpenFile) {
            return onChooseOpenFile(request);
        }
        if (openFileAnswers.empty()) {
            return std::nullopt;
        }
        std::optional<QString> answer = openFileAnswers.front();
        openFileAnswers.pop_front();
        return answer;
    }

    QStringList chooseOpenFiles(const OpenFileRequest& request) override {
        if (openFilesAnswers.empty()) {
            return Interaction::chooseOpenFiles(request);
        }
        openFileRequests.push_back(request);
        QStringList answer = openFilesAnswers.front();
        openFilesAnswers.pop_front();
        return answer;
    }

    void showErrorMessage(const QString& text, const QString& detail = {}) override {
        errorMessages << text;
        messages << text;
        details << detail;
    }

    void showException(const QString& text, const QString& detail = {}) override {
        exceptions << text;
        messages << text;
        details << detail;
    }

    void showAboutQt(QWidget*) override { ++aboutQtShown; }

    void setBusyCursor(bool isBusy) override {
        cursorChanges.push_back(isBusy);
        busy = isBusy;
    }

    int execDialog(QDialog& dialog) override {
        shownDialogs << QString::fromLatin1(dialog.metaObject()->className());
        if (!onExecDialog) {
            return QDialog::Rejected;
        }
        return onExecDialog(dialog);
    }

    // For onExecDialog: presses the dialog's button with this caption and returns the dialog's
    // result code afterwards; -1 when there is no such button.
    static int clickButton(QDialog& dialog, const QString& caption) {
        for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
            if (button->text() == caption) {
                dialog.setResult(QDialog::Rejected);
                button->click();
                return dialog.result();
            }
        }
        return -1;
    }
};

} // namespace edgewise
