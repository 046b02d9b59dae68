// Changing the picture set from the Pictures window (Remove, Replace..., Move to...) and Edit > Undo,
// through the same functions as edgewise-set.
#include "OutForm.h"
#include "PathNames.h"
#include "game/SetChanges.h"
#include "pair/MakePair.h"
#include "ui/ErrorGuard.h"
#include "ui/MessageTexts.h"
#include "ui/PicturesWindow.h"
#include "ui/SetEditBar.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeySequence>
#include <QLayout>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <stdexcept>

namespace edgewise {

// Each handler for a change makes one call on the game folder inside RunGuarded and hands the
// returned SetChangeDone to ShowSetChange, which brings the count, the layout, the Pictures window
// and the status line into step. If the call throws, ShowSetChange is not reached and state_ keeps
// its old count. The edit bar's signals arrive here once AttachSetEdits has connected them; undo
// needs no bar, so it works before the Pictures window was ever opened.
void TOutForm::CreateEditMenu(QMenuBar& mainMenu) {
    QMenu* edit1 = mainMenu.addMenu(tr("&Edit"));
    edit1->setObjectName(QStringLiteral("Edit1"));
    undo1_ = edit1->addAction(tr("&Undo"), this, &TOutForm::Undo1Click);
    undo1_->setObjectName(QStringLiteral("Undo1"));
    undo1_->setShortcuts(QKeySequence::Undo);
    // Named after the change it takes back, looked up when the menu opens: another program may have
    // changed the set since.
    connect(edit1, &QMenu::aboutToShow, this, &TOutForm::UpdateUndoItem);
}

void TOutForm::UpdateUndoItem() {
    RunGuarded(interaction_, [this] {
        const std::optional<std::string> change = LastUndoableChange(ToPath(state_.ProgramDir));
        undo1_->setText(change ? tr("&Undo %1").arg(TranslatedMessage(QString::fromStdString(*change)))
                               : tr("&Undo"));
        undo1_->setEnabled(change.has_value());
    });
}

void TOutForm::Undo1Click() {
    RunGuarded(interaction_, [this] { ShowSetChange(UndoLastChange(ToPath(state_.ProgramDir))); });
    // The shortcut gets here without opening the menu, so the item is looked up again; it would
    // otherwise go on naming the change just taken back.
    UpdateUndoItem();
}

// Call it once per window, since each call adds another bar. The window is the bar's parent and
// deletes it, which is why the lambda may hold the window by reference.
void TOutForm::AttachSetEdits(PicturesWindow& window) {
    setEditBar_ = new SetEditBar(
        window.list(), [&window](int number) { return window.isProtected(number); }, &window);
    window.layout()->addWidget(setEditBar_);
    connect(setEditBar_, &SetEditBar::removeRequested, this, &TOutForm::RemovePairClick);
    connect(setEditBar_, &SetEditBar::replaceRequested, this, &TOutForm::ReplacePairClick);
    connect(setEditBar_, &SetEditBar::moveRequested, this, &TOutForm::MovePairClick);
}

void TOutForm::RemovePairClick(int number) {
    RunGuarded(interaction_, [&] { ShowSetChange(RemovePicturePair(ToPath(state_.ProgramDir), number)); });
}

void TOutForm::ReplacePairClick(int number) {
    const OpenFileRequest request{tr("Replace Picture %1").arg(number), PictureFilter(), QString(),
                                  session_.LastFolder.isEmpty() ? state_.ProgramDir : session_.LastFolder,
                                  QString()};
    const std::optional<QString> file = interaction_.chooseOpenFile(request);
    if (!file) {
        return;
    }
    RunGuarded(interaction_, [&] {
        interaction_.setBusyCursor(true);
        // The new files are made before ReplacePicturePair is called, so a picture that cannot be
        // processed leaves the old pair in place.
        const MadePair made = MakePair(ToPath(*file), state_.Settings, RunToTheEnd());
        interaction_.setBusyCursor(false);
        if (made.Outcome != RunOutcome::Completed) {
            throw std::logic_error("The outline pipeline stopped without being asked to");
        }
        ShowSetChange(ReplacePicturePair(ToPath(state_.ProgramDir), number, made.Files));
    });
    // An exception from MakePair jumps over the reset inside the lambda; this one covers that
    // path.
    interaction_.setBusyCursor(false);
}

void TOutForm::MovePairClick(int number) {
    QInputDialog ask(picturesWindow_ != nullptr ? static_cast<QWidget*>(picturesWindow_) : this);
    ask.setObjectName(QStringLiteral("MovePairTo"));
    ask.setWindowTitle(tr("Move Picture %1").arg(number));
    ask.setLabelText(tr("&New number:"));
    ask.setInputMode(QInputDialog::IntInput);
    // The highest target is the last pair in use: with a PictureCount of 10 it is 9. The max keeps
    // the upper end from falling below the lower one when no pair follows the game's own.
    ask.setIntRange(GameOwnPictureCount, std::max(GameOwnPictureCount, state_.PictureCount - 1));
    ask.setIntValue(number);
    if (interaction_.execDialog(ask) != QDialog::Accepted || ask.intValue() == number) {
        return;
    }
    RunGuarded(interaction_,
               [&] { ShowSetChange(MovePicturePair(ToPath(state_.ProgramDir), number, ask.intValue())); });
}

void TOutForm::ShowSetChange(const SetChangeDone& done) {
    state_.PictureCount = done.PictureCount;
    UpdateMainLayout();
    RefreshPicturesWindow();
    // There is no bar until the Pictures window is first opened. It follows after the list was
    // refilled, not before.
    if (setEditBar_ != nullptr) {
        setEditBar_->follow();
    }
    showStatus(TranslatedMessage(QString::fromStdString(done.Done)));
}

} // namespace edgewise
