/*
 * Lists pictures in a table, each with a preview page made on a worker thread from its row's
 * choices, and hands the ticked ones to the caller's function for adding. A changed choice goes
 * through choicesChanged to startPreview, and the finished watcher leads back to showPreview on
 * the window's thread. A row has the same index in rows_ and in the table, which the signal
 * handlers rely on. Adding runs on the window's own thread; its hooks process events, so that a
 * click on Cancel can reach reject, which sets cancelled_ for the hooks to report.
 */
#include "BatchQueue.h"

#include "ErrorGuard.h"
#include "MessageTexts.h"
#include "PageWarning.h"
#include "imaging/PlacedPicture.h"
#include "imaging/Presets.h"
#include "imaging/QImageConversion.h"
#include "imaging/WorkingImages.h"
#include "pipeline/PageAdvice.h"
#include "pipeline/Pipeline.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <exception>

namespace edgewise {

namespace {

// The previews are half the page on each side.
constexpr int PreviewWidth = PictureWidth / 2;
constexpr int PreviewHeight = PictureHeight / 2;

// The order must match the header labels set in the constructor; Columns, the last value, serves
// as the number of columns.
enum Column { PageColumn, PictureColumn, PresetColumn, LoadingColumn, KeepColumn, Columns };

// Name filters for listing a folder; a file named directly is taken by PictureFilesIn whatever its
// ending.
const QStringList& PictureEndings() {
    static const QStringList endings{"*.bmp", "*.png",  "*.jpg", "*.jpeg",
                                     "*.gif", "*.webp", "*.tif", "*.tiff"};
    return endings;
}

// What a worker hands back: page is empty when making it threw, and problem then holds the
// exception's text.
struct PreviewResult {
    std::optional<QImage> page;
    PageVerdict verdict; // of the page, when there is one
    QString problem;
};

// The page the picture gives with the settings; runs on a worker thread, on images of its own.
PreviewResult MakePreview(const QString& file, const OutlineSettings& settings) {
    try {
        WorkingImages images;
        PlacedPicture picture(std::filesystem::path(file.toStdU16String()), settings.Loading,
                              images.SourceImage);
        images.SourceImage = picture.page(settings.Loading);
        bool ready = false;
        ProcessImage({images.SourceImage, images.ResultImage, images.ThumbImage, ready}, settings, {});
        return {ToQImage(images.ResultImage), JudgePageOf(images.ResultImage, picture.size(), settings), {}};
    } catch (const std::exception& error) {
        // The picture cannot be added as it is; the queue says why in its row instead of a page.
        return {std::nullopt, {}, QString::fromUtf8(error.what())};
    }
}

// The combo's way of loading for a Loading value; values past Fill stretch, as in Options.
int LoadingIndex(std::int32_t loading) {
    // The combo lists Cut, Stretch, Fit, Fill as 0 to 3, so the value is its own index there: 2
    // stays 2, while 4 or -1 becomes 1, Stretch.
    return loading >= 0 && loading <= 3 ? loading : 1;
}

} // namespace

// Keeps the order of the given paths and puts a folder's pictures in its place, sorted by name
// without regard to case. Subfolders are not entered, a path that is neither file nor folder is
// dropped, and a picture given twice is listed twice.
QStringList PictureFilesIn(const QStringList& paths) {
    QStringList files;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (info.isDir()) {
            const QDir folder(path);
            for (const QString& name : folder.entryList(PictureEndings(), QDir::Files | QDir::Readable,
                                                        QDir::Name | QDir::IgnoreCase)) {
                files << folder.filePath(name);
            }
        } else if (info.isFile()) {
            files << path;
        }
    }
    return files;
}

// One picture of the queue. The widgets belong to the table once addRow has placed them, so these
// pointers do not own them; the watcher belongs to the row.
struct BatchQueue::Row {
    QString file;
    QLabel* page = nullptr;
    QLabel* name = nullptr;
    QComboBox* preset = nullptr;
    QComboBox* loading = nullptr;
    QCheckBox* keep = nullptr;
    std::unique_ptr<QFutureWatcher<PreviewResult>> watcher;
    std::optional<QImage> preview;
    PageVerdict verdict;
    QString problem;
    bool shown = false; // the watcher's result is on screen
};

