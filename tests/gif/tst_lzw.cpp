/*
 * Drives EncodeLzw with small generated pictures and checks the stream in several ways: against
 * bytes worked out by hand, through DecodeLzw, against the output of PlainEncodeLzw, and in two
 * tests through giflib as well. Test pixels are kept top row first; StoredRows and PackedRows turn
 * them into the bottom-up, padded rows the encoder takes, so a decoded picture can be compared
 * directly with the original list. The expected code positions, widths and reset counts follow
 * from one rule: each pixel that ends a string assigns one code, starting at 258 for 8-bit pixels.
 */
#include "GifTestSupport.h"
#include "gif/LzwEncoder.h"

#include <QTest>
#include <set>

using namespace edgewise;
using namespace edgewise::test;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Stored 8-bit rows (bottom row first, padded) for pixels given top row first.
Bytes StoredRows(int width, int height, const Bytes& topDownPixels) {
    const std::size_t rowLength = PackedRowLength(width, 8);
    // Where no padding value is copied over, 0xEE stays in place, so an encoder that read past the
    // row's width would emit pixels of value 238.
    Bytes rows(rowLength * static_cast<std::size_t>(height), 0xEE); // padding must be skipped
    for (int y = 0; y < height; ++y) {
        // With height 2, the top row y = 0 goes to stored row 1 and y = 1 goes to stored row 0.
        const std::size_t stored = static_cast<std::size_t>(height - 1 - y) * rowLength;
        std::copy_n(topDownPixels.begin() + static_cast<std::ptrdiff_t>(y) * width, width,
                    rows.begin() + stored);
    }
    return rows;
}

Bytes Encode(int width, int height, int bitsPerPixel, const Bytes& rows) {
    Bytes out;
    EncodeLzw(width, height, bitsPerPixel, rows, out);
    return out;
}

// A pixel row in which no two neighbouring pixels repeat an earlier pair, so every pixel after the
// first assigns a new code and the codes sent are the pixels themselves.
Bytes DistinctPairs(int count) {
    // Holds each (previous, next) pair already placed. For count 4 the result is 0, 14, 125, 147:
    // 0 * 7 + 13 + 1 = 14, then 98 + 26 + 1 = 125, then 915 & 0xFF = 147.
    Bytes pixels;
    std::set<std::pair<int, int>> used;
    int previous = 0;
    pixels.push_back(0);
    for (int i = 1; i < count; ++i) {
        int next = (previous * 7 + i * 13 + 1) & 0xFF;
        // Steps to the next value until the pair is new. A value has 256 possible successors, so
        // the search ends as long as one of them is still unused after `previous`.
        while (used.contains({previous, next})) {
            next = (next + 1) & 0xFF;
        }
        used.insert({previous, next});
        pixels.push_back(static_cast<std::uint8_t>(next));
        previous = next;
    }
    return pixels;
}

// Stored rows (bottom row first, padded) of 1-, 4- or 8-bit pixels given top row first.
Bytes PackedRows(int width, int height, int bitsPerPixel, const Bytes& topDownPixels) {
    // Unlike StoredRows, padding is zero here, because pixels are merged with OR and need cleared
    // bytes to start from. A pixel must fit in bitsPerPixel, or its upper bits would spill into
    // its left neighbour.
    const std::size_t rowLength = PackedRowLength(width, bitsPerPixel);
    Bytes rows(rowLength * static_cast<std::size_t>(height), 0);
    const int perByte = 8 / bitsPerPixel;
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = rows.data() + static_cast<std::size_t>(height - 1 - y) * rowLength;
        for (int x = 0; x < width; ++x) {
            // The leftmost pixel takes the highest bits. At 4 bits x = 0 shifts by 4 and x = 1 by
            // 0; at 1 bit x = 9 lands in byte 1 with shift 6.
            const int shift = (perByte - 1 - x % perByte) * bitsPerPixel;
            row[x / perByte] = static_cast<std::uint8_t>(
                row[x / perByte] | topDownPixels[static_cast<std::size_t>(y * width + x)] << shift);
        }
    }
    return rows;
}

enum class Pixels { Runs, Random };

// Runs of random lengths (mean about `meanRun`) of values drawn from `levels`, or every pixel drawn
// on its own.
Bytes SeededPixels(Pixels kind, int count, int levels, int meanRun, std::uint32_t seed) {
    Random random(seed);
    Bytes pixels;
    while (static_cast<int>(pixels.size()) < count) {
        const auto value = static_cast<std::uint8_t>(random.Next() % static_cast<std::uint32_t>(levels));
        // Runs are 1 to 2 * meanRun long, so meanRun 30 gives 1 to 60. It must be above zero for
        // Runs and is ignored for Random. Neighbouring runs may draw the same value and join into
        // a longer one.
        const int run = kind == Pixels::Runs ? static_cast<int>(random.Next() % (2 * meanRun) + 1) : 1;
        // The last run is cut short so that exactly `count` pixels come back.
        pixels.insert(pixels.end(),
                      static_cast<std::size_t>(std::min(run, count - static_cast<int>(pixels.size()))),
                      value);
    }
    return pixels;
}

