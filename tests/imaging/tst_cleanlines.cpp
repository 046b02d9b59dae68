// The clean-lines outline: its stroke filter, bridging and trapped-ball closing against plain
// versions, pages that no fill can leak out of, the same bytes for any number of threads, and a run
// that reports progress and stops like the filter pipeline.
#include "PagePictures.h"
#include "PipelineFixture.h"
#include "imaging/AreaCounting.h"
#include "imaging/clean/Bridging.h"
#include "imaging/clean/CleanLines.h"
#include "imaging/clean/Strokes.h"
#include "imaging/clean/TrappedBall.h"
#include "imaging/shapes/FloodedAreas.h"
#include "tools/DemoPictures.h"

#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <map>
#include <set>

using namespace edgewise;
using clean::InkPage;

namespace {

using testing::Sequence;

// Pages of ink for the plain comparisons: scattered blobs, random walks (stroke-like), and a grid.
std::vector<std::pair<QByteArray, InkPage>> InkFixtures() {
    // Each name carries its seed, so a failed comparison says which page to look at.
    std::vector<std::pair<QByteArray, InkPage>> pages;
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        // One sequence feeds both the blobs and the walks of a seed, so any change to the number
        // of draws taken for the blobs, such as another page size, changes the walks as well.
        Sequence random{seed};
        InkPage blobs(61, 47);
        for (auto& pixel : blobs.ink) {
            pixel = random.next() % 5 == 0 ? 1 : 0;
        }
        pages.emplace_back("blobs " + QByteArray::number(seed), blobs);

        InkPage walks(80, 60);
        for (int walk = 0; walk < 12; ++walk) {
            int x = static_cast<int>(random.next() % 80);
            int y = static_cast<int>(random.next() % 60);
            const int length = 5 + static_cast<int>(random.next() % 50);
            int direction = static_cast<int>(random.next() % 8);
            for (int step = 0; step < length; ++step) {
                constexpr std::array<std::array<int, 2>, 8> Moves{
                    {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};
                walks.ink[walks.at(x, y)] = 1;
                // The draw turns the walk by one eighth to either side or not at all. Adding 7
                // instead of subtracting 1 keeps the remainder from going negative: direction 0
                // with draw 0 gives 7, with draw 1 gives 0.
                direction = (direction + static_cast<int>(random.next() % 3) + 7) % 8;
                // A walk that meets the edge slides along it or stays in place, so its stroke can
                // have fewer pixels than the walk has steps.
                x = std::clamp(x + Moves[static_cast<std::size_t>(direction)][0], 0, 79);
                y = std::clamp(y + Moves[static_cast<std::size_t>(direction)][1], 0, 59);
            }
        }
        pages.emplace_back("walks " + QByteArray::number(seed), walks);
    }
    InkPage grid(40, 40);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            // Lines run down every ninth column and along every seventh row; a pixel whose
            // coordinates add up to a multiple of 11 is left out. Column 9 is thus broken at (9,
            // 2) and again at (9, 13), which leaves ends facing each other for the bridges.
            grid.ink[grid.at(x, y)] = (x % 9 == 0 || y % 7 == 0) && (x + y) % 11 != 0 ? 1 : 0;
        }
    }
    pages.emplace_back("broken grid", grid);
    return pages;
}

