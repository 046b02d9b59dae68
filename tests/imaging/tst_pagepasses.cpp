/*
 * Checks the page passes (patch merging, component labelling, line widening, corner sealing, area
 * counting) against slow, simple reference code or hand-drawn patterns. Text grids become key
 * vectors or black and white images, the pass runs on them, and its result is compared with what a
 * plain flood fill or an exhaustive search gives for the same input. One test instead sends a
 * drawn page through the whole pipeline and counts the areas of the result. The tests share no
 * state: each builds its own input, and the random ones seed their own generator.
 */
#include "PipelineFixture.h"
#include "imaging/AreaCounting.h"
#include "imaging/CornerSealing.h"
#include "imaging/LineWidening.h"
#include "imaging/PatchMerging.h"

#include <QTest>
#include <deque>
#include <random>

using namespace edgewise;
using edgewise::testing::PipelineRun;

namespace {

using Keys = std::vector<std::uint32_t>;

// A grid of keys from text lines: one character per key, one string per line.
Keys KeysOf(const std::vector<std::string>& rows) {
    // Keys are stored line after line, so a pixel sits at line * length + position. That holds
    // only if every string has the same length.
    Keys keys;
    for (const auto& row : rows) {
        for (const char c : row) {
            keys.push_back(static_cast<std::uint32_t>(c));
        }
    }
    return keys;
}

// Patch sizes by a plain flood fill from every pixel.
std::vector<int> PlainPatchSizes(const Keys& keys, int lines, int length) {
    std::vector<int> sizes(keys.size(), 0);
    for (std::size_t start = 0; start < keys.size(); ++start) {
        // A fresh mark vector for each start makes the cost quadratic in the grid size, which
        // small test grids can bear. In return no result depends on an earlier fill.
        std::vector<bool> seen(keys.size(), false);
        std::deque<std::size_t> queue{start};
        seen[start] = true;
        int size = 0;
        while (!queue.empty()) {
            const std::size_t at = queue.front();
            queue.pop_front();
            ++size;
            const int line = static_cast<int>(at) / length;
            const int position = static_cast<int>(at) % length;
            const int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
            for (const auto& step : steps) {
                const int l = line + step[0];
                const int p = position + step[1];
                if (l < 0 || l >= lines || p < 0 || p >= length) {
                    continue;
                }
                const auto next = static_cast<std::size_t>(l * length + p);
                if (!seen[next] && keys[next] == keys[at]) {
                    // Marking on entry to the queue, not on removal, keeps a pixel with two queued
                    // neighbours from being counted twice.
                    seen[next] = true;
                    queue.push_back(next);
                }
            }
        }
        sizes[start] = size;
    }
    return sizes;
}

// Every small pixel looks at every big one; the first line, then the first position, wins a tie.
Keys PlainMerge(const Keys& keys, int lines, int length, int minPatch) {
    const std::vector<int> sizes = PlainPatchSizes(keys, lines, length);
    // Sizes and keys are read from the untouched input and only the copy is written, so a merged
    // pixel never serves as a source for another one.
    Keys merged = keys;
    for (std::size_t at = 0; at < keys.size(); ++at) {
        if (sizes[at] >= minPatch) {
            continue;
        }
        // -1 means that no big pixel has been found yet. If none turns up, from is still the pixel
        // itself and its key stays, as in the grid "ab", "cd" with a minimum of 2.
        long best = -1;
        std::size_t from = at;
        for (std::size_t other = 0; other < keys.size(); ++other) { // index order = line, then position
            if (sizes[other] < minPatch) {
                continue;
            }
            // The quotients are unsigned because other and at are. Casting each to long before
            // subtracting lets a difference be negative instead of wrapping round.
            const long dl = static_cast<long>(other / length) - static_cast<long>(at / length);
            const long dp = static_cast<long>(other % length) - static_cast<long>(at % length);
            const long d = dl * dl + dp * dp;
            // Squared distances order the same way as true ones and stay whole numbers, so ties
            // are exact. The strict comparison keeps the earliest candidate: in "aaa", "xbx",
            // "ccc" each middle pixel is 1 away from both an a and a c, and the a on the earlier
            // line wins.
            if (best < 0 || d < best) {
                best = d;
                from = other;
            }
        }
        merged[at] = keys[from];
    }
    return merged;
}

// The rows of a table column as the patterns take them.
std::vector<std::string> Lines(const QStringList& rows) {
    std::vector<std::string> lines;
    for (const QString& row : rows) {
        lines.push_back(row.toStdString());
    }
    return lines;
}

Image32 PatternImage(const std::vector<std::string>& rows) {
    // The first row sets the width, so there must be at least one row and no later one may be
    // shorter. Only '#' is drawn; any other character leaves the pixel as the constructor made it,
    // which the patterns count on being white.
    Image32 image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#') {
                image.setPixel(x, y, 0, 0, 0);
            }
        }
    }
    return image;
}

