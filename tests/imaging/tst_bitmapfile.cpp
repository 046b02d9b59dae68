/*
 * Checks ReadBitmapFile against small bitmap files built in memory: broken ones must fail with an
 * exact message, and well-formed ones must decode to exact colours. The _data slots fill tables of
 * byte strings with the expected message or pixels, and Qt Test runs the slot of the same name
 * once per row. Both table-driven slots write the bytes into one shared temporary directory and
 * read them back through the file system, so the reader is exercised from opening the file
 * onwards. Expected pictures are listed top row first, whatever the row order in the file.
 */
#include "BmpFixture.h"
#include "imaging/BitmapFile.h"

#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>
#include <string>

using namespace edgewise;
using namespace edgewise::test;

// Bytes and the vector of Rgb travel through addColumn and QFETCH as QVariant values, which needs
// them declared as metatypes.
Q_DECLARE_METATYPE(edgewise::test::Bytes)
Q_DECLARE_METATYPE(std::vector<edgewise::test::Rgb>)

namespace {

// The two texts are compared in full, so rewording them in the reader breaks this table.
constexpr char InvalidBitmap[] = "Bitmap image is not valid";
constexpr char StreamReadError[] = "Stream read error";

// For the tiny pictures here the three channels stay in separate ranges (from 10, 100 and 200),
// and red follows x while green follows y. Swapped channels, mirrored rows or shifted columns
// therefore change the result. Pixel (2, 1) is 12, 101, 203.
Rgb sample(int x, int y) {
    return {static_cast<std::uint8_t>(10 + x), static_cast<std::uint8_t>(100 + y),
            static_cast<std::uint8_t>(200 + x + y)};
}

Bytes goodFile() {
    return bmp24(2, 2, sample);
}

// Works on its own copy, so the caller's bytes stay whole. A size beyond the end would lengthen
// the data with zeros instead of cutting it.
Bytes cut(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// Entries of four bytes in file order: blue, green, red and a zero filler.
Bytes palette4(std::initializer_list<Rgb> colours) {
    Bytes out;
    for (const Rgb& c : colours) {
        out.insert(out.end(), {c.blue, c.green, c.red, 0});
    }
    return out;
}

Bytes u32s(std::initializer_list<std::uint32_t> values) {
    Bytes out;
    for (const std::uint32_t v : values) {
        putU32(out, v);
    }
    return out;
}

Bytes u16s(std::initializer_list<std::uint32_t> values) {
    Bytes out;
    for (const std::uint32_t v : values) {
        putU16(out, v);
    }
    return out;
}

// Returns a marker text instead of failing when the file loads, so a broken file that is accepted
// shows up as a readable mismatch in the caller's comparison. Only runtime_error is caught;
// another exception type escapes to the test.
QString messageOf(const std::filesystem::path& file) {
    try {
        ReadBitmapFile(file);
    } catch (const std::runtime_error& error) {
        return QString::fromUtf8(error.what());
    }
    return QStringLiteral("(no error)");
}

} // namespace

class TestBitmapFile : public QObject {
    Q_OBJECT

private slots:
    void rejectsBrokenFiles_data();
    void rejectsBrokenFiles();
    void reportsFilesThatCannotBeOpened();
    void decodesExactPixels_data();
    void decodesExactPixels();

private:
    // Shared by the slots and removed with the test object. Rows of one table reuse a single file
    // name, each overwriting the last.
    QTemporaryDir dir_;
};

void TestBitmapFile::rejectsBrokenFiles_data() {
    QTest::addColumn<Bytes>("bytes");
    QTest::addColumn<QString>("message");

    // Starts from a 2 x 2 picture with its rows in place and applies one change before building
    // the file, so a row of the table differs from that base only in what its lambda sets.
    const auto with = [](auto change) {
        BmpParts parts;
        parts.width = 2;
        parts.height = 2;
        parts.pixels = rows24(2, 2, sample);
        change(parts);
        return makeBmp(parts);
    };
    Bytes noBM = goodFile();
    noBM[1] = 'A';
    Bytes header20 = goodFile();
    // Offset 14 holds the info header's size, right after the 14-byte file header; offset 10 below
    // holds the position of the pixel data.
    setU32(header20, 14, 20);
    Bytes farOffset = goodFile();
    setU32(farOffset, 10, 100000);

    QTest::newRow("no BM") << noBM << InvalidBitmap;
    // An empty file counts as not a bitmap, while one that ends after an intact file header,
    // further down, is a read error.
    QTest::newRow("empty file") << Bytes{} << InvalidBitmap;
    QTest::newRow("header size 20") << header20 << InvalidBitmap;
    QTest::newRow("planes 2") << with([](BmpParts& p) { p.planes = 2; }) << InvalidBitmap;
    QTest::newRow("7 bits per pixel") << with([](BmpParts& p) { p.bitsPerPixel = 7; }) << InvalidBitmap;
    QTest::newRow("2 bits per pixel") << with([](BmpParts& p) { p.bitsPerPixel = 2; }) << InvalidBitmap;
    QTest::newRow("JPEG compression") << with([](BmpParts& p) { p.compression = 4; }) << InvalidBitmap;
    QTest::newRow("RLE8 with 4 bits")
        << with([](BmpParts& p) { p.bitsPerPixel = 4, p.compression = 1; }) << InvalidBitmap;
    QTest::newRow("bit fields with 24 bits") << with([](BmpParts& p) { p.compression = 3; }) << InvalidBitmap;
    QTest::newRow("width 0") << with([](BmpParts& p) { p.width = 0; }) << InvalidBitmap;
    QTest::newRow("negative width") << with([](BmpParts& p) { p.width = -2; }) << InvalidBitmap;
    QTest::newRow("height 0") << with([](BmpParts& p) { p.height = 0; }) << InvalidBitmap;
    // The run-length data is itself well formed: two pixels, end of line, two pixels, end of
    // picture. That leaves the negative height as the reason for refusal, since the format allows
    // top-down rows only without compression.
    QTest::newRow("top-down run-length") << with([](BmpParts& p) {
        p.bitsPerPixel = 8, p.compression = 1, p.height = -2, p.palette = palette4({{}, {}});
        p.pixels = {2, 0, 0, 0, 2, 0, 0, 1};
    }) << InvalidBitmap;

    // From here the headers make sense but the data runs out, so the expected message changes to
    // the read error.
    QTest::newRow("file header only") << cut(goodFile(), 14) << StreamReadError;
    QTest::newRow("cut inside the info header") << cut(goodFile(), 30) << StreamReadError;
    QTest::newRow("cut inside a core header")
        << cut(with([](BmpParts& p) { p.headerSize = 12; }), 22) << StreamReadError;
    // 14 + 40 bytes of headers leave 6 of the 12 bytes that three masks need.
    QTest::newRow("bit-field masks missing")
        << cut(with([](BmpParts& p) { p.bitsPerPixel = 16, p.compression = 3, p.pixels.clear(); }), 60)
        << StreamReadError;
    // The cut leaves 100 of the 1024 palette bytes after the 54 bytes of headers.
    QTest::newRow("truncated palette")
        << cut(with([](BmpParts& p) {
                   p.bitsPerPixel = 8, p.palette = Bytes(1024, 7), p.pixels = Bytes(8, 0);
               }),
               54 + 100)
        << StreamReadError;
    QTest::newRow("truncated rows") << cut(goodFile(), goodFile().size() - 1) << StreamReadError;
    QTest::newRow("pixel offset past the end") << farOffset << StreamReadError;
    // The announced size comes to about 4.3 thousand million pixels against a few bytes of data.
    // The read error is expected here rather than a failed allocation.
    QTest::newRow("65535 x 65535 announced")
        << with([](BmpParts& p) { p.width = 65535, p.height = 65535; }) << StreamReadError;
    QTest::newRow("65535 x 65535 core header") << with([](BmpParts& p) {
        p.headerSize = 12, p.bitsPerPixel = 8, p.width = 65535, p.height = 65535;
        p.palette = Bytes(768, 0);
    }) << StreamReadError;
    QTest::newRow("65535 x 65535 run-length") << with([](BmpParts& p) {
        // The data is just an end-of-picture code, far too little for the announced size.
        p.bitsPerPixel = 8, p.compression = 1, p.width = 65535, p.height = 65535, p.palette = palette4({{}});
        p.colorsUsed = 1, p.pixels = {0, 1};
    }) << StreamReadError;
    // Data long enough to be believable, but a picture larger than the loader will hold.
    QTest::newRow("too large to hold") << with([](BmpParts& p) {
        // 8300 x 8300 is 68,890,000 pixels, above the limit of 67,108,864. A two-byte run covers
        // at most 255 pixels, so 600,000 bytes could describe up to 76,500,000, and shortness of
        // data is no ground for refusal.
        p.bitsPerPixel = 8, p.compression = 1, p.width = 8300, p.height = 8300, p.palette = palette4({{}});
        p.colorsUsed = 1, p.pixels = Bytes(600000, 0);
    })
                                       << "Cannot read the picture %1: the picture is too large (8300 \u00d7 "
                                          "8300 pixels; at most 67108864 pixels are "
                                          "read)";
}

void TestBitmapFile::rejectsBrokenFiles() {
    QFETCH(Bytes, bytes);
    QFETCH(QString, message);
    QVERIFY(dir_.isValid());
    const auto file = writeFile(dir_.path(), "broken.bmp", bytes);
    // The %1 in an expected message stands for the file's path, which is known only once the file
    // is written.
    const QString named =
        message.contains("%1") ? message.arg(QString::fromStdString(file.string())) : message;
    QCOMPARE(messageOf(file), named);
}

void TestBitmapFile::reportsFilesThatCannotBeOpened() {
    const QString missing = dir_.path() + "/missing file.bmp";
    QCOMPARE(messageOf(missing.toStdString()), "Cannot open file " + missing);
    // A directory exists but cannot be read as a file, and must give the same message as a missing
    // one.
    QCOMPARE(messageOf(dir_.path().toStdString()), "Cannot open file " + dir_.path());
}

void TestBitmapFile::decodesExactPixels_data() {
    QTest::addColumn<Bytes>("bytes");
    QTest::addColumn<int>("width");
    QTest::addColumn<std::vector<Rgb>>("pixels"); // top row first

    const Rgb white{255, 255, 255};
    const Rgb black{0, 0, 0};
    const Rgb red{255, 0, 0};
    const Rgb green{0, 255, 0};
    const Rgb teal{0, 128, 128};
    const Rgb plum{142, 69, 133};

    std::vector<Rgb> grid;
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            grid.push_back(sample(x, y));
        }
    }
    QTest::newRow("24 bits, bottom row first") << bmp24(3, 2, sample) << 3 << grid;
    {
        BmpParts p;
        p.width = 3;
        p.height = -2;
        // Flipping y stores the picture's rows in the opposite order, which the negative height
        // undoes, so the expected grid is the same as above.
        p.pixels = rows24(3, 2, [](int x, int y) { return sample(x, 1 - y); });
        QTest::newRow("24 bits, top row first") << makeBmp(p) << 3 << grid;
    }
    {
        BmpParts p;
        p.headerSize = 64; // a longer header whose first 40 bytes are the usual ones
        p.afterHeader = Bytes(24, 0xEE);
        p.width = 3;
        p.height = 2;
        p.pixels = rows24(3, 2, sample);
        QTest::newRow("64-byte header") << makeBmp(p) << 3 << grid;
    }
    {
        BmpParts p;
        p.bitsPerPixel = 1;
        p.width = 3;
        p.palette = palette4({white, plum});
        // The top three bits 0, 1, 0 are the pixels; the other bytes pad the row to four.
        p.pixels = {0b01000000, 0, 0, 0};
        QTest::newRow("1 bit, white is entry 0") << makeBmp(p) << 3 << std::vector{white, plum, white};
    }
    {
        BmpParts p;
        p.bitsPerPixel = 8;
        p.width = 3;
        p.colorsUsed = 2;
        p.palette = palette4({teal, plum});
        // Index 5 lies beyond the two entries; the last byte is padding.
        p.pixels = {1, 5, 0, 0};
        QTest::newRow("8 bits, index past the palette is black")
            << makeBmp(p) << 3 << std::vector{plum, black, teal};
    }
    {
        BmpParts p;
        p.headerSize = 12;
        p.bitsPerPixel = 8;
        p.width = 2;
        p.palette = {128, 128, 0, 133, 69, 142}; // two 3-byte entries; the offset says there are no more
        p.pixels = {1, 0, 0, 0};
        QTest::newRow("core header, short palette") << makeBmp(p) << 2 << std::vector{plum, teal};
    }
    {
        BmpParts p;
        p.bitsPerPixel = 16;
        p.width = 3;
        // 0x0210 holds 0, 16 and 16 in its 5-bit channels, and 16 * 255 / 31 rounds to 132. The
        // fourth value pads the row to eight bytes.
        p.pixels = u16s({0x7FFF, 0x7C00, 0x0210, 0});
        QTest::newRow("16 bits, default layout scaled to 255")
            << makeBmp(p) << 3 << std::vector{white, red, Rgb{0, 132, 132}};
    }
    {
        BmpParts p;
        p.bitsPerPixel = 16;
        p.compression = 3;
        p.width = 2;
        p.afterHeader = u32s({0xF800, 0x07E0, 0x001F});
        p.pixels = u16s({0xFFFF, 0x07E0});
        QTest::newRow("16 bits, 5-6-5 bit fields") << makeBmp(p) << 2 << std::vector{white, green};
    }
    {
        BmpParts p;
        p.bitsPerPixel = 32;
        p.compression = 3;
        p.width = 2;
        // The masks put red in the top byte, blue in the next and green across bits 4 to 11. So
        // 0x8E850450 gives red 0x8E, green 0x45 and blue 0x85, which is plum.
        p.afterHeader = u32s({0xFF000000, 0x00000FF0, 0x00FF0000});
        p.pixels = u32s({0x8E850450, 0x00800800});
        QTest::newRow("32 bits, unusual bit fields") << makeBmp(p) << 2 << std::vector{plum, teal};
    }
    {
        BmpParts p;
        p.headerSize = 124;
        p.bitsPerPixel = 32;
        p.compression = 3;
        p.width = 2;
        p.afterHeader = u32s({0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000});
        // The masks are part of the 124-byte header, so zeros fill the rest of it after the first
        // 40 bytes.
        p.afterHeader.resize(124 - 40, 0);
        // The first pixel has alpha 0 and must still come out as plum.
        p.pixels = u32s({0x008E4585, 0xFF008080});
        QTest::newRow("32 bits with alpha, transparent keeps its colour")
            << makeBmp(p) << 2 << std::vector{plum, teal};
    }
    {
        BmpParts p;
        p.bitsPerPixel = 8;
        p.compression = 1;
        p.width = 4;
        p.height = 2;
        p.colorsUsed = 2;
        p.palette = palette4({teal, plum});
        // Four of entry 1 fill the bottom row, 0 0 ends it, then two of entry 0 and two of entry 1
        // make the top row, and 0 1 ends the picture.
        p.pixels = {4, 1, 0, 0, 2, 0, 2, 1, 0, 1};
        QTest::newRow("RLE8") << makeBmp(p) << 4
                              << std::vector{teal, teal, plum, plum, plum, plum, plum, plum};
    }
    {
        BmpParts p;
        p.bitsPerPixel = 4;
        p.compression = 2;
        p.width = 5;
        p.colorsUsed = 3;
        p.palette = palette4({teal, plum, red});
        // A run of five alternates the two halves of 0x12: entries 1, 2, 1, 2, 1.
        p.pixels = {5, 0x12, 0, 1};
        QTest::newRow("RLE4") << makeBmp(p) << 5 << std::vector{plum, red, plum, red, plum};
    }
}

