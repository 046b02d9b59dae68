#include "OutlinePage.h"

#include "files/SafeReplace.h"

#include <QBuffer>
#include <QByteArray>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <algorithm>
#include <filesystem>
#include <map>
#include <span>
#include <stdexcept>

namespace edgewise {

namespace {

// Thin, but inside what common printers can reach.
constexpr QMarginsF ThinMargins(6.0, 6.0, 6.0, 6.0);

QRgb PixelColour(const Image32& picture, int x, int y) {
    return qRgb(picture.red(x, y), picture.green(x, y), picture.blue(x, y));
}

// One path per colour, of the blocks of every run of that colour in a row: a single fill per colour
// leaves no seams between neighbouring blocks in viewers that smooth edges.
std::map<QRgb, QPainterPath> BlocksByColour(const OutlinePlacement& placement, const Image32& picture) {
    std::map<QRgb, QPainterPath> paths;
    const int scale = placement.Scale;
    for (int y = 0; y < picture.height(); ++y) {
        int x = 0;
        while (x < picture.width()) {
            const QRgb colour = PixelColour(picture, x, y);
            int end = x + 1;
            while (end < picture.width() && PixelColour(picture, end, y) == colour) {
                ++end;
            }
            if (colour != qRgb(255, 255, 255)) {
                paths[colour].addRect(placement.Target.left() + x * scale, placement.Target.top() + y * scale,
                                      (end - x) * scale, scale);
            }
            x = end;
        }
    }
    return paths;
}

// The whole PDF file of the outline's page, made in memory.
QByteArray OutlinePdf(const Image32& picture, const QPageSize& pageSize, const std::string& cannotCreate) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(PdfResolution);
        writer.setCreator(QStringLiteral("Quorvel Edgewise"));
        SetUpOutlinePage(writer, pageSize);
        QPainter painter;
        if (!painter.begin(&writer)) {
            throw std::runtime_error(cannotCreate);
        }
        PaintOutlinePage(painter, writer.pageLayout(), writer.resolution(), picture);
        painter.end();
    }
    return bytes;
}

} // namespace

QPageSize LocalePageSize(const QLocale& locale) {
    if (locale.measurementSystem() == QLocale::ImperialUSSystem || locale.territory() == QLocale::Canada) {
        return QPageSize(QPageSize::Letter);
    }
    return QPageSize(QPageSize::A4);
}

OutlinePlacement PlaceOutline(const QRect& page, const QRect& printable, QSize picture) {
    OutlinePlacement placement;
    placement.Scale =
        std::max(1, std::min(printable.width() / picture.width(), printable.height() / picture.height()));
    const QSize size = picture * placement.Scale;
    QPoint topLeft(page.left() + (page.width() - size.width()) / 2,
                   page.top() + (page.height() - size.height()) / 2);
    // Margins that differ side to side could push the centred picture off the printable area.
    topLeft.setX(std::clamp(topLeft.x(), printable.left(),
                            std::max(printable.left(), printable.right() + 1 - size.width())));
    topLeft.setY(std::clamp(topLeft.y(), printable.top(),
                            std::max(printable.top(), printable.bottom() + 1 - size.height())));
    placement.Target = QRect(topLeft, size);
    return placement;
}

void PaintOutline(QPainter& painter, const OutlinePlacement& placement, const Image32& picture) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    for (const auto& [colour, path] : BlocksByColour(placement, picture)) {
        painter.fillPath(path, QColor::fromRgb(colour));
    }
    painter.restore();
}

void PaintOutlinePage(QPainter& painter, const QPageLayout& layout, int resolution, const Image32& picture) {
    const QRect page = layout.fullRectPixels(resolution);
    const QRect printable = layout.paintRectPixels(resolution);
    const OutlinePlacement placement =
        PlaceOutline(page, printable, QSize(picture.width(), picture.height()));
    painter.translate(-printable.topLeft());
    PaintOutline(painter, placement, picture);
}

void SetUpOutlinePage(QPagedPaintDevice& device, const QPageSize& pageSize) {
    device.setPageLayout(QPageLayout(pageSize, QPageLayout::Landscape, ThinMargins, QPageLayout::Millimeter));
}

QMarginsF OutlineMargins() {
    return ThinMargins;
}

void ExportOutlinePdf(const QString& fileName, const Image32& picture, const QPageSize& pageSize) {
    const QByteArray pdf = OutlinePdf(picture, pageSize, "Cannot create file " + fileName.toStdString());
    ReplaceFileContents(std::filesystem::path(fileName.toStdU16String()),
                        std::span(reinterpret_cast<const std::uint8_t*>(pdf.constData()),
                                  static_cast<std::size_t>(pdf.size())));
}

} // namespace edgewise