// Plain labelling by a breadth-first walk; 8 or 4 neighbours, of pixels equal to `value`.
std::vector<int> PlainLabels(const InkPage& page, std::uint8_t value, bool diagonals,
                             std::vector<int>* sizes) {
    // A label of -1 means not reached yet, and it stays on pixels whose value is not the one asked
    // for.
    std::vector<int> label(page.ink.size(), -1);
    // Numbers follow the first pixel of each area in row order. PlainBallRegions settles ties by
    // these numbers, so another scanning order would change its regions.
    int next = 0;
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            if (page.ink[page.at(x, y)] != value || label[page.at(x, y)] >= 0) {
                continue;
            }
            std::deque<std::array<int, 2>> queue{{x, y}};
            // A pixel is labelled when it enters the queue, not when it leaves it. Otherwise
            // several neighbours could queue the same pixel and it would be counted more than once
            // in the size.
            label[page.at(x, y)] = next;
            int size = 0;
            while (!queue.empty()) {
                const auto [cx, cy] = queue.front();
                queue.pop_front();
                ++size;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        // With four neighbours, the steps that change both coordinates are left
                        // out, so two pixels touching at a corner belong to different areas.
                        if ((dx == 0 && dy == 0) || (!diagonals && dx != 0 && dy != 0)) {
                            continue;
                        }
                        const int nx = cx + dx;
                        const int ny = cy + dy;
                        if (page.inside(nx, ny) && page.ink[page.at(nx, ny)] == value &&
                            label[page.at(nx, ny)] < 0) {
                            label[page.at(nx, ny)] = next;
                            queue.push_back({nx, ny});
                        }
                    }
                }
            }
            // One size is added per label, in label order, so a label serves directly as an index
            // into the sizes.
            if (sizes) {
                sizes->push_back(size);
            }
            ++next;
        }
    }
    return label;
}

// Length here is the number of pixels in an 8-connected piece: with a minimum of 10, a piece of 9
// goes and one of 10 stays. The labels are taken before anything is erased, so removing pixels
// cannot split a piece that is still to be judged. Ink must be stored as exactly 1, since any
// other value would have no label to look up.
InkPage PlainDropShortStrokes(InkPage page, int minLength) {
    std::vector<int> sizes;
    const std::vector<int> label = PlainLabels(page, 1, true, &sizes);
    for (std::size_t at = 0; at < page.ink.size(); ++at) {
        if (page.ink[at] && sizes[static_cast<std::size_t>(label[at])] < minLength) {
            page.ink[at] = 0;
        }
    }
    return page;
}

// Every end, every ink pixel of the page tried as its target.
std::vector<clean::Bridge> PlainBridges(const InkPage& page, int maxLength) {
    std::vector<clean::Bridge> bridges;
    // The limit is squared further down, so a negative one would otherwise act like a positive
    // one: -5 would allow targets up to 5 away.
    if (maxLength <= 0) {
        return bridges;
    }
    const std::vector<int> stroke = PlainLabels(page, 1, true, nullptr);
    // Half the opening angle of the cone, as a cosine of about 0.819; a target may lie up to 35
    // degrees to either side of the end's direction.
    const double cone = std::cos(35.0 * 3.14159265358979323846 / 180.0);
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            int neighbours = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    neighbours += (dx || dy) && page.inkAt(x + dx, y + dy) ? 1 : 0;
                }
            }
            // An end is an ink pixel with exactly one ink neighbour. A lone dot has none and a
            // pixel inside a line has two or more, so neither starts a bridge.
            if (!page.inkAt(x, y) || neighbours != 1) {
                continue;
            }
            const int own = stroke[page.at(x, y)];
            // The end minus the mean of its stroke's pixels within 4, times their count.
            double dirX = 0;
            double dirY = 0;
            for (int dy = -4; dy <= 4; ++dy) {
                for (int dx = -4; dx <= 4; ++dx) {
                    // The ink test comes first because labels exist for pixels of the page alone
                    // and the window can reach beyond its edge.
                    if (page.inkAt(x + dx, y + dy) && stroke[page.at(x + dx, y + dy)] == own) {
                        // Subtracting the offsets makes the sum point away from the stroke. At the
                        // right end of a horizontal line, offsets -1 to -4 add up to a direction
                        // of (10, 0), straight ahead. Its length does not matter, as the cone test
                        // scales by it.
                        dirX -= dx;
                        dirY -= dy;
                    }
                }
            }
            if (dirX == 0 && dirY == 0) {
                continue;
            }
            // The distance is squared, and arrays compare element by element, so among equally
            // near targets the uppermost wins, then the leftmost. FindBridges has to settle ties
            // the same way to match.
            std::optional<std::array<int, 3>> best; // distance, y, x
            for (int ty = 0; ty < page.height; ++ty) {
                for (int tx = 0; tx < page.width; ++tx) {
                    const int vx = tx - x;
                    const int vy = ty - y;
                    if (!page.inkAt(tx, ty) || (vx == 0 && vy == 0) ||
                        vx * vx + vy * vy > maxLength * maxLength) {
                        continue;
                    }
                    // A stroke may be bridged to itself, which lets a nearly closed loop close,
                    // but not to its own pixels in the 7 by 7 square around the end, where a small
                    // bend would pass for a target.
                    if (stroke[page.at(tx, ty)] == own && std::abs(vx) <= 3 && std::abs(vy) <= 3) {
                        continue;
                    }
                    const double along = vx * dirX + vy * dirY;
                    // This compares cosines without dividing. For a direction of (10, 0) and a
                    // target at (3, -4), the product is 30 while the cone asks for about 0.819 * 5
                    // * 10 = 41, so the target is refused.
                    if (along <= 0 || along < cone * std::hypot(vx, vy) * std::hypot(dirX, dirY)) {
                        continue;
                    }
                    const std::array<int, 3> candidate{vx * vx + vy * vy, ty, tx};
                    if (!best || candidate < *best) {
                        best = candidate;
                    }
                }
            }
            if (best) {
                // The candidate holds y before x for the tie rule, so the two are swapped back
                // here. Bridges come out in row order of their ends, and the comparison with
                // FindBridges depends on that order too.
                bridges.push_back({x, y, (*best)[2], (*best)[1]});
            }
        }
    }
    return bridges;
}

