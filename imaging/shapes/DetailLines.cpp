#include "DetailLines.h"

#include "imaging/AreaCounting.h"
#include "imaging/clean/Bridging.h"
#include "imaging/clean/FlowLines.h"
#include "imaging/clean/Strokes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace edgewise::shapes {

namespace {

using clean::InkPage;

// Each demand on contrast is raised by these steps (in percent) until the page has few enough areas;
// at the last no stroke can meet it.
constexpr std::array<int, 6> ContrastSteps{100, 133, 167, 200, 300, 600};

// Thinned flow strokes of the picture at the sharp scale, without those too short to be anything.
InkPage FlowStrokes(const Image32& picture, int shortest, int threads) {
    const clean::ColourPlanes planes = clean::Planes(picture);
    const clean::FlowField flow = clean::EdgeTangentFlow(planes, picture.width(), picture.height(), threads);
    InkPage strokes = clean::FlowDifferenceOfGaussians(planes, flow, threads, clean::SharpEdges);
    clean::ThinStrokes(strokes);
    clean::DropShortStrokes(strokes, shortest);
    return strokes;
}

// Stroke pixels within clearance of the borders turn to paper: there the border is the line.
void ClearNearBorders(InkPage& strokes, const InkPage& borders, int clearance) {
    for (int y = 0; y < strokes.height; ++y) {
        for (int x = 0; x < strokes.width; ++x) {
            if (!strokes.ink[strokes.at(x, y)]) {
                continue;
            }
            bool near = false;
            for (int dy = -clearance; dy <= clearance && !near; ++dy) {
                for (int dx = -clearance; dx <= clearance && !near; ++dx) {
                    near = borders.inkAt(x + dx, y + dy);
                }
            }
            if (near) {
                strokes.ink[strokes.at(x, y)] = 0;
            }
        }
    }
}

// The range of lightness within 3 pixels of (x, y): wide enough to reach across a drawn line of up
// to five pixels from its middle.
int LightnessRange(const LabPlanes& lab, int x, int y) {
    constexpr int Reach = 3;
    int low = 255;
    int high = 0;
    for (int dy = std::max(0, y - Reach); dy <= std::min(lab.height - 1, y + Reach); ++dy) {
        for (int dx = std::max(0, x - Reach); dx <= std::min(lab.width - 1, x + Reach); ++dx) {
            const int l = lab.plane[0][static_cast<std::size_t>(dy * lab.width + dx)];
            low = std::min(low, l);
            high = std::max(high, l);
        }
    }
    return high - low;
}

// The strokes of a page with each one's length and mean lightness range around it.
struct RatedStrokes {
    clean::StrokeLabels labels;
    std::vector<std::int64_t> contrastSum; // per stroke: the sum of its pixels' lightness ranges
};

RatedStrokes Rate(const InkPage& strokes, const LabPlanes& lab) {
    RatedStrokes rated{clean::LabelStrokes(strokes), {}};
    rated.contrastSum.assign(rated.labels.sizes.size(), 0);
    for (int y = 0; y < strokes.height; ++y) {
        for (int x = 0; x < strokes.width; ++x) {
            if (const std::int32_t s = rated.labels.label[strokes.at(x, y)]; s >= 0) {
                rated.contrastSum[static_cast<std::size_t>(s)] += LightnessRange(lab, x, y);
            }
        }
    }
    return rated;
}

// The strokes that keep their place with every demand on contrast raised to percent: long ones of
// some contrast, short ones of strong contrast (a feature, not texture).
InkPage Kept(const InkPage& strokes, const RatedStrokes& rated, const DetailRules& rules, int percent) {
    InkPage kept = strokes;
    for (std::size_t at = 0; at < kept.ink.size(); ++at) {
        const std::int32_t s = rated.labels.label[at];
        if (s < 0) {
            continue;
        }
        const std::int64_t size = rated.labels.sizes[static_cast<std::size_t>(s)];
        // contrastSum / size >= demand * percent / 100, in whole numbers.
        const std::int64_t contrast = rated.contrastSum[static_cast<std::size_t>(s)] * 100;
        const bool longStroke =
            size >= rules.shortestStroke && contrast >= rules.strokeContrast * percent * size;
        const bool feature =
            size >= rules.shortestFeature && contrast >= rules.featureContrast * percent * size;
        kept.ink[at] = (longStroke || feature) ? 1 : 0;
    }
    return kept;
}

// Both pages' ink.
InkPage Together(const InkPage& a, const InkPage& b) {
    InkPage both = a;
    for (std::size_t at = 0; at < both.ink.size(); ++at) {
        both.ink[at] = static_cast<std::uint8_t>(both.ink[at] | b.ink[at]);
    }
    return both;
}

// Paper areas too small to colour that a stroke closes turn to ink: a pupil, a nostril.
void FillAreasClosedByStrokes(InkPage& both, const InkPage& strokes) {
    std::vector<std::uint32_t> keys(both.ink.size());
    std::transform(both.ink.begin(), both.ink.end(), keys.begin(),
                   [](std::uint8_t ink) { return ink ? 0u : 1u; });
    const Components areas = LabelComponents(keys, both.width, both.height);
    std::vector<bool> closedByStroke(areas.size.size(), false);
    for (int y = 0; y < both.height; ++y) {
        for (int x = 0; x < both.width; ++x) {
            if (both.ink[both.at(x, y)]) {
                continue;
            }
            const auto area = static_cast<std::size_t>(areas.label[both.at(x, y)]);
            for (const auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                closedByStroke[area] = closedByStroke[area] || strokes.inkAt(x + dx, y + dy);
            }
        }
    }
    for (std::size_t at = 0; at < both.ink.size(); ++at) {
        const auto area = static_cast<std::size_t>(areas.label[at]);
        if (keys[at] == 1 && closedByStroke[area] && areas.size[area] < SmallestAreaToColour) {
            both.ink[at] = 1;
        }
    }
}

// The strokes joined to the page: nearly closed ends bridged (to any ink, a border too) and every
// diagonal step filled.
InkPage Joined(const InkPage& page, InkPage strokes, int longestBridge) {
    const std::vector<clean::Bridge> bridges = clean::FindBridges(Together(page, strokes), longestBridge);
    clean::DrawBridges(strokes, bridges);
    clean::FourConnectStrokes(strokes);
    return strokes;
}

int AreasToColour(const InkPage& page) {
    std::vector<std::uint32_t> keys(page.ink.size());
    std::transform(page.ink.begin(), page.ink.end(), keys.begin(),
                   [](std::uint8_t ink) { return ink ? 0u : 1u; });
    const Components areas = LabelComponents(keys, page.width, page.height);
    std::vector<bool> paper(areas.size.size(), false);
    for (std::size_t at = 0; at < keys.size(); ++at) {
        paper[static_cast<std::size_t>(areas.label[at])] = keys[at] == 1;
    }
    int count = 0;
    for (std::size_t a = 0; a < areas.size.size(); ++a) {
        count += (paper[a] && areas.size[a] >= SmallestAreaToColour) ? 1 : 0;
    }
    return count;
}

} // namespace

