#include "GifTestSupport.h"
#include "gif/RxGraph.h"

#include <QTest>
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <unordered_set>

using namespace edgewise;
using namespace edgewise::test;

namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr Rgb Grey{128, 128, 128};
constexpr Rgb White{255, 255, 255};
constexpr Rgb Black{0, 0, 0};

// A picture whose pixels, in scan order (bottom row first, left to right), have the given colours.
Image32 PictureFromScan(int width, int height, const std::vector<Rgb>& colors) {
    Image32 picture(width, height);
    for (std::size_t s = 0; s < colors.size(); ++s) {
        const int x = static_cast<int>(s % static_cast<std::size_t>(width));
        const int y = height - 1 - static_cast<int>(s / static_cast<std::size_t>(width));
        picture.setPixel(x, y, colors[s][0], colors[s][1], colors[s][2]);
    }
    return picture;
}

Rgb PaletteAt(const Bytes& stream, int index) {
    const std::size_t at = IndexedPaletteOffset + 4 * static_cast<std::size_t>(index);
    return {stream[at + 2], stream[at + 1], stream[at]};
}

// Index byte of the pixel at scan position s.
std::uint8_t IndexAt(const Bytes& stream, int width, std::size_t s) {
    const std::size_t row = s / static_cast<std::size_t>(width);
    const std::size_t x = s % static_cast<std::size_t>(width);
    return stream[IndexedHeaderSize + row * IndexRowLength(width) + x];
}

std::uint32_t Read32(const Bytes& stream, std::size_t at) {
    return stream[at] | stream[at + 1] << 8 | stream[at + 2] << 16 |
           static_cast<std::uint32_t>(stream[at + 3]) << 24;
}

std::uint32_t Pack(Rgb c) {
    return static_cast<std::uint32_t>(c[0]) << 16 | c[1] << 8 | c[2];
}
Rgb Unpack(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
            static_cast<std::uint8_t>(v)};
}

// `distinct` different random colours, each at least once, the rest of the pixels drawn with a
// skew towards the first colours so that counts vary.
Image32 PictureWithColors(int width, int height, int distinct, std::uint32_t seed) {
    Random random(seed);
    std::vector<Rgb> palette;
    std::set<std::uint32_t> seen;
    while (static_cast<int>(palette.size()) < distinct) {
        const std::uint32_t color = random.Next() & 0xFFFFFF;
        if (seen.insert(color).second) {
            palette.push_back(Unpack(color));
        }
    }
    std::vector<Rgb> scan;
    for (int s = 0; s < width * height; ++s) {
        if (s < distinct) {
            scan.push_back(palette[static_cast<std::size_t>(s)]);
        } else {
            const std::uint32_t bound = random.Next() % static_cast<std::uint32_t>(distinct) + 1;
            scan.push_back(palette[random.Next() % bound]);
        }
    }
    return PictureFromScan(width, height, scan);
}

// 512 colours with channel values 0, 36, ..., 252, each channel's low bits flipped at random:
// dropping those bits brings the count back to 512 in a known number of widenings.
Image32 NoisyPicture(int width, int height, int noiseBits) {
    Random random(99);
    Image32 picture(width, height);
    const std::uint32_t noise = (1u << noiseBits) - 1;
    const auto channel = [&] {
        return static_cast<std::uint8_t>(random.Next() % 8 * 36 ^ (random.Next() & noise));
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t red = channel();
            const std::uint8_t green = channel();
            const std::uint8_t blue = channel();
            picture.setPixel(x, y, red, green, blue);
        }
    }
    return picture;
}