// The index counts the initial clear code as 0. When no code has the width the result is -1, which
// fails the comparison in the caller instead of indexing past the end.
int FirstIndexOfWidth(const std::vector<LzwCode>& codes, int width) {
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (codes[i].width == width) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace

// Qt Test runs a slot once for each row added by the slot of the same name ending in _data; the
// slots without such a partner run once.
class TestLzw : public QObject {
    Q_OBJECT

private slots:
    void exactBytes_data();
    void exactBytes();
    void widthGrowsAfterCodesAreAssigned();
    void resetOnTheLastPixelIsFollowedByTheEndCode();
    void longVariedPictureRoundTrips_data();
    void longVariedPictureRoundTrips();
    void narrowPixelsAreReadInOrder_data();
    void narrowPixelsAreReadInOrder();
    void matchesPlainEncoder_data();
    void matchesPlainEncoder();
    void rejectsBadArguments();
};

// Codes are packed from the lowest bit up. For one pixel, 256 sets bit 8 (second data byte 0x01),
// 0 sets nothing, and 257 starting at bit 18 sets bits 18 and 26 (0x04, 0x04). Around the data
// stand the minimum code size 0x08, the block length and the closing zero block.
void TestLzw::exactBytes_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<Bytes>("expected");
    // clear 256, pixel 0, end 257, 9 bits each
    QTest::newRow("one pixel") << 1 << 1 << Bytes{0x08, 0x04, 0x00, 0x01, 0x04, 0x04, 0x00};
    // codes 256, 0, 258, 0, 257
    QTest::newRow("four pixels") << 4 << 1 << Bytes{0x08, 0x06, 0x00, 0x01, 0x08, 0x04, 0x10, 0x10, 0x00};
    // The same bytes as for the single row: each stored row now holds one pixel and its padding,
    // and strings must carry on from one row to the next.
    QTest::newRow("four pixels in a column")
        << 1 << 4 << Bytes{0x08, 0x06, 0x00, 0x01, 0x08, 0x04, 0x10, 0x10, 0x00};
}

// The pixels are all zero, so this test fixes the bit packing and block layout but cannot tell the
// row order; the round-trip tests cover that.
void TestLzw::exactBytes() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(Bytes, expected);
    const Bytes pixels(static_cast<std::size_t>(width * height), 0);
    QCOMPARE(Encode(width, height, 8, StoredRows(width, height, pixels)), expected);
}

void TestLzw::widthGrowsAfterCodesAreAssigned() {
    // Code i (after the initial clear) is sent just before code 257 + i is assigned, so the first
    // code after the assignment of 512, 1024 and 2048 is code number 256, 768 and 1792.
    const Bytes pixels = DistinctPairs(3000);
    // 3000 pixels make 2999 assignments, up to code 3256. That passes 2048, so 12-bit codes
    // appear, yet stays short of the reset at 4094.
    const DecodedLzw decoded = DecodeLzw(Encode(3000, 1, 8, StoredRows(3000, 1, pixels)));
    QVERIFY2(decoded.ok, decoded.error.c_str());
    QCOMPARE(decoded.pixels, pixels);
    QCOMPARE(FirstIndexOfWidth(decoded.codes, 10), 256);
    QCOMPARE(FirstIndexOfWidth(decoded.codes, 11), 768);
    QCOMPARE(FirstIndexOfWidth(decoded.codes, 12), 1792);
    // Skips the initial clear and the final end code. Between them code i must be pixel i - 1,
    // which shows that no string longer than one pixel was ever matched and that no clear was
    // inserted.
    for (std::size_t i = 1; i + 1 < decoded.codes.size(); ++i) {
        QCOMPARE(decoded.codes[i].code, int{pixels[i - 1]});
    }
}

