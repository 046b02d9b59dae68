// The shapes outline: its joins, its border smoothing and its edge-preserving smoothing against
// plain versions; pages that are closed for any fill, hold no area too small to colour and no speck,
// and stay within their detail level's band; the same bytes for any number of threads.
#include "PagePictures.h"
#include "PipelineFixture.h"
#include "imaging/AreaCounting.h"
#include "imaging/Presets.h"
#include "imaging/shapes/BorderSmoothing.h"
#include "imaging/shapes/FloodedAreas.h"
#include "imaging/shapes/LabPicture.h"
#include "imaging/shapes/RegionGraph.h"
#include "imaging/shapes/ShapesPage.h"
#include "imaging/shapes/Superpixels.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>

using namespace edgewise;
using shapes::LabPlanes;
using shapes::RegionMap;

namespace {

using testing::Sequence;

// A picture of overlapping discs of flat colour over a gradient, with some noise: many shapes of
// many sizes, some thin, as a photo has.
Image32 Discs(std::uint32_t seed, int count, int noise) {
    Sequence random{seed};
    Image32 picture(PictureWidth, PictureHeight);
    for (int y = 0; y < PictureHeight; ++y) {
        for (int x = 0; x < PictureWidth; ++x) {
            picture.setPixel(x, y, static_cast<std::uint8_t>(x * 200 / PictureWidth),
                             static_cast<std::uint8_t>(y * 200 / PictureHeight), 120);
        }
    }
    for (int disc = 0; disc < count; ++disc) {
        const int cx = static_cast<int>(random.next() % PictureWidth);
        const int cy = static_cast<int>(random.next() % PictureHeight);
        const int r = 2 + static_cast<int>(random.next() % 60);
        const auto red = static_cast<std::uint8_t>(random.next());
        const auto green = static_cast<std::uint8_t>(random.next());
        const auto blue = static_cast<std::uint8_t>(random.next());
        for (int y = std::max(0, cy - r); y <= std::min(PictureHeight - 1, cy + r); ++y) {
            for (int x = std::max(0, cx - r); x <= std::min(PictureWidth - 1, cx + r); ++x) {
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) {
                    picture.setPixel(x, y, red, green, blue);
                }
            }
        }
    }
    if (noise > 0) {
        for (int y = 0; y < PictureHeight; ++y) {
            for (int x = 0; x < PictureWidth; ++x) {
                const auto jitter = [&](std::uint8_t v) {
                    const int n =
                        static_cast<int>(random.next() % static_cast<std::uint32_t>(2 * noise + 1)) - noise;
                    return static_cast<std::uint8_t>(std::clamp(v + n, 0, 255));
                };
                picture.setPixel(x, y, jitter(picture.red(x, y)), jitter(picture.green(x, y)),
                                 jitter(picture.blue(x, y)));
            }
        }
    }
    return picture;
}

// Thin lines on white, as a drawing has, and a face: two eyes and a mouth inside a disc.
Image32 Face() {
    Image32 picture(PictureWidth, PictureHeight);
    for (int y = 0; y < PictureHeight; ++y) {
        for (int x = 0; x < PictureWidth; ++x) {
            const double d = std::hypot(x - 177, y - 132);
            const bool eye = std::hypot(x - 150, y - 110) < 7 || std::hypot(x - 204, y - 110) < 7;
            const bool mouth = std::abs(y - 165) < 3 && std::abs(x - 177) < 30;
            if (eye || mouth) {
                picture.setPixel(x, y, 30, 20, 20);
            } else if (d < 90) {
                picture.setPixel(x, y, 240, 200, 160);
            } else {
                picture.setPixel(x, y, 90, 160, 220);
            }
        }
    }
    return picture;
}

std::vector<std::pair<QByteArray, Image32>> TestPictures() {
    std::vector<std::pair<QByteArray, Image32>> pictures = testing::DemoPagePictures();
    pictures.emplace_back("many discs", Discs(1, 120, 0));
    pictures.emplace_back("few discs, noisy", Discs(2, 8, 40));
    pictures.emplace_back("face", Face());
    pictures.emplace_back("white", Image32(PictureWidth, PictureHeight));
    return pictures;
}

void VerifyColourable(const Image32& page, const QByteArray& name) {
    testing::VerifyColourable(page, name, true);
}