// Runs of random length (mean about `meanRun`, crossing rows) of `colors` random colours, the
// unused byte of every pixel random: outline-like pictures for the run counting.
Image32 RunsPicture(int width, int height, int colors, int meanRun, std::uint32_t seed) {
    Random random(seed);
    std::vector<Rgb> palette;
    for (int i = 0; i < colors; ++i) {
        palette.push_back(Unpack(random.Next() & 0xFFFFFF));
    }
    std::vector<Rgb> scan;
    while (static_cast<int>(scan.size()) < width * height) {
        // Mostly the first two colours, as in an outline; now and then another one.
        const std::uint32_t pick = random.Next() % 8;
        const std::uint32_t common = static_cast<std::uint32_t>(std::min(2, colors));
        const Rgb color =
            palette[pick < 7 ? pick % common : random.Next() % static_cast<std::uint32_t>(colors)];
        const auto run =
            static_cast<std::size_t>(random.Next() % static_cast<std::uint32_t>(2 * meanRun) + 1);
        scan.insert(scan.end(), std::min(run, static_cast<std::size_t>(width * height) - scan.size()), color);
    }
    Image32 picture = PictureFromScan(width, height, scan);
    for (std::size_t pixel = 0; pixel < scan.size(); ++pixel) {
        picture.bytes()[pixel * 4 + 3] = static_cast<std::uint8_t>(random.Next());
    }
    return picture;
}

void CompareWithReference(const Image32& picture, const Bytes& stream, const ReductionReference& expected) {
    for (int n = 0; n < 256; ++n) {
        QCOMPARE(PaletteAt(stream, n), expected.palette[static_cast<std::size_t>(n)]);
        QCOMPARE(stream[IndexedPaletteOffset + 4 * static_cast<std::size_t>(n) + 3], std::uint8_t{0});
    }
    const auto width = static_cast<std::size_t>(picture.width());
    const auto height = static_cast<std::size_t>(picture.height());
    QCOMPARE(expected.indices.size(), width * height);
    for (std::size_t s = 0; s < expected.indices.size(); ++s) {
        const std::size_t rowFromTop = height - 1 - s / width;
        QCOMPARE(IndexAt(stream, picture.width(), s), expected.indices[rowFromTop * width + s % width]);
    }
}

// Colours on an even ramp changing at random for `stretch` pixels, then as many pixels in runs of
// 37 of the ramp's first two colours, and so on.
Image32 RampStretchesPicture(int width, int height, int rampColours, int stretch) {
    Random random(static_cast<std::uint32_t>(rampColours + stretch));
    std::vector<Rgb> scan;
    for (int at = 0; at < width * height; ++at) {
        const int i = (at / stretch) % 2 == 0
                          ? static_cast<int>(random.Next() % static_cast<std::uint32_t>(rampColours))
                          : (at / 37) % 2;
        scan.push_back(Rgb{static_cast<std::uint8_t>(i % 256),
                           static_cast<std::uint8_t>(255 - i / 256 * 16 - i % 16),
                           static_cast<std::uint8_t>(i * 7 % 256)});
    }
    return PictureFromScan(width, height, scan);
}

} // namespace

Q_DECLARE_METATYPE(Rgb)

class TestColorReduction : public QObject {
    Q_OBJECT

private slots:
    void streamHeader_data();
    void streamHeader();
    void blackAndWhiteOutline_data();
    void blackAndWhiteOutline();
    void singleColour();
    void equalCountsGoToTheColourFirstInTheScan();
    void exactlyAndFewerThan256Colours_data();
    void exactlyAndFewerThan256Colours();
    void leftOverColourTakesNearestLowestIndex();
    void colorHash_data();
    void colorHash();
    void slotZeroColoursStayApartAndFourthByteIsIgnored();
    void firstWideningDropsTheLowBitOfBlue();
    void matchesPlainModel_data();
    void matchesPlainModel();
    void runsMatchPlainModel_data();
    void runsMatchPlainModel();
    void rampColoursAndChangingRunsMatchPlainModel_data();
    void rampColoursAndChangingRunsMatchPlainModel();
    void histogramCountsEveryPixel_data();
    void histogramCountsEveryPixel();
    void bisectedWideningMatchesWideningOneByOne_data();
    void bisectedWideningMatchesWideningOneByOne();
    void deterministic();
    void errors();
};

void TestColorReduction::streamHeader_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("length");
    QTest::newRow("outline") << 355 << 265 << 95418;
    QTest::newRow("small picture") << 72 << 51 << 4750;
    QTest::newRow("one pixel") << 1 << 1 << 1082;
    QTest::newRow("odd width") << 5 << 3 << 1102;
}

