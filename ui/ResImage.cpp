#include "ResImage.h"

#include <QAction>
#include <QMenu>

namespace edgewise {

TResForm::TResForm(const Image32& resultImage, const bool& resultReady, bool& resultPopupLive,
                   std::function<void()> addToDabbly, QWidget* parent)
    : PictureWindow(QStringLiteral("Processed Image"), resultImage, resultReady, parent),
      resultPopupLive_(resultPopupLive), addToDabbly_(std::move(addToDabbly)) {
    setObjectName(QStringLiteral("ResForm"));
    FormCreate(resultReady);
}

void TResForm::FormCreate(const bool& resultReady) {
    addtoDabbly1_ = popupMenu().addAction(QStringLiteral("Add to Dabbly!"));
    addtoDabbly1_->setObjectName(QStringLiteral("AddtoDabbly1"));
    addtoDabbly1_->setEnabled(resultReady);
    connect(addtoDabbly1_, &QAction::triggered, this, &TResForm::AddtoDabbly1Click);
    connect(this, &QMdiSubWindow::aboutToActivate, this, &TResForm::FormActivate);
}

void TResForm::AddtoDabbly1Click() {
    addToDabbly_();
}

void TResForm::FormActivate() {
    resultPopupLive_ = true;
}

} // namespace edgewise