void TestLzw::resetOnTheLastPixelIsFollowedByTheEndCode() {
    // 3838 pixels assign codes 258..4094; the last assignment comes with the last pixel.
    const int count = 3838;
    const Bytes pixels = DistinctPairs(count);
    const Bytes data = Encode(count, 1, 8, StoredRows(count, 1, pixels));
    const DecodedLzw decoded = DecodeLzw(data);
    QVERIFY2(decoded.ok, decoded.error.c_str());
    QCOMPARE(decoded.pixels, pixels);
    // One code for each pixel, plus the initial clear, the second clear and the end code: 3841 in
    // all.
    QCOMPARE(decoded.codes.size(), std::size_t{count + 3});
    const auto last = decoded.codes.end() - 4;
    QCOMPARE(last[0].code, int{pixels[count - 2]}); // the string that ended
    QCOMPARE(last[0].width, 12);
    QCOMPARE(last[1].code, int{pixels[count - 1]}); // the single pixel behind it
    QCOMPARE(last[1].width, 12);
    QCOMPARE(last[2].code, 256); // clear
    QCOMPARE(last[2].width, 12);
    QCOMPARE(last[3].code, 257); // end, at the reset width
    QCOMPARE(last[3].width, 9);

    // Giflib reads the same stream independently, which shows that a clear directly before the end
    // code is accepted by a decoder not written for these tests.
    const DecodedGif gif = DecodeWithGiflib(WrapImageData(count, 1, data));
    QVERIFY2(gif.ok, gif.error.c_str());
    QCOMPARE(gif.indices, pixels);
}

void TestLzw::longVariedPictureRoundTrips_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("levels"); // distinct pixel values
    QTest::addColumn<int>("minimumResets");
    // Filling the table takes at least 3838 pixels. The outline size has 94075, enough for about
    // 24 fills when strings stay short; 16 values make longer strings and so fewer resets. The
    // small picture has 3672 pixels and can never reach one, while 333 x 41 has 13653, enough for
    // three.
    QTest::newRow("outline size, all values") << 355 << 265 << 256 << 20;
    QTest::newRow("outline size, 16 values") << 355 << 265 << 16 << 3;
    QTest::newRow("small picture size") << 72 << 51 << 256 << 0;
    QTest::newRow("width not a multiple of 4") << 333 << 41 << 256 << 3;
}

void TestLzw::longVariedPictureRoundTrips() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, levels);
    QFETCH(int, minimumResets);
    // The seed depends only on the row's own numbers, so each row gets its own repeatable picture.
    Random random(static_cast<std::uint32_t>(width * 7919 + levels));
    Bytes pixels(static_cast<std::size_t>(width * height));
    for (auto& pixel : pixels) {
        pixel = static_cast<std::uint8_t>(random.Next() % static_cast<std::uint32_t>(levels));
    }
    const Bytes data = Encode(width, height, 8, StoredRows(width, height, pixels));

    const DecodedLzw decoded = DecodeLzw(data);
    QVERIFY2(decoded.ok, decoded.error.c_str());
    QCOMPARE(decoded.minimumCodeSize, 8);
    QCOMPARE(decoded.pixels, pixels);
    int resets = 0;
    // Starts at 1 because the clear that opens the stream is sent at 9 bits. A later clear still
    // has the full 12 bits, and the width drops only for the code behind it. Reading i + 1 relies
    // on a code following each clear, at least the end code.
    for (std::size_t i = 1; i < decoded.codes.size(); ++i) {
        QVERIFY(decoded.codes[i].width <= 12);
        if (decoded.codes[i].code == 256) {
            ++resets;
            QCOMPARE(decoded.codes[i].width, 12);
            QCOMPARE(decoded.codes[i + 1].width, 9);
        }
    }
    QVERIFY2(resets >= minimumResets, qPrintable(QString::number(resets)));
    // Only the last block may be shorter than 255 bytes. Writing the bound as i + 1 < size keeps
    // an empty list from wrapping around.
    for (std::size_t i = 0; i + 1 < decoded.blockLengths.size(); ++i) {
        QCOMPARE(decoded.blockLengths[i], 255);
    }

    const DecodedGif gif = DecodeWithGiflib(WrapImageData(width, height, data));
    QVERIFY2(gif.ok, gif.error.c_str());
    QCOMPARE(gif.indices, pixels);
}

void TestLzw::narrowPixelsAreReadInOrder_data() {
    QTest::addColumn<int>("bitsPerPixel");
    QTest::addColumn<Bytes>("rows"); // 2 stored rows of 3 pixels, bottom row first
    QTest::addColumn<Bytes>("expected");
    QTest::addColumn<int>("minimumCodeSize");
    // The second stored row, 0110, is the top one and gives 0, 1, 1; the first, 1010, gives 1, 0,
    // 1. GIF allows no minimum code size below 2, so 1-bit pixels use 2. The 0xFF bytes are
    // padding and would decode as extra ones.
    QTest::newRow("1 bit, most significant first")
        << 1 << Bytes{0b1010'0000, 0xFF, 0xFF, 0xFF, 0b0110'0000, 0xFF, 0xFF, 0xFF} << Bytes{0, 1, 1, 1, 0, 1}
        << 2;
    // 0xAB 0xCF holds 10, 11, 12 and an unused low half, which must not become a fourth pixel.
    QTest::newRow("4 bits, high half first")
        << 4 << Bytes{0x12, 0x3F, 0xFF, 0xFF, 0xAB, 0xCF, 0xFF, 0xFF} << Bytes{10, 11, 12, 1, 2, 3} << 4;
}