// A map of random blocks of random colours: many small regions to join.
// With a small spread the colours lie near each other, as the bands of a gradient do.
std::pair<RegionMap, LabPlanes> Mosaic(std::uint32_t seed, int width, int height, int block,
                                       std::uint32_t spread = 256) {
    Sequence random{seed};
    LabPlanes lab{width, height, {}};
    for (auto& plane : lab.plane) {
        plane.resize(lab.size());
    }
    RegionMap map(width, height);
    const int across = (width + block - 1) / block;
    std::vector<std::array<std::uint8_t, 3>> colours;
    for (int b = 0; b < across * ((height + block - 1) / block); ++b) {
        colours.push_back(
            {static_cast<std::uint8_t>(spread >= 256 ? random.next() : 100 + random.next() % spread),
             static_cast<std::uint8_t>(random.next() % std::min(spread, 64u)),
             static_cast<std::uint8_t>(random.next() % std::min(spread, 64u))});
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Blocks of uneven sizes: the edges wander with the sequence.
            const int b = (y / block) * across + (x + static_cast<int>(random.next() % 3)) / block;
            const int clamped = std::min(b, static_cast<int>(colours.size()) - 1);
            map.label[map.at(x, y)] = clamped;
            for (std::size_t c = 0; c < 3; ++c) {
                lab.plane[c][map.at(x, y)] = colours[static_cast<std::size_t>(clamped)][c];
            }
        }
    }
    shapes::SplitIntoPieces(map);
    return {map, lab};
}

// The joins done the plain way: every time, the cheapest pair over all borders, by Ward's criterion
// (lightness weighted 0.4) and then the regions' numbers; the smaller joins the larger. Once the
// floor is reached, or within the band the cheapest costs too much, only alike pairs join: mean
// colours within 12 (weighted) and a mean change across the border of at most 8.
RegionMap PlainAlikeJoins(const RegionMap& map, const LabPlanes& lab, int fewest, int most,
                          double stopShare) {
    const std::size_t n = static_cast<std::size_t>(map.count);
    std::vector<double> size(n, 0);
    std::vector<std::array<double, 3>> sum(n, {0, 0, 0});
    double squares = 0;
    std::array<double, 3> all{0, 0, 0};
    for (std::size_t at = 0; at < map.label.size(); ++at) {
        const auto r = static_cast<std::size_t>(map.label[at]);
        size[r] += 1;
        for (std::size_t c = 0; c < 3; ++c) {
            sum[r][c] += lab.plane[c][at];
            all[c] += lab.plane[c][at];
            squares += static_cast<double>(lab.plane[c][at]) * lab.plane[c][at];
        }
    }
    double total = squares;
    for (const double s : all) {
        total -= s * s / static_cast<double>(map.label.size());
    }
    std::vector<std::int32_t> into(n);
    for (std::size_t r = 0; r < n; ++r) {
        into[r] = static_cast<std::int32_t>(r);
    }
    const auto root = [&](std::int32_t r) {
        while (into[static_cast<std::size_t>(r)] != r) {
            r = into[static_cast<std::size_t>(r)];
        }
        return r;
    };
    const auto distance = [&](std::size_t a, std::size_t b) {
        double d2 = 0;
        for (std::size_t c = 0; c < 3; ++c) {
            const double d = sum[a][c] / size[a] - sum[b][c] / size[b];
            d2 += d * d * (c == 0 ? 0.4 : 1.0);
        }
        return d2;
    };
    int alive = map.count;
    bool alikeOnly = false;
    while (true) {
        // Every pair of neighbouring regions with its border's length and summed change.
        std::map<std::pair<std::int32_t, std::int32_t>, std::pair<int, int>> borders;
        for (int y = 0; y < map.height; ++y) {
            for (int x = 0; x < map.width; ++x) {
                for (const auto [dx, dy] : {std::pair{1, 0}, {0, 1}}) {
                    if (x + dx >= map.width || y + dy >= map.height) {
                        continue;
                    }
                    std::int32_t a = root(map(x, y));
                    std::int32_t b = root(map(x + dx, y + dy));
                    if (a == b) {
                        continue;
                    }
                    if (a > b) {
                        std::swap(a, b);
                    }
                    int change = 0;
                    for (std::size_t c = 0; c < 3; ++c) {
                        change += std::abs(lab.plane[c][map.at(x, y)] - lab.plane[c][map.at(x + dx, y + dy)]);
                    }
                    auto& border = borders[{a, b}];
                    ++border.first;
                    border.second += change;
                }
            }
        }
        double cheapest = std::numeric_limits<double>::infinity();
        std::pair<std::int32_t, std::int32_t> best{-1, -1};
        for (const auto& [pair, border] : borders) {
            const auto ia = static_cast<std::size_t>(pair.first);
            const auto ib = static_cast<std::size_t>(pair.second);
            const bool alike =
                distance(ia, ib) <= 12.0 * 12.0 && static_cast<double>(border.second) / border.first <= 8.0;
            if (alikeOnly && !alike) {
                continue;
            }
            const double cost = size[ia] * size[ib] / (size[ia] + size[ib]) * distance(ia, ib);
            if (cost < cheapest) { // pairs come in order, so the first of equal costs stays
                cheapest = cost;
                best = pair;
            }
        }
        if (best.first < 0) {
            break;
        }
        if (!alikeOnly && (alive <= fewest || (alive <= most && cheapest > stopShare * total))) {
            alikeOnly = true;
            continue;
        }
        auto [a, b] = best;
        if (size[static_cast<std::size_t>(a)] < size[static_cast<std::size_t>(b)]) {
            std::swap(a, b);
        }
        // b joins a.
        size[static_cast<std::size_t>(a)] += size[static_cast<std::size_t>(b)];
        for (std::size_t c = 0; c < 3; ++c) {
            sum[static_cast<std::size_t>(a)][c] += sum[static_cast<std::size_t>(b)][c];
        }
        into[static_cast<std::size_t>(b)] = a;
        --alive;
    }
    RegionMap joined = map;
    for (std::int32_t& label : joined.label) {
        label = root(label);
    }
    shapes::SplitIntoPieces(joined);
    return joined;
}

