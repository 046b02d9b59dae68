#pragma once

#include "Image32.h"
#include "SourceLoading.h"

#include <cstdint>

namespace edgewise {

// The part of the page that shows the picture itself, in page pixels.
struct PageArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PageArea&, const PageArea&) = default;
};

// Where a picture of this size lies on a page of pageWidth x pageHeight in this way of loading: the
// whole page for Stretch and Fill, the picture between its white bands for Fit, and for Cut the
// part of the page it covers from the top-left corner.
PageArea PictureArea(PictureSize picture, std::int32_t loading, int pageWidth, int pageHeight);

enum class PageKind { Fine, NearlyBlank, MostlyBlack };

struct PageVerdict {
    PageKind kind = PageKind::Fine;
    long long blackPixels = 0;
    long long pixels = 0; // those judged
    double blackPercent() const {
        return pixels == 0 ? 0.0 : 100.0 * static_cast<double>(blackPixels) / pixels;
    }
};

// Where the picture meets the rest of the page (Fit's white bands, what Cut leaves) the outline
// draws that border, up to this many pixels into the picture with the widest lines: no line of the
// picture's own.
inline constexpr int BorderLineReach = 4;

// A page under 0.5 % or over 50 % black is no page to colour. Only the picture's own area counts,
// less BorderLineReach pixels along each side that borders the rest of the page (all of the area
// when that leaves nothing).
PageVerdict JudgePage(const Image32& outline, PageArea area);

} // namespace edgewise