BatchQueue::BatchQueue(const QStringList& files, const OutlineSettings& current, Interaction& interaction,
                       AddAllPictures addAll, QWidget* parent)
    : QDialog(parent), current_(current), interaction_(interaction), addAllPictures_(std::move(addAll)) {
    setObjectName(QStringLiteral("BatchQueue"));
    setWindowTitle(tr("Add Pictures to Dabbly!"));
    auto* layout = new QVBoxLayout(this);
    summary_ = new QLabel(tr("%n picture(s): each page as it will be added. Choose a preset or a way of "
                             "loading for a picture, or leave it out.",
                             nullptr, static_cast<int>(files.size())),
                          this);
    summary_->setWordWrap(true);
    layout->addWidget(summary_);

    table_ = new QTableWidget(0, Columns, this);
    table_->setObjectName(QStringLiteral("Queue"));
    table_->setAccessibleName(tr("Pictures to add"));
    table_->setHorizontalHeaderLabels({tr("Page"), tr("Picture"), tr("Preset"), tr("Loading"), tr("Add")});
    table_->verticalHeader()->setDefaultSectionSize(PreviewHeight + 8);
    table_->horizontalHeader()->setStretchLastSection(false);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(table_, 1);
    for (const QString& file : files) {
        addRow(file);
    }
    table_->resizeColumnsToContents();
    table_->setColumnWidth(PageColumn, PreviewWidth + 8);

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("Progress"));
    progress_->setVisible(false);
    layout->addWidget(progress_);

    auto* buttons = new QDialogButtonBox(this);
    addAll_ = buttons->addButton(tr("&Add all"), QDialogButtonBox::AcceptRole);
    addAll_->setObjectName(QStringLiteral("AddAll"));
    addAll_->setDefault(true);
    cancel_ = buttons->addButton(QDialogButtonBox::Cancel);
    cancel_->setObjectName(QStringLiteral("Cancel"));
    // Not the box's own signals: "Add all" closes the queue only once the pairs are added.
    connect(addAll_, &QPushButton::clicked, this, &BatchQueue::AddAllClick);
    connect(cancel_, &QPushButton::clicked, this, &BatchQueue::reject);
    layout->addWidget(buttons);
    resize(760, 520);

    // Only now, because startPreview reads the row's combos and labels through rows_, where addRow
    // puts the row last of all.
    for (int row = 0; row < rowCount(); ++row) {
        startPreview(row);
    }
}

BatchQueue::~BatchQueue() {
    // A preview still being made only writes its own result; it is waited for, never stopped.
    for (const auto& row : rows_) {
        if (row->watcher) {
            // Disconnected first, so that no finished signal can call showPreview on a queue that
            // is going away.
            row->watcher->disconnect();
            row->watcher->waitForFinished();
        }
    }
}

void BatchQueue::addRow(const QString& file) {
    // Taken before the row joins rows_, so it is the index the row will have there and in the
    // table. The handlers below capture it, so rows must not be removed or reordered.
    const int at = rowCount();
    table_->insertRow(at);
    auto row = std::make_unique<Row>();
    row->file = file;

    row->page = new QLabel(tr("making the page..."));
    row->page->setAlignment(Qt::AlignCenter);
    // Framed, so that a page with little on it still shows where it ends.
    row->page->setFrameShape(QFrame::Box);
    row->page->setLineWidth(1);
    // Two more than the preview each way: the frame's line takes one pixel on each side.
    row->page->setFixedSize(PreviewWidth + 2, PreviewHeight + 2);
    table_->setCellWidget(at, PageColumn, row->page);

    const QString name = QFileInfo(file).fileName();
    row->name = new QLabel(name);
    row->name->setToolTip(QDir::toNativeSeparators(file));
    row->name->setWordWrap(true);
    table_->setCellWidget(at, PictureColumn, row->name);

    row->preset = new QComboBox;
    row->preset->setObjectName(QStringLiteral("Preset%1").arg(at));
    // Item 0 stands for the settings the queue was given, so item n is Presets()[n - 1]: item 3 is
    // Presets()[2].
    row->preset->addItem(tr("As in Options"));
    for (const PresetRow& preset : Presets()) {
        // Looked up in the context of PageOptions, so that the labels share the translations made
        // there. The call takes a bare pointer, so a Label must end in a null character.
        row->preset->addItem(QCoreApplication::translate("edgewise::PageOptions", preset.Label.data()));
    }
    // A combo box on Linux is read by its item: the description says which picture it is for.
    row->preset->setAccessibleName(tr("Preset for %1").arg(name));
    row->preset->setAccessibleDescription(row->preset->accessibleName());
    table_->setCellWidget(at, PresetColumn, row->preset);

    row->loading = new QComboBox;
    row->loading->setObjectName(QStringLiteral("Loading%1").arg(at));
    row->loading->addItems({tr("Cut"), tr("Stretch"), tr("Fit"), tr("Fill")});
    row->loading->setCurrentIndex(LoadingIndex(current_.Loading));
    row->loading->setAccessibleName(tr("Loading for %1").arg(name));
    row->loading->setAccessibleDescription(row->loading->accessibleName());
    table_->setCellWidget(at, LoadingColumn, row->loading);

    row->keep = new QCheckBox(tr("add"));
    row->keep->setObjectName(QStringLiteral("Keep%1").arg(at));
    row->keep->setChecked(true);
    row->keep->setAccessibleName(tr("Add %1").arg(name));
    table_->setCellWidget(at, KeepColumn, row->keep);

    // Connected only after the combos have their first values: filling them changes the index too,
    // and the handlers would look for a row that is not yet in rows_.
    connect(row->preset, &QComboBox::currentIndexChanged, this, [this, at](int index) {
        // A preset fills every setting, its way of loading too; the loading stays a choice of its own.
        const OutlineSettings chosen =
            index == 0 ? current_ : Presets()[static_cast<std::size_t>(index - 1)].Settings();
        // Without the blocker the new loading would call choicesChanged as well, and the page
        // would be started twice for one choice.
        const QSignalBlocker quiet(rows_[at]->loading);
        rows_[at]->loading->setCurrentIndex(LoadingIndex(chosen.Loading));
        choicesChanged(at);
    });
    connect(row->loading, &QComboBox::currentIndexChanged, this, [this, at] { choicesChanged(at); });
    rows_.push_back(std::move(row));
}

