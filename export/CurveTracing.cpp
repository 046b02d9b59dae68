#include "CurveTracing.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <memory>
#include <new>
#include <potracelib.h>

namespace edgewise {

namespace {

constexpr int WordBits = static_cast<int>(sizeof(potrace_word) * CHAR_BIT);
// Page pixels traced beyond each edge of the page, so that curves round off outside it.
constexpr int Rim = 2;
// Interpolated darkness from which a point is ink: one half, between the pixel centres of ink (1)
// and of paper (0), so that a smoothing renderer sees each pixel as much ink or paper as the page has.
constexpr double InkLevel = 0.5;

struct ParamFree {
    void operator()(potrace_param_t* param) const { potrace_param_free(param); }
};
struct StateFree {
    void operator()(potrace_state_t* state) const { potrace_state_free(state); }
};

// Catmull-Rom weights of the four samples around t in [0, 1).
std::array<double, 4> CubicWeights(double t) {
    const double t2 = t * t;
    const double t3 = t2 * t;
    return {(-t3 + 2 * t2 - t) / 2, (3 * t3 - 5 * t2 + 2) / 2, (-3 * t3 + 4 * t2 + t) / 2, (t3 - t2) / 2};
}

// For each fine column (or row), its first page sample and the four weights.
struct Taps {
    std::vector<int> first;
    std::vector<std::array<double, 4>> weights;
};

Taps TapsFor(int finePixels) {
    Taps taps;
    for (int u = 0; u < finePixels; ++u) {
        // The fine pixel's centre in page pixels from the page's corner, then from the first centre.
        const double centre = (u + 0.5) / TracingFactor - Rim - 0.5;
        const double below = std::floor(centre);
        taps.first.push_back(static_cast<int>(below) - 1);
        taps.weights.push_back(CubicWeights(centre - below));
    }
    return taps;
}

struct FineBitmap {
    std::vector<potrace_word> words;
    potrace_bitmap_t bitmap{};
};

void SetFine(FineBitmap& fine, int u, int v) {
    if (u >= 0 && v >= 0 && u < fine.bitmap.w && v < fine.bitmap.h) {
        fine.words[static_cast<std::size_t>(v * fine.bitmap.dy + u / WordBits)] |=
            potrace_word{1} << (WordBits - 1 - u % WordBits);
    }
}

// Where two ink pixels meet only at a corner, the level passes through that very point: a block of
// ink half a page pixel across keeps them one line, as the game's fill sees them.
void JoinCornerContacts(const InkShapes& page, FineBitmap& fine) {
    const auto ink = [&page](int x, int y) { return page.areaAt(x, y) < 0; };
    for (int y = 1; y < page.Height; ++y) {
        for (int x = 1; x < page.Width; ++x) {
            const bool falling = ink(x - 1, y - 1) && ink(x, y) && !ink(x, y - 1) && !ink(x - 1, y);
            const bool rising = ink(x, y - 1) && ink(x - 1, y) && !ink(x - 1, y - 1) && !ink(x, y);
            if (!falling && !rising) {
                continue;
            }
            const int u = (x + Rim) * TracingFactor;
            const int v = (y + Rim) * TracingFactor;
            for (int dv = -1; dv <= 0; ++dv) {
                for (int du = -1; du <= 0; ++du) {
                    SetFine(fine, u + du, v + dv);
                }
            }
        }
    }
}

FineBitmap FineInk(const InkShapes& page) {
    const int width = (page.Width + 2 * Rim) * TracingFactor;
    const int height = (page.Height + 2 * Rim) * TracingFactor;
    const Taps columns = TapsFor(width);
    const Taps rows = TapsFor(height);
    const auto ink = [&page](int x, int y) {
        return page.areaAt(std::clamp(x, 0, page.Width - 1), std::clamp(y, 0, page.Height - 1)) < 0 ? 1.0
                                                                                                    : 0.0;
    };
    // Each page row interpolated across first, then the fine rows from those.
    const int pageRows = page.Height + 2 * Rim + 4;
    std::vector<double> across(static_cast<std::size_t>(pageRows) * static_cast<std::size_t>(width));
    for (int r = 0; r < pageRows; ++r) {
        const int y = r - Rim - 2;
        for (int u = 0; u < width; ++u) {
            double sum = 0;
            for (int k = 0; k < 4; ++k) {
                sum += columns.weights[static_cast<std::size_t>(u)][static_cast<std::size_t>(k)] *
                       ink(columns.first[static_cast<std::size_t>(u)] + k, y);
            }
            across[static_cast<std::size_t>(r) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(u)] = sum;
        }
    }
    FineBitmap fine;
    fine.bitmap.w = width;
    fine.bitmap.h = height;
    fine.bitmap.dy = (width + WordBits - 1) / WordBits;
    fine.words.assign(static_cast<std::size_t>(fine.bitmap.dy) * static_cast<std::size_t>(height), 0);
    for (int v = 0; v < height; ++v) {
        const int firstRow = rows.first[static_cast<std::size_t>(v)] + Rim + 2;
        const std::array<double, 4>& weights = rows.weights[static_cast<std::size_t>(v)];
        for (int u = 0; u < width; ++u) {
            double sum = 0;
            for (int k = 0; k < 4; ++k) {
                const int r = std::clamp(firstRow + k, 0, pageRows - 1);
                sum += weights[static_cast<std::size_t>(k)] *
                       across[static_cast<std::size_t>(r) * static_cast<std::size_t>(width) +
                              static_cast<std::size_t>(u)];
            }
            if (sum >= InkLevel) {
                fine.words[static_cast<std::size_t>(v * fine.bitmap.dy + u / WordBits)] |=
                    potrace_word{1} << (WordBits - 1 - u % WordBits);
            }
        }
    }
    JoinCornerContacts(page, fine);
    fine.bitmap.map = fine.words.data();
    return fine;
}

void AddCurve(QPainterPath& path, const potrace_curve_t& curve) {
    const auto point = [](const potrace_dpoint_t& p) {
        return QPointF(p.x / TracingFactor - Rim, p.y / TracingFactor - Rim);
    };
    path.moveTo(point(curve.c[curve.n - 1][2]));
    for (int i = 0; i < curve.n; ++i) {
        if (curve.tag[i] == POTRACE_CORNER) {
            path.lineTo(point(curve.c[i][1]));
            path.lineTo(point(curve.c[i][2]));
        } else {
            path.cubicTo(point(curve.c[i][0]), point(curve.c[i][1]), point(curve.c[i][2]));
        }
    }
    path.closeSubpath();
}

// Every outer boundary with its holes; what lies in a hole is a shape of its own.
void CollectShapes(const potrace_path_t* first, std::vector<QPainterPath>& shapes) {
    for (const potrace_path_t* outer = first; outer != nullptr; outer = outer->sibling) {
        QPainterPath shape;
        shape.setFillRule(Qt::OddEvenFill);
        AddCurve(shape, outer->curve);
        for (const potrace_path_t* hole = outer->childlist; hole != nullptr; hole = hole->sibling) {
            AddCurve(shape, hole->curve);
        }
        shapes.push_back(std::move(shape));
        for (const potrace_path_t* hole = outer->childlist; hole != nullptr; hole = hole->sibling) {
            CollectShapes(hole->childlist, shapes);
        }
    }
}

} // namespace

std::vector<QPainterPath> SmoothShapes(const InkShapes& page) {
    const std::unique_ptr<potrace_param_t, ParamFree> param(potrace_param_default());
    if (!param) {
        throw std::bad_alloc();
    }
    param->turdsize = 0;                          // every speck and every pinhole stays
    param->turnpolicy = POTRACE_TURNPOLICY_BLACK; // ink meeting at a corner is one line
    param->alphamax = 1.0;
    param->opticurve = 1;
    param->opttolerance = 0.2;
    FineBitmap fine = FineInk(page);
    const std::unique_ptr<potrace_state_t, StateFree> state(potrace_trace(param.get(), &fine.bitmap));
    if (!state || state->status != POTRACE_STATUS_OK) {
        throw std::bad_alloc();
    }
    std::vector<QPainterPath> shapes;
    CollectShapes(state->plist, shapes);
    return shapes;
}

} // namespace edgewise
