#include "DeviceZoom.h"

#include <algorithm>
#include <cmath>

namespace edgewise {

namespace {

// Screen sizes computed from a ratio such as 1.1 are a hair off whole numbers.
constexpr double Slack = 1e-6;

int WholePart(double value) {
    return static_cast<int>(std::floor(value + Slack));
}

int RoundedUp(double value) {
    return static_cast<int>(std::ceil(value - Slack));
}

} // namespace

int WholeDeviceZoom(QSize picture, QSize room, qreal ratio) {
    if (picture.isEmpty() || ratio <= 0) {
        return 1;
    }
    const int across = WholePart(room.width() * ratio / picture.width());
    const int down = WholePart(room.height() * ratio / picture.height());
    return std::max(1, std::min(across, down));
}

QSizeF ShownSize(QSize picture, int deviceZoom, qreal ratio) {
    const qreal scale = ratio > 0 ? deviceZoom / ratio : deviceZoom;
    return {picture.width() * scale, picture.height() * scale};
}

QSize RoomFor(QSize picture, int deviceZoom, qreal ratio) {
    const QSizeF shown = ShownSize(picture, deviceZoom, ratio);
    return {RoundedUp(shown.width()), RoundedUp(shown.height())};
}

int DensityZoom(qreal physicalDpi, qreal ratio) {
    constexpr double PlainDpi = 96;
    constexpr double Densest = 700; // beyond any screen: a made-up size (a virtual screen's)
    constexpr int Largest = 3;
    if (ratio <= 0 || physicalDpi < PlainDpi / 2 || physicalDpi > Densest) {
        return 1;
    }
    // 1.4 times the plain density is dense enough for 2 (a 32-inch 4K screen); 2.4 for 3.
    const double density = physicalDpi / ratio / PlainDpi;
    return std::clamp(WholePart(density + 0.6), 1, Largest);
}

} // namespace edgewise