void TestColorReduction::streamHeader() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, length);
    const Bytes stream = BitmapToIndexedStream(RandomPicture(width, height, 7, 4));
    QCOMPARE(static_cast<int>(stream.size()), length);
    QCOMPARE(stream[0], std::uint8_t{'B'});
    QCOMPARE(stream[1], std::uint8_t{'M'});
    const std::uint32_t imageSize = static_cast<std::uint32_t>(IndexRowLength(width) * height);
    const std::pair<std::size_t, std::uint32_t> fields[] = {{2, static_cast<std::uint32_t>(length)},
                                                            {6, 0},
                                                            {10, 1078},
                                                            {14, 40},
                                                            {18, static_cast<std::uint32_t>(width)},
                                                            {22, static_cast<std::uint32_t>(height)},
                                                            {26, 1 | 8 << 16}, // planes, bits per pixel
                                                            {30, 0},
                                                            {34, imageSize},
                                                            {38, 0},
                                                            {42, 0},
                                                            {46, 0},
                                                            {50, 0}};
    for (const auto& [at, value] : fields) {
        QCOMPARE(Read32(stream, at), value);
    }
}

void TestColorReduction::blackAndWhiteOutline_data() {
    QTest::addColumn<bool>("moreWhite");
    QTest::newRow("lines on white") << true;
    QTest::newRow("mostly black") << false;
}

void TestColorReduction::blackAndWhiteOutline() {
    QFETCH(bool, moreWhite);
    Image32 outline(355, 265);
    const Rgb background = moreWhite ? White : Black;
    const Rgb lines = moreWhite ? Black : White;
    outline.fill(background[0], background[1], background[2]);
    for (int y = 0; y < 265; ++y) {
        for (int x = 0; x < 355; ++x) {
            if ((x * x + 3 * y) % 17 == 0 || x == y) {
                outline.setPixel(x, y, lines[0], lines[1], lines[2]);
            }
        }
    }
    const Bytes stream = BitmapToIndexedStream(outline);
    QCOMPARE(stream.size(), std::size_t{95418});
    QCOMPARE(PaletteAt(stream, 0), background);
    QCOMPARE(PaletteAt(stream, 1), lines);
    for (int n = 2; n < 256; ++n) {
        QCOMPARE(PaletteAt(stream, n), Grey);
    }
    for (int y = 0; y < 265; ++y) {
        for (int x = 0; x < 355; ++x) {
            const std::size_t s = static_cast<std::size_t>(264 - y) * 355 + static_cast<std::size_t>(x);
            QCOMPARE(IndexAt(stream, 355, s),
                     static_cast<std::uint8_t>(ColorAt(outline, x, y) == background ? 0 : 1));
        }
    }
}

void TestColorReduction::singleColour() {
    Image32 picture(72, 51);
    picture.fill(10, 20, 30);
    const Bytes stream = BitmapToIndexedStream(picture);
    QCOMPARE(PaletteAt(stream, 0), (Rgb{10, 20, 30}));
    for (int n = 1; n < 256; ++n) {
        QCOMPARE(PaletteAt(stream, n), Grey);
    }
    for (std::size_t s = 0; s < 72 * 51; ++s) {
        QCOMPARE(IndexAt(stream, 72, s), std::uint8_t{0});
    }
}

void TestColorReduction::equalCountsGoToTheColourFirstInTheScan() {
    // Top row A B, bottom row B A: B is the bottom-left pixel, where the scan starts.
    const Rgb a{200, 10, 10};
    const Rgb b{10, 10, 200};
    Image32 picture(2, 2);
    picture.setPixel(0, 0, a[0], a[1], a[2]);
    picture.setPixel(1, 0, b[0], b[1], b[2]);
    picture.setPixel(0, 1, b[0], b[1], b[2]);
    picture.setPixel(1, 1, a[0], a[1], a[2]);
    const Bytes stream = BitmapToIndexedStream(picture);
    QCOMPARE(PaletteAt(stream, 0), b);
    QCOMPARE(PaletteAt(stream, 1), a);
    QCOMPARE(IndexAt(stream, 2, 0), std::uint8_t{0}); // bottom-left
    QCOMPARE(IndexAt(stream, 2, 2), std::uint8_t{1}); // top-left
}

void TestColorReduction::exactlyAndFewerThan256Colours_data() {
    QTest::addColumn<int>("distinct");
    QTest::newRow("256") << 256;
    QTest::newRow("255") << 255;
}