// Centres by testing each disc pixel; regions by one breadth-first distance map per centre piece;
// each paper pixel takes the nearest piece, the lowest number among equally near ones.
std::vector<std::int32_t> PlainBallRegions(const InkPage& page, int radius) {
    // Zero marks a pixel where the ball's centre fits, one a pixel where it does not; the
    // labelling below therefore asks for value 0.
    InkPage notCentre(page.width, page.height);
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            bool free = true;
            for (int dy = -radius; dy <= radius; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    // The disc includes pixels at exactly the radius: 5 pixels for radius 1, 13
                    // for radius 2. Positions beyond the page are asked for too, so the answer of
                    // inkAt there decides how close to the edge a centre may lie.
                    if (dx * dx + dy * dy <= radius * radius && page.inkAt(x + dx, y + dy)) {
                        free = false;
                    }
                }
            }
            notCentre.ink[notCentre.at(x, y)] = free ? 0 : 1;
        }
    }
    const std::vector<int> pieces = PlainLabels(notCentre, 0, false, nullptr);
    // When the ball fits nowhere, all labels are -1 and the count comes out as 0, which leaves the
    // whole page without a region.
    const int count = pieces.empty() ? 0 : *std::max_element(pieces.begin(), pieces.end()) + 1;
    constexpr int Far = 1 << 30;
    std::vector<std::int32_t> region(page.ink.size(), -1);
    std::vector<int> nearest(page.ink.size(), Far);
    for (int piece = 0; piece < count; ++piece) {
        // The distances run through paper, step by step, and ink blocks them. All pixels of the
        // piece start at 0 together, so the first time the walk reaches a pixel is also by the
        // shortest way.
        std::vector<int> distance(page.ink.size(), Far);
        std::deque<std::size_t> queue;
        for (std::size_t at = 0; at < pieces.size(); ++at) {
            if (pieces[at] == piece) {
                distance[at] = 0;
                queue.push_back(at);
            }
        }
        while (!queue.empty()) {
            const std::size_t at = queue.front();
            queue.pop_front();
            const int x = static_cast<int>(at % static_cast<std::size_t>(page.width));
            const int y = static_cast<int>(at / static_cast<std::size_t>(page.width));
            for (const auto [dx, dy] :
                 {std::array{1, 0}, std::array{-1, 0}, std::array{0, 1}, std::array{0, -1}}) {
                if (page.inside(x + dx, y + dy) && !page.inkAt(x + dx, y + dy) &&
                    distance[page.at(x + dx, y + dy)] == Far) {
                    distance[page.at(x + dx, y + dy)] = distance[at] + 1;
                    queue.push_back(page.at(x + dx, y + dy));
                }
            }
        }
        for (std::size_t at = 0; at < distance.size(); ++at) {
            // The strict comparison leaves a tie with the earlier piece. It also keeps paper that
            // no centre can reach at -1, because Far is not less than Far.
            if (distance[at] < nearest[at]) {
                nearest[at] = distance[at];
                region[at] = piece;
            }
        }
    }
    return region;
}

