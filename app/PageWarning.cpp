/*
 * Turns the share of black pixels in a finished page into a translated hint, or into nothing when
 * the share is within both limits or the page has no pixels.
 */
#include "PageWarning.h"

#include "imaging/AreaCounting.h"

#include <QCoreApplication>

namespace edgewise {

namespace {

// In thousandths of the page, so that the limits are exact.
constexpr long long FewestBlack = 5; // 0.5 %
constexpr long long MostBlack = 500; // 50 %

} // namespace

std::optional<QString> PageWarning(const Image32& result) {
    const PageFigures figures = CountPageAreas(result);
    if (figures.pixels == 0) {
        return std::nullopt;
    }
    const long long black = figures.blackPixels;
    const double percent = 100.0 * static_cast<double>(black) / figures.pixels;
    // Only the displayed share is rounded; the tests use the exact counts, so 46 black of 10000
    // warns although the text reads 0.5 %.
    const QString share = QString::number(percent, 'f', 1);
    // Cross-multiplying keeps the limit itself quiet: 5 black of 1000 compares 5000 < 5000, which
    // is false.
    if (black * 1000 < FewestBlack * figures.pixels) {
        return QCoreApplication::translate(
                   "PageWarning", "This page is nearly blank (%1 % black): try Middle or Light, Fit or Fill, "
                                  "or the Photo preset under Options.")
            .arg(share);
    }
    if (black * 1000 > MostBlack * figures.pixels) {
        return QCoreApplication::translate(
                   "PageWarning", "This page is mostly black (%1 % black): try Middle or Light, Fit or Fill, "
                                  "or the Photo preset under Options.")
            .arg(share);
    }
    return std::nullopt;
}

} // namespace edgewise
