/*
 * Reduces a picture to 256 palette colours and one index per pixel. The masked colours are
 * counted, and the whole picture is counted again each time Widen clears one more bit; then they
 * are ranked, the first ones fill the palette and the others are mapped to an entry. The same
 * final masks serve the count and the indices, so each pixel's colour has an index.
 */
#include "ReductionModel.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace edgewise::fuzz {

namespace {

struct Masks {
    std::uint8_t red = 0xFF;
    std::uint8_t green = 0xFF;
    std::uint8_t blue = 0xFF;
};

std::uint32_t MaskedColour(const Image32& picture, int x, int y, const Masks& masks) {
    return static_cast<std::uint32_t>(picture.red(x, y) & masks.red) << 16 |
           static_cast<std::uint32_t>(picture.green(x, y) & masks.green) << 8 |
           static_cast<std::uint32_t>(picture.blue(x, y) & masks.blue);
}

struct Count {
    int pixels = 0;
    int firstSeen = 0;
};

// Distinct masked colours in the scan order: bottom row first, each row left to right.
std::unordered_map<std::uint32_t, Count> CountColours(const Image32& picture, const Masks& masks) {
    std::unordered_map<std::uint32_t, Count> counts;
    int seen = 0;
    for (int y = picture.height() - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width(); ++x) {
            // try_emplace leaves a known colour's entry alone: scanning A, B, A gives A number 0
            // with 2 pixels and B number 1.
            auto [it, added] = counts.try_emplace(MaskedColour(picture, x, y, masks), Count{0, seen});
            seen += added ? 1 : 0;
            ++it->second.pixels;
        }
    }
    return counts;
}

// Drops one more low bit: blue, then red, then green, and round again.
void Widen(Masks& masks, int step) {
    // Steps 0, 1 and 2 turn the blue, red and green masks from 0xFF to 0xFE; step 3 takes blue on
    // to 0xFC.
    std::uint8_t& mask = step % 3 == 0 ? masks.blue : step % 3 == 1 ? masks.red : masks.green;
    mask = static_cast<std::uint8_t>(mask << 1);
}

int Distance(std::uint32_t colour, const std::array<std::uint8_t, 3>& entry) {
    const int dr = static_cast<int>(colour >> 16 & 0xFF) - entry[0];
    const int dg = static_cast<int>(colour >> 8 & 0xFF) - entry[1];
    const int db = static_cast<int>(colour & 0xFF) - entry[2];
    return dr * dr + dg * dg + db * db;
}

} // namespace

ReductionModel ReductionModel::Of(const Image32& picture) {
    ReductionModel model;
    Masks masks;
    auto counts = CountColours(picture, masks);
    model.distinctColours = static_cast<int>(counts.size());
    // The loop ends because each step clears a bit, and after 24 steps only one colour is
    // possible.
    for (int step = 0; counts.size() > 2049; ++step) {
        Widen(masks, step);
        counts = CountColours(picture, masks);
    }

    std::vector<std::pair<std::uint32_t, Count>> ranked(counts.begin(), counts.end());
    // The map's order is arbitrary, so the ranking must not depend on it; firstSeen differs for
    // each colour and leaves no ties.
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        return a.second.pixels != b.second.pixels ? a.second.pixels > b.second.pixels
                                                  : a.second.firstSeen < b.second.firstSeen;
    });
    const std::size_t kept = std::min<std::size_t>(256, ranked.size());
    model.palette.fill({128, 128, 128});
    std::unordered_map<std::uint32_t, std::uint8_t> indexOf;
    for (std::size_t i = 0; i < kept; ++i) {
        const std::uint32_t c = ranked[i].first;
        model.palette[i] = {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
                            static_cast<std::uint8_t>(c)};
        indexOf[c] = static_cast<std::uint8_t>(i);
    }
    // Runs only with more than 256 colours, so the whole palette holds real colours and no grey
    // filler is matched.
    for (std::size_t i = kept; i < ranked.size(); ++i) {
        int best = 0;
        for (int n = 1; n < 256; ++n) {
            // Strictly less keeps the lowest index among equal distances.
            if (Distance(ranked[i].first, model.palette[static_cast<std::size_t>(n)]) <
                Distance(ranked[i].first, model.palette[static_cast<std::size_t>(best)])) {
                best = n;
            }
        }
        indexOf[ranked[i].first] = static_cast<std::uint8_t>(best);
    }

    model.indices.reserve(static_cast<std::size_t>(picture.width()) *
                          static_cast<std::size_t>(picture.height()));
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            model.indices.push_back(indexOf.at(MaskedColour(picture, x, y, masks)));
        }
    }
    return model;
}

} // namespace edgewise::fuzz
