#include "WholeZoomView.h"

#include <QPainter>
#include <algorithm>

namespace edgewise {

WholeZoomView::WholeZoomView(QSize imageSize, QWidget* parent) : QWidget(parent), imageSize_(imageSize) {
    setMinimumSize(imageSize_);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void WholeZoomView::setImage(const QImage& image) {
    image_ = image;
    update();
}

int WholeZoomView::zoom() const {
    return std::max(1, std::min(width() / imageSize_.width(), height() / imageSize_.height()));
}

QRect WholeZoomView::imageRect() const {
    const QSize shown = imageSize_ * zoom();
    return {QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown};
}

void WholeZoomView::paintEvent(QPaintEvent*) {
    if (image_.isNull()) {
        return;
    }
    QPainter painter(this);
    // Whole steps and no smoothing, as the picture windows zoom.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(imageRect(), image_);
}

} // namespace edgewise
