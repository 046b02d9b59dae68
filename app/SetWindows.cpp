// The windows over the whole picture set: the queue that adds several pictures at once, and the
// Pictures window with every pair of the game.
#include "OutForm.h"
#include "PathNames.h"
#include "game/GameFolder.h"
#include "pair/BatchAdd.h"
#include "ui/BatchQueue.h"
#include "ui/MessageTexts.h"
#include "ui/PicturesWindow.h"

#include <QFileInfo>
#include <stdexcept>

namespace edgewise {

namespace {

// Files to add go through a BatchQueue dialog, which calls back into AddQueuedPictures. There
// every pair is computed before the game folder is written, so a cancelled batch or an unreadable
// picture leaves the set as it was. The Pictures window is created on first use and kept; its list
// is built anew from the folder when it is opened, and after a change while it is visible.
constexpr int GameOwnPictures = 3;

std::vector<ShownPair> PairsOfGame(const QString& programDir) {
    const std::filesystem::path game = ToPath(programDir);
    std::vector<ShownPair> pairs;
    // Counted in the folder, not taken from state_.PictureCount, so the list also shows pairs
    // another program has added.
    const std::int32_t count = CountPicturePairs(game);
    pairs.reserve(static_cast<std::size_t>(count));
    for (std::int32_t number = 0; number < count; ++number) {
        // The last field is true for numbers 0, 1 and 2 and false from 3 on. Only paths are passed
        // on; no picture is opened here.
        pairs.push_back({number, FromPath(OutlinePicturePath(game, number)),
                         FromPath(SmallPicturePath(game, number)), number < GameOwnPictures});
    }
    return pairs;
}

} // namespace

void TOutForm::QueuePictures(const QStringList& files) {
    const QStringList pictures = PictureFilesIn(files);
    if (pictures.isEmpty()) {
        showStatus(tr("No pictures to add there."));
        return;
    }
    // front() relies on the empty list having been turned away above.
    session_.LastFolder = QFileInfo(pictures.front()).absolutePath();
    BatchQueue queue(
        pictures, state_.Settings, interaction_,
        [this](const std::vector<QueuedPicture>& queued, const AddAllProgress& progress) {
            return AddQueuedPictures(queued, progress);
        },
        this);
    interaction_.execDialog(queue);
}

QString TOutForm::AddQueuedPictures(const std::vector<QueuedPicture>& pictures,
                                    const AddAllProgress& progress) {
    std::vector<BatchPicture> batch;
    for (const QueuedPicture& picture : pictures) {
        // The batch keeps the order of pictures, so the index in a BatchPictureError finds the
        // right file name below.
        batch.push_back({ToPath(picture.File), picture.Settings});
    }
    std::optional<std::vector<BatchPair>> made;
    try {
        made = MakeBatchPairs(
            batch, AvailableCores(), false,
            {[&](std::size_t done) { progress.made(static_cast<int>(done)); }, progress.cancelled});
    } catch (const BatchPictureError& error) {
        // Named, since the message of a picture that cannot be read does not always say which it is.
        throw std::runtime_error(QFileInfo(pictures[error.index()].File).fileName().toStdString() + ": " +
                                 error.what());
    }
    // No value means the run was cancelled, and nothing has been written yet.
    if (!made) {
        return tr("Cancelled: no picture was added.");
    }
    std::vector<EncodedPair> files;
    files.reserve(made->size());
    for (BatchPair& pair : *made) {
        files.push_back(std::move(pair.Files));
    }
    std::vector<AddedPair> added;
    // The count follows each pair put in place, also when a later one fails.
    const std::int32_t first = state_.PictureCount;
    // The callback collects the numbers really given, which can differ from the ones expected from
    // the old count.
    AddPicturesToGame(ToPath(state_.ProgramDir), files, state_.PictureCount,
                      [&added](const AddedPair& pair) { added.push_back(pair); });
    UpdateMainLayout();
    RefreshPicturesWindow();
    const QString status = added.size() == 1 ? tr("Added picture %1").arg(added.front().Number)
                                             : tr("Added %1 pictures as %2 to %3")
                                                   .arg(added.size())
                                                   .arg(added.front().Number)
                                                   .arg(added.back().Number);
    // If the count was 7 but the first picture went in as 9, the status line gets the note in
    // brackets. The returned text stays without it.
    showStatus(added.front().Number != first
                   ? status + QStringLiteral(" (") +
                         TranslatedMessage(QString::fromStdString(NumberMovedMessage(added.front().Number))) +
                         QStringLiteral(")")
                   : status);
    return status;
}

void TOutForm::Pictures1Click() {
    if (picturesWindow_ == nullptr) {
        picturesWindow_ = new PicturesWindow(this);
        // Done only on creation; attaching again on a later click would put a second bar into the
        // same window.
        AttachSetEdits(*picturesWindow_);
    }
    picturesWindow_->setPairs(PairsOfGame(state_.ProgramDir));
    picturesWindow_->show();
    picturesWindow_->raise();
    picturesWindow_->activateWindow();
}

void TOutForm::RefreshPicturesWindow() {
    // A hidden window can be skipped because Pictures1Click refills the list before showing it.
    if (picturesWindow_ != nullptr && picturesWindow_->isVisible()) {
        picturesWindow_->setPairs(PairsOfGame(state_.ProgramDir));
    }
}

} // namespace edgewise