void TestColorReduction::exactlyAndFewerThan256Colours() {
    QFETCH(int, distinct);
    const Image32 picture = PictureWithColors(72, 51, distinct, 11);
    const Bytes stream = BitmapToIndexedStream(picture);
    std::set<std::uint32_t> pictureColors;
    for (int y = 0; y < 51; ++y) {
        for (int x = 0; x < 72; ++x) {
            pictureColors.insert(Pack(ColorAt(picture, x, y)));
            const std::size_t s = static_cast<std::size_t>(50 - y) * 72 + static_cast<std::size_t>(x);
            QCOMPARE(PaletteAt(stream, IndexAt(stream, 72, s)), ColorAt(picture, x, y));
        }
    }
    std::set<std::uint32_t> paletteColors;
    for (int n = 0; n < distinct; ++n) {
        paletteColors.insert(Pack(PaletteAt(stream, n)));
    }
    QCOMPARE(paletteColors, pictureColors);
    for (int n = distinct; n < 256; ++n) {
        QCOMPARE(PaletteAt(stream, n), Grey);
    }
}

void TestColorReduction::leftOverColourTakesNearestLowestIndex() {
    // 256 colours three times each: reds (2k, 0, 0) from k = 127 down, then (2k, 200, 0); and one
    // pixel of (101, 0, 0), as near to (102, 0, 0) as to (100, 0, 0). (102, 0, 0) comes first.
    std::vector<Rgb> scan;
    for (int k = 127; k >= 0; --k) {
        scan.insert(scan.end(), 3, Rgb{static_cast<std::uint8_t>(2 * k), 0, 0});
    }
    for (int k = 0; k < 128; ++k) {
        scan.insert(scan.end(), 3, Rgb{static_cast<std::uint8_t>(2 * k), 200, 0});
    }
    scan.push_back({101, 0, 0});
    const Image32 picture = PictureFromScan(72, 51, scan); // the rest stays white: 2903 pixels
    const Bytes stream = BitmapToIndexedStream(picture);
    QCOMPARE(PaletteAt(stream, 0), White);
    QCOMPARE(PaletteAt(stream, 1), (Rgb{254, 0, 0}));
    const std::uint8_t index = IndexAt(stream, 72, scan.size() - 1);
    QCOMPARE(PaletteAt(stream, index), (Rgb{102, 0, 0}));
    // With white there are 258 colours; the last of the equal counts, (254, 200, 0), is left out and
    // goes to its nearest colour.
    QCOMPARE(PaletteAt(stream, 255), (Rgb{252, 200, 0}));
    QCOMPARE(PaletteAt(stream, IndexAt(stream, 72, scan.size() - 2)), (Rgb{252, 200, 0}));
}

void TestColorReduction::colorHash_data() {
    QTest::addColumn<Rgb>("color");
    QTest::addColumn<int>("slot");
    QTest::newRow("black") << Rgb{0, 0, 0} << 0;
    QTest::newRow("red") << Rgb{255, 0, 0} << 0;
    QTest::newRow("green") << Rgb{0, 255, 0} << 0;
    QTest::newRow("blue") << Rgb{0, 0, 255} << 0;
    QTest::newRow("white") << White << 186;
    QTest::newRow("1, 2, 3") << Rgb{1, 2, 3} << 60;
    QTest::newRow("3, 1, 2") << Rgb{3, 1, 2} << 60;
    QTest::newRow("largest product") << Rgb{255, 255, 254} << static_cast<int>(510u * 509u * 509u % 5191u);
}

void TestColorReduction::colorHash() {
    QFETCH(Rgb, color);
    QFETCH(int, slot);
    QCOMPARE(ColorHash(color[0], color[1], color[2]), slot);
}

