/*
 * Reads picture pairs, lays each out on a landscape page and paints them as a book, on a printer
 * or into a PDF. The layout is a pure calculation from page, resolution and picture sizes; it is
 * done once to find the pen for tracing and again to paint, so both must get the same layout and
 * resolution. Tracing is shared among threads, while painting stays on the calling thread, in page
 * order. The PDF is finished in memory before the target file is replaced.
 */
#include "PictureBook.h"

#include "OutlinePage.h"
#include "PdfInMemory.h"
#include "files/SafeReplace.h"
#include "game/GameFolder.h"
#include "imaging/QImageConversion.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <thread>

namespace edgewise {

namespace {

// The small picture at about 0.44 mm a pixel: big enough to tell its colours apart, small enough
// to leave the outline most of the page.
constexpr double SmallWidthMm = 32.0;
// On paper smaller than A4 or Letter it shrinks to this share of the printable height.
constexpr double SmallHeightShare = 0.12;
// Between the heading and the outline, and between the name's line and the small picture.
constexpr double GapMm = 3.0;
constexpr double CaptionPoints = 16.0;
constexpr double NameLineMm = 110.0; // room for a child's name in large letters
constexpr double NameLinePenMm = 0.35;
constexpr double SmallFramePenMm = 0.2;

// Millimetres to inches to device pixels, rounded to the nearest: 32 mm at 600 per inch is 755.9,
// so 756.
int DevicePixels(double mm, int resolution) {
    return static_cast<int>(std::lround(mm / 25.4 * resolution));
}

QString FileName(const std::filesystem::path& path) {
    return QString::fromStdU16String(path.u16string());
}

Image32 ReadGif(const std::filesystem::path& path) {
    QImageReader reader(FileName(path));
    // The format is taken from the file's content, so a wrong extension does not stop the picture
    // from being read.
    reader.setDecideFormatFromContent(true);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        throw std::runtime_error(QStringLiteral("Cannot read the picture %1: %2")
                                     .arg(FileName(path), reader.errorString())
                                     .toStdString());
    }
    return ToImage32(picture);
}

QSize SizeOf(const Image32& image) {
    return {image.width(), image.height()};
}

// The band of the page's width across the outline's area, to centre the outline on the page's
// middle line rather than on the printable area's.
QRect CentringBand(const QRect& page, const QRect& area) {
    return {page.left(), area.top(), page.width(), area.height()};
}

// Device pixels per picture pixel, divided by the resolution, gives inches, and 25.4 makes them
// millimetres. An outline 320 wide placed 6400 wide at 600 per inch has 0.85 mm a pixel, which
// needs no pen.
double PenFor(const BookPageLayout& parts, QSize outline, int resolution) {
    return PenForThinLines(parts.Outline.width() / outline.width() / resolution * 25.4);
}

// Traces every page on up to threads threads; a page's failure is kept and the first in order thrown.
std::vector<TracedOutline> TraceInParallel(std::span<const BookPage> pages, std::span<const double> pens,
                                           int threads) {
    // One slot per page for the result and one for the failure: a thread writes only to the slots
    // of the page it took, so no lock is needed and the page order is kept.
    std::vector<TracedOutline> traced(pages.size());
    std::vector<std::exception_ptr> failures(pages.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        // fetch_add gives each index to one thread only; a thread stops at its first index past
        // the end.
        for (std::size_t at = next.fetch_add(1); at < pages.size(); at = next.fetch_add(1)) {
            // An exception leaving a thread's function would end the program, so it is stored, and
            // the thread goes on with the next page.
            try {
                traced[at] = TraceOutline(pages[at].Outline, LineStyle::Smooth, pens[at]);
            } catch (...) {
                failures[at] = std::current_exception();
            }
        }
    };
    {
        // At least one thread and no more than there are pages. The calling thread is one of them:
        // 8 threads for 3 pages give a count of 3, so two workers are started.
        const std::size_t count = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)), 1,
                                                          std::max<std::size_t>(pages.size(), 1));
        // The workers are joined when this block ends, so the failures and results below are read
        // only after all threads are done.
        std::vector<std::jthread> workers;
        for (std::size_t at = 1; at < count; ++at) {
            workers.emplace_back(work);
        }
        work();
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
    return traced;
}

