/*
 * Sets up the source picture's window on top of PictureWindow and adds one item to its popup menu;
 * choosing it runs the function passed to the constructor.
 */
#include "SrcImage.h"

#include <QAction>
#include <QMenu>

namespace edgewise {

TSrcForm::TSrcForm(const Image32& sourceImage, const bool& sourceLoaded, std::function<void()> load,
                   QWidget* parent)
    : PictureWindow(tr("Source Image"), sourceImage, sourceLoaded, parent), load_(std::move(load)) {
    setObjectName(QStringLiteral("SrcForm"));
    FormCreate();
}

void TSrcForm::FormCreate() {
    view().setAccessibleName(tr("Loaded picture"));
    load1_ = popupMenu().addAction(tr(" &Load "));
    load1_->setObjectName(QStringLiteral("Load1"));
    connect(load1_, &QAction::triggered, this, &TSrcForm::Load1Click);
}

void TSrcForm::Load1Click() {
    // Called without a test, so the constructor needs a non-empty function.
    load_();
}

} // namespace edgewise
