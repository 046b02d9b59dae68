#include "PictureWindow.h"

#include "imaging/WorkingImages.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>

namespace edgewise {

PictureView::PictureView(const Image32& image, const bool& shown, QMenu& popupMenu, QWidget* parent)
    : QWidget(parent), image_(image), shown_(shown), popupMenu_(popupMenu) {
    setAutoFillBackground(true);
    setFixedSize(PictureWidth, PictureHeight);
}

void PictureView::paintEvent(QPaintEvent*) {
    if (!shown_) {
        return;
    }
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), ToQImage(image_));
}

void PictureView::contextMenuEvent(QContextMenuEvent* event) {
    popupMenu_.popup(event->globalPos());
}

PictureWindow::PictureWindow(const QString& caption, const Image32& image, const bool& shown, QWidget* parent)
    : QMdiSubWindow(parent, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(caption);
    setOption(QMdiSubWindow::RubberBandResize, false);
    popupMenu_ = new QMenu(this);
    popupMenu_->setObjectName(QStringLiteral("PopupMenu1"));
    view_ = new PictureView(image, shown, *popupMenu_, this);
    setWidget(view_);
    setFixedSize(sizeHint());
}

// The frame's width is known only once the window is in its area with its style.
void PictureWindow::showEvent(QShowEvent* event) {
    QMdiSubWindow::showEvent(event);
    setFixedSize(sizeHint());
}

void PictureWindow::RepaintPicture() {
    view_->repaint();
}

void PictureWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
}

} // namespace edgewise