void PaintHeading(QPainter& painter, const BookPageLayout& parts, int resolution) {
    QFont font = painter.font();
    font.setPointSizeF(CaptionPoints);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Measured for the painter's device, so that the widths and the descent are in its pixels.
    const QFontMetricsF metrics(font, painter.device());
    const QString caption = NameCaption();
    // Raised by the descent so that letters reaching below the baseline stay inside the band; the
    // name's line is drawn at the same height.
    const double baseline = parts.Heading.bottom() - metrics.descent();
    painter.drawText(QPointF(parts.Heading.left(), baseline), caption);
    const double lineStart = parts.Heading.left() + metrics.horizontalAdvance(caption + u' ');
    // The line ends with the band if its full length does not fit, which keeps it clear of the
    // small picture.
    const double lineEnd =
        std::min<double>(parts.Heading.right(), lineStart + DevicePixels(NameLineMm, resolution));
    painter.setPen(QPen(Qt::black, DevicePixels(NameLinePenMm, resolution), Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(lineStart, baseline), QPointF(lineEnd, baseline));
}

void PaintSmall(QPainter& painter, const BookPageLayout& parts, const Image32& small, int resolution) {
    // The smoothing, pen and brush set here must not reach the outline painted next, so the state
    // is restored afterwards.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(QRectF(parts.Small), ToQImage(small));
    painter.setPen(QPen(QColor(90, 90, 90), DevicePixels(SmallFramePenMm, resolution)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(parts.Small));
    painter.restore();
}

void PaintBookPage(QPainter& painter, const QPageLayout& layout, int resolution, const BookPage& page,
                   const TracedOutline* traced, LineStyle style) {
    const QSize outline = SizeOf(page.Outline);
    const BookPageLayout parts = LayOutBookPage(layout, resolution, outline, SizeOf(page.Small));
    painter.save();
    // The layout counts from the page's corner, the painter from the printable area's. With
    // margins of 100 pixels the origin moves by -100 both ways, and the layout's positions can be
    // used as they are.
    painter.translate(-layout.paintRectPixels(resolution).topLeft());
    PaintHeading(painter, parts, resolution);
    PaintSmall(painter, parts, page.Small, resolution);
    if (style == LineStyle::Pixels || traced == nullptr) {
        PaintOutline(painter, parts.Pixels, page.Outline);
    } else {
        PaintTracedOutline(painter, parts.Outline, outline, *traced);
    }
    painter.restore();
}

} // namespace

std::vector<BookPage> ReadBookPages(const std::filesystem::path& programDir,
                                    std::span<const std::int32_t> numbers) {
    std::vector<BookPage> pages;
    pages.reserve(numbers.size());
    for (const std::int32_t number : numbers) {
        pages.push_back({number, ReadGif(OutlinePicturePath(programDir, number)),
                         ReadGif(SmallPicturePath(programDir, number))});
    }
    return pages;
}

QString NameCaption() {
    return QCoreApplication::translate("PictureBook", "Name:");
}

BookPageLayout LayOutBookPage(const QPageLayout& layout, int resolution, QSize outline, QSize small) {
    const QRect page = layout.fullRectPixels(resolution);
    const QRect printable = layout.paintRectPixels(resolution);
    const int gap = DevicePixels(GapMm, resolution);
    int smallWidth = DevicePixels(SmallWidthMm, resolution);
    if (small.height() > 0) {
        // The height limit is turned into a width that keeps the picture's proportions. With 4510
        // printable pixels and an 80 x 60 picture it is 721, less than the 756 of 32 mm at 600 per
        // inch, and the height becomes 540.
        smallWidth = std::min(smallWidth, static_cast<int>(SmallHeightShare * printable.height() *
                                                           small.width() / small.height()));
    }
    // A picture without width gets height 0, which avoids dividing by zero.
    const int smallHeight = small.width() > 0 ? smallWidth * small.height() / small.width() : 0;
    BookPageLayout parts;
    // QRect's right() is the last pixel inside, so 1 is added to end the picture flush with the
    // printable area.
    parts.Small = QRect(printable.right() + 1 - smallWidth, printable.top(), smallWidth, smallHeight);
    parts.Heading = QRect(printable.left(), printable.top(),
                          std::max(0, parts.Small.left() - gap - printable.left()), smallHeight);
    // The heading is as high as the small picture, so one offset clears both. The height stays at
    // least 1 on very low pages.
    parts.OutlineArea = QRect(printable.left(), printable.top() + smallHeight + gap, printable.width(),
                              std::max(1, printable.height() - smallHeight - gap));
    parts.Outline = PlaceSmoothOutline(CentringBand(page, parts.OutlineArea), parts.OutlineArea, outline);
    parts.Pixels = PlaceOutline(CentringBand(page, parts.OutlineArea), parts.OutlineArea, outline);
    return parts;
}

std::vector<TracedOutline> TraceBookPages(std::span<const BookPage> pages, const QPageLayout& layout,
                                          int resolution, LineStyle style, int threads) {
    // PaintBook finds no entry for a page in this empty result and passes a null pointer, which
    // selects the pixel painting.
    if (style == LineStyle::Pixels) {
        return {};
    }
    std::vector<double> pens;
    pens.reserve(pages.size());
    for (const BookPage& page : pages) {
        const QSize outline = SizeOf(page.Outline);
        // The pen comes from the same layout the page is painted with, so the line has its
        // intended thickness at that size.
        pens.push_back(
            PenFor(LayOutBookPage(layout, resolution, outline, SizeOf(page.Small)), outline, resolution));
    }
    return TraceInParallel(pages, pens, threads);
}

void PaintBook(QPagedPaintDevice& device, QPainter& painter, std::span<const BookPage> pages, LineStyle style,
               int threads) {
    const QPageLayout layout = device.pageLayout();
    const int resolution = device.logicalDpiX();
    // A few pages per thread at a time: the traced curves of a whole large set need not all be held.
    const std::size_t chunk = 2 * static_cast<std::size_t>(std::max(threads, 1));
    // With 4 threads a chunk has 8 pages, so 20 pages are traced and painted as 8, 8 and 4.
    for (std::size_t first = 0; first < pages.size(); first += chunk) {
        const std::span<const BookPage> part = pages.subspan(first, std::min(chunk, pages.size() - first));
        const std::vector<TracedOutline> traced = TraceBookPages(part, layout, resolution, style, threads);
        for (std::size_t at = 0; at < part.size(); ++at) {
            // begin() has already opened the first page, so a new one is requested only from the
            // book's second page on, counted across chunks.
            if (first + at > 0 && !device.newPage()) {
                throw std::runtime_error("The book's next page could not be started");
            }
            PaintBookPage(painter, layout, resolution, part[at], at < traced.size() ? &traced[at] : nullptr,
                          style);
        }
    }
}

QByteArray BookPdf(std::span<const BookPage> pages, const QPageSize& pageSize, LineStyle style, int threads) {
    if (pages.empty()) {
        throw std::runtime_error(EmptyBookMessage);
    }
    return PdfInMemory(
        pageSize, "The book's PDF could not be started",
        [&](QPdfWriter& writer, QPainter& painter) { PaintBook(writer, painter, pages, style, threads); });
}

void ExportBookPdf(const QString& fileName, std::span<const BookPage> pages, const QPageSize& pageSize,
                   LineStyle style, int threads) {
    // Tracing and painting finish before the file is touched, so their failures leave it as it
    // was.
    const QByteArray pdf = BookPdf(pages, pageSize, style, threads);
    ReplaceFileContents(std::filesystem::path(fileName.toStdU16String()),
                        std::span(reinterpret_cast<const std::uint8_t*>(pdf.constData()),
                                  static_cast<std::size_t>(pdf.size())));
}

} // namespace edgewise
