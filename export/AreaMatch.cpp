/*
 * Renders shapes to a greyscale image and compares the white areas of such a drawing with those of
 * the page. A Comparison splits the drawing into connected pieces, FindOwners notes which page
 * area each white piece lies over, and the later steps turn those owners into page pixels. Pieces
 * to be reported whole are first marked in reported_ and written out together, so
 * AddReportedPieces has to follow all the marking. Drawing coordinates are scale times finer than
 * page coordinates, and changes_ holds page pixels.
 */
#include "AreaMatch.h"

#include "imaging/AreaCounting.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cstdint>
#include <deque>

namespace edgewise {

namespace {

// The same value that InkShapes::areaAt gives for ink, so its result can be compared with NoArea
// directly. Real areas count from 0, which leaves the negative numbers free for both markers.
constexpr std::int32_t NoArea = -1;
constexpr std::int32_t SeveralAreas = -2;

// 1 for white, 0 for ink, row by row.
std::vector<std::uint32_t> WhiteOf(const QImage& drawing) {
    std::vector<std::uint32_t> white(static_cast<std::size_t>(drawing.width()) *
                                     static_cast<std::size_t>(drawing.height()));
    for (int y = 0; y < drawing.height(); ++y) {
        // Fetched row by row because QImage may pad its rows. One byte is read per pixel, so the
        // drawing must be in an 8-bit format such as the one DrawShapes returns.
        const uchar* row = drawing.constScanLine(y);
        for (int x = 0; x < drawing.width(); ++x) {
            white[static_cast<std::size_t>(y * drawing.width() + x)] = row[x] >= 128 ? 1 : 0;
        }
    }
    return white;
}

class Comparison {
public:
    Comparison(const InkShapes& page, const QImage& drawing, int scale)
        : page_(page), width_(drawing.width()), height_(drawing.height()), scale_(scale),
          white_(WhiteOf(drawing)), pieces_(LabelComponents(white_, width_, height_)) {}

    std::vector<QPoint> changes() {
        FindOwners();
        for (std::size_t piece = 0; piece < owner_.size(); ++piece) {
            if (!isWhitePiece(piece)) {
                continue;
            }
            if (owner_[piece] == NoArea) {
                AddPixelsOf(piece); // opened inside the ink
            } else if (owner_[piece] == SeveralAreas) {
                AddMeetings(piece);
            }
        }
        AddLostAndBroken();
        AddReportedPieces();
        std::sort(changes_.begin(), changes_.end(),
                  [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
        // std::unique drops only neighbouring duplicates, hence the sort before it. Duplicates are
        // normal: at scale 4, up to 16 drawing pixels fall on one page pixel.
        changes_.erase(std::unique(changes_.begin(), changes_.end()), changes_.end());
        return changes_;
    }

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }
    // Integer division maps drawing pixels back: at scale 4, x from 8 to 11 gives page column 2.
    // The drawing may not be larger than the page times scale, as areaAt does not check its range.
    std::int32_t areaUnder(int x, int y) const { return page_.areaAt(x / scale_, y / scale_); }
    bool isWhitePiece(std::size_t piece) const { return whitePiece_[piece]; }

    // The page's area each white piece of the drawing lies over, NoArea or SeveralAreas.
    void FindOwners() {
        owner_.assign(pieces_.size.size(), NoArea);
        whitePiece_.assign(pieces_.size.size(), false);
        reported_.assign(pieces_.size.size(), false);
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const std::size_t at = index(x, y);
                if (white_[at] == 0) {
                    continue;
                }
                const auto piece = static_cast<std::size_t>(pieces_.label[at]);
                whitePiece_[piece] = true;
                const std::int32_t area = areaUnder(x, y);
                std::int32_t& owner = owner_[piece];
                // White over the page's ink says nothing about the owner, and SeveralAreas is
                // final. One pixel over an area is enough to count.
                if (area == NoArea || owner == SeveralAreas) {
                    continue;
                }
                // A piece over areas 3, 3 and 5 in turn goes from NoArea to 3, stays 3, then
                // becomes SeveralAreas.
                owner = owner == NoArea ? area : (owner == area ? area : SeveralAreas);
            }
        }
    }

    void AddPixelsOf(std::size_t piece) { reported_[piece] = true; }

