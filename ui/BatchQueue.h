#pragma once

#include "Interaction.h"
#include "settings/OutlineSettings.h"

#include <QDialog>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace edgewise {

// The picture files among paths, in their order; a folder gives the pictures in it (by their names'
// endings, sorted by name), not those in its subfolders.
QStringList PictureFilesIn(const QStringList& paths);

// A picture the queue adds, with the settings chosen for it.
struct QueuedPicture {
    QString File;
    OutlineSettings Settings;
};

// What "Add all" hears while it runs: made(n) once n pages are made, cancelled() as often as it can
// stop (both let the window's events run, so that Cancel can be pressed).
struct AddAllProgress {
    std::function<void(int made)> made;
    std::function<bool()> cancelled;
};

// Makes the pages of the kept pictures and adds their pairs to the game in the queue's order; nothing
// is added once cancelled. Returns what to tell the user; throws with the message when it fails.
using AddAllPictures = std::function<QString(const std::vector<QueuedPicture>&, const AddAllProgress&)>;

// The queue of several pictures to add at once: for each its page as it would come out, its preset and
// way of loading (those of Options at first), and whether to add it; then "Add all", with a progress
// bar and Cancel. The previews are made on every core, each on a copy of its picture.
class BatchQueue : public QDialog {
    Q_OBJECT
public:
    BatchQueue(const QStringList& files, const OutlineSettings& current, Interaction& interaction,
               AddAllPictures addAll, QWidget* parent = nullptr);
    ~BatchQueue() override;

    int rowCount() const;
    QComboBox& presetBox(int row) const;
    QComboBox& loadingBox(int row) const;
    QCheckBox& keepBox(int row) const;
    QPushButton& addAllButton() const { return *addAll_; }
    QPushButton& cancelButton() const { return *cancel_; }
    QProgressBar& progressBar() const { return *progress_; }

    // Waits for every preview under way and shows it.
    void finishPreviews();
    // The row's page with its choices, once made; nothing while it is being made or when it failed.
    std::optional<QImage> preview(int row) const;
    // The row's picture column: the file's name, and below it a word when its page has little to colour.
    QString pictureText(int row) const;
    // How many of the pictures to add give a page nearly blank or mostly black.
    int keptWithLittleToColour() const;
    // Why the row's picture gives no page; empty when it does.
    QString problem(int row) const;
    // The pictures to add, in the queue's order, with their settings.
    std::vector<QueuedPicture> kept() const;
    // What "Add all" said when it was done.
    QString outcome() const { return outcome_; }

public slots:
    void AddAllClick();
    void reject() override;

private:
    struct Row;
    void addRow(const QString& file);
    void choicesChanged(int row);
    void startPreview(int row);
    void showPreview(int row);
    void setBusy(bool busy);
    bool confirmLittleToColour();
    OutlineSettings settingsOf(int row) const;

    OutlineSettings current_;
    Interaction& interaction_;
    AddAllPictures addAllPictures_;
    std::vector<std::unique_ptr<Row>> rows_;
    QTableWidget* table_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* addAll_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QLabel* summary_ = nullptr;
    bool adding_ = false;
    bool cancelled_ = false;
    QString outcome_;
};

} // namespace edgewise