std::vector<std::string> PatternOf(const Image32& image) {
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            // Any colour other than white reads as '#', so comparing patterns tells white from not
            // white but does not check the exact shade.
            row += IsWhitePixel(image, x, y) ? '.' : '#';
        }
        rows.push_back(row);
    }
    return rows;
}

// White areas by a plain flood fill that steps to 4 or to 8 neighbours; one area number per pixel.
std::vector<int> PlainWhiteAreas(const Image32& image, bool diagonal) {
    const int w = image.width();
    const int h = image.height();
    // -1 stands for both "not white" and "not reached yet", so the vector doubles as the visited
    // mark. Once the scan ends, only pixels that are not white still hold it.
    std::vector<int> area(static_cast<std::size_t>(w * h), -1);
    int next = 0;
    for (int start = 0; start < w * h; ++start) {
        if (area[static_cast<std::size_t>(start)] >= 0 || !IsWhitePixel(image, start % w, start / w)) {
            continue;
        }
        std::deque<int> queue{start};
        area[static_cast<std::size_t>(start)] = next;
        while (!queue.empty()) {
            const int at = queue.front();
            queue.pop_front();
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = at % w + dx;
                    const int y = at / w + dy;
                    // Without diagonal, steps that change both x and y are dropped, which leaves
                    // four. The bounds are tested on x and y and not on the index, since x = w
                    // would otherwise turn into the first pixel of the next row.
                    if ((dx == 0 && dy == 0) || (!diagonal && dx != 0 && dy != 0) || x < 0 || y < 0 ||
                        x >= w || y >= h) {
                        continue;
                    }
                    const int n = y * w + x;
                    if (area[static_cast<std::size_t>(n)] < 0 && IsWhitePixel(image, x, y)) {
                        area[static_cast<std::size_t>(n)] = next;
                        queue.push_back(n);
                    }
                }
            }
        }
        ++next;
    }
    return area;
}

} // namespace

