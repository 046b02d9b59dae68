#pragma once

#include "TracedOutline.h"
#include "imaging/Image32.h"

#include <QByteArray>
#include <QPageSize>
#include <QString>

namespace edgewise {

// The outline as an SVG 1.1 drawing: one closed path per line shape (its outer boundary and its
// holes, filled even-odd), in page pixels, cut off at the page's edge, and as large in millimetres
// as the outline is printed on this paper (landscape, within the thin margins). No background: the
// paper is white.
QByteArray OutlineSvg(const Image32& picture, const QPageSize& pageSize, LineStyle style);

// Writes OutlineSvg to fileName through the safe replace, so that a failed write keeps the old file.
// Throws std::runtime_error "Cannot create file <fileName>" or "Stream write error".
void ExportOutlineSvg(const QString& fileName, const Image32& picture, const QPageSize& pageSize,
                      LineStyle style);

} // namespace edgewise
