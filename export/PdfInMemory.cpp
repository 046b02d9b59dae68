/*
 * Runs the caller's painting on a PDF writer whose output goes to a byte array instead of a file.
 */
#include "PdfInMemory.h"

#include "OutlinePage.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <stdexcept>

namespace edgewise {

QByteArray PdfInMemory(const QPageSize& pageSize, const std::string& cannotStart,
                       const std::function<void(QPdfWriter&, QPainter&)>& paint) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the painter before the writer, and both before the bytes are
        // returned, also when paint throws.
        QPdfWriter writer(&buffer);
        writer.setResolution(PdfResolution);
        writer.setCreator(QStringLiteral("Quorvel Edgewise"));
        SetUpOutlinePage(writer, pageSize);
        QPainter painter;
        if (!painter.begin(&writer)) {
            throw std::runtime_error(cannotStart);
        }
        paint(writer, painter);
        painter.end();
    }
    return bytes;
}

} // namespace edgewise
