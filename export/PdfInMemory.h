#pragma once

#include <QByteArray>
#include <functional>
#include <string>

class QPageSize;
class QPainter;
class QPdfWriter;

namespace edgewise {

// A PDF file made in memory: the writer at PdfResolution, set up as every outline page is (landscape
// within thin margins, on pageSize), painted by paint. Throws std::runtime_error(cannotStart) when
// the painter cannot begin.
QByteArray PdfInMemory(const QPageSize& pageSize, const std::string& cannotStart,
                       const std::function<void(QPdfWriter&, QPainter&)>& paint);

} // namespace edgewise