// The border smoothing done the plain way: a table of votes over the disc for every pixel.
RegionMap PlainSmoothBorders(RegionMap map, int radius, int rounds) {
    for (int round = 0; round < rounds; ++round) {
        RegionMap next = map;
        for (int y = 0; y < map.height; ++y) {
            for (int x = 0; x < map.width; ++x) {
                std::map<std::int32_t, int> votes;
                for (int dy = -radius; dy <= radius; ++dy) {
                    for (int dx = -radius; dx <= radius; ++dx) {
                        if (dx * dx + dy * dy <= radius * radius + radius && x + dx >= 0 && y + dy >= 0 &&
                            x + dx < map.width && y + dy < map.height) {
                            ++votes[map(x + dx, y + dy)];
                        }
                    }
                }
                const std::int32_t own = map(x, y);
                std::int32_t best = own;
                for (const auto& [label, count] : votes) { // in order of the labels
                    if (count > votes[best]) {
                        best = label;
                    }
                }
                next.label[map.at(x, y)] = best;
            }
        }
        map = std::move(next);
    }
    shapes::SplitIntoPieces(map);
    return map;
}

// The edge-preserving smoothing done the plain way, pixel by pixel.
LabPlanes PlainSmoothKeepingEdges(LabPlanes lab, int radius, int range, int rounds) {
    for (int round = 0; round < rounds; ++round) {
        LabPlanes out = lab;
        for (int y = 0; y < lab.height; ++y) {
            for (int x = 0; x < lab.width; ++x) {
                const auto at = static_cast<std::size_t>(y * lab.width + x);
                std::array<int, 3> sums{0, 0, 0};
                int n = 0;
                for (int dy = -radius; dy <= radius; ++dy) {
                    for (int dx = -radius; dx <= radius; ++dx) {
                        if (x + dx < 0 || y + dy < 0 || x + dx >= lab.width || y + dy >= lab.height) {
                            continue;
                        }
                        const auto near = static_cast<std::size_t>((y + dy) * lab.width + x + dx);
                        int distance = 0;
                        for (std::size_t c = 0; c < 3; ++c) {
                            distance += std::abs(lab.plane[c][near] - lab.plane[c][at]);
                        }
                        if (distance <= range) {
                            for (std::size_t c = 0; c < 3; ++c) {
                                sums[c] += lab.plane[c][near];
                            }
                            ++n;
                        }
                    }
                }
                for (std::size_t c = 0; c < 3; ++c) {
                    out.plane[c][at] = static_cast<std::uint8_t>((sums[c] + n / 2) / n);
                }
            }
        }
        lab = std::move(out);
    }
    return lab;
}

