#include "PageVerdict.h"

#include "AreaCounting.h"

#include <algorithm>

namespace edgewise {

namespace {

// In thousandths of the judged pixels, so that the limits are exact.
constexpr long long FewestBlack = 5; // 0.5 %
constexpr long long MostBlack = 500; // 50 %

// One axis of a proportionally scaled picture, as the scaled placements lay it: the other side is
// rounded to nearest, at least 1, and the overflow or the band is split with the odd pixel after.
struct Span {
    int first = 0;
    int count = 0;
};

Span ScaledSpan(std::int64_t scaled, int pageSize) {
    const std::int64_t offset = (scaled - pageSize) / 2;
    const std::int64_t first = std::max<std::int64_t>(offset, 0);
    const std::int64_t last = std::min<std::int64_t>(offset + pageSize, scaled);
    return {static_cast<int>(first - offset), static_cast<int>(std::max<std::int64_t>(last - first, 0))};
}

std::int64_t ProportionalSide(std::int64_t other, std::int64_t from, std::int64_t to) {
    return std::max<std::int64_t>(1, (2 * other * to + from) / (2 * from));
}

PageArea FitArea(PictureSize picture, int pageWidth, int pageHeight) {
    const std::int64_t width = picture.width;
    const std::int64_t height = picture.height;
    const bool wider = width * pageHeight >= height * pageWidth;
    const std::int64_t scaledWidth = wider ? pageWidth : ProportionalSide(width, height, pageHeight);
    const std::int64_t scaledHeight = wider ? ProportionalSide(height, width, pageWidth) : pageHeight;
    const Span across = ScaledSpan(scaledWidth, pageWidth);
    const Span down = ScaledSpan(scaledHeight, pageHeight);
    return {across.first, down.first, across.count, down.count};
}

// The area less the reach of the border line on each side that does not lie on the page's edge.
PageArea WithoutBorderLines(PageArea area, int pageWidth, int pageHeight) {
    const int left = area.left > 0 ? BorderLineReach : 0;
    const int top = area.top > 0 ? BorderLineReach : 0;
    const int right = area.left + area.width < pageWidth ? BorderLineReach : 0;
    const int bottom = area.top + area.height < pageHeight ? BorderLineReach : 0;
    const PageArea inner{area.left + left, area.top + top, area.width - left - right,
                         area.height - top - bottom};
    return inner.width > 0 && inner.height > 0 ? inner : area;
}

} // namespace

PageArea PictureArea(PictureSize picture, std::int32_t loading, int pageWidth, int pageHeight) {
    const PageArea whole{0, 0, pageWidth, pageHeight};
    if (picture.width <= 0 || picture.height <= 0) {
        return whole;
    }
    switch (loading) {
    case 0:
        return {0, 0, std::min(picture.width, pageWidth), std::min(picture.height, pageHeight)};
    case 2:
        return FitArea(picture, pageWidth, pageHeight);
    default:
        return whole;
    }
}

PageVerdict JudgePage(const Image32& outline, PageArea area) {
    const PageArea judged = WithoutBorderLines(area, outline.width(), outline.height());
    PageVerdict verdict;
    for (int y = std::max(judged.top, 0); y < std::min(judged.top + judged.height, outline.height()); ++y) {
        for (int x = std::max(judged.left, 0); x < std::min(judged.left + judged.width, outline.width());
             ++x) {
            ++verdict.pixels;
            verdict.blackPixels += IsWhitePixel(outline, x, y) ? 0 : 1;
        }
    }
    if (verdict.pixels == 0) {
        return verdict;
    }
    if (verdict.blackPixels * 1000 < FewestBlack * verdict.pixels) {
        verdict.kind = PageKind::NearlyBlank;
    } else if (verdict.blackPixels * 1000 > MostBlack * verdict.pixels) {
        verdict.kind = PageKind::MostlyBlack;
    }
    return verdict;
}

} // namespace edgewise
