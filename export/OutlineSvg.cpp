/*
 * Builds the outline as SVG text and saves it. The paper decides how many millimetres a page pixel
 * takes, that decides the pen, and the pen goes into the tracing; the traced paths are then
 * written out in page pixels. The viewBox maps those pixels to the printed size, so no coordinate
 * is converted.
 */
#include "OutlineSvg.h"

#include "OutlinePage.h"
#include "files/SafeReplace.h"

#include <QPageLayout>
#include <QPainterPath>
#include <algorithm>
#include <filesystem>
#include <span>

namespace edgewise {

namespace {

// A coordinate to a thousandth of a page pixel, without trailing zeros.
QByteArray Number(double value) {
    // Three decimals are written first, so the loop stops at the point at the latest: 12.500
    // becomes 12.5, and 100.000 becomes "100." and then 100.
    QByteArray text = QByteArray::number(value, 'f', 3);
    while (text.endsWith('0')) {
        text.chop(1);
    }
    if (text.endsWith('.')) {
        text.chop(1);
    }
    // A tiny negative such as -0.0004 is rounded to -0.000 and trimmed to -0, which is written as
    // 0.
    return text == "-0" ? QByteArray("0") : text;
}

QByteArray Point(const QPainterPath::Element& element) {
    return Number(element.x) + ' ' + Number(element.y);
}

QByteArray PathData(const QPainterPath& path) {
    QByteArray data;
    for (int at = 0; at < path.elementCount(); ++at) {
        const QPainterPath::Element element = path.elementAt(at);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            // A new subpath closes the one before it; the last one is closed on return.
            if (!data.isEmpty()) {
                data += "Z";
            }
            data += "M" + Point(element);
            break;
        case QPainterPath::LineToElement:
            data += "L" + Point(element);
            break;
        case QPainterPath::CurveToElement:
            // Qt keeps a cubic curve as three elements: the first control point here, then the
            // second control point and the end point as data elements. All three are written at
            // once, and the index skips the two already used.
            data += "C" + Point(element) + ' ' + Point(path.elementAt(at + 1)) + ' ' +
                    Point(path.elementAt(at + 2));
            at += 2;
            break;
        case QPainterPath::CurveToDataElement:
            break; // taken with its curve
        }
    }
    return data.isEmpty() ? data : data + "Z";
}

// Millimetres per page pixel as the outline is printed: as large as fits within the thin margins.
double MillimetresPerPixel(const QPageSize& pageSize, QSize picture) {
    const QPageLayout layout(pageSize, QPageLayout::Landscape, OutlineMargins(), QPageLayout::Millimeter);
    const QRectF printable = layout.paintRect(QPageLayout::Millimeter);
    // The tighter direction decides. For 280 x 190 mm and a 320 x 240 picture the ratios are 0.875
    // and 0.792, so a pixel takes 0.792 mm.
    return std::min(printable.width() / picture.width(), printable.height() / picture.height());
}

} // namespace

QByteArray OutlineSvg(const Image32& picture, const QPageSize& pageSize, LineStyle style) {
    const QSize size(picture.width(), picture.height());
    const double mm = MillimetresPerPixel(pageSize, size);
    const TracedOutline traced = TraceOutline(picture, style, PenForThinLines(mm));
    const QByteArray width = Number(size.width());
    const QByteArray height = Number(size.height());
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
                     "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
                     "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + Number(mm * size.width()) +
           "mm\" height=\"" + Number(mm * size.height()) + "mm\" viewBox=\"0 0 " + width + ' ' + height +
           "\">\n";
    svg += "<title>Colouring page</title>\n";
    svg += "<defs><clipPath id=\"page\"><rect x=\"0\" y=\"0\" width=\"" + width + "\" height=\"" + height +
           "\"/></clipPath></defs>\n";
    svg += "<g clip-path=\"url(#page)\" fill=\"#000000\" fill-rule=\"evenodd\"";
    // The pen is in page pixels, the viewBox's unit, so it goes in unscaled; at 0 the shapes are
    // only filled.
    if (traced.Pen > 0) {
        svg += " stroke=\"#000000\" stroke-width=\"" + Number(traced.Pen) + "\" stroke-linejoin=\"round\"";
    }
    svg += ">\n";
    for (const QPainterPath& shape : traced.Shapes) {
        svg += "<path d=\"" + PathData(shape) + "\"/>\n";
    }
    svg += "</g>\n</svg>\n";
    return svg;
}

void ExportOutlineSvg(const QString& fileName, const Image32& picture, const QPageSize& pageSize,
                      LineStyle style) {
    // The drawing is complete before the file is touched, so a failure while tracing leaves the
    // old file alone.
    const QByteArray svg = OutlineSvg(picture, pageSize, style);
    ReplaceFileContents(std::filesystem::path(fileName.toStdU16String()),
                        std::span(reinterpret_cast<const std::uint8_t*>(svg.constData()),
                                  static_cast<std::size_t>(svg.size())));
}

} // namespace edgewise
