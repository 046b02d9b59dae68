/*
 * Integer arithmetic turns the client size into rectangles for the panel and its controls, and a
 * screen's free area into a centred window rectangle; neither function keeps state.
 */
#include "OutLayout.h"

namespace edgewise {

MainLayout ComputeMainLayout(QSize clientSize) {
    constexpr int panelLeft = 5;
    constexpr int panelHeight = 40;
    constexpr int panelBottomGap = 20;
    constexpr int buttonTop = 5;
    constexpr int gaugeHeight = 30;

    const int panelWidth = clientSize.width() - 2 * panelLeft;
    const int panelTop = clientSize.height() - panelHeight - panelBottomGap;
    const int buttonHeight = panelHeight - 2 * buttonTop;
    const int quarter = panelWidth / 4;
    const int rightLeft = panelWidth * 5 / 8;

    // For 540 x 400 the panel is 530 wide at y 340, Button1 starts at x 66, and ExitButton and
    // Gauge1 cover the same rectangle at x 331.
    MainLayout layout;
    layout.Panel1 = QRect(panelLeft, panelTop, panelWidth, panelHeight);
    layout.Button1 = QRect(panelWidth / 8, buttonTop, quarter, buttonHeight);
    layout.ExitButton = QRect(rightLeft, buttonTop, quarter, buttonHeight);
    layout.Gauge1 = QRect(rightLeft, (panelHeight - gaugeHeight) / 2, quarter, gaugeHeight);
    return layout;
}

QRect NormalGeometry(const QRect& available) {
    const QSize size(available.width() * 3 / 4, available.height() * 3 / 4);
    const QPoint offset((available.width() - size.width()) / 2, (available.height() - size.height()) / 2);
    // The area's own corner counts: 1920 x 1040 at (0, 40) gives 1440 x 780 at (240, 170).
    return QRect(available.topLeft() + offset, size);
}

} // namespace edgewise