    void AddReportedPieces() {
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const std::int32_t piece = pieces_.label[index(x, y)];
                // The white test comes first, so an ink pixel's label is never used as an index
                // here.
                if (white_[index(x, y)] != 0 && reported_[static_cast<std::size_t>(piece)]) {
                    changes_.emplace_back(x / scale_, y / scale_);
                }
            }
        }
    }

    // Spreads each area's label from the piece's pixels over it into the rest of the piece; where
    // two labels meet, the areas run together.
    void AddMeetings(std::size_t piece) {
        const auto member = static_cast<std::int32_t>(piece);
        std::vector<std::int32_t> label(white_.size(), NoArea);
        std::deque<std::size_t> queue;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const std::size_t at = index(x, y);
                // All pixels over an area are seeds and enter the queue before any spreading, so
                // the fronts advance one step at a time from every area at once.
                if (pieces_.label[at] == member && areaUnder(x, y) != NoArea) {
                    label[at] = areaUnder(x, y);
                    queue.push_back(at);
                }
            }
        }
        const auto visit = [&](std::size_t from, int x, int y) {
            if (x < 0 || y < 0 || x >= width_ || y >= height_) {
                return;
            }
            const std::size_t at = index(x, y);
            if (pieces_.label[at] != member) {
                return;
            }
            // The first label to arrive stays, so each pixel is queued at most once and the loop
            // ends.
            if (label[at] == NoArea) {
                label[at] = label[from];
                queue.push_back(at);
            } else if (label[at] != label[from]) {
                // Over a gap one page pixel wide at scale 4, columns 4 to 7 lie between the areas:
                // one label takes 4 and 5, the other 7 and 6. They meet between 5 and 6, and both
                // give page column 1.
                changes_.emplace_back(x / scale_, y / scale_);
            }
        };
        while (!queue.empty()) {
            const std::size_t at = queue.front();
            queue.pop_front();
            const int x = static_cast<int>(at % static_cast<std::size_t>(width_));
            const int y = static_cast<int>(at / static_cast<std::size_t>(width_));
            visit(at, x + 1, y);
            visit(at, x - 1, y);
            visit(at, x, y + 1);
            visit(at, x, y - 1);
        }
    }

    // Areas that no piece of the drawing carries, and areas carried by several pieces: the pixels of
    // the lost area, or of every piece but the largest.
    void AddLostAndBroken() {
        std::vector<std::vector<std::size_t>> carriers(static_cast<std::size_t>(page_.Areas));
        for (std::size_t piece = 0; piece < owner_.size(); ++piece) {
            // A non-negative owner means the piece lies over exactly one area.
            if (isWhitePiece(piece) && owner_[piece] >= 0) {
                carriers[static_cast<std::size_t>(owner_[piece])].push_back(piece);
            }
        }
        std::vector<bool> lost(carriers.size(), false);
        bool anyLost = false;
        for (std::size_t area = 0; area < carriers.size(); ++area) {
            std::vector<std::size_t>& pieces = carriers[area];
            if (pieces.empty()) {
                lost[area] = anyLost = true;
                continue;
            }
            // Largest first, so the loop below can start at 1 and spare it: of sizes 40, 900 and
            // 7, the pieces of 40 and 7 are marked.
            std::sort(pieces.begin(), pieces.end(),
                      [this](std::size_t a, std::size_t b) { return pieces_.size[a] > pieces_.size[b]; });
            for (std::size_t at = 1; at < pieces.size(); ++at) {
                AddPixelsOf(pieces[at]);
            }
        }
        if (!anyLost) {
            return;
        }
        // Lost areas are read from the page itself, so these coordinates are already page pixels
        // and are not divided by scale_.
        for (int y = 0; y < page_.Height; ++y) {
            for (int x = 0; x < page_.Width; ++x) {
                const std::int32_t area = page_.areaAt(x, y);
                if (area >= 0 && lost[static_cast<std::size_t>(area)]) {
                    changes_.emplace_back(x, y);
                }
            }
        }
    }

    // Held by reference, so the page must outlive the Comparison.
    const InkShapes& page_;
    int width_;
    int height_;
    int scale_;
    // Must stay declared before pieces_, and after width_ and height_: members are initialised in
    // declaration order, and pieces_ is computed from all three.
    std::vector<std::uint32_t> white_;
    Components pieces_;
    std::vector<std::int32_t> owner_;
    std::vector<bool> whitePiece_;
    std::vector<bool> reported_;
    std::vector<QPoint> changes_;
};

} // namespace

QImage DrawShapes(const std::vector<QPainterPath>& shapes, QSize page, int scale, bool antialiased,
                  double pen) {
    QImage drawing(page * scale, QImage::Format_RGB32);
    drawing.fill(Qt::white);
    {
        // The inner block ends the painter before the image is converted below.
        QPainter painter(&drawing);
        painter.setRenderHint(QPainter::Antialiasing, antialiased);
        painter.scale(scale, scale);
        // Set after scaling, so the rectangle is in page pixels. It cuts off curves that run past
        // the page's edge.
        painter.setClipRect(QRectF(QPointF(0, 0), QSizeF(page)));
        painter.setBrush(Qt::black);
        // The pen scales with the painter: 0.5 at scale 4 is 2 drawing pixels wide. Zero needs
        // NoPen, since Qt draws a pen of width 0 as a one-pixel line.
        painter.setPen(pen > 0 ? QPen(Qt::black, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                               : QPen(Qt::NoPen));
        for (const QPainterPath& shape : shapes) {
            painter.drawPath(shape);
        }
    }
    return drawing.convertToFormat(QImage::Format_Grayscale8);
}

std::vector<QPoint> ChangedAreas(const InkShapes& page, const QImage& drawing, int scale) {
    return Comparison(page, drawing, scale).changes();
}

} // namespace edgewise