int AreasToColour(const Image32& page) {
    return CountPageAreas(page).areasToColour;
}

OutlineSettings ShapesSettings(int detail) {
    OutlineSettings settings;
    InitDefaultSettings(settings);
    settings.Detail = detail;
    return settings;
}

} // namespace

class ShapesPageTest : public QObject {
    Q_OBJECT

private slots:
    void alikeJoinsMatchPlainVersion_data() {
        QTest::addColumn<int>("seed");
        QTest::addColumn<int>("fewest");
        QTest::addColumn<int>("most");
        QTest::addColumn<double>("stopShare");
        QTest::addColumn<int>("spread");
        QTest::newRow("to the band's top") << 1 << 5 << 12 << 1.0 << 256;
        QTest::newRow("on to the band's floor") << 2 << 5 << 30 << 0.0 << 256;
        QTest::newRow("stopping within the band") << 3 << 4 << 40 << 0.002 << 256;
        QTest::newRow("alike colours past the floor") << 4 << 30 << 60 << 0.0 << 9;
    }
    void alikeJoinsMatchPlainVersion() {
        QFETCH(int, seed);
        QFETCH(int, fewest);
        QFETCH(int, most);
        QFETCH(double, stopShare);
        QFETCH(int, spread);
        const auto [map, lab] =
            Mosaic(static_cast<std::uint32_t>(seed), 60, 44, 6, static_cast<std::uint32_t>(spread));
        shapes::RegionGraph graph(map, lab);
        graph.JoinAlikeNeighbours(fewest, most, stopShare);
        const RegionMap joined = graph.Joined(map);
        QCOMPARE(joined, PlainAlikeJoins(map, lab, fewest, most, stopShare));
        QVERIFY(joined.count <= std::max(most, fewest));
        if (spread < 256) {
            QVERIFY(joined.count < fewest); // alike regions joined past the floor
        }
    }

    // Small regions join a neighbour until none is left under the size, whatever the count.
    void smallRegionsJoinUntilNoneIsLeft() {
        for (const std::uint32_t seed : {4u, 5u}) {
            const auto [map, lab] = Mosaic(seed, 80, 50, 5);
            shapes::RegionGraph graph(map, lab);
            graph.JoinSmallRegions(200);
            const RegionMap joined = graph.Joined(map);
            std::vector<int> sizes(static_cast<std::size_t>(joined.count), 0);
            for (const std::int32_t label : joined.label) {
                ++sizes[static_cast<std::size_t>(label)];
            }
            QVERIFY(joined.count > 1);
            for (const int size : sizes) {
                QVERIFY(size >= 200);
            }
        }
    }

    void borderSmoothingMatchesPlainVersion() {
        for (const std::uint32_t seed : {6u, 7u}) {
            const RegionMap map = Mosaic(seed, 70, 50, 4).first;
            for (const int radius : {1, 2, 3}) {
                RegionMap smoothed = map;
                shapes::SmoothBorders(smoothed, radius, 2);
                QCOMPARE(smoothed, PlainSmoothBorders(map, radius, 2));
            }
        }
    }

