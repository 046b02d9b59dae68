#include "PictureWindow.h"

#include "DeviceZoom.h"
#include "imaging/WorkingImages.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>

namespace edgewise {

PictureView::PictureView(const Image32& image, const bool& shown, QMenu& popupMenu, QWidget* parent)
    : QWidget(parent), image_(image), shown_(shown), popupMenu_(popupMenu) {
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    FitSizeToZoom();
}

void PictureView::setZoom(int zoom) {
    zoom_ = std::clamp(zoom, 1, PictureWindow::LargestZoom);
    FitSizeToZoom();
    update();
}

int PictureView::deviceZoom() const {
    const QSize picture(image_.width(), image_.height());
    return WholeDeviceZoom(picture, picture * zoom_, devicePixelRatioF());
}

void PictureView::FitSizeToZoom() {
    setFixedSize(RoomFor(QSize(image_.width(), image_.height()), deviceZoom(), devicePixelRatioF()));
}

bool PictureView::event(QEvent* event) {
    // Moved to a screen of another pixel density: the picture keeps whole screen pixels.
    if (event->type() == QEvent::ScreenChangeInternal) {
        FitSizeToZoom();
    }
    return QWidget::event(event);
}

void PictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (shown_) {
        if (!converted_) {
            picture_ = ToQImage(image_);
            converted_ = true;
        }
        // Whole steps and no smoothing: every picture pixel stays one flat square.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(
            QRectF(QPointF(0, 0), ShownSize(picture_.size(), deviceZoom(), devicePixelRatioF())), picture_);
    }
    if (hasFocus()) {
        DrawFocusFrame(painter);
    }
}

// Around the part on show, so that the frame is seen however far the picture is scrolled.
void PictureView::DrawFocusFrame(QPainter& painter) {
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = visibleRegion().boundingRect().adjusted(1, 1, -1, -1);
    option.backgroundColor = palette().color(QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void PictureView::contextMenuEvent(QContextMenuEvent* event) {
    // From the keyboard the menu opens at the top left of the part on show.
    const QPoint at = event->reason() == QContextMenuEvent::Keyboard
                          ? mapToGlobal(visibleRegion().boundingRect().topLeft())
                          : event->globalPos();
    popupMenu_.popup(at);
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
    // The picture takes the focus, and shows it; the window and the area around it hand it on.
    scrollArea_->setFocusProxy(view_);
    setFocusProxy(view_);
    view_->setObjectName(QStringLiteral("PictureView"));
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
