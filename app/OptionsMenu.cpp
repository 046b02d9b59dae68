// The Options menu: the options dialog, and the loaded picture placed again as its Loading says.
#include "OutForm.h"
#include "PlacementNotice.h"
#include "imaging/Placement.h"
#include "ui/DialogOpening.h"
#include "ui/ErrorGuard.h"
#include "ui/MessageDetails.h"
#include "ui/Options.h"
#include "ui/SrcImage.h"

#include <QAction>
#include <QFileInfo>
#include <QMenuBar>
#include <QStatusBar>
#include <memory>

namespace edgewise {

void TOutForm::CreateOptionsMenu(QMenuBar& mainMenu) {
    QAction* options1 = mainMenu.addAction(tr("&Options"), this, &TOutForm::Options1Click);
    options1->setObjectName(QStringLiteral("Options1"));
}

void TOutForm::Options1Click() {
    // The dialog's preview places the loaded picture as the edited Loading says.
    PictureForLoading pictureFor;
    if (const std::shared_ptr<PlacedPicture> picture = picture_) {
        pictureFor = [picture](std::int32_t loading) -> const Image32& { return picture->page(loading); };
    }
    OpenModalDialog<TOptionsForm>(interaction_, state_.Settings, state_.DefaultSettings, state_.Topic,
                                  state_.ProgramDir, interaction_, this,
                                  state_.SourceLoaded ? &state_.Images.SourceImage : nullptr, pictureFor);
    // Ok, a preset or a failed save that kept the values may all have changed Loading.
    RunGuarded(
        interaction_, [this] { PlaceAsSettingsSay(); },
        [this](const QString& message) { return MessageDetails::ForLoad(loadedFile_, message); });
}

void TOutForm::PlaceAsSettingsSay() {
    if (!picture_ || PlacementFor(state_.Settings.Loading) == PlacementFor(placedLoading_)) {
        return;
    }
    state_.Images.SourceImage = picture_->page(state_.Settings.Loading);
    placedLoading_ = state_.Settings.Loading;
    srcForm_->RepaintPicture();
    statusBar()->showMessage(CutNotice(picture_->size(), placedLoading_));
    showStatus(tr("%1 is now placed by %2, as Options say")
                   .arg(QFileInfo(loadedFile_).fileName(), LoadingWord(placedLoading_)));
}

} // namespace edgewise