// Fill-safe: every white 4-connected area is also a whole 8-connected one, and none is too small.
void VerifyFillSafe(const Image32& page, const QByteArray& name) {
    testing::VerifyColourable(page, name, false);
}

// The demo game's pictures and samples, a photo-like noisy gradient, and a plain white page.
std::vector<std::pair<QByteArray, Image32>> TestPictures() {
    std::vector<std::pair<QByteArray, Image32>> pictures = testing::DemoPagePictures();
    Image32 noisy(PictureWidth, PictureHeight);
    Sequence random{7};
    for (int y = 0; y < PictureHeight; ++y) {
        for (int x = 0; x < PictureWidth; ++x) {
            // Rings 25 pixels wide around (170, 130) alternate between 0 and 1: a distance of 30
            // gives 1, a distance of 60 gives 0.
            const int ring = static_cast<int>(std::hypot(x - 170, y - 130)) / 25 % 2;
            const auto noise = static_cast<int>(random.next() % 60);
            // Red can reach 127 + 59 + 90 = 276, which would wrap around to 20 in a byte without
            // the limit of 255.
            noisy.setPixel(x, y,
                           static_cast<std::uint8_t>(std::min(255, x * 255 / 355 / 2 + noise + ring * 90)),
                           static_cast<std::uint8_t>(std::min(255, y * 255 / 265 / 2 + noise)),
                           static_cast<std::uint8_t>(std::min(255, 40 + noise + (x / 40 % 2) * 100)));
        }
    }
    pictures.emplace_back("noisy rings", noisy);
    pictures.emplace_back("white", Image32(PictureWidth, PictureHeight));
    return pictures;
}