void TestColorReduction::slotZeroColoursStayApartAndFourthByteIsIgnored() {
    // Black 4, red 3, green 2, blue 1 pixels; every pixel has a different fourth byte.
    const std::vector<Rgb> scan{{0, 255, 0}, {0, 0, 0}, {255, 0, 0}, {0, 0, 0},   {0, 0, 255},
                                {255, 0, 0}, {0, 0, 0}, {0, 255, 0}, {255, 0, 0}, {0, 0, 0}};
    Image32 picture = PictureFromScan(5, 2, scan);
    for (std::size_t pixel = 0; pixel < 10; ++pixel) {
        picture.bytes()[pixel * 4 + 3] = static_cast<std::uint8_t>(pixel * 37);
    }
    const Bytes stream = BitmapToIndexedStream(picture);
    const Rgb expected[] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, Grey};
    for (int n = 0; n < 5; ++n) {
        QCOMPARE(PaletteAt(stream, n), expected[n]);
    }
    for (std::size_t s = 0; s < scan.size(); ++s) {
        QCOMPARE(PaletteAt(stream, IndexAt(stream, 5, s)), scan[s]);
    }
}

void TestColorReduction::firstWideningDropsTheLowBitOfBlue() {
    // White and 2050 other colours, in pairs that differ only in the lowest bit of blue: one
    // colour too many, and dropping that bit merges the pairs.
    std::vector<Rgb> scan;
    for (int j = 0; j < 1025; ++j) {
        const auto red = static_cast<std::uint8_t>(j % 32 * 8 + 1);
        const auto green = static_cast<std::uint8_t>(j / 32 * 7 + 1);
        scan.push_back({red, green, 101});
        scan.push_back({red, green, 100});
    }
    const Image32 picture = PictureFromScan(72, 51, scan);
    const Bytes stream = BitmapToIndexedStream(picture);
    QCOMPARE(PaletteAt(stream, 0), (Rgb{255, 255, 254}));
    QCOMPARE(PaletteAt(stream, 1), (Rgb{1, 1, 100})); // red and green keep their odd values
    for (int n = 0; n < 256; ++n) {
        QCOMPARE(PaletteAt(stream, n)[2] % 2, 0);
    }
    QCOMPARE(IndexAt(stream, 72, 0), std::uint8_t{1});
    QCOMPARE(IndexAt(stream, 72, 1), std::uint8_t{1});
    QCOMPARE(IndexAt(stream, 72, 72 * 51 - 1), std::uint8_t{0}); // a white pixel
}

void TestColorReduction::matchesPlainModel_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("distinct");  // 0: a noisy picture
    QTest::addColumn<int>("noiseBits"); // for a noisy picture; 0: every pixel random
    QTest::addColumn<Rgb>("masks");     // red, green, blue after the widenings
    QTest::addColumn<int>("levels");    // for a random picture: values per channel
    QTest::newRow("257 colours") << 72 << 51 << 257 << 0 << Rgb{0xFF, 0xFF, 0xFF} << 256;
    QTest::newRow("1000 colours") << 72 << 51 << 1000 << 0 << Rgb{0xFF, 0xFF, 0xFF} << 256;
    QTest::newRow("2049 colours") << 72 << 51 << 2049 << 0 << Rgb{0xFF, 0xFF, 0xFF} << 256;
    // Random colours rarely merge when one bit is dropped, so it takes several widenings.
    QTest::newRow("2050 colours") << 72 << 51 << 2050 << 0 << Rgb{0xFE, 0xFE, 0xFC} << 256;
    QTest::newRow("noise in the lowest bit") << 355 << 265 << 0 << 1 << Rgb{0xFF, 0xFF, 0xFE} << 256;
    QTest::newRow("noise in two low bits") << 355 << 265 << 0 << 2 << Rgb{0xFE, 0xFE, 0xFC} << 256;
    // Thirteen widenings, the most there can be: 4 bits of red and green, 3 of blue.
    QTest::newRow("small picture, random") << 72 << 51 << 0 << 0 << Rgb{0xF0, 0xF0, 0xE0} << 256;
    QTest::newRow("outline size, random") << 355 << 265 << 0 << 0 << Rgb{0xF0, 0xF0, 0xE0} << 256;
    // Colours on an even grid: many left-out colours lie equally far from several palette
    // colours, so the nearest-colour search must settle ties on the lowest index.
    QTest::newRow("grid of 12 levels") << 72 << 51 << 0 << 0 << Rgb{0xFF, 0xFF, 0xFF} << 12;
    QTest::newRow("grid of 7 levels") << 72 << 51 << 0 << 0 << Rgb{0xFF, 0xFF, 0xFF} << 7;
    QTest::newRow("grid of 16 levels, widened") << 355 << 265 << 0 << 0 << Rgb{0xF0, 0xF0, 0xE0} << 16;
}

