// The Processing button: the run of the outline pipeline inside its click, and the page's warning.
#include "GaugeBar.h"
#include "OutForm.h"
#include "PageAdviser.h"
#include "ui/PageWarning.h"
#include "pair/MakePair.h"
#include "ui/ErrorGuard.h"
#include "ui/MessageDetails.h"
#include "ui/ResImage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStatusBar>

namespace edgewise {

void TOutForm::Button1Click() {
    if (state_.StopRequested) {
        return; // a click after Stop, before the stopped run has returned
    }
    state_.Processing = !state_.Processing;
    UpdateMainLayout();
    if (state_.Processing) {
        RunPipeline();
    } else {
        state_.StopRequested = true;
    }
}

void TOutForm::RunPipeline() {
    const PipelineHooks hooks{
        [this](int progress) {
            // Most columns leave the percentage as it is; only a new one repaints the gauge.
            if (gauge1_->value() != progress) {
                gauge1_->setValue(progress);
            }
        },
        [] { QCoreApplication::processEvents(); },
        [this] { return state_.StopRequested; },
    };
    WorkingImages& images = state_.Images;
    const QString runFile = loadedFile_;
    // Loading may have changed since the picture was placed; the run takes the page it says.
    if (!RunGuarded(
            interaction_, [this] { PlaceAsSettingsSay(); },
            [&](const QString& message) { return MessageDetails::ForLoad(runFile, message); })) {
        state_.Processing = false;
        UpdateMainLayout();
        return;
    }
    const std::shared_ptr<PlacedPicture> runPicture = picture_;
    const std::int32_t runLoading = placedLoading_;
    pageAdviser_->forget();
    {
        const ReentrantRun::Scope scope(run_);
        RunGuarded(
            interaction_,
            [&] {
                const RunOutcome outcome = MakePairImages(images, state_.Settings, hooks, state_.ResultReady);
                if (outcome == RunOutcome::Completed) {
                    outlineMade_ = true;
                    resultFile_ = runFile;
                    resForm_->RepaintPicture();
                    ShowPageWarning(runPicture, runLoading);
                    showStatus(tr("Outline ready for %1: Add to Dabbly! puts it into the game.")
                                   .arg(QFileInfo(runFile).fileName()));
                } else {
                    showStatus(tr("Stopped: no new outline."));
                }
            },
            [](const QString& message) { return MessageDetails::ForRun(message); });
    }

    state_.Processing = false;
    UpdateMainLayout();
    state_.StopRequested = false;
    if (run_.takeDueClose()) {
        close();
    }
}

void TOutForm::ShowPageWarning(const std::shared_ptr<PlacedPicture>& runPicture, std::int32_t runLoading) {
    const Image32& result = state_.Images.ResultImage;
    const PageArea area = runPicture
                              ? PictureArea(runPicture->size(), runLoading, result.width(), result.height())
                              : PageArea{0, 0, result.width(), result.height()};
    resultVerdict_ = JudgePage(result, area);
    if (resultVerdict_->kind == PageKind::Fine) {
        statusBar()->clearMessage(); // a good page clears an earlier page's warning
        return;
    }
    statusBar()->showMessage(PageAdvicePending(*resultVerdict_));
    if (runPicture) {
        pageAdviser_->start(*runPicture, state_.Settings, *resultVerdict_);
    }
}

} // namespace edgewise
