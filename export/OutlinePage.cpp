/*
 * Places a picture on a landscape page and paints it there, either as square blocks of its pixels
 * or as traced curves. PaintOutlinePage is the common path: it takes the page geometry from the
 * layout, picks the placement that suits the line style and hands it to the matching painting
 * function. ExportOutlinePdf runs that path through OutlinePdf into memory and then writes the
 * bytes to the file. Placements are in device pixels measured from the corner of the whole sheet,
 * not of the printable area.
 */
#include "OutlinePage.h"

#include "PdfInMemory.h"
#include "files/SafeReplace.h"

#include <QByteArray>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPen>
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
            // Extends the run to the first pixel of another colour; end is exclusive. A row of
            // black, black, white, red gives the runs 0-2, 2-3 and 3-4.
            int end = x + 1;
            while (end < picture.width() && PixelColour(picture, end, y) == colour) {
                ++end;
            }
            // Only pure white is left as bare paper; a pixel of 254, 255, 255 is still painted.
            if (colour != qRgb(255, 255, 255)) {
                // With Scale 5 and Target.left() 100, a run from x = 2 to end = 4 becomes a block
                // at 110, 10 wide and 5 high.
                paths[colour].addRect(placement.Target.left() + x * scale, placement.Target.top() + y * scale,
                                      (end - x) * scale, scale);
            }
            x = end;
        }
    }
    return paths;
}

// The whole PDF file of the outline's page, made in memory.
QByteArray OutlinePdf(const Image32& picture, const QPageSize& pageSize, LineStyle style,
                      const std::string& cannotCreate) {
    return PdfInMemory(pageSize, cannotCreate, [&](QPdfWriter& writer, QPainter& painter) {
        PaintOutlinePage(painter, writer.pageLayout(), writer.resolution(), picture, style);
    });
}

} // namespace

QPageSize LocalePageSize(const QLocale& locale) {
    // Canada is named separately because it uses Letter paper although it measures in metric
    // units.
    if (locale.measurementSystem() == QLocale::ImperialUSSystem || locale.territory() == QLocale::Canada) {
        return QPageSize(QPageSize::Letter);
    }
    return QPageSize(QPageSize::A4);
}

// Uses a whole-number scale so that every picture pixel becomes an equally large square. A
// printable area of 2000 x 1400 and a picture of 300 x 200 allow 6 and 7, so Scale is 6 and the
// target 1800 x 1200. The scale never drops below 1, so a picture larger than the printable area
// runs over it. The picture must not be empty, as its sides are divisors.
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
    // QRect::bottom() is the last row inside, hence the + 1. The std::max keeps the upper limit
    // from falling below the lower one, which std::clamp requires; a picture that is too tall then
    // starts at the printable top.
    topLeft.setY(std::clamp(topLeft.y(), printable.top(),
                            std::max(printable.top(), printable.bottom() + 1 - size.height())));
    placement.Target = QRect(topLeft, size);
    return placement;
}

void PaintOutline(QPainter& painter, const OutlinePlacement& placement, const Image32& picture) {
    painter.save();
    // Smoothing would blur the block edges, which lie on whole device pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    for (const auto& [colour, path] : BlocksByColour(placement, picture)) {
        painter.fillPath(path, QColor::fromRgb(colour));
    }
    painter.restore();
}

// Unlike PlaceOutline the scale may be fractional, even below 1, so the picture fills the
// printable area in at least one direction: 2000 x 1400 for 300 x 200 gives 6.67 and a target of
// 2000 x 1333.3.
QRectF PlaceSmoothOutline(const QRect& page, const QRect& printable, QSize picture) {
    const double scale = std::min(static_cast<double>(printable.width()) / picture.width(),
                                  static_cast<double>(printable.height()) / picture.height());
    const QSizeF size(picture.width() * scale, picture.height() * scale);
    QRectF target(QPointF(page.left() + (page.width() - size.width()) / 2,
                          page.top() + (page.height() - size.height()) / 2),
                  size);
    // Margins that differ side to side could push the centred picture off the printable area.
    const QRectF inside(printable);
    // QRectF::right() is the true edge, so no + 1 here. The std::max also absorbs rounding that
    // makes the size a hair larger than the area.
    target.moveLeft(
        std::clamp(target.left(), inside.left(), std::max(inside.left(), inside.right() - size.width())));
    target.moveTop(
        std::clamp(target.top(), inside.top(), std::max(inside.top(), inside.bottom() - size.height())));
    return target;
}

void PaintTracedOutline(QPainter& painter, const QRectF& target, QSize picture, const TracedOutline& traced) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Set before the painter is moved and scaled, because target is in the caller's coordinates.
    // It trims curves and pen strokes that reach beyond the picture.
    painter.setClipRect(target);
    painter.translate(target.topLeft());
    // From here on coordinates are picture pixels, for the shapes and for the width of the pen
    // alike.
    painter.scale(target.width() / picture.width(), target.height() / picture.height());
    painter.setBrush(Qt::black);
    painter.setPen(traced.Pen > 0 ? QPen(Qt::black, traced.Pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                                  : QPen(Qt::NoPen));
    for (const QPainterPath& shape : traced.Shapes) {
        painter.drawPath(shape);
    }
    painter.restore();
}

void PaintOutlinePage(QPainter& painter, const QPageLayout& layout, int resolution, const Image32& picture,
                      LineStyle style) {
    const QRect page = layout.fullRectPixels(resolution);
    const QRect printable = layout.paintRectPixels(resolution);
    const QSize size(picture.width(), picture.height());
    // The painter starts at the corner of the printable area while both rectangles count from the
    // corner of the sheet. This shift is not undone on return, so a second call on the same
    // painter would add to it.
    painter.translate(-printable.topLeft());
    if (style == LineStyle::Pixels) {
        PaintOutline(painter, PlaceOutline(page, printable, size), picture);
        return;
    }
    const QRectF target = PlaceSmoothOutline(page, printable, size);
    // Device pixels per picture pixel, divided by dots per inch and turned into millimetres: 3000
    // device pixels for 300 picture pixels at 300 dpi give 10 / 300 * 25.4, about 0.85 mm.
    const double mmPerPixel = target.width() / size.width() / resolution * 25.4;
    PaintTracedOutline(painter, target, size, TraceOutline(picture, style, PenForThinLines(mmPerPixel)));
}

void SetUpOutlinePage(QPagedPaintDevice& device, const QPageSize& pageSize) {
    device.setPageLayout(QPageLayout(pageSize, QPageLayout::Landscape, ThinMargins, QPageLayout::Millimeter));
}

QMarginsF OutlineMargins() {
    return ThinMargins;
}

void ExportOutlinePdf(const QString& fileName, const Image32& picture, const QPageSize& pageSize,
                      LineStyle style) {
    // The PDF is finished in memory first, so an exception while making it leaves before the file
    // on disk is touched.
    const QByteArray pdf =
        OutlinePdf(picture, pageSize, style, "Cannot create file " + fileName.toStdString());
    // The path is built from UTF-16 to keep names with non-ASCII letters intact. The span only
    // points into pdf, which has to live until the call returns.
    ReplaceFileContents(std::filesystem::path(fileName.toStdU16String()),
                        std::span(reinterpret_cast<const std::uint8_t*>(pdf.constData()),
                                  static_cast<std::size_t>(pdf.size())));
}

} // namespace edgewise
