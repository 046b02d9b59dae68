#pragma once

// Reading back an exported or printed PDF page with poppler's tools, and checking that it shows a
// picture as exact blocks of whole device pixels.

#include "imaging/Image32.h"

#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace edgewise::test {

// Whether poppler-utils is there; without it a test skips, except in CI, where it fails.
inline bool PopplerAvailable() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

#define EDGEWISE_REQUIRE_POPPLER()                                                                           \
    do {                                                                                                     \
        if (!edgewise::test::PopplerAvailable()) {                                                           \
            QVERIFY2(qgetenv("CI") != "true", "pdftoppm and pdfinfo (poppler-utils) are needed in CI");      \
            QSKIP("pdftoppm and pdfinfo (poppler-utils) are not installed");                                 \
        }                                                                                                    \
    } while (false)

// pdfinfo's page size, e.g. "841.89 x 595.28 pts (A4)".
inline QString PdfPageSize(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {pdf});
    process.waitForFinished(60000);
    const QString info = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Page size:\\s*(.*)")).match(info);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

// pdfinfo's count of pages; 0 when it cannot read the file.
inline int PdfPageCount(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {pdf});
    process.waitForFinished(60000);
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Pages:\\s*(\\d+)"))
                                              .match(QString::fromLocal8Bit(process.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// A page (the first unless told) in grey at dpi, without smoothing of edges, so that a block is
// exact; in colour when asked, as RGB32.
inline QImage RenderPdfPage(const QString& pdf, int dpi, int page = 1, bool colour = false) {
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("page"));
    QStringList arguments{"-r",
                          QString::number(dpi),
                          "-aa",
                          "no",
                          "-aaVector",
                          "no",
                          "-singlefile",
                          "-f",
                          QString::number(page),
                          "-l",
                          QString::number(page),
                          pdf,
                          base};
    if (!colour) {
        arguments.prepend(QStringLiteral("-gray"));
    }
    QProcess process;
    process.start(QStringLiteral("pdftoppm"), arguments);
    process.waitForFinished(120000);
    // A page at 600 dpi is larger than Qt reads by default.
    QImageReader::setAllocationLimit(1024);
    QImageReader reader(base + (colour ? QStringLiteral(".ppm") : QStringLiteral(".pgm")));
    const QImage image = reader.read();
    if (image.isNull()) {
        qWarning("pdftoppm: exit %d, %s; reading: %s", process.exitCode(),
                 process.readAllStandardError().constData(), qPrintable(reader.errorString()));
    }
    return image.convertToFormat(colour ? QImage::Format_RGB32 : QImage::Format_Grayscale8);
}

struct BlockCheck {
    QString problem; // empty when the page shows the picture exactly
    int scale = 0;
    QRect target;
};

// The dark pixels of the picture, and those of the page, fix where the picture's blocks lie. Every
// picture pixel must be a scale x scale block of its own colour (black or white) and everything
// around the picture white. The page's corner lies at a fraction of a point, so the renderer may
// shift edges by up to one pixel: the dark area may be one pixel wider and higher than its blocks,
// and each block is checked inside its one-pixel rim.
inline BlockCheck CheckOutlineBlocks(const QImage& page, const Image32& picture) {
    BlockCheck check;
    QRect dark;
    for (int y = 0; y < page.height(); ++y) {
        const uchar* row = page.constScanLine(y);
        for (int x = 0; x < page.width(); ++x) {
            if (row[x] < 128) {
                dark |= QRect(x, y, 1, 1);
            }
        }
    }
    QRect pictureDark;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.red(x, y) == 0) {
                pictureDark |= QRect(x, y, 1, 1);
            }
        }
    }
    check.scale = pictureDark.isEmpty() ? 0 : dark.width() / pictureDark.width();
    const int extraWidth = dark.width() - check.scale * pictureDark.width();
    const int extraHeight = dark.height() - check.scale * pictureDark.height();
    if (check.scale < 3 || extraWidth > 1 || extraHeight < 0 || extraHeight > 1) {
        check.problem = QStringLiteral("the dark area %1 x %2 is no whole multiple of the picture's")
                            .arg(dark.width())
                            .arg(dark.height());
        return check;
    }
    check.target = QRect(dark.topLeft() - pictureDark.topLeft() * check.scale,
                         QSize(picture.width(), picture.height()) * check.scale);
    const QRect& target = check.target;
    for (int y = 0; y < page.height(); ++y) {
        const uchar* row = page.constScanLine(y);
        for (int x = 0; x < page.width(); ++x) {
            int expected = 255;
            if (target.adjusted(0, 0, 1, 1).contains(x, y)) {
                const int px = std::min((x - target.left()) / check.scale, picture.width() - 1);
                const int py = std::min((y - target.top()) / check.scale, picture.height() - 1);
                const int inX = x - target.left() - px * check.scale;
                const int inY = y - target.top() - py * check.scale;
                if (inX < 1 || inY < 1 || inX >= check.scale - 1 || inY >= check.scale - 1) {
                    continue; // the rim, where a shifted edge may fall
                }
                expected = picture.red(px, py) == 0 ? 0 : 255;
            }
            if (row[x] != expected) {
                check.problem =
                    QStringLiteral("page pixel %1, %2 is %3, not %4").arg(x).arg(y).arg(row[x]).arg(expected);
                return check;
            }
        }
    }
    return check;
}

