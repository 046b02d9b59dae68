/*
 * Gives the pixels of small patches the key of the nearest pixel in a big patch, by an exact
 * distance search done one axis at a time. The colours are packed into keys, the patches are
 * labelled and measured, and the pixels of big ones become the sources. NearestInLines then finds
 * the nearest source within each line, and Envelope combines those results across the lines, one
 * position at a time. Ties go to the earlier source in both steps, so the result does not depend
 * on rounding or chance.
 */
#include "PatchMerging.h"

#include "AreaCounting.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace edgewise {

namespace {

// Real squared distances must stay below this, or solve would skip their line as one without a
// source.
constexpr std::int32_t Far = std::numeric_limits<std::int32_t>::max(); // no source in the line

// Along each line, the nearest source position; on a tie the earlier one; -1: no source in the line.
std::vector<std::int32_t> NearestInLines(const std::vector<std::uint8_t>& source, int lines, int length) {
    std::vector<std::int32_t> nearest(source.size(), -1);
    std::vector<std::int32_t> after(static_cast<std::size_t>(length));
    for (int line = 0; line < lines; ++line) {
        const std::size_t base = static_cast<std::size_t>(line) * static_cast<std::size_t>(length);
        std::int32_t next = -1;
        // The backward sweep notes the nearest source at or after each position, so that the
        // forward sweep can weigh it against the last one passed.
        for (int at = length - 1; at >= 0; --at) {
            if (source[base + static_cast<std::size_t>(at)]) {
                next = at;
            }
            after[static_cast<std::size_t>(at)] = next;
        }
        std::int32_t last = -1;
        for (int at = 0; at < length; ++at) {
            if (source[base + static_cast<std::size_t>(at)]) {
                last = at;
            }
            const std::int32_t below = after[static_cast<std::size_t>(at)];
            std::int32_t pick = last;
            // The strict comparison settles ties: with sources at 2 and 6, position 4 is 2 away
            // from both and keeps 2.
            if (below >= 0 && (last < 0 || below - at < at - last)) {
                pick = below;
            }
            nearest[base + static_cast<std::size_t>(at)] = pick;
        }
    }
    return nearest;
}

// For each position, across the lines: the line whose nearest source is nearest, by the lower
// envelope of the parabolas (line - q)^2 + squared(q). The envelope's break points are kept as exact
// fractions, so equal distances are recognised and go to the earlier line.
class Envelope {
public:
    // The buffers are sized once and reused by every solve, so squared must not have more entries
    // than lines.
    explicit Envelope(int lines)
        : line_(static_cast<std::size_t>(lines)), numerator_(static_cast<std::size_t>(lines) + 1),
          denominator_(static_cast<std::size_t>(lines) + 1) {}

    // nearestLine[l] for l in 0..lines-1 from squared(l) (Far: no source); -1 when no line has one.
    void solve(std::span<const std::int32_t> squared, std::span<std::int32_t> nearestLine) {
        const int lines = static_cast<int>(squared.size());
        int top = -1;
        for (int q = 0; q < lines; ++q) {
            const std::int32_t fq = squared[static_cast<std::size_t>(q)];
            if (fq >= Far) {
                continue;
            }
            const std::int64_t heightQ = fq + static_cast<std::int64_t>(q) * q;
            while (top >= 0) {
                const std::int32_t v = line_[static_cast<std::size_t>(top)];
                const std::int64_t num =
                    heightQ - (squared[static_cast<std::size_t>(v)] + static_cast<std::int64_t>(v) * v);
                // Positive, because q is beyond every line already kept; the fractions can
                // therefore be compared by cross-multiplying without turning the inequality round.
                const std::int64_t den = 2 * static_cast<std::int64_t>(q - v);
                // Pop v when q takes over no later than where v itself took over.
                if (top > 0 && num * denominator_[static_cast<std::size_t>(top)] <=
                                   numerator_[static_cast<std::size_t>(top)] * den) {
                    --top;
                    continue;
                }
                ++top;
                line_[static_cast<std::size_t>(top)] = q;
                numerator_[static_cast<std::size_t>(top)] = num;
                denominator_[static_cast<std::size_t>(top)] = den;
                break;
            }
            // Only the first line with a source gets here, as the loop above never pops the bottom
            // entry. It has no break point, and numerator_[0] and denominator_[0] are never read.
            if (top < 0) {
                top = 0;
                line_[0] = q;
            }
        }
        // Popping leaves the break points strictly increasing, so at only moves forward and one
        // walk serves all lines.
        int at = 0;
        for (int l = 0; l < lines; ++l) {
            if (top < 0) {
                nearestLine[static_cast<std::size_t>(l)] = -1;
                continue;
            }
            // Move on only past a break point strictly before l: on the point itself the earlier
            // line is as near.
            while (at < top &&
                   numerator_[static_cast<std::size_t>(at) + 1] <
                       static_cast<std::int64_t>(l) * denominator_[static_cast<std::size_t>(at) + 1]) {
                ++at;
            }
            nearestLine[static_cast<std::size_t>(l)] = line_[static_cast<std::size_t>(at)];
        }
    }

private:
    // The lines on the envelope, in increasing order; entries beyond solve's top are left over and
    // mean nothing.
    std::vector<std::int32_t> line_;
    std::vector<std::int64_t> numerator_; // break point where line_[i] takes over: numerator / denominator
    std::vector<std::int64_t> denominator_;
};

} // namespace

