#pragma once

#include "OutlinePage.h"
#include "TracedOutline.h"
#include "imaging/Image32.h"

#include <QByteArray>
#include <QPageSize>
#include <QRect>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

class QPageLayout;
class QPagedPaintDevice;
class QPainter;

namespace edgewise {

// A colouring book of the game's pictures: one page per pair, its outline as the single page prints
// it, a line for the child's name and the small colour picture in a corner to show what to colour.

struct BookPage {
    std::int32_t Number = 0;
    Image32 Outline{0, 0};
    Image32 Small{0, 0};
};

// Reads these pairs of the game in programDir, in the order given. Throws std::runtime_error
// "Cannot read the picture <file>: <reason>" for the first file that cannot be read.
std::vector<BookPage> ReadBookPages(const std::filesystem::path& programDir,
                                    std::span<const std::int32_t> numbers);

// The caption before the name's line, in the user's language.
QString NameCaption();

// Where a book page's parts go, in device pixels with the page's top-left corner at 0, 0: the name
// line and the small picture across the top of the printable area, the outline centred below them.
struct BookPageLayout {
    QRect Heading;           // the band of the caption and the name's line
    QRect Small;             // the small colour picture, in the top-right corner
    QRect OutlineArea;       // what the outline is placed in, below the heading
    QRectF Outline;          // the smooth outline's place in OutlineArea
    OutlinePlacement Pixels; // the outline in pixels: in OutlineArea, whole device pixels each
};
BookPageLayout LayOutBookPage(const QPageLayout& layout, int resolution, QSize outline, QSize small);

// The traced outline of each page as it is printed on this layout and resolution, traced on up to
// threads threads at once; each one is the same whatever the number of threads. Empty for pixels.
std::vector<TracedOutline> TraceBookPages(std::span<const BookPage> pages, const QPageLayout& layout,
                                          int resolution, LineStyle style, int threads);

// Paints the book on device through painter (begun on it), one page each, starting a new page
// between them; the painter's origin is the printable area's corner, as a printer's and a PDF
// writer's are. The outlines are traced a few pages at a time on up to threads threads.
void PaintBook(QPagedPaintDevice& device, QPainter& painter, std::span<const BookPage> pages, LineStyle style,
               int threads);

// The whole book as a PDF in memory, at PdfResolution, landscape within thin margins. Throws
// std::runtime_error "There are no pictures for the book" when pages is empty.
QByteArray BookPdf(std::span<const BookPage> pages, const QPageSize& pageSize, LineStyle style, int threads);

// Writes BookPdf to fileName through the safe replace, so that a failed write keeps the old file.
// Throws std::runtime_error "Cannot create file <fileName>" or "Stream write error" as well.
void ExportBookPdf(const QString& fileName, std::span<const BookPage> pages, const QPageSize& pageSize,
                   LineStyle style, int threads);

// Thrown for a book without pages.
inline constexpr const char* EmptyBookMessage = "There are no pictures for the book";

} // namespace edgewise
