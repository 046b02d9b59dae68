/*
 * Tests a GIF writer from the outside: pictures go into a TGIFImage with SetFromBitmap, come out
 * through WriteToStream or WriteToFile, and the resulting bytes are checked. Expected content
 * comes from three places: fixed header bytes, the colour reduction and LZW encoder called
 * directly, and a decode through giflib. The error tests compare exception texts and then look at
 * the disk, because a failed write must leave the previous file and its folder untouched. The
 * tests share one temporary folder, so they keep apart by using their own file or subfolder names.
 */
#include "GifTestSupport.h"
#include "Unprivileged.h"
#include "gif/LzwEncoder.h"
#include "gif/RxGIF.h"
#include "gif/RxGraph.h"

#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <iterator>

using namespace edgewise;
using namespace edgewise::test;
using edgewise::tests::GiveToUnprivileged;
using edgewise::tests::RunUnprivileged;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

enum class Picture { Outline, SingleColour, FewColours, ManyColours, OutlineRandom };

// Builds the same test picture for a given enumerator on each call, which lets a test compare
// output made from two separate calls, as existingFileIsReplaced does.
Image32 MakePicture(Picture which) {
    switch (which) {
    case Picture::Outline: {
        Image32 outline(355, 265);
        for (int y = 0; y < 265; ++y) {
            for (int x = 0; x < 355; ++x) {
                // Blackens every third diagonal of 7 by 5 tiles, plus slanted lines where x - 2y
                // is a multiple of 41. For x=41, y=0 the tile sum is 5, which leaves 2, but 41 %
                // 41 is 0, so the pixel is black. A negative x - 2y works too, since only a
                // remainder of zero counts.
                if ((x / 7 + y / 5) % 3 == 0 || (x - 2 * y) % 41 == 0) {
                    outline.setPixel(x, y, 0, 0, 0);
                }
            }
        }
        return outline;
    }
    case Picture::SingleColour: {
        Image32 picture(72, 51);
        picture.fill(30, 140, 250);
        return picture;
    }
    case Picture::FewColours:
        // Six levels per channel give 6 * 6 * 6 = 216 colours, which fit a 256-entry palette, so
        // this picture can be expected back without loss.
        return RandomPicture(72, 51, 21, 6); // 216 possible colours
    case Picture::ManyColours:
        return RandomPicture(72, 51, 22);
    case Picture::OutlineRandom:
        return RandomPicture(355, 265, 23);
    }
    // Reached only for a value outside the enumerators; the switch has no default.
    return Image32(0, 0);
}

// Uses a fresh TGIFImage each time, so the result serves as a reference that no earlier bitmap can
// have influenced.
Bytes Written(const Image32& picture) {
    TGIFImage gif;
    gif.SetFromBitmap(picture);
    Bytes file;
    gif.WriteToStream(file);
    return file;
}

// A file that cannot be opened yields an empty vector, not an error, so a comparison with
// non-empty expected bytes still fails.
Bytes ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Turns the outcome of an action into text that can be compared. Only std::runtime_error and its
// subclasses are caught; another exception type passes through to the caller. An action that does
// not throw gives "no error", which matches none of the expected messages.
QByteArray MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no error";
}

// Files in a folder, to show that nothing (no temporary file either) was left behind.
QStringList FilesIn(const fs::path& folder) {
    QStringList names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names << QString::fromStdString(entry.path().filename().string());
    }
    // The directory iterator promises no order, so sorting is needed for a stable comparison.
    names.sort();
    return names;
}

// The real file system, failing on request at one step.
class FailingSink : public PosixFileSink {
public:
    enum class Fail { Create, Write, ShortWrite, Close };
    explicit FailingSink(Fail fail) : fail_(fail) {}

    bool Create(const fs::path& path) override {
        // The short circuit keeps the base class from running, so a refused create touches nothing
        // on disk.
        return fail_ != Fail::Create && PosixFileSink::Create(path);
    }
    bool Write(std::span<const std::uint8_t> bytes) override {
        if (fail_ == Fail::ShortWrite) {
            // Half the bytes really reach the file before the failure is reported, for example 2
            // of 5, so a partly written file exists that the writer has to clean up.
            PosixFileSink::Write(bytes.first(bytes.size() / 2));
            return false;
        }
        return fail_ != Fail::Write && PosixFileSink::Write(bytes);
    }
    // The base Close runs first, so the file is really closed even when this step is told to
    // report failure.
    bool Close() override { return PosixFileSink::Close() && fail_ != Fail::Close; }

private:
    Fail fail_;
};

} // namespace