// The white 4-connected areas of a grey picture (lighter than mid-grey), labelled 0, 1, ..., -1 on
// ink, by a plain flood fill.
inline std::vector<int> WhiteAreas(const QImage& grey, int* count) {
    const int width = grey.width();
    const int height = grey.height();
    std::vector<int> label(static_cast<std::size_t>(width * height), -1);
    const auto white = [&](int x, int y) { return grey.constScanLine(y)[x] >= 128; };
    int next = 0;
    std::vector<QPoint> stack;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!white(x, y) || label[static_cast<std::size_t>(y * width + x)] >= 0) {
                continue;
            }
            label[static_cast<std::size_t>(y * width + x)] = next;
            stack.push_back({x, y});
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint n = p + d;
                    if (n.x() >= 0 && n.y() >= 0 && n.x() < width && n.y() < height && white(n.x(), n.y()) &&
                        label[static_cast<std::size_t>(n.y() * width + n.x())] < 0) {
                        label[static_cast<std::size_t>(n.y() * width + n.x())] = next;
                        stack.push_back(n);
                    }
                }
            }
            ++next;
        }
    }
    *count = next;
    return label;
}

// The outline in grey: 255 white, 0 for every other pixel.
inline QImage GreyOutline(const Image32& picture) {
    QImage grey(picture.width(), picture.height(), QImage::Format_Grayscale8);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool white =
                picture.red(x, y) == 255 && picture.green(x, y) == 255 && picture.blue(x, y) == 255;
            grey.scanLine(y)[x] = white ? 255 : 0;
        }
    }
    return grey;
}

// Whether a drawing of the outline at its own size has the outline's white areas: as many, each
// with its one counterpart sharing at least share of the larger one's pixels. Areas under smallest
// pixels (0: none) need only not run into another area. Empty when it has, else what differs.
inline QString CompareAreas(const QImage& drawing, const Image32& picture, double share, int smallest = 0) {
    int ours = 0;
    int theirs = 0;
    const std::vector<int> page = WhiteAreas(GreyOutline(picture), &ours);
    const std::vector<int> drawn = WhiteAreas(drawing.convertToFormat(QImage::Format_Grayscale8), &theirs);
    if (smallest == 0 && ours != theirs) {
        return QStringLiteral("%1 areas drawn, the page has %2").arg(theirs).arg(ours);
    }
    std::vector<int> pageSize(static_cast<std::size_t>(ours), 0);
    std::vector<int> drawnSize(static_cast<std::size_t>(std::max(ours, theirs)), 0);
    std::map<std::pair<int, int>, int> common;
    for (std::size_t at = 0; at < page.size(); ++at) {
        if (page[at] >= 0) {
            ++pageSize[static_cast<std::size_t>(page[at])];
        }
        if (drawn[at] >= 0) {
            ++drawnSize[static_cast<std::size_t>(drawn[at])];
        }
        if (page[at] >= 0 && drawn[at] >= 0) {
            ++common[{page[at], drawn[at]}];
        }
    }
    std::vector<int> partner(static_cast<std::size_t>(ours), -1);
    for (const auto& [pair, pixels] : common) {
        const auto [area, piece] = pair;
        const int larger =
            std::max(pageSize[static_cast<std::size_t>(area)], drawnSize[static_cast<std::size_t>(piece)]);
        if (pixels >= share * larger) {
            partner[static_cast<std::size_t>(area)] = piece;
        }
    }
    std::vector<bool> taken(static_cast<std::size_t>(std::max(ours, theirs)), false);
    for (int area = 0; area < ours; ++area) {
        const int piece = partner[static_cast<std::size_t>(area)];
        if (pageSize[static_cast<std::size_t>(area)] < smallest) {
            continue;
        }
        if (piece < 0 || taken[static_cast<std::size_t>(piece)]) {
            return QStringLiteral("area %1 (%2 pixels) has no counterpart")
                .arg(area)
                .arg(pageSize[static_cast<std::size_t>(area)]);
        }
        taken[static_cast<std::size_t>(piece)] = true;
    }
    return {};
}

// A rendered page of the smooth outline sampled at the centre of each of the picture's pixels, where
// Export PDF and Print put it: centred, as large as fits within 6 mm margins.
inline QImage SampleSmoothPage(const QImage& page, int dpi, QSize picture) {
    const double margin = 6.0 / 25.4 * dpi;
    const double scale = std::min((page.width() - 2 * margin) / picture.width(),
                                  (page.height() - 2 * margin) / picture.height());
    const QPointF corner((page.width() - scale * picture.width()) / 2,
                         (page.height() - scale * picture.height()) / 2);
    QImage sampled(picture, QImage::Format_Grayscale8);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int px = static_cast<int>(corner.x() + (x + 0.5) * scale);
            const int py = static_cast<int>(corner.y() + (y + 0.5) * scale);
            sampled.scanLine(y)[x] = page.constScanLine(py)[px];
        }
    }
    return sampled;
}

} // namespace edgewise::test