int BatchQueue::rowCount() const {
    return static_cast<int>(rows_.size());
}

// Like the other accessors that take a row, throws std::out_of_range for a row that does not
// exist; a negative one turns into a huge index and throws too.
QComboBox& BatchQueue::presetBox(int row) const {
    return *rows_.at(static_cast<std::size_t>(row))->preset;
}

QComboBox& BatchQueue::loadingBox(int row) const {
    return *rows_.at(static_cast<std::size_t>(row))->loading;
}

QCheckBox& BatchQueue::keepBox(int row) const {
    return *rows_.at(static_cast<std::size_t>(row))->keep;
}

// The preset gives every setting but the loading, which is taken from its own combo. A preset that
// fits, with the combo then set to Cut, gives that preset's settings with Loading 0.
OutlineSettings BatchQueue::settingsOf(int at) const {
    const Row& row = *rows_[static_cast<std::size_t>(at)];
    const int preset = row.preset->currentIndex();
    OutlineSettings settings =
        preset <= 0 ? current_ : Presets()[static_cast<std::size_t>(preset - 1)].Settings();
    settings.Loading = row.loading->currentIndex();
    return settings;
}

void BatchQueue::choicesChanged(int row) {
    startPreview(row);
}

void BatchQueue::startPreview(int at) {
    Row& row = *rows_[static_cast<std::size_t>(at)];
    if (row.watcher) {
        // The page of the earlier choices is no longer wanted; it is waited for (a worker cannot be
        // stopped mid-page) so that its watcher can go.
        row.watcher->disconnect();
        // Blocks the window until the earlier page is done. The connection is already gone, so
        // that page cannot be shown as the result of the new choices.
        row.watcher->waitForFinished();
    }
    // Back to the state of a row without a result, so that preview, problem and the warning under
    // the name never tell of the earlier choices.
    row.preview.reset();
    row.verdict = {};
    row.problem.clear();
    row.shown = false;
    row.name->setText(QFileInfo(row.file).fileName());
    row.page->setPixmap({});
    row.page->setText(tr("making the page..."));
    row.watcher = std::make_unique<QFutureWatcher<PreviewResult>>();
    // Connected before the future is set, so that a page finished at once is not missed.
    connect(row.watcher.get(), &QFutureWatcher<PreviewResult>::finished, this,
            [this, at] { showPreview(at); });
    // The file name and the settings are copied for the worker, so later changes to the row or its
    // combos do not reach it.
    row.watcher->setFuture(QtConcurrent::run(MakePreview, row.file, settingsOf(at)));
}