// QFETCH and addColumn pass values through Qt's meta-type system; the macro has to stand outside
// any namespace, hence its place after the unnamed one.
Q_DECLARE_METATYPE(Picture)
Q_DECLARE_METATYPE(FailingSink::Fail)

class TestGifWriter : public QObject {
    Q_OBJECT

private slots:
    void fileLayout_data();
    void fileLayout();
    void giflibSeesEveryPixel_data();
    void giflibSeesEveryPixel();
    void writingTwiceGivesIdenticalBytes();
    void secondBitmapStartsAfresh();
    void noDataIsAnError();
    void existingFileIsReplaced();
    void cannotCreateFile_data();
    void cannotCreateFile();
    void failingWriterLeavesTheOldFile_data();
    void failingWriterLeavesTheOldFile();

private:
    QTemporaryDir folder_;
    fs::path Folder() const { return folder_.path().toStdString(); }
};

// The sizes are stored low byte first: 0x63, 0x01 is 0x0163 = 355 and 0x09, 0x01 is 265, matching
// the outline picture. The second offset follows from the layout: 6 signature bytes, 7 screen
// bytes and 256 * 3 palette bytes end at 13 + 768 = 781.
void TestGifWriter::fileLayout_data() {
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<Bytes>("screen");     // bytes 6..12
    QTest::addColumn<Bytes>("descriptor"); // bytes 781..791
    QTest::newRow("outline") << Picture::Outline << Bytes{0x63, 0x01, 0x09, 0x01, 0xF7, 0x00, 0x00}
                             << Bytes{0x2C, 0x00, 0x00, 0x00, 0x00, 0x63, 0x01, 0x09, 0x01, 0x00, 0x08};
    QTest::newRow("small picture") << Picture::ManyColours << Bytes{0x48, 0x00, 0x33, 0x00, 0xF7, 0x00, 0x00}
                                   << Bytes{0x2C, 0x00, 0x00, 0x00, 0x00, 0x48, 0x00, 0x33, 0x00, 0x00, 0x08};
}

void TestGifWriter::fileLayout() {
    QFETCH(Picture, picture);
    QFETCH(Bytes, screen);
    QFETCH(Bytes, descriptor);
    const Image32 image = MakePicture(picture);
    const Bytes file = Written(image);
    QCOMPARE(Bytes(file.begin(), file.begin() + 6), (Bytes{'G', 'I', 'F', '8', '7', 'a'}));
    QCOMPARE(Bytes(file.begin() + 6, file.begin() + 13), screen);
    QCOMPARE(Bytes(file.begin() + 781, file.begin() + 792), descriptor);
    // A zero-length block ends the image data, and the trailer byte follows it.
    QCOMPARE(file[file.size() - 2], std::uint8_t{0x00});
    QCOMPARE(file.back(), std::uint8_t{0x3B});

    // The colour table is the reduction's whole palette, and the image data its index rows.
    const Bytes indexed = BitmapToIndexedStream(image);
    for (std::size_t i = 0; i < 256; ++i) {
        for (std::size_t k = 0; k < 3; ++k) {
            // The indexed palette has four bytes per entry with blue first, while GIF stores red,
            // green, blue, so 2 - k reverses the order. For i=1, k=0 byte 16 of the file is
            // compared with palette byte 6, the red of entry 1.
            QCOMPARE(file[13 + 3 * i + k], indexed[IndexedPaletteOffset + 4 * i + 2 - k]);
        }
    }
    Bytes imageData;
    EncodeLzw(image.width(), image.height(), 8, std::span(indexed).subspan(IndexedHeaderSize), imageData);
    // Byte 791 is both the last byte of the descriptor column and the first of the encoder's
    // output, the LZW code size. The end stops one short to leave out the trailer.
    QCOMPARE(Bytes(file.begin() + 791, file.end() - 1), imageData);
    const DecodedLzw decoded = DecodeLzw(imageData);
    QVERIFY2(decoded.ok, decoded.error.c_str());
    // Every data block but the last must be full. Writing i + 1 < size() instead of subtracting
    // from size() avoids unsigned wrap-around on an empty list.
    for (std::size_t i = 0; i + 1 < decoded.blockLengths.size(); ++i) {
        QCOMPARE(decoded.blockLengths[i], 255);
    }
}

void TestGifWriter::giflibSeesEveryPixel_data() {
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<bool>("exact");
    QTest::newRow("outline") << Picture::Outline << true;
    QTest::newRow("single colour") << Picture::SingleColour << true;
    QTest::newRow("216 colours") << Picture::FewColours << true;
    QTest::newRow("small picture, many colours") << Picture::ManyColours << false;
    QTest::newRow("outline size, many colours") << Picture::OutlineRandom << false;
}