    // A region one pixel wide is 1 deep, a 5 x 5 square 3 deep.
    void regionDepths() {
        RegionMap map(9, 7);
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < 9; ++x) {
                map.label[map.at(x, y)] = x == 0 ? 1 : (x >= 2 && x <= 6 && y >= 1 && y <= 5) ? 2 : 0;
            }
        }
        map.count = 3;
        QCOMPARE(shapes::RegionDepths(map), (std::vector<std::int32_t>{1, 1, 3}));
    }

    void edgePreservingSmoothingMatchesPlainVersion() {
        const LabPlanes lab = shapes::LabOf(Discs(8, 40, 30));
        QVERIFY(shapes::SmoothKeepingEdges(lab, 2, 36, 2).plane ==
                PlainSmoothKeepingEdges(lab, 2, 36, 2).plane);
        QVERIFY(shapes::SmoothKeepingEdges(lab, 1, 0, 1).plane == lab.plane); // only equal colours
    }

    // Superpixels cover the page in one piece each, about one a step by step cell.
    void superpixelsAreConnectedPieces() {
        const LabPlanes lab = shapes::LabOf(Discs(9, 30, 40));
        const RegionMap map = shapes::Superpixels(lab, 10, 20, 4);
        RegionMap split = map;
        shapes::SplitIntoPieces(split);
        QCOMPARE(split, map);
        QVERIFY(map.count >= 35 * 26 / 2);
        // Crumbs of texture joined a neighbour: no piece under a quarter of a cell but, maybe, the
        // first, which has no piece before it to join.
        std::vector<int> sizes(static_cast<std::size_t>(map.count), 0);
        for (const std::int32_t label : map.label) {
            ++sizes[static_cast<std::size_t>(label)];
        }
        for (std::size_t piece = 1; piece < sizes.size(); ++piece) {
            QVERIFY(sizes[piece] >= 25);
        }
    }

    void everyPageIsColourable() {
        for (const auto& [name, picture] : TestPictures()) {
            for (const int detail : {1, 2, 3}) {
                for (const int lineWidth : {1, 3}) {
                    OutlineSettings settings = ShapesSettings(detail);
                    settings.LineWidth = lineWidth;
                    const std::optional<Image32> page = shapes::ShapesPage(picture, settings, 1, {});
                    QVERIFY(page);
                    VerifyColourable(*page, name + " detail " + QByteArray::number(detail) + " width " +
                                                QByteArray::number(lineWidth));
                }
            }
        }
    }

    // Pictures with many shapes: the areas stay near the level's band (the detail lines may add a
    // few), and fewer with a lower level.
    void areasFollowTheDetailLevel() {
        for (const std::uint32_t seed : {10u, 11u, 12u}) {
            const Image32 picture = Discs(seed, 150, 8);
            std::array<int, 3> areas{};
            for (const int detail : {1, 2, 3}) {
                const shapes::DetailLevel level = shapes::DetailLevelOf(detail);
                areas[static_cast<std::size_t>(detail - 1)] =
                    AreasToColour(*shapes::ShapesPage(picture, ShapesSettings(detail), 1, {}));
                const int count = areas[static_cast<std::size_t>(detail - 1)];
                QVERIFY2(count >= level.fewestAreas / 2 && count <= 80,
                         qPrintable(
                             QStringLiteral("seed %1 detail %2: %3 areas").arg(seed).arg(detail).arg(count)));
            }
            QVERIFY(areas[0] < areas[1] && areas[1] < areas[2]);
        }
    }

    // The eyes and the mouth of a plain face are drawn: each has ink within it on the page.
    void faceKeepsItsFeatures() {
        const Image32 page = *shapes::ShapesPage(Face(), ShapesSettings(2), 1, {});
        const auto inkNear = [&](int cx, int cy, int reach) {
            for (int y = cy - reach; y <= cy + reach; ++y) {
                for (int x = cx - reach; x <= cx + reach; ++x) {
                    if (testing::IsBlack(page, x, y)) {
                        return true;
                    }
                }
            }
            return false;
        };
        QVERIFY(inkNear(150, 110, 8));
        QVERIFY(inkNear(204, 110, 8));
        QVERIFY(inkNear(177, 165, 4));
        QVERIFY(!inkNear(177, 60, 10)); // the forehead stays one area
    }

    void threadsGiveTheSameBytes() {
        for (const auto& [name, picture] : TestPictures()) {
            const OutlineSettings settings = ShapesSettings(2);
            const Image32 one = *shapes::ShapesPage(picture, settings, 1, {});
            QVERIFY2(*shapes::ShapesPage(picture, settings, 3, {}) == one, name);
        }
    }

    // A stop asked for after any step ends the page without a result; the steps report rising
    // progress up to 99.
    void stepsReportProgressAndStop() {
        const Image32 picture = Discs(13, 40, 10);
        std::vector<int> progress;
        QVERIFY(shapes::ShapesPage(picture, ShapesSettings(2), 1, [&](int p) {
            progress.push_back(p);
            return false;
        }));
        QVERIFY(std::is_sorted(progress.begin(), progress.end()));
        QCOMPARE(progress.back(), 99);
        for (std::size_t stopAt = 1; stopAt <= progress.size(); ++stopAt) {
            std::size_t calls = 0;
            QVERIFY(
                !shapes::ShapesPage(picture, ShapesSettings(2), 1, [&](int) { return ++calls == stopAt; }));
            QCOMPARE(calls, stopAt);
        }
    }

    // A page of one area over a picture of two things gets the line between them; over a picture of
    // one thing (a sky) it stays as it is.
    void floodedAreasCloseOnlyOverSeveralThings() {
        Image32 blank(PictureWidth, PictureHeight);
        Image32 page = blank;
        shapes::CloseFloodedAreas(Face(), page);
        QVERIFY(AreasToColour(page) >= 2);
        VerifyColourable(page, "face");
        QVERIFY(testing::IsBlack(page, 177 - 90, 132) || testing::IsBlack(page, 177 - 89, 132) ||
                testing::IsBlack(page, 177 - 91, 132)); // the face's edge

        Image32 sky(PictureWidth, PictureHeight);
        sky.fill(90, 160, 220);
        Image32 skyPage = blank;
        shapes::CloseFloodedAreas(sky, skyPage);
        QCOMPARE(skyPage, blank);
    }

    // The Drawing preset: a disc of two pastel halves on white keeps the line between the halves,
    // which one colour level alone loses, and every page it makes can be coloured.
    void drawingPresetKeepsInnerLines() {
        Image32 halves(PictureWidth, PictureHeight);
        for (int y = 0; y < PictureHeight; ++y) {
            for (int x = 0; x < PictureWidth; ++x) {
                if (std::hypot(x - 177, y - 132) < 100) {
                    x < 177 ? halves.setPixel(x, y, 250, 200, 210) : halves.setPixel(x, y, 190, 220, 250);
                }
            }
        }
        const auto pageOf = [](const Image32& picture, OutlineSettings settings) {
            testing::PipelineRun run;
            run.settings = settings;
            run.images.SourceImage = picture;
            run.run();
            return run.images.ResultImage;
        };
        OutlineSettings linesOnly = PresetSettings(Preset::Drawing);
        linesOnly.Outline = 0;
        QCOMPARE(AreasToColour(pageOf(halves, linesOnly)), 2);
        const Image32 page = pageOf(halves, PresetSettings(Preset::Drawing));
        QCOMPARE(AreasToColour(page), 3);
        for (const auto& [name, picture] : TestPictures()) {
            VerifyColourable(pageOf(picture, PresetSettings(Preset::Drawing)), name + " drawing preset");
        }
    }

    // Through the run: the smoothing pass's columns as before, then the steps; the page is the shapes
    // page of the source; a stop at any poll keeps the earlier images.
    void runMakesTheShapesPage() {
        testing::PipelineRun run;
        run.settings.Outline = OutlineShapes;
        run.images.SourceImage = Face();
        QVERIFY(run.run().outcome == RunOutcome::Completed);
        QVERIFY(run.resultReady);
        QCOMPARE(run.images.ResultImage, *shapes::ShapesPage(run.images.SourceImage, run.settings, 1, {}));
        std::vector<int> progress;
        for (const auto& entry : run.log) {
            if (entry.call == testing::PipelineRun::Progress) {
                progress.push_back(entry.progress);
            }
        }
        QCOMPARE(progress[PictureWidth - 1], 33);
        QVERIFY(std::is_sorted(progress.begin(), progress.end()));
        QCOMPARE(progress.back(), 99);
        for (const int stopAt : {1, PictureWidth, run.polls - 1, run.polls}) {
            testing::PipelineRun stopped;
            stopped.settings.Outline = OutlineShapes;
            stopped.images.SourceImage = run.images.SourceImage;
            stopped.stopAtPoll = stopAt;
            const WorkingImages before = stopped.images;
            QVERIFY(stopped.run().outcome == RunOutcome::Stopped);
            QVERIFY(!stopped.resultReady);
            QCOMPARE(stopped.images.ResultImage, before.ResultImage);
        }
    }
};

QTEST_GUILESS_MAIN(ShapesPageTest)
#include "tst_shapespage.moc"
