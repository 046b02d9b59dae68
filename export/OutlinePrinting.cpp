/*
 * Sends one outline, or a book of picture pairs, to a QPrinter. Both print functions read the
 * layout and resolution from the printer as it stands when they run, so settings changed after the
 * setup step count. Each keeps one painter from begin() to end() and turns a false from either
 * into an exception.
 */
#include "OutlinePrinting.h"

#include "OutlinePage.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <stdexcept>

namespace edgewise {

void SetUpOutlinePrinter(QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat || printer.printerName().isEmpty()) {
        printer.setPageSize(LocalePageSize());
    }
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setPageMargins(OutlineMargins(), QPageLayout::Millimeter);
}

void PrintOutline(QPrinter& printer, const Image32& picture, LineStyle style) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        throw std::runtime_error("Printing failed: the printer could not be started");
    }
    PaintOutlinePage(painter, printer.pageLayout(), printer.resolution(), picture, style);
    // end() can still report a failure after begin() succeeded, so its result decides whether
    // printing counts as done.
    if (!painter.end()) {
        throw std::runtime_error("Printing failed");
    }
}

void PrintBook(QPrinter& printer, std::span<const BookPage> pages, LineStyle style, int threads) {
    // Tested before begin(), so that an empty book starts no print job.
    if (pages.empty()) {
        throw std::runtime_error(EmptyBookMessage);
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        throw std::runtime_error("Printing failed: the printer could not be started");
    }
    PaintBook(printer, painter, pages, style, threads);
    if (!painter.end()) {
        throw std::runtime_error("Printing failed");
    }
}

} // namespace edgewise
