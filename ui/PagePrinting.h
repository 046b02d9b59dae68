#pragma once

#include "imaging/Image32.h"

#include <QLocale>
#include <QPageSize>
#include <QRect>
#include <QString>

class QPagedPaintDevice;
class QPainter;
class QPrinter;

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

// Gives a page device the outline's page: the page size, landscape like the picture, thin margins.
void SetUpOutlinePage(QPagedPaintDevice& device, const QPageSize& pageSize);

// Readies a printer for the outline before its dialog: landscape, thin margins, and the paper of the
// printer; the locale's paper when there is no real printer (Qt's PDF fallback).
void SetUpOutlinePrinter(QPrinter& printer);

// Prints the outline as one page on printer, as the printer is set up. Throws std::runtime_error
// when the printer cannot be started.
void PrintOutline(QPrinter& printer, const Image32& picture);

// Writes the outline as a one-page PDF to fileName, replacing it whole once complete. Throws
// std::runtime_error "Cannot create file <fileName>" when it cannot be written.
void ExportOutlinePdf(const QString& fileName, const Image32& picture, const QPageSize& pageSize);

// The resolution of exported PDFs, in device pixels per inch.
inline constexpr int PdfResolution = 600;

} // namespace edgewise
