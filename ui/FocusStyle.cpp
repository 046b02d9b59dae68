/*
 * A proxy over Fusion that keeps keyboard focus visible in two ways. An event filter on each
 * window turns on the attribute Fusion consults before drawing focus, and drawControl() adds a
 * line of its own around focused push buttons and scroll areas.
 */
#include "FocusStyle.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace edgewise {

FocusStyle::FocusStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void FocusStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    // The attribute is kept per window, so child widgets need no filter.
    if (widget->isWindow()) {
        widget->installEventFilter(this);
    }
}

void FocusStyle::unpolish(QWidget* widget) {
    widget->removeEventFilter(this);
    QProxyStyle::unpolish(widget);
}

bool FocusStyle::eventFilter(QObject* watched, QEvent* event) {
    // What a Tab press sets on a window, set again each time the window appears.
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) {
        if (auto* window = qobject_cast<QWidget*>(watched); window != nullptr && window->isWindow()) {
            window->setAttribute(Qt::WA_KeyboardFocusChange);
        }
    }
    // The event is passed on, so the window still handles its own showing and activation.
    return QProxyStyle::eventFilter(watched, event);
}

void FocusStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    // Fusion draws first, so that the line lies on top.
    QProxyStyle::drawControl(element, option, painter, widget);
    if ((option->state & State_HasFocus) == 0) {
        return;
    }
    if (element == CE_PushButton) {
        DrawFocusLine(*option, subElementRect(SE_PushButtonFocusRect, option, widget), *painter);
    } else if (element == CE_ShapedFrame && qobject_cast<const QAbstractScrollArea*>(widget) != nullptr) {
        DrawFocusLine(*option, option->rect, *painter);
    }
}

void FocusStyle::DrawFocusLine(const QStyleOption& option, const QRect& rect, QPainter& painter) {
    painter.save();
    painter.setPen(QPen(option.palette.color(QPalette::Highlight), 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel beyond the given width and height: for a 100 by 30
    // rect, 99 by 29 is passed to fill exactly 100 by 30.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

} // namespace edgewise
