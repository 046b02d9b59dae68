#pragma once

// A window's controls as the keyboard and a screen reader meet them.

#include <QAccessible>
#include <QImage>
#include <QList>
#include <QMap>
#include <QStringList>
#include <QWidget>

namespace edgewise::test {

// What a control is called in a failure: its class and object name.
inline QString ControlLabel(const QWidget& control) {
    return QString::fromLatin1(control.metaObject()->className()) + u' ' + control.objectName();
}

// The controls Tab can reach in window, each once: a part that hands its focus to another does not
// count, nor anything in another window (a popup menu, a dialog).
inline QList<QWidget*> FocusableControls(QWidget& window) {
    QList<QWidget*> controls;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->window() == &window && (widget->focusPolicy() & Qt::TabFocus) != 0 &&
            widget->focusProxy() == nullptr) {
            controls << widget;
        }
    }
    return controls;
}

// What a screen reader says a control is: its own name, or its label's when it has a buddy. A combo
// box on Linux names itself by its current item and is told apart by the label it is labelled by
// (or its own name, which the other platforms give), so that is what counts for one.
inline QString AccessibleName(QWidget& control) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&control);
    if (face == nullptr) {
        return {};
    }
    if (face->role() == QAccessible::ComboBox) {
        if (!control.accessibleName().isEmpty()) {
            return control.accessibleName();
        }
        for (const auto& [label, relation] : face->relations(QAccessible::Label)) {
            if (const QString text = label->text(QAccessible::Name).trimmed(); !text.isEmpty()) {
                return text;
            }
        }
        return {};
    }
    return face->text(QAccessible::Name).trimmed();
}

inline QStringList ControlsWithoutNames(QWidget& window) {
    QStringList unnamed;
    for (QWidget* control : FocusableControls(window)) {
        if (AccessibleName(*control).isEmpty()) {
            unnamed << ControlLabel(*control);
        }
    }
    return unnamed;
}

// "name: control, control" for every name that more than one control of window has.
inline QStringList RepeatedNames(QWidget& window) {
    QMap<QString, QStringList> named;
    for (QWidget* control : FocusableControls(window)) {
        named[AccessibleName(*control)] << ControlLabel(*control);
    }
    QStringList repeated;
    for (auto it = named.cbegin(); it != named.cend(); ++it) {
        if (it.value().size() > 1) {
            repeated << it.key() + QStringLiteral(": ") + it.value().join(QStringLiteral(", "));
        }
    }
    return repeated;
}

// The controls of window that look the same with and without the focus, in the window's own pixels
// around them (a focus frame may lie just outside a control). The window must be active.
inline QStringList ControlsWithHiddenFocus(QWidget& window) {
    QStringList hidden;
    const QList<QWidget*> controls = FocusableControls(window);
    for (QWidget* control : controls) {
        if (!control->isVisibleTo(&window) || !control->isEnabled()) {
            continue;
        }
        const QRect around = QRect(control->mapTo(&window, QPoint(0, 0)), control->size())
                                 .adjusted(-3, -3, 3, 3)
                                 .intersected(window.rect());
        control->setFocus(Qt::TabFocusReason);
        const QImage focused = window.grab(around).toImage();
        control->clearFocus();
        const QImage unfocused = window.grab(around).toImage();
        if (focused == unfocused) {
            hidden << ControlLabel(*control);
        }
    }
    return hidden;
}

} // namespace edgewise::test
