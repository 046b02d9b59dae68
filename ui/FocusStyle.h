#pragma once

#include <QProxyStyle>

namespace edgewise {

// Qt's Fusion style, with the keyboard focus always drawn: Fusion draws it only once Tab has been
// pressed in a window (and forgets that when the window is shown again), so a control reached with
// the mouse, a menu command or a letter would not show that the keys now go to it. It also marks a
// focused default button, which Fusion draws as it draws the default, and a focused text area.
class FocusStyle : public QProxyStyle {
    Q_OBJECT
public:
    FocusStyle();

    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A line in the highlight colour just inside rect.
    static void DrawFocusLine(const QStyleOption& option, const QRect& rect, QPainter& painter);
};

} // namespace edgewise