void BatchQueue::showPreview(int at) {
    Row& row = *rows_[static_cast<std::size_t>(at)];
    // Reached from the finished signal and from finishPreviews, in either order; the first call
    // with a finished result does the work. A second one would tick again a box the user had
    // cleared in the meantime.
    if (row.shown || !row.watcher || !row.watcher->isFinished()) {
        return;
    }
    row.shown = true;
    const PreviewResult result = row.watcher->result();
    row.preview = result.page;
    row.verdict = result.verdict;
    row.problem = result.problem;
    if (row.preview) {
        row.page->setPixmap(QPixmap::fromImage(
            row.preview->scaled(PreviewWidth, PreviewHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        // A second line under the file name warns of a page with little to colour. The picture can
        // still be added; confirmLittleToColour asks about it later.
        if (const std::optional<QString> verdict = PageProblem(row.verdict)) {
            row.name->setText(QFileInfo(row.file).fileName() + u'\n' +
                              tr("%1: little to colour. Try another preset or way of loading.").arg(*verdict));
        }
    } else {
        row.page->setText(displayText(TranslatedMessage(result.problem)));
        row.page->setWordWrap(true);
    }
    // A picture that gives no page cannot be added; another choice may give one.
    row.keep->setEnabled(row.preview.has_value() && !adding_);
    row.keep->setChecked(row.preview.has_value());
}

// Waits for every page and shows it directly, since the finished signals are delivered only when
// events are processed again. They then find the row shown and do nothing.
void BatchQueue::finishPreviews() {
    for (int at = 0; at < rowCount(); ++at) {
        if (rows_[static_cast<std::size_t>(at)]->watcher) {
            rows_[static_cast<std::size_t>(at)]->watcher->waitForFinished();
            showPreview(at);
        }
    }
}

// Empty while the page is being made and when it could not be made; problem tells the second case
// by its text.
std::optional<QImage> BatchQueue::preview(int row) const {
    return rows_.at(static_cast<std::size_t>(row))->preview;
}

QString BatchQueue::pictureText(int row) const {
    return rows_.at(static_cast<std::size_t>(row))->name->text();
}

// Counts from the verdicts that showPreview stores, so AddAllClick calls finishPreviews first; a
// row still in the making would not be counted.
int BatchQueue::keptWithLittleToColour() const {
    return static_cast<int>(std::count_if(rows_.begin(), rows_.end(), [](const std::unique_ptr<Row>& row) {
        return row->keep->isChecked() && row->preview && PageProblem(row->verdict).has_value();
    }));
}

// True when there is nothing to ask or the answer is Yes. No is both the default and the escape
// button, so Enter or closing the box does not add the pages.
bool BatchQueue::confirmLittleToColour() {
    const int little = keptWithLittleToColour();
    if (little == 0) {
        return true;
    }
    QMessageBox box(QMessageBox::Question, tr("Add all"),
                    tr("%n of the pages have little to colour. Add them anyway?", nullptr, little),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("AddAllAnyway"));
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    interaction_.execDialog(box);
    return box.clickedButton() == box.button(QMessageBox::Yes);
}

QString BatchQueue::problem(int row) const {
    return rows_.at(static_cast<std::size_t>(row))->problem;
}

// In the order of the table, each with the settings its combos show at the time of the call.
std::vector<QueuedPicture> BatchQueue::kept() const {
    std::vector<QueuedPicture> pictures;
    for (int at = 0; at < rowCount(); ++at) {
        const Row& row = *rows_[static_cast<std::size_t>(at)];
        if (row.keep->isChecked()) {
            pictures.push_back({row.file, settingsOf(at)});
        }
    }
    return pictures;
}

// The table is disabled because events are processed while adding, and a changed choice would
// start a preview in the middle of it. Cancel stays enabled, as it is the way to stop.
void BatchQueue::setBusy(bool busy) {
    adding_ = busy;
    addAll_->setEnabled(!busy);
    table_->setEnabled(!busy);
    progress_->setVisible(busy);
}

void BatchQueue::AddAllClick() {
    if (adding_) {
        return;
    }
    finishPreviews();
    const std::vector<QueuedPicture> pictures = kept();
    if (pictures.empty()) {
        outcome_ = tr("No picture to add.");
        summary_->setText(outcome_);
        return;
    }
    if (!confirmLittleToColour()) {
        return; // the queue stays open for other choices
    }
    // A run that was cancelled leaves the queue open, so the flag may still be set from the last
    // attempt.
    cancelled_ = false;
    setBusy(true);
    progress_->setRange(0, static_cast<int>(pictures.size()));
    progress_->setValue(0);
    // Both hooks process events, as the adding holds up the window's thread: the bar could not be
    // redrawn otherwise. The second does so before it reads cancelled_, so that a click already
    // waiting counts at once.
    const AddAllProgress hooks{[this](int made) {
                                   progress_->setValue(made);
                                   QCoreApplication::processEvents();
                               },
                               [this] {
                                   QCoreApplication::processEvents();
                                   return cancelled_;
                               }};
    QString outcome;
    const bool done = RunGuarded(interaction_, [&] { outcome = addAllPictures_(pictures, hooks); });
    // Before the outcome is looked at, so that the queue can be used again when it stays open.
    setBusy(false);
    outcome_ = done ? outcome : QString();
    // Closes only after a full run. A cancelled run leaves the queue open with its outcome in the
    // summary; when RunGuarded returns false, the outcome is emptied and the summary stays as it
    // was.
    if (done && !cancelled_) {
        accept();
    } else if (done) {
        summary_->setText(outcome_);
    }
}

// Escape and the window's close button end up here as well as Cancel, so none of them can close
// the queue while pictures are being added.
void BatchQueue::reject() {
    if (adding_) {
        // Cancel while adding stops the pages being made; the queue stays open until that has ended.
        cancelled_ = true;
        return;
    }
    QDialog::reject();
}

} // namespace edgewise