// Qt Test runs each private slot as a test and takes the rows for it from the slot of the same
// name ending in _data. QCOMPARE and QVERIFY leave the current function on failure, so they stand
// in the slots themselves while the helpers just return values.
class PagePassesTest : public QObject {
    Q_OBJECT

private slots:
    void mergeMatchesThePlainVersion_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("minPatch");
        // Lines are the strings; a pixel's key is its character.
        QTest::newRow("speck in a field") << QStringList{"aaaa", "abaa", "aaaa"} << 2;
        QTest::newRow("tie between two lines") << QStringList{"aaa", "xbx", "ccc"} << 2;
        QTest::newRow("tie within a line") << QStringList{"axc", "axc", "axc"} << 4;
        QTest::newRow("tie across a corner") << QStringList{"aab", "axb", "ccc"} << 2;
        QTest::newRow("all small stay") << QStringList{"ab", "cd"} << 2;
        QTest::newRow("off") << QStringList{"ab", "cd"} << 0;
        // The four inner letters are patches of one pixel that touch each other. All must take the
        // key of the ring of 14 a's, not that of a small neighbour.
        QTest::newRow("chain of smalls") << QStringList{"aaaaaa", "axyzwa", "aaaaaa"} << 3;
        // Only the top line reaches 5 pixels, so the bottom line has to find its key three lines
        // away.
        QTest::newRow("far from every big") << QStringList{"aaaaaaa", "bcdefgh", "ijklmno", "pqrstuv"} << 5;
    }
    void mergeMatchesThePlainVersion() {
        QFETCH(QStringList, rows);
        QFETCH(int, minPatch);
        const std::vector<std::string> lines = Lines(rows);
        const Keys keys = KeysOf(lines);
        const int count = static_cast<int>(lines.size());
        const int length = static_cast<int>(lines[0].size());
        QCOMPARE(MergeSmallPatchKeys(keys, count, length, minPatch),
                 PlainMerge(keys, count, length, minPatch));
    }

    void mergeMatchesThePlainVersionOnNoise() {
        // Fixed seeds; few keys so that patches of every size and many equal distances occur.
        for (unsigned seed = 1; seed <= 40; ++seed) {
            // The standard fixes the output of mt19937, so a seed gives the same grid on every
            // platform. Adding or reordering draws changes every grid that follows from it.
            std::mt19937 random(seed);
            const int lines = 3 + static_cast<int>(random() % 14);
            const int length = 3 + static_cast<int>(random() % 14);
            const auto colours = 2 + random() % 4;
            Keys keys(static_cast<std::size_t>(lines * length));
            for (auto& key : keys) {
                key = random() % colours;
            }
            // The minimum runs from 2 to 9 on grids of 3 to 16 by 3 to 16.
            const int minPatch = 2 + static_cast<int>(random() % 8);
            QCOMPARE(MergeSmallPatchKeys(keys, lines, length, minPatch),
                     PlainMerge(keys, lines, length, minPatch));
        }
    }

    void componentsMatchAPlainFloodFill() {
        for (unsigned seed = 1; seed <= 20; ++seed) {
            std::mt19937 random(seed);
            // Sizes start at 1, so grids of a single row, column or pixel can occur too.
            const int width = 1 + static_cast<int>(random() % 20);
            const int height = 1 + static_cast<int>(random() % 20);
            Keys keys(static_cast<std::size_t>(width * height));
            for (auto& key : keys) {
                key = random() % 3;
            }
            const Components components = LabelComponents(keys, width, height);
            // Rows of the grid are the plain version's lines.
            const std::vector<int> sizes = PlainPatchSizes(keys, height, width);
            // Holds the lowest label not yet seen. A label above it would mean that a number was
            // skipped.
            std::int32_t nextNew = 0;
            for (std::size_t at = 0; at < keys.size(); ++at) {
                const std::int32_t label = components.label[at];
                QCOMPARE(components.size[static_cast<std::size_t>(label)], sizes[at]);
                QVERIFY(label <= nextNew); // numbered in the order of their first pixel
                nextNew = std::max(nextNew, label + 1);
                // The first test keeps a pixel at the start of a row from being compared with the
                // end of the row above. Joins between rows are checked only through the patch
                // sizes.
                if (at % static_cast<std::size_t>(width) > 0 && keys[at - 1] == keys[at]) {
                    QCOMPARE(components.label[at - 1], label);
                }
            }
            // Every entry in the size list must belong to a label that occurs in the grid, so no
            // empty patches are left over.
            QCOMPARE(static_cast<std::size_t>(nextNew), components.size.size());
        }
    }

    void tidyAreasRemovesSpecksAndKeepsLinesClosed() {
        // A black square with noise around: without tidying, the noise draws rings of its own.
        PipelineRun run;
        Image32& source = run.images.SourceImage;
        for (int y = 100; y < 140; ++y) {
            for (int x = 150; x < 200; ++x) {
                source.setPixel(x, y, 0, 0, 0);
            }
        }
        // Each dot is a lone pixel: y takes only the values 0, 53, 106, 159 and 212, and dots on
        // the same row lie at least 5 apart. Every speck is thus far below the minimum patch of 20
        // set further down.
        for (int i = 0; i < 200; ++i) {
            const int x = (i * 37) % 355;
            const int y = (i * 53) % 265;
            if (x < 145 || x > 205 || y < 95 || y > 145) { // apart from the square
                source.setPixel(x, y, 0, 0, 0);
            }
        }
        run.settings.MinPatch = 20;
        QVERIFY(run.run().outcome == RunOutcome::Completed);
        const PageFigures figures = CountPageAreas(run.images.ResultImage);
        // What is left is the square's ring: the square's inside and the page around it.
        QCOMPARE(figures.blackPixels, 2 * 50 + 2 * 38);
        QCOMPARE(figures.areasToColour, 2);
        QCOMPARE(figures.tooSmall + figures.specks, 0);
    }

    // A step adds the pixels above, below, left and right of black, not the diagonal ones, so the
    // lone pixel in the bottom right corner becomes three at width 2. It also shows that growth
    // stops at the image edge. Widths 0 and 1 add nothing, and 9 gives the same result as 3.
    void lineWidthGrowsBlackByOnePixelPerStep_data() {
        QTest::addColumn<int>("lineWidth");
        QTest::addColumn<QStringList>("expected");
        const QStringList thin{".......", ".......", "...#...", "..#.#..", ".......", "......#"};
        QTest::newRow("1 keeps") << 1 << thin;
        QTest::newRow("0 keeps") << 0 << thin;
        QTest::newRow("2") << 2
                           << QStringList{".......", "...#...", "..###..", ".#####.", "..#.#.#", ".....##"};
        const QStringList widest{"...#...", "..###..", ".#####.", "#######", ".######", "..#.###"};
        QTest::newRow("3") << 3 << widest;
        QTest::newRow("9 is 3") << 9 << widest;
    }
    void lineWidthGrowsBlackByOnePixelPerStep() {
        QFETCH(int, lineWidth);
        QFETCH(QStringList, expected);
        Image32 image = PatternImage({".......", ".......", "...#...", "..#.#..", ".......", "......#"});
        WidenLines(image, lineWidth);
        QCOMPARE(PatternOf(image), Lines(expected));
    }

    void sealClosesEveryCornerAndJoinsNothing_data() {
        QTest::addColumn<QStringList>("pattern");
        QTest::addColumn<QStringList>("expected"); // empty: check the rules only
        // The white pixel at the bottom right is an area of 1 and touches the area of 4 only
        // across a corner. The smaller side turns black, so the larger one keeps its shape.
        QTest::newRow("smaller area loses its corner")
            << QStringList{"..#", "..#", "##."} << QStringList{"..#", "..#", "###"};
        // Both white areas have one pixel, so size cannot decide and the one later in reading
        // order is filled.
        QTest::newRow("equal areas: the later pixel") << QStringList{".#", "#."} << QStringList{".#", "##"};
        QTest::newRow("anti-diagonal")
            << QStringList{"#..", "#..", ".##"} << QStringList{"#..", "#..", "###"};
        // The white ring is already connected through its sides, so there is nothing to separate
        // and no pixel may change.
        QTest::newRow("one area around a corner is left alone")
            << QStringList{"...", ".#.", "..."} << QStringList{"...", ".#.", "..."};
        QTest::newRow("a seal that splits an area")
            << QStringList{"#.#..", ".#.#.", "#.#..", "....."} << QStringList{};
        QTest::newRow("checkerboard") << QStringList{".#.#.#", "#.#.#.", ".#.#.#", "#.#.#."} << QStringList{};
        QTest::newRow("staircase line")
            << QStringList{"....#", "...#.", "..#..", ".#...", "#...."} << QStringList{};
        QTest::newRow("all black") << QStringList{"##", "##"} << QStringList{"##", "##"};
    }
    void sealClosesEveryCornerAndJoinsNothing() {
        QFETCH(QStringList, pattern);
        QFETCH(QStringList, expected);
        const std::vector<std::string> rows = Lines(pattern);
        const Image32 before = PatternImage(rows);
        Image32 after = before;
        SealCorners(after);
        // The three fills number their areas independently, so numbers from different fills must
        // not be compared. The loops below compare pairs instead: whether two pixels share an area
        // in one fill and in the other.
        const std::vector<int> areasBefore = PlainWhiteAreas(before, false);
        const std::vector<int> areas4 = PlainWhiteAreas(after, false);
        const std::vector<int> areas8 = PlainWhiteAreas(after, true);
        for (std::size_t a = 0; a < areas4.size(); ++a) {
            QVERIFY(areasBefore[a] >= 0 || areas4[a] < 0); // black stays black
            for (std::size_t b = 0; b < areas4.size(); ++b) {
                if (areas4[a] < 0 || areas4[b] < 0) {
                    continue;
                }
                // An 8-connected fill finds exactly the 4-connected areas...
                QCOMPARE(areas8[a] == areas8[b], areas4[a] == areas4[b]);
                // ...and no two areas of before became one.
                QVERIFY(areasBefore[a] == areasBefore[b] || areas4[a] != areas4[b]);
            }
        }
        if (!expected.isEmpty()) {
            QCOMPARE(PatternOf(after), Lines(expected));
        }
    }

    void pageFiguresMatchAPlainFloodFill() {
        Image32 page = PatternImage({"..........#.........", "..........#.........", "###########.........",
                                     "...#......#..##.....", "...#......#..##..#..", "####......#.........",
                                     "..#.......#########.", "..#.......#.......#.", "..#.......#.......#."});
        const std::vector<int> areas = PlainWhiteAreas(page, false);
        std::vector<int> sizes;
        for (const int area : areas) {
            if (area >= 0) {
                // Grows the list just enough to hold this area's number. The max keeps it from
                // shrinking when a lower number comes up again: after area 1 the list has 2
                // entries, and another pixel of area 0 must leave it at 2.
                sizes.resize(std::max<std::size_t>(sizes.size(), static_cast<std::size_t>(area) + 1));
                ++sizes[static_cast<std::size_t>(area)];
            }
        }
        int big = 0;
        for (const int size : sizes) {
            big += size >= SmallestAreaToColour ? 1 : 0;
        }
        const PageFigures figures = CountPageAreas(page);
        QCOMPARE(figures.areasToColour, big);
        // Each white area counts as either big enough to colour or too small, so the two figures
        // must add up to the number of areas the fill found.
        QCOMPARE(figures.tooSmall, static_cast<int>(sizes.size()) - big);
        QCOMPARE(figures.specks, 2); // the 2 x 2 block and the lone pixel
        QCOMPARE(figures.pixels, 9 * 20);
        // Black is whatever the fill left at -1, so it is the 180 pixels of the page less the
        // white ones.
        QCOMPARE(figures.blackPixels, 180 - static_cast<int>(std::count_if(areas.begin(), areas.end(),
                                                                           [](int a) { return a >= 0; })));
    }
};

// Starts the tests with a core application only, so no display is needed. The include after it
// brings in the moc output that Q_OBJECT requires for a class defined in a .cpp file.
QTEST_GUILESS_MAIN(PagePassesTest)
#include "tst_pagepasses.moc"