// Decodes the written file with an independent library, so a mistake shared by the encoder and the
// test decoder would still show. The rows reuse one file name, so later rows also overwrite an
// earlier result.
void TestGifWriter::giflibSeesEveryPixel() {
    QFETCH(Picture, picture);
    QFETCH(bool, exact);
    const Image32 image = MakePicture(picture);
    const fs::path path = Folder() / "picture.gif";
    TGIFImage gif;
    gif.SetFromBitmap(image);
    gif.WriteToFile(path);

    const DecodedGif decoded = DecodeWithGiflib(ReadFile(path));
    QVERIFY2(decoded.ok, decoded.error.c_str());
    QCOMPARE(decoded.imageCount, 1);
    QCOMPARE(decoded.screenWidth, image.width());
    QCOMPARE(decoded.screenHeight, image.height());
    QCOMPARE(decoded.width, image.width());
    QCOMPARE(decoded.height, image.height());
    QCOMPARE(decoded.colors.size(), std::size_t{256});
    const Bytes indexed = BitmapToIndexedStream(image);
    const std::size_t rowLength = IndexRowLength(image.width());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Rgb seen = decoded.colors[decoded.indices[static_cast<std::size_t>(y * image.width() + x)]];
            if (exact) {
                QCOMPARE(seen, ColorAt(image, x, y));
            } else {
                // Rows in the indexed stream run from bottom to top, so in a picture 51 high, y=0
                // is found in stored row 50. Lossy pictures are compared with the reduction's own
                // colour here, because the source colour may not be in the palette.
                const std::size_t stored = static_cast<std::size_t>(image.height() - 1 - y) * rowLength;
                const std::size_t at = IndexedPaletteOffset +
                                       4 * indexed[IndexedHeaderSize + stored + static_cast<std::size_t>(x)];
                QCOMPARE(seen, (Rgb{indexed[at + 2], indexed[at + 1], indexed[at]}));
            }
        }
    }
}

void TestGifWriter::writingTwiceGivesIdenticalBytes() {
    TGIFImage gif;
    gif.SetFromBitmap(MakePicture(Picture::ManyColours));
    Bytes first;
    Bytes second;
    gif.WriteToStream(first);
    gif.WriteToStream(second);
    QCOMPARE(second, first);

    const fs::path a = Folder() / "twice_a.gif";
    const fs::path b = Folder() / "twice_b.gif";
    gif.WriteToFile(a);
    gif.WriteToFile(b);
    QCOMPARE(ReadFile(a), first);
    QCOMPARE(ReadFile(b), first);
}

// The larger picture goes first, so leftover rows or sizes would show up in the smaller second
// result.
void TestGifWriter::secondBitmapStartsAfresh() {
    const Image32 outline = MakePicture(Picture::Outline);
    const Image32 small = MakePicture(Picture::ManyColours);
    TGIFImage gif;
    gif.SetFromBitmap(outline);
    Bytes first;
    gif.WriteToStream(first);
    gif.SetFromBitmap(small);
    Bytes second;
    gif.WriteToStream(second);
    QCOMPARE(first, Written(outline));
    QCOMPARE(second, Written(small));
}

void TestGifWriter::noDataIsAnError() {
    const QByteArray noData = "Нет данных для записи в формате GIF";
    const Bytes before{1, 2, 3};
    TGIFImage gif;
    // Starting with content in the stream makes it visible if a failed write clears it or appends
    // to it.
    Bytes stream = before;
    QCOMPARE(MessageOf([&] { gif.WriteToStream(stream); }), noData);
    QCOMPARE(stream, before);

    // A bitmap of zero width counts as no data, although SetFromBitmap itself accepts it.
    gif.SetFromBitmap(Image32(0, 51));
    QCOMPARE(MessageOf([&] { gif.WriteToStream(stream); }), noData);
    QCOMPARE(stream, before);

    // Encoding comes first, so a failure leaves an existing file as it was.
    const fs::path path = Folder() / "nodata.gif";
    WriteBytes(path, before);
    QCOMPARE(MessageOf([&] { gif.WriteToFile(path); }), noData);
    QCOMPARE(ReadFile(path), before);
}

