#pragma once

#include "TracedOutline.h"
#include "imaging/Image32.h"

#include <QLocale>
#include <QMarginsF>
#include <QPageSize>
#include <QRect>
#include <QRectF>
#include <QString>

class QPageLayout;
class QPagedPaintDevice;
class QPainter;

namespace edgewise {

// Letter where paper comes in US sizes (the US measurement system, and Canada, which keeps Letter
// paper although it measures in metric), A4 everywhere else.
QPageSize LocalePageSize(const QLocale& locale = QLocale());

// Where the outline goes on a page: centred on the page, as large as fits into the printable area
// at a whole number of device pixels per picture pixel (at least 1).
struct OutlinePlacement {
    QRect Target; // in the device's pixels, the page's top-left corner at 0, 0
    int Scale = 1;
};
OutlinePlacement PlaceOutline(const QRect& page, const QRect& printable, QSize picture);

// Paints the picture into target, each of its pixels an exact Scale x Scale block, drawn as filled
// rectangles without smoothing so that lines stay crisp at any resolution. White is the paper.
void PaintOutline(QPainter& painter, const OutlinePlacement& placement, const Image32& picture);

// Where the smooth outline goes: centred on the page, as large as fits into the printable area.
QRectF PlaceSmoothOutline(const QRect& page, const QRect& printable, QSize picture);

// Paints the traced outline into target (device pixels), cut off at the page's edge: black paths, and
// the pen along them when the traced outline has one.
void PaintTracedOutline(QPainter& painter, const QRectF& target, QSize picture, const TracedOutline& traced);

// Paints the outline on a device's page of this layout and resolution; the painter's origin is the
// printable area's corner, as a printer's and a PDF writer's are. Smooth lines are traced as large
// as fits, as thick as the page's and at least ThinnestLineMm; pixels as PaintOutline paints them.
void PaintOutlinePage(QPainter& painter, const QPageLayout& layout, int resolution, const Image32& picture,
                      LineStyle style);

// Gives a page device the outline's page: the page size, landscape like the picture, thin margins.
void SetUpOutlinePage(QPagedPaintDevice& device, const QPageSize& pageSize);

// The outline's margins, in millimetres, for devices set up one value at a time.
QMarginsF OutlineMargins();

// Writes the outline as a one-page PDF to fileName. The page is made in memory, then written beside
// the file, every write and the flush checked, and renamed over it only when complete, so that a full
// disk leaves the file that was there as it was. Throws std::runtime_error "Cannot create file
// <fileName>" when it cannot be written there, "Stream write error" when writing or flushing fails.
void ExportOutlinePdf(const QString& fileName, const Image32& picture, const QPageSize& pageSize,
                      LineStyle style);

// The resolution of exported PDFs, in device pixels per inch.
inline constexpr int PdfResolution = 600;

} // namespace edgewise