// Everything but the outline keeps its default, so a test that sets one more value varies that
// value alone.
OutlineSettings CleanSettings() {
    OutlineSettings settings;
    InitDefaultSettings(settings);
    settings.Outline = OutlineCleanLines;
    return settings;
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot ending in _data first to fill its
// table. The first tests hold single steps against their plain versions, the later ones take whole
// pages and full runs. No members are shared, so the tests do not depend on their order.
class CleanLinesTest : public QObject {
    Q_OBJECT

private slots:
    void strokeFilterMatchesPlainVersion() {
        for (const auto& [name, page] : InkFixtures()) {
            for (const int minLength : {2, 10, 30}) {
                // The filter changes the page in place, so it gets a copy and the plain version
                // still sees the untouched fixture.
                InkPage fast = page;
                clean::DropShortStrokes(fast, minLength);
                QVERIFY2(fast == PlainDropShortStrokes(page, minLength),
                         name + " " + QByteArray::number(minLength));
            }
        }
    }

    void bridgesMatchPlainVersion() {
        for (const auto& [name, page] : InkFixtures()) {
            // Both versions get the same thinned page: ends are found by their single neighbour,
            // and the tip of a thick stroke has more than one. A fault in the thinning itself
            // would not show up here.
            InkPage thin = page;
            clean::ThinStrokes(thin);
            for (const int maxLength : {0, 5, 15, 25}) {
                QVERIFY2(clean::FindBridges(thin, maxLength) == PlainBridges(thin, maxLength),
                         name + " " + QByteArray::number(maxLength));
            }
        }
    }

    // A horizontal line with a gap of 10 pixels; a line beside an end but outside its cone.
    void bridgesReachOnlyAheadAndNear() {
        InkPage page(60, 30);
        for (int x = 5; x < 20; ++x) {
            page.ink[page.at(x, 10)] = 1;
        }
        for (int x = 30; x < 55; ++x) {
            page.ink[page.at(x, 10)] = 1;
        }
        // Ten empty pixels mean a distance of 11 between the two ends, from 19 to 30. That is
        // within 15 but not within the 9 tried below.
        const std::vector<clean::Bridge> bridges = clean::FindBridges(page, 15);
        QCOMPARE(bridges.size(), std::size_t{2}); // each end facing the gap; the outer ends see nothing
        QCOMPARE(bridges[0], (clean::Bridge{19, 10, 30, 10}));
        QCOMPARE(bridges[1], (clean::Bridge{30, 10, 19, 10}));
        QVERIFY(clean::FindBridges(page, 9).empty());

        InkPage off(60, 30);
        for (int x = 5; x < 20; ++x) {
            off.ink[off.at(x, 10)] = 1;
        }
        // A line ending 3 across and 4 above the end: 53 degrees off its direction, and its own
        // end (pointing down) sees the first line at 37 degrees.
        for (int y = 0; y <= 6; ++y) {
            off.ink[off.at(22, y)] = 1;
        }
        QVERIFY(clean::FindBridges(off, 15).empty());
    }

    void closingMatchesPlainVersion() {
        // The regions are compared number by number, so BallRegions must also number its pieces in
        // the same order as the plain version, not just divide the page alike.
        for (const auto& [name, page] : InkFixtures()) {
            for (const int radius : {1, 2, 3}) {
                QVERIFY2(clean::BallRegions(page, radius) == PlainBallRegions(page, radius),
                         name + " " + QByteArray::number(radius));
            }
        }
    }

    // Two rooms joined by a doorway: closed by the ball when it is narrower than the ball.
    void closingSeparatesOnlyNarrowGaps_data() {
        // The expected areas hold for the present BallRadius; a change to that constant can move
        // the width at which a doorway closes and so these rows.
        QTest::addColumn<int>("doorway");
        QTest::addColumn<int>("areas");
        QTest::newRow("3 px, closed") << 3 << 2;
        QTest::newRow("4 px, closed") << 4 << 2;
        QTest::newRow("6 px, open") << 6 << 1;
    }
    void closingSeparatesOnlyNarrowGaps() {
        QFETCH(int, doorway);
        QFETCH(int, areas);
        InkPage page(60, 30);
        for (int y = 0; y < 30; ++y) {
            // The wall is one pixel thick and open from row 12 on: a doorway of 3 leaves rows 12,
            // 13 and 14 free.
            if (y < 12 || y >= 12 + doorway) {
                page.ink[page.at(30, y)] = 1;
            }
        }
        clean::CloseWithTrappedBall(page, clean::BallRadius);
        std::vector<int> sizes;
        // Paper is counted with four neighbours, so a closing line that steps diagonally still
        // separates the rooms.
        PlainLabels(page, 0, false, &sizes);
        QCOMPARE(static_cast<int>(sizes.size()), areas);
    }

    void everyPageIsFillSafe() {
        for (const auto& [name, picture] : TestPictures()) {
            for (const int closeGaps : {0, 15, 25}) {
                OutlineSettings settings = CleanSettings();
                settings.CloseGaps = closeGaps;
                const std::optional<Image32> page = clean::CleanLinesPage(picture, settings, 1, {});
                QVERIFY(page);
                VerifyFillSafe(*page, name + " gaps " + QByteArray::number(closeGaps));
            }
            // The wider line is tried with the default gap setting, not with each of the three
            // above.
            OutlineSettings wide = CleanSettings();
            wide.LineWidth = 3;
            VerifyFillSafe(*clean::CleanLinesPage(picture, wide, 1, {}), name + " line width 3");
        }
    }

    void threadsGiveTheSameBytes() {
        for (const auto& [name, picture] : TestPictures()) {
            const OutlineSettings settings = CleanSettings();
            // The page made by one thread is the reference for two and four; a difference means
            // that the result depends on how the work was divided.
            const Image32 one = *clean::CleanLinesPage(picture, settings, 1, {});
            QVERIFY2(*clean::CleanLinesPage(picture, settings, 2, {}) == one, name);
            QVERIFY2(*clean::CleanLinesPage(picture, settings, 4, {}) == one, name);
        }
    }

    // The smoothing pass's 355 columns as before, then the steps up to 99, never 100; the small
    // picture comes from the smoothed source as in the filter pipeline; a stop at any poll keeps
    // the earlier images.
    void runReportsProgressAndStops() {
        // This run keeps the fixture's own outline setting and supplies the small picture that the
        // clean-lines run has to reproduce.
        testing::PipelineRun filter;
        filter.images.SourceImage = TestPictures().front().second;
        QVERIFY(filter.run().outcome == RunOutcome::Completed);

        testing::PipelineRun run;
        run.settings.Outline = OutlineCleanLines;
        run.images.SourceImage = filter.images.SourceImage;
        QVERIFY(run.run().outcome == RunOutcome::Completed);
        QVERIFY(run.resultReady);
        QCOMPARE(run.images.ThumbImage, filter.images.ThumbImage);
        // The run's page is the clean-lines page with its flooded areas closed.
        Image32 page = *clean::CleanLinesPage(run.images.SourceImage, run.settings, 1, {});
        shapes::CloseFloodedAreas(run.images.SourceImage, page);
        QCOMPARE(run.images.ResultImage, page);
        std::vector<int> progress;
        for (const auto& entry : run.log) {
            if (entry.call == testing::PipelineRun::Progress) {
                progress.push_back(entry.progress);
            }
        }
        // A failed check leaves the test here, so the lookup below cannot go past the end of a
        // list that is too short.
        QVERIFY(static_cast<int>(progress.size()) > PictureWidth);
        QCOMPARE(progress[PictureWidth - 1], 33);
        QVERIFY(std::is_sorted(progress.begin(), progress.end()));
        QCOMPARE(progress.back(), 99);
        // A full run tells how often a stop is asked for, and with that the last poll at which a
        // run can still be stopped.
        const int polls = run.polls;

        // Stops during the smoothing columns are sampled, at polls 1, 101, 201 and 301; from 401
        // on each poll is tried, as the later steps differ from one another. Every stop needs a
        // fresh run.
        for (int stopAt = 1; stopAt <= polls; stopAt += (stopAt < PictureWidth ? 100 : 1)) {
            testing::PipelineRun stopped;
            stopped.settings.Outline = OutlineCleanLines;
            stopped.images.SourceImage = filter.images.SourceImage;
            stopped.stopAtPoll = stopAt;
            // Copied before the run, so that a result or small picture written ahead of the stop
            // shows up as a difference.
            const WorkingImages before = stopped.images;
            QVERIFY(stopped.run().outcome == RunOutcome::Stopped);
            QVERIFY(!stopped.resultReady);
            QCOMPARE(stopped.images.ResultImage, before.ResultImage);
            QCOMPARE(stopped.images.ThumbImage, before.ThumbImage);
        }
    }

    // Outline 0 ignores the gap setting: the built-in values give the built-in bytes.
    void filterOutlineIgnoresCloseGaps() {
        // The comparison says something as long as the default gap setting is not 0 itself.
        for (const auto& [name, picture] : TestPictures()) {
            testing::PipelineRun builtIn;
            builtIn.images.SourceImage = picture;
            builtIn.run();
            testing::PipelineRun other;
            other.images.SourceImage = picture;
            other.settings.CloseGaps = 0;
            other.run();
            QVERIFY2(other.images.ResultImage == builtIn.images.ResultImage, name);
        }
    }
};

QTEST_GUILESS_MAIN(CleanLinesTest)
#include "tst_cleanlines.moc"
