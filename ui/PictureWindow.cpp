#include "PictureWindow.h"

#include "imaging/WorkingImages.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <algorithm>

namespace edgewise {

PictureView::PictureView(const Image32& image, const bool& shown, QMenu& popupMenu, QWidget* parent)
    : QWidget(parent), image_(image), shown_(shown), popupMenu_(popupMenu) {
    setAutoFillBackground(true);
    setFixedSize(PictureWidth, PictureHeight);
}

void PictureView::setZoom(int zoom) {
    zoom_ = std::clamp(zoom, 1, PictureWindow::LargestZoom);
    setFixedSize(image_.width() * zoom_, image_.height() * zoom_);
    update();
}

void PictureView::paintEvent(QPaintEvent*) {
    if (!shown_) {
        return;
    }
    if (!converted_) {
        picture_ = ToQImage(image_);
        converted_ = true;
    }
    QPainter painter(this);
    // Whole steps and no smoothing: every picture pixel stays one flat square.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(0, 0, picture_.width() * zoom_, picture_.height() * zoom_), picture_);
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
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setObjectName(QStringLiteral("ScrollArea"));
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setWidgetResizable(false);
    view_ = new PictureView(image, shown, *popupMenu_, scrollArea_);
    scrollArea_->setWidget(view_);
    setWidget(scrollArea_);
    resize(sizeHint());
}

// The frame's width is known only once the window is in its area with its style: the first showing
// gives the window the size that shows the whole picture. The user may resize it from then on.
void PictureWindow::showEvent(QShowEvent* event) {
    QMdiSubWindow::showEvent(event);
    if (!sized_) {
        sized_ = true;
        resize(sizeHint());
    }
}

void PictureWindow::RepaintPicture() {
    view_->pictureChanged();
    view_->repaint();
}

void PictureWindow::ZoomIn() {
    ZoomTo(view_->zoom() + 1);
}

void PictureWindow::ZoomOut() {
    ZoomTo(view_->zoom() - 1);
}

void PictureWindow::ActualSize() {
    ZoomTo(1);
}

void PictureWindow::ZoomTo(int zoom) {
    view_->setZoom(zoom);
    FitToPicture();
}

void PictureWindow::FitToPicture() {
    // The frame and title around the scrolled area; the area has no frame of its own.
    const QSize wanted = view_->size() + (size() - scrollArea_->size());
    const QWidget* workspace = parentWidget();
    if (workspace == nullptr) {
        resize(wanted);
        return;
    }
    const QSize room = workspace->size();
    const QSize fitted = wanted.boundedTo(room);
    const QPoint at(std::clamp(x(), 0, std::max(0, room.width() - fitted.width())),
                    std::clamp(y(), 0, std::max(0, room.height() - fitted.height())));
    setGeometry(QRect(at, fitted));
}

void PictureWindow::restorePlacement(const QRect& geometry, int zoom) {
    view_->setZoom(zoom);
    sized_ = true;
    setGeometry(geometry);
}

void PictureWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
}

} // namespace edgewise
