#include "WholeZoomView.h"

#include "DeviceZoom.h"

#include <QPainter>
#include <cmath>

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
    return WholeDeviceZoom(imageSize_, size(), devicePixelRatioF());
}

QRectF WholeZoomView::imageRect() const {
    const qreal ratio = devicePixelRatioF();
    const QSizeF shown = ShownSize(imageSize_, zoom(), ratio);
    // Centred on a whole screen pixel, so that every square starts on one.
    const auto centredAt = [ratio](qreal room, qreal length) {
        return std::floor((room - length) / 2 * ratio) / ratio;
    };
    return {QPointF(centredAt(width(), shown.width()), centredAt(height(), shown.height())), shown};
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
