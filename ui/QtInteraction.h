#pragma once

#include "Interaction.h"

namespace edgewise {

// The program's interaction: Qt's file dialog, message boxes and override cursor.
class QtInteraction : public Interaction {
public:
    std::optional<QString> chooseOpenFile(const OpenFileRequest& request) override;
    QStringList chooseOpenFiles(const OpenFileRequest& request) override;
    void showErrorMessage(const QString& text, const QString& details = {}) override;
    void showException(const QString& text, const QString& details = {}) override;
    void setBusyCursor(bool busy) override;
    int execDialog(QDialog& dialog) override;
    void showAboutQt(QWidget* parent) override;

private:
    bool busy_ = false;
};

} // namespace edgewise