void TestBitmapFile::decodesExactPixels() {
    QFETCH(Bytes, bytes);
    QFETCH(int, width);
    QFETCH(std::vector<Rgb>, pixels);
    QVERIFY(dir_.isValid());
    const Image32 picture = ReadBitmapFile(writeFile(dir_.path(), "good.bmp", bytes));
    // The height is not a column of its own; it follows from the pixel count, which must be a
    // multiple of the width.
    const int height = static_cast<int>(pixels.size()) / width;
    QCOMPARE(picture.width(), width);
    QCOMPARE(picture.height(), height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgb expected = pixels[static_cast<std::size_t>(y * width + x)];
            const Rgb actual{picture.red(x, y), picture.green(x, y), picture.blue(x, y)};
            if (!(actual == expected)) {
                // QFAIL leaves the slot, so only the first wrong pixel of a picture is reported.
                QFAIL(qPrintable(QString("pixel (%1, %2) is %3,%4,%5, expected %6,%7,%8")
                                     .arg(x)
                                     .arg(y)
                                     .arg(actual.red)
                                     .arg(actual.green)
                                     .arg(actual.blue)
                                     .arg(expected.red)
                                     .arg(expected.green)
                                     .arg(expected.blue)));
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestBitmapFile)
#include "tst_bitmapfile.moc"
