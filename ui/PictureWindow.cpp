#include "PictureWindow.h"

#include "imaging/WorkingImages.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>

namespace edgewise {

QImage ToQImage(const Image32& image) {
    QImage picture(image.width(), image.height(), QImage::Format_RGB32);
    const std::uint8_t* pixels = image.bytes().data();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const std::uint8_t* pixel = pixels + image.offsetOf(x, y);
            line[x] = qRgb(pixel[2], pixel[1], pixel[0]);
        }
    }
    return picture;
}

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
