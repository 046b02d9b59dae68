#include "GaugeBar.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace edgewise {

GaugeBar::GaugeBar(QWidget* parent) : QProgressBar(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setTextVisible(true);
    setAlignment(Qt::AlignCenter);
}

bool GaugeBar::event(QEvent* event) {
    const bool handled = QProgressBar::event(event);
    // Every pixel is painted by paintEvent, so the panel below need not be painted first. The
    // style clears this when it polishes the bar (at its first show), so it is set again after.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    return handled;
}

QRect GaugeBar::barArea() const {
    return rect().adjusted(1, 1, -1, -1);
}

int GaugeBar::filledWidth() const {
    const QRect area = barArea();
    const qint64 span = static_cast<qint64>(maximum()) - minimum();
    if (span <= 0 || area.width() <= 0) {
        return 0;
    }
    const qint64 done = std::clamp<qint64>(static_cast<qint64>(value()) - minimum(), 0, span);
    return static_cast<int>(done * area.width() / span);
}

const QStaticText& GaugeBar::textFor(const QString& text) {
    auto found = texts_.find(text);
    if (found == texts_.end()) {
        // A plain percentage has at most 101 texts; any other format is kept from growing.
        if (texts_.size() > 128) {
            texts_.clear();
        }
        QStaticText label(text);
        label.setTextFormat(Qt::PlainText);
        label.prepare(QTransform(), font());
        found = texts_.insert(text, label);
    }
    return found.value();
}

void GaugeBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        texts_.clear();
    }
    QProgressBar::changeEvent(event);
}

void GaugeBar::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QRect area = barArea();
    const QRect filled(area.left(), area.top(), filledWidth(), area.height());
    const QRect empty(filled.right() + 1, area.top(), area.width() - filled.width(), area.height());
    // Plain fills only: the border is what the two parts leave of a fill of the whole rectangle.
    painter.fillRect(rect(), QColor::fromRgba(BorderColour));
    painter.fillRect(filled, QColor::fromRgba(BarColour));
    painter.fillRect(empty, QColor::fromRgba(EmptyColour));

    if (!isTextVisible()) {
        return;
    }
    const QString shown = text();
    if (shown.isEmpty()) {
        return;
    }
    const QStaticText& label = textFor(shown);
    const QSizeF size = label.size();
    const QPointF at(area.left() + (area.width() - size.width()) / 2,
                     area.top() + (area.height() - size.height()) / 2);
    const QRectF textArea(at, size);
    painter.setFont(font());
    // Black over the white part, white over the bar; clipped only where the text spans both.
    const auto drawIn = [&](const QRect& part, Qt::GlobalColor colour) {
        if (part.isEmpty() || !textArea.intersects(part)) {
            return;
        }
        if (QRectF(part).contains(textArea)) {
            painter.setClipping(false);
        } else {
            painter.setClipRect(part);
        }
        painter.setPen(colour);
        painter.drawStaticText(at, label);
    };
    drawIn(empty, Qt::black);
    drawIn(filled, Qt::white);
}

} // namespace edgewise
