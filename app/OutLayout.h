#pragma once

#include <QRect>
#include <QSize>

namespace edgewise {

// Where the bottom panel and its controls go for a given client size; the controls' rectangles are
// relative to the panel. Integer arithmetic, every division truncating toward zero.
struct MainLayout {
    QRect Panel1;
    QRect Button1;
    QRect ExitButton;
    QRect Gauge1;
};

MainLayout ComputeMainLayout(QSize clientSize);

// The size the main window returns to from maximised when nothing is remembered: three quarters of
// the screen's free area each way, centred on it.
QRect NormalGeometry(const QRect& available);

// The smallest outer size of the main window.
inline constexpr int MinimumOuterWidth = 540;
inline constexpr int MinimumOuterHeight = 400;

} // namespace edgewise
