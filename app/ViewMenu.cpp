// The View menu: zooming the active picture window; the Pictures window (SetWindows.cpp).
#include "OutForm.h"
#include "ui/PictureWindow.h"
#include "ui/SrcImage.h"

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>

namespace edgewise {

namespace {

// keys with key added once.
QList<QKeySequence> WithKey(QList<QKeySequence> keys, const QKeySequence& key) {
    // A platform's own zoom-in keys may already hold the extra one; then the list comes back
    // unchanged. It is taken by value, so the caller's list is not touched.
    if (!keys.contains(key)) {
        keys.append(key);
    }
    return keys;
}

} // namespace

void TOutForm::CreateViewMenu(QMenuBar& mainMenu) {
    QMenu* view1 = mainMenu.addMenu(tr("&View"));
    view1->setObjectName(QStringLiteral("View1"));
    QAction* zoomIn1 = view1->addAction(tr("Zoom &In"), this, &TOutForm::ZoomInClick);
    zoomIn1->setObjectName(QStringLiteral("ZoomIn1"));
    // Ctrl+= too: on most keyboards + needs Shift, = is the same key without.
    zoomIn1->setShortcuts(
        WithKey(QKeySequence::keyBindings(QKeySequence::ZoomIn), QKeySequence(tr("Ctrl+="))));
    QAction* zoomOut1 = view1->addAction(tr("Zoom &Out"), this, &TOutForm::ZoomOutClick);
    zoomOut1->setObjectName(QStringLiteral("ZoomOut1"));
    // The standard key brings all the bindings the platform has for zooming out.
    zoomOut1->setShortcuts(QKeySequence::ZoomOut);
    QAction* actualSize1 = view1->addAction(tr("&Actual Size"), this, &TOutForm::ActualSizeClick);
    actualSize1->setObjectName(QStringLiteral("ActualSize1"));
    // Qt has no standard key for actual size, so this one is spelled out, and it can be changed by
    // a translation.
    actualSize1->setShortcut(QKeySequence(tr("Ctrl+0")));
    view1->addSeparator();
    view1->addAction(tr("&Pictures"), this, &TOutForm::Pictures1Click)
        ->setObjectName(QStringLiteral("Pictures1"));
}

PictureWindow& TOutForm::ZoomTarget() const {
    // The cast gives null both when no subwindow is active and when the active one is not a
    // PictureWindow. In either case the zoom goes to srcForm_, so the three handlers below need no
    // check of their own, but srcForm_ must exist before they run.
    auto* active = qobject_cast<PictureWindow*>(mdiArea_->activeSubWindow());
    return active != nullptr ? *active : *srcForm_;
}

void TOutForm::ZoomInClick() {
    ZoomTarget().ZoomIn();
}

void TOutForm::ZoomOutClick() {
    ZoomTarget().ZoomOut();
}

void TOutForm::ActualSizeClick() {
    ZoomTarget().ActualSize();
}

} // namespace edgewise