void TestGifWriter::existingFileIsReplaced() {
    const fs::path path = Folder() / "replace" / "l_img003.gif";
    fs::create_directories(path.parent_path());
    WriteBytes(path, Bytes(200000, 0xAB)); // longer than the new file
    // Mode 0640 differs from the usual 0644 of a new file, so the check below shows that the
    // replaced file's permissions carry over.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    TGIFImage gif;
    gif.SetFromBitmap(MakePicture(Picture::Outline));
    gif.WriteToFile(path);
    QCOMPARE(ReadFile(path), Written(MakePicture(Picture::Outline)));
    QCOMPARE(FilesIn(path.parent_path()), QStringList{"l_img003.gif"});
    QCOMPARE(fs::status(path).permissions() & fs::perms::all,
             fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

void TestGifWriter::cannotCreateFile_data() {
    QTest::addColumn<QString>("where");
    QTest::newRow("missing folder") << "missing";
    QTest::newRow("folder is a file") << "file";
    QTest::newRow("read-only folder") << "readonly";
    QTest::newRow("read-only file") << "readonlyfile";
}

void TestGifWriter::cannotCreateFile() {
    QFETCH(QString, where);
    const fs::path base = Folder() / ("create_" + where.toStdString());
    fs::create_directories(base);
    fs::path target;
    const Bytes old{9, 9, 9};
    if (where == "missing") {
        target = base / "no such folder" / "l_img003.gif";
    } else if (where == "file") {
        WriteBytes(base / "plain", old);
        // Uses a regular file as a parent folder, so the path cannot be resolved.
        target = base / "plain" / "l_img003.gif";
    } else if (where == "readonly") {
        target = base / "l_img003.gif";
        // Read and execute still allow listing and lookup, but no new entry can be made in the
        // folder.
        fs::permissions(base, fs::perms::owner_read | fs::perms::owner_exec);
    } else {
        target = base / "l_img003.gif";
        WriteBytes(target, old);
        // The folder stays writable here, and POSIX would allow a rename over a read-only file, so
        // the expected error depends on the target's own permissions being respected.
        fs::permissions(target, fs::perms::owner_read);
    }

    // As an ordinary user, so that the permission bits hold also when the tests run as root.
    GiveToUnprivileged(Folder());
    // A failed check inside the lambda leaves only the lambda, so the result is compared with 0
    // out here as well.
    QCOMPARE(RunUnprivileged([&] {
                 TGIFImage gif;
                 gif.SetFromBitmap(MakePicture(Picture::SingleColour));
                 const QByteArray message = MessageOf([&] { gif.WriteToFile(target); });
                 // Restored after the message is captured but before the checks, so that a failing
                 // check cannot leave behind a folder that the temporary directory is unable to
                 // empty.
                 fs::permissions(base, fs::perms::owner_all);
                 QCOMPARE(message, QByteArray("Cannot create file ") +
                                       QByteArray::fromStdString(fs::absolute(target).string()));
                 if (where == "readonlyfile") {
                     QCOMPARE(ReadFile(target), old);
                     QCOMPARE(FilesIn(base), QStringList{"l_img003.gif"});
                 } else if (where == "readonly") {
                     QVERIFY(FilesIn(base).isEmpty());
                 } else {
                     QVERIFY(!fs::exists(target));
                 }
             }),
             0);
}

void TestGifWriter::failingWriterLeavesTheOldFile_data() {
    QTest::addColumn<FailingSink::Fail>("fail");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("create") << FailingSink::Fail::Create << QByteArray("Cannot create file ");
    QTest::newRow("write") << FailingSink::Fail::Write << QByteArray("Stream write error");
    QTest::newRow("short write") << FailingSink::Fail::ShortWrite << QByteArray("Stream write error");
    QTest::newRow("flush and close") << FailingSink::Fail::Close << QByteArray("Stream write error");
}

void TestGifWriter::failingWriterLeavesTheOldFile() {
    QFETCH(FailingSink::Fail, fail);
    QFETCH(QByteArray, message);
    const fs::path base = Folder() / ("failing_" + std::string(QTest::currentDataTag()));
    fs::create_directories(base);
    const fs::path target = base / "s_img003.gif";
    const Bytes old{'o', 'l', 'd'};
    WriteBytes(target, old);

    TGIFImage gif;
    gif.SetFromBitmap(MakePicture(Picture::ManyColours));
    FailingSink sink(fail);
    // Only the start is compared, because the create message goes on with the path.
    QVERIFY(MessageOf([&] { gif.WriteToFile(target, sink); }).startsWith(message));
    QCOMPARE(ReadFile(target), old);
    QCOMPARE(FilesIn(base), QStringList{"s_img003.gif"});
}

QTEST_GUILESS_MAIN(TestGifWriter)
#include "tst_gifwriter.moc"
