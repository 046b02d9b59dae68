#include "ResImage.h"

#include <QAction>
#include <QMenu>

namespace edgewise {

TResForm::TResForm(const Image32& resultImage, const bool& resultReady, bool& resultPopupLive,
                   std::function<void()> addToDabbly, QWidget* parent)
    : PictureWindow(tr("Processed Image"), resultImage, resultReady, parent), resultReady_(resultReady),
      resultPopupLive_(resultPopupLive), addToDabbly_(std::move(addToDabbly)) {
    setObjectName(QStringLiteral("ResForm"));
    FormCreate();
}

void TResForm::FormCreate() {
    view().setAccessibleName(tr("Processed outline"));
    addtoDabbly1_ = popupMenu().addAction(tr("&Add to Dabbly!"));
    addtoDabbly1_->setObjectName(QStringLiteral("AddtoDabbly1"));
    addtoDabbly1_->setEnabled(resultReady_);
    connect(addtoDabbly1_, &QAction::triggered, this, &TResForm::AddtoDabbly1Click);
    connect(this, &QMdiSubWindow::aboutToActivate, this, &TResForm::FormActivate);
}

void TResForm::showEvent(QShowEvent* event) {
    PictureWindow::showEvent(event);
    appeared_ = true;
}

void TResForm::AddtoDabbly1Click() {
    addToDabbly_();
}

// Qt activates a sub-window as it first appears; only a later activation is the user's. From then
// on the item follows ResultReady, starting at once rather than at the main window's next layout, so
// a ready result can be added from the popup right away.
void TResForm::FormActivate() {
    if (!appeared_) {
        return;
    }
    resultPopupLive_ = true;
    addtoDabbly1_->setEnabled(resultReady_);
}

} // namespace edgewise