void TestColorReduction::matchesPlainModel() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, distinct);
    QFETCH(int, noiseBits);
    QFETCH(Rgb, masks);
    QFETCH(int, levels);
    const Image32 picture =
        distinct > 0    ? PictureWithColors(width, height, distinct, static_cast<std::uint32_t>(distinct))
        : noiseBits > 0 ? NoisyPicture(width, height, noiseBits)
                        : RandomPicture(width, height, 5, levels);
    const ReductionReference expected = ReduceReference(picture);
    QCOMPARE(expected.masks, masks);
    CompareWithReference(picture, BitmapToIndexedStream(picture), expected);
}

void TestColorReduction::runsMatchPlainModel_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("colors");
    QTest::addColumn<int>("meanRun");
    QTest::addColumn<int>("seed");
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        QTest::addRow("outline, two colours, seed %u", seed)
            << 355 << 265 << 2 << 20 << static_cast<int>(seed);
        QTest::addRow("outline, short runs, seed %u", seed) << 355 << 265 << 2 << 2 << static_cast<int>(seed);
        QTest::addRow("a few colours, odd width, seed %u", seed)
            << 37 << 19 << 5 << 6 << static_cast<int>(seed);
        QTest::addRow("many colours, seed %u", seed) << 72 << 51 << 600 << 3 << static_cast<int>(seed);
        QTest::addRow("too many colours, seed %u", seed) << 355 << 265 << 4000 << 4 << static_cast<int>(seed);
    }
    QTest::newRow("one long run") << 355 << 265 << 1 << 200000 << 1;
    QTest::newRow("one column") << 1 << 50 << 3 << 4 << 1;
}

void TestColorReduction::runsMatchPlainModel() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, colors);
    QFETCH(int, meanRun);
    const Image32 picture = RunsPicture(width, height, colors, meanRun,
                                        static_cast<std::uint32_t>(width * 31 + colors * 7 + meanRun));
    CompareWithReference(picture, BitmapToIndexedStream(picture), ReduceReference(picture));
}

// Colours on an even ramp (they tend to share places in hash tables) changing nearly every pixel,
// in stretches between long runs of two colours, so that both ways of walking the pixels meet
// and hand over in the middle of rows; the same colours come back in the long runs.
void TestColorReduction::rampColoursAndChangingRunsMatchPlainModel_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("rampColours");
    QTest::addColumn<int>("stretch"); // pixels of changing colours, then as many in long runs
    QTest::newRow("256 ramp colours, small picture") << 72 << 51 << 256 << 100;
    QTest::newRow("2049 ramp colours, outline size") << 355 << 265 << 2049 << 1000;
    QTest::newRow("3000 ramp colours, widened") << 355 << 265 << 3000 << 333;
    QTest::newRow("short stretches") << 101 << 40 << 300 << 7;
}

void TestColorReduction::rampColoursAndChangingRunsMatchPlainModel() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, rampColours);
    QFETCH(int, stretch);
    const Image32 picture = RampStretchesPicture(width, height, rampColours, stretch);
    CompareWithReference(picture, BitmapToIndexedStream(picture), ReduceReference(picture));
}

// The counts themselves, against a plain count in scan order: with two colours or an uneven
// spread a miscount need not change the palette order, so the stream alone could hide it.
void TestColorReduction::histogramCountsEveryPixel_data() {
    QTest::addColumn<int>("kind"); // 0: runs picture, 1: ramp stretches
    QTest::addColumn<int>("colors");
    QTest::addColumn<int>("meanRun"); // or the stretch
    QTest::newRow("outline, two colours") << 0 << 2 << 20;
    QTest::newRow("outline, short runs") << 0 << 2 << 2;
    QTest::newRow("a few colours") << 0 << 5 << 6;
    QTest::newRow("ramp stretches") << 1 << 2049 << 1000;
    QTest::newRow("short ramp stretches") << 1 << 300 << 7;
}

