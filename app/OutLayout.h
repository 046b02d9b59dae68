#pragma once

#include <QMargins>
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

// The geometry without the frame that makes a window with this frame cover the whole screen from
// 0, 0: its outer rectangle is then exactly the screen.
QRect FullScreenClientGeometry(QSize screenSize, const QMargins& frame);

// The smallest outer size of the main window.
inline constexpr int MinimumOuterWidth = 540;
inline constexpr int MinimumOuterHeight = 400;

} // namespace edgewise