void TestLzw::narrowPixelsAreReadInOrder() {
    QFETCH(int, bitsPerPixel);
    QFETCH(Bytes, rows);
    QFETCH(Bytes, expected);
    QFETCH(int, minimumCodeSize);
    const DecodedLzw decoded = DecodeLzw(Encode(3, 2, bitsPerPixel, rows));
    QVERIFY2(decoded.ok, decoded.error.c_str());
    QCOMPARE(decoded.minimumCodeSize, minimumCodeSize);
    QCOMPARE(decoded.pixels, expected);
}

void TestLzw::matchesPlainEncoder_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("bitsPerPixel");
    QTest::addColumn<Bytes>("pixels"); // top row first
    // `levels` must fit the depth: at most 2 at 1 bit and 16 at 4 bits, since PackedRows does not
    // mask the values.
    struct Case {
        const char* name;
        int width, height, bits;
        Pixels kind;
        int levels, meanRun;
    };
    // Outline-like runs keep most strings at one or two continuations; random pixels give strings
    // with many, and pictures long enough to cross several resets.
    const Case cases[] = {
        {"outline runs", 355, 265, 8, Pixels::Runs, 2, 30},
        {"outline short runs", 355, 265, 8, Pixels::Runs, 2, 3},
        {"outline runs, 1 bit", 355, 265, 1, Pixels::Runs, 2, 20},
        {"runs of three values", 355, 265, 8, Pixels::Runs, 3, 5},
        {"random 256 values, outline size", 355, 265, 8, Pixels::Random, 256, 1},
        {"random 256 values, small picture", 72, 51, 8, Pixels::Random, 256, 1},
        {"random 3 values", 200, 100, 8, Pixels::Random, 3, 1},
        {"random 16 values, 4 bits", 333, 41, 4, Pixels::Random, 16, 1},
        {"random 2 values, 1 bit", 301, 77, 1, Pixels::Random, 2, 1},
        {"runs of 256 values", 355, 265, 8, Pixels::Runs, 256, 4},
    };
    for (const Case& c : cases) {
        for (std::uint32_t seed = 1; seed <= 3; ++seed) {
            QTest::addRow("%s, seed %u", c.name, seed)
                << c.width << c.height << c.bits
                << SeededPixels(c.kind, c.width * c.height, c.levels, c.meanRun, seed * 7919 + c.width);
        }
    }
    // A reset on the last pixel, one pixel before it and one after it.
    for (const int count : {3837, 3838, 3839}) {
        // 3837 pixels stop at code 4093, so no reset comes; 3838 assign 4094 with the last pixel;
        // 3839 leave one pixel to go on with after the table is full.
        QTest::addRow("reset near the last pixel, %d pixels", count)
            << count << 1 << 8 << DistinctPairs(count);
    }
    QTest::newRow("one pixel") << 1 << 1 << 8 << Bytes{7};
    // Zero width gives no row data at all, and the stream must still decode to an empty picture.
    QTest::newRow("no pixels") << 0 << 3 << 8 << Bytes{};
}

void TestLzw::matchesPlainEncoder() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, bitsPerPixel);
    QFETCH(Bytes, pixels);
    const Bytes expected = PlainEncodeLzw(bitsPerPixel, pixels);
    QCOMPARE(Encode(width, height, bitsPerPixel, PackedRows(width, height, bitsPerPixel, pixels)), expected);
    // The reference stream is decoded too, so a mistake shared by both encoders cannot pass merely
    // because their bytes agree.
    const DecodedLzw decoded = DecodeLzw(expected);
    QVERIFY2(decoded.ok, decoded.error.c_str());
    QCOMPARE(decoded.pixels, pixels);
}

void TestLzw::rejectsBadArguments() {
    Bytes out;
    // 4 bytes are enough for one padded row, so the depth of 2 bits is the only reason to refuse.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, EncodeLzw(1, 1, 2, Bytes(4), out));
    // Five 8-bit pixels pad to 8 bytes, so two rows need 16 and 15 is one byte short.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, EncodeLzw(5, 2, 8, Bytes(15), out));
}

QTEST_APPLESS_MAIN(TestLzw)
#include "tst_lzw.moc"