void AddDetailLines(const Image32& picture, const LabPlanes& lab, InkPage& page, const DetailRules& rules,
                    int threads) {
    InkPage strokes = FlowStrokes(picture, rules.shortestFeature, threads);
    ClearNearBorders(strokes, page, rules.clearance);
    const RatedStrokes rated = Rate(strokes, lab);
    // The strokes at a step, and whether the page keeps few enough areas with them. Filling the small
    // areas the strokes close changes no count of areas to colour: it comes after.
    const auto strokesAt = [&](std::size_t step) {
        return Joined(page, Kept(strokes, rated, rules, ContrastSteps[step]), rules.longestBridge);
    };
    const auto fewEnough = [&](const InkPage& joined) {
        return AreasToColour(Together(page, joined)) <= rules.mostAreas;
    };
    // Most pages keep every stroke. On a busy one the areas fall as the demand rises, so the lowest
    // step that is few enough is found by halving the steps between the last too many and the top.
    InkPage joined = strokesAt(0);
    if (!fewEnough(joined)) {
        std::size_t tooMany = 0;
        std::size_t enough = ContrastSteps.size() - 1; // no stroke meets the top step's demand
        std::optional<InkPage> atEnough;
        while (enough - tooMany > 1) {
            const std::size_t middle = (tooMany + enough) / 2;
            InkPage atMiddle = strokesAt(middle);
            if (fewEnough(atMiddle)) {
                enough = middle;
                atEnough = std::move(atMiddle);
            } else {
                tooMany = middle;
            }
        }
        joined = atEnough ? std::move(*atEnough) : strokesAt(enough);
    }
    InkPage both = Together(page, joined);
    FillAreasClosedByStrokes(both, joined);
    page = std::move(both);
}

} // namespace edgewise::shapes
