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

// The first page in grey at dpi, without smoothing of edges, so that a block is exact.
inline QImage RenderPdfPage(const QString& pdf, int dpi) {
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("page"));
    QProcess process;
    process.start(QStringLiteral("pdftoppm"), {"-r", QString::number(dpi), "-gray", "-aa", "no", "-aaVector",
                                               "no", "-singlefile", "-f", "1", "-l", "1", pdf, base});
    process.waitForFinished(120000);
    // A page at 600 dpi is larger than Qt reads by default.
    QImageReader::setAllocationLimit(1024);
    QImageReader reader(base + QStringLiteral(".pgm"));
    const QImage image = reader.read();
    if (image.isNull()) {
        qWarning("pdftoppm: exit %d, %s; reading: %s", process.exitCode(),
                 process.readAllStandardError().constData(), qPrintable(reader.errorString()));
    }
    return image.convertToFormat(QImage::Format_Grayscale8);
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

} // namespace edgewise::test