std::vector<std::uint32_t> MergeSmallPatchKeys(std::vector<std::uint32_t> keys, int lines, int length,
                                               std::int32_t minPatch) {
    if (minPatch <= 1 || lines <= 0 || length <= 0) {
        return keys;
    }
    // length goes before lines here, because neighbouring keys in memory lie along a line.
    const Components patches = LabelComponents(keys, length, lines);
    std::vector<std::uint8_t> big(keys.size());
    bool anySmall = false;
    bool anyBig = false;
    for (std::size_t at = 0; at < keys.size(); ++at) {
        big[at] = patches.size[static_cast<std::size_t>(patches.label[at])] >= minPatch ? 1 : 0;
        anySmall = anySmall || !big[at];
        anyBig = anyBig || big[at];
    }
    // Past this point at least one line has a source at every position, so solve never answers -1
    // below.
    if (!anySmall || !anyBig) {
        return keys;
    }

    const std::vector<std::int32_t> inLine = NearestInLines(big, lines, length);
    Envelope envelope(lines);
    std::vector<std::int32_t> squared(static_cast<std::size_t>(lines));
    std::vector<std::int32_t> nearestLine(static_cast<std::size_t>(lines));
    const auto stride = static_cast<std::size_t>(length);
    // Positions where no line has a small pixel need no nearest source.
    std::vector<std::uint8_t> wanted(stride, 0);
    for (std::size_t line = 0; line < static_cast<std::size_t>(lines); ++line) {
        for (std::size_t position = 0; position < stride; ++position) {
            wanted[position] |= static_cast<std::uint8_t>(!big[line * stride + position]);
        }
    }
    for (int position = 0; position < length; ++position) {
        if (!wanted[static_cast<std::size_t>(position)]) {
            continue;
        }
        for (int l = 0; l < lines; ++l) {
            const std::int32_t source =
                inLine[static_cast<std::size_t>(l) * stride + static_cast<std::size_t>(position)];
            const std::int32_t d = source - position; // at most a picture's height
            // A source at 7 seen from position 4 gives 9. The product is an int, so distances
            // along a line must not exceed 46340.
            squared[static_cast<std::size_t>(l)] = source < 0 ? Far : d * d;
        }
        envelope.solve(squared, nearestLine);
        for (int l = 0; l < lines; ++l) {
            const std::size_t at = static_cast<std::size_t>(l) * stride + static_cast<std::size_t>(position);
            if (big[at]) {
                continue;
            }
            const auto q = static_cast<std::size_t>(nearestLine[static_cast<std::size_t>(l)]);
            const auto from = q * stride + static_cast<std::size_t>(
                                               inLine[q * stride + static_cast<std::size_t>(position)]);
            keys[at] = keys[from]; // a big pixel's key, which never changes
        }
    }
    return keys;
}

void MergeSmallPatches(PlanarPicture& work, std::int32_t minPatch) {
    if (minPatch <= 1) {
        return;
    }
    const int width = work.width();
    const int height = work.height();
    std::vector<std::uint32_t> keys(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int x = 0; x < width; ++x) {
        const ChannelPlane::Value* red = work.channels[PlanarPicture::Red].column(x);
        const ChannelPlane::Value* green = work.channels[PlanarPicture::Green].column(x);
        const ChannelPlane::Value* blue = work.channels[PlanarPicture::Blue].column(x);
        std::uint32_t* column = keys.data() + static_cast<std::size_t>(x) * static_cast<std::size_t>(height);
        for (int y = 0; y < height; ++y) {
            // Red 255, green 128 and blue 0 give 0xFF8000. Values must not exceed 255, or they
            // would spill into the next channel and different colours could share a key.
            column[y] = static_cast<std::uint32_t>(red[y]) << 16 | static_cast<std::uint32_t>(green[y]) << 8 |
                        static_cast<std::uint32_t>(blue[y]);
        }
    }
    // A pixel column is a line of the grid, hence width as the number of lines and height as their
    // length.
    const std::vector<std::uint32_t> merged = MergeSmallPatchKeys(std::move(keys), width, height, minPatch);
    for (int x = 0; x < width; ++x) {
        ChannelPlane::Value* red = work.channels[PlanarPicture::Red].column(x);
        ChannelPlane::Value* green = work.channels[PlanarPicture::Green].column(x);
        ChannelPlane::Value* blue = work.channels[PlanarPicture::Blue].column(x);
        const std::uint32_t* column =
            merged.data() + static_cast<std::size_t>(x) * static_cast<std::size_t>(height);
        // Every pixel is written back; those outside small patches get their own colour again.
        for (int y = 0; y < height; ++y) {
            red[y] = static_cast<ChannelPlane::Value>(column[y] >> 16 & 0xFF);
            green[y] = static_cast<ChannelPlane::Value>(column[y] >> 8 & 0xFF);
            blue[y] = static_cast<ChannelPlane::Value>(column[y] & 0xFF);
        }
    }
}

} // namespace edgewise