void TestColorReduction::histogramCountsEveryPixel() {
    QFETCH(int, kind);
    QFETCH(int, colors);
    QFETCH(int, meanRun);
    const int width = 355;
    const int height = 265;
    const Image32 picture = kind == 0 ? RunsPicture(width, height, colors, meanRun, 11)
                                      : RampStretchesPicture(width, height, colors, meanRun);
    std::vector<Rgb> order;
    std::map<Rgb, int> counts;
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const Rgb color = ColorAt(picture, x, y);
            if (counts[color]++ == 0) {
                order.push_back(color);
            }
        }
    }
    auto histogram = std::make_unique<ColorHistogram>();
    QVERIFY(FillHistogram(*histogram, picture));
    QCOMPARE(histogram->EntryCount, static_cast<int>(order.size()));
    for (std::size_t n = 0; n < order.size(); ++n) {
        const HistogramEntry& entry = histogram->Entries[n];
        QCOMPARE((Rgb{entry.Red, entry.Green, entry.Blue}), order[n]);
        QCOMPARE(entry.PixelCount, counts[order[n]]);
    }
}

void TestColorReduction::bisectedWideningMatchesWideningOneByOne_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("parameter");
    // Between them these need from one widening to thirteen, so that the bisection ends on a
    // fitting pass as well as on a failing one.
    for (const int distinct : {2050, 2300, 2600, 3000, 3672}) {
        QTest::addRow("%d colours", distinct) << 0 << distinct;
    }
    for (const int noiseBits : {1, 2, 3, 4, 5}) {
        QTest::addRow("noise in %d low bits", noiseBits) << 1 << noiseBits;
    }
    for (const int levels : {16, 20, 24, 32, 64, 256}) {
        QTest::addRow("random, %d levels", levels) << 2 << levels;
    }
}

// The histogram found by bisecting the widenings is the one the widen-and-refill loop reaches:
// the same masks, entries in the same order, the same counts.
void TestColorReduction::bisectedWideningMatchesWideningOneByOne() {
    QFETCH(int, kind);
    QFETCH(int, parameter);
    const Image32 picture = kind == 0   ? PictureWithColors(72, 51, parameter, 7)
                            : kind == 1 ? NoisyPicture(355, 265, parameter)
                                        : RandomPicture(72, 51, 11, parameter);
    auto plain = std::make_unique<ColorHistogram>();
    QVERIFY(!FillHistogram(*plain, picture));
    do {
        ColorHistogram::Masks masks{plain->MaskRed, plain->MaskGreen, plain->MaskBlue};
        masks.Widen();
        plain->MaskRed = masks.Red;
        plain->MaskGreen = masks.Green;
        plain->MaskBlue = masks.Blue;
        plain->Reset();
    } while (!FillHistogram(*plain, picture));

    auto bisected = std::make_unique<ColorHistogram>();
    FillWithFirstFittingMasks(*bisected, picture);
    QCOMPARE(bisected->MaskRed, plain->MaskRed);
    QCOMPARE(bisected->MaskGreen, plain->MaskGreen);
    QCOMPARE(bisected->MaskBlue, plain->MaskBlue);
    QCOMPARE(bisected->EntryCount, plain->EntryCount);
    for (int n = 0; n < plain->EntryCount; ++n) {
        const HistogramEntry& expected = plain->Entries[static_cast<std::size_t>(n)];
        const HistogramEntry& actual = bisected->Entries[static_cast<std::size_t>(n)];
        QCOMPARE(Rgb({actual.Red, actual.Green, actual.Blue}),
                 Rgb({expected.Red, expected.Green, expected.Blue}));
        QCOMPARE(actual.PixelCount, expected.PixelCount);
    }
}

void TestColorReduction::deterministic() {
    const Image32 picture = RandomPicture(72, 51, 3);
    QCOMPARE(BitmapToIndexedStream(picture), BitmapToIndexedStream(picture));
}

void TestColorReduction::errors() {
    for (const auto& [width, height] : {std::pair{0, 0}, std::pair{0, 5}, std::pair{5, 0}}) {
        try {
            BitmapToIndexedStream(Image32(width, height));
            QFAIL("no error");
        } catch (const std::runtime_error& error) {
            QCOMPARE(QByteArray(error.what()), QByteArray("Bitmap image is not valid"));
        }
    }
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, BitmapToIndexedStream(Image32(2, 2), 4));
}

QTEST_APPLESS_MAIN(TestColorReduction)
#include "tst_colorreduction.moc"
