/*
 * Checks the game folder functions against real files in a temporary directory: how paths and
 * padded numbers are formed, which files count as present, and how a picture pair is added. Each
 * test fills a fresh folder with placeholders, calls the function, then looks at the returned
 * values and at the disk. The caller's count and ready flag are passed by reference through every
 * add, so the tests compare them with a new count of the folder. Failure tests also compare the
 * folder's listing before and after, to show that a failed add leaves no file behind.
 */
#include "game/GameFolder.h"

#include "EndedProcess.h"
#include "FileBytes.h"
#include "Unprivileged.h"
#include "imaging/Image32.h"

#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace edgewise;
using namespace edgewise::test;
using edgewise::tests::GiveToUnprivileged;
using edgewise::tests::RunUnprivileged;
namespace fs = std::filesystem;

// QTest keeps column values by meta type, so a vector of strings must be declared as one before
// addColumn and QFETCH can carry it. The macro has to stand outside every namespace.
Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {

// The order matters. Missing files are compared as an ordered list, and the "no images folder" row
// takes everything from index 4 on as the contents of images. Pairs 000 to 002 are part of the
// list.
const std::vector<std::string> RequiredNames{
    "dabbly!.html",        "filler.class",        "dib.class",           "tstack.class",
    "images/l_img000.gif", "images/s_img000.gif", "images/l_img001.gif", "images/s_img001.gif",
    "images/l_img002.gif", "images/s_img002.gif", "images/main.gif"};

// Parent folders are made on demand, so a test can write "images/..." into an empty folder. The
// stream is a temporary that closes at the end of its statement, so the text has left its buffer
// before the function returns.
void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A game folder with the required files and picture pairs 000 up to pairs - 1, each a placeholder.
void MakeGameFolder(const fs::path& dir, int pairs) {
    for (const std::string& name : RequiredNames) {
        WriteText(GamePath(dir, name), "placeholder");
    }
    // Pairs 000 to 002 already came from RequiredNames, so numbering goes on at 3. With pairs = 5
    // this writes 003 and 004; with 3 or less it writes nothing more.
    for (int number = 3; number < pairs; ++number) {
        WriteText(OutlinePicturePath(dir, number), "placeholder");
        WriteText(SmallPicturePath(dir, number), "placeholder");
    }
}

// Directories are listed as well as files, with forward slashes on every platform. A set makes the
// result independent of the order in which the file system returns entries.
std::set<std::string> FolderListing(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        names.insert(fs::relative(entry.path(), dir).generic_string());
    }
    return names;
}

// The screen size of a GIF file, or 0 x 0 when it is not a GIF87a file.
std::pair<int, int> GifSize(const fs::path& path) {
    const std::string bytes = ReadBytes(path);
    // Ten bytes are the six of the signature and two 16-bit sizes; a shorter file would be read
    // past its end below.
    if (bytes.size() < 10 || bytes.compare(0, 6, "GIF87a") != 0) {
        return {0, 0};
    }
    // The cast keeps bytes from 0x80 up positive; as signed chars they would fill the high bits of
    // the result. The sizes are stored low byte first: 355 is 0x63 0x01, so 99 | 1 << 8 gives 355.
    const auto byte = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    return {byte(6) | byte(7) << 8, byte(8) | byte(9) << 8};
}

} // namespace

// QTest calls initTestCase once, then init and cleanup around each test function, and around each
// data row where there are rows. The pictures are therefore shared by all tests, while the folder
// is new every time.
class GameFolderTest : public QObject {
    Q_OBJECT

private:
    // Owns the folder on disk: resetting it deletes the directory and its contents, after which
    // dir_ names nothing.
    std::unique_ptr<QTemporaryDir> temp_;
    fs::path dir_;
    // The two sizes differ from each other and neither is square, so GifSize shows swapped
    // pictures or swapped width and height.
    Image32 result_{355, 265};
    Image32 thumb_{72, 51};

    // Both count and ready are changed through the references when an add succeeds, so a test can
    // chain adds by passing the same variables again.
    AddedPair add(std::int32_t& count, bool& ready) {
        return AddPictureToGame(dir_, result_, thumb_, count, ready);
    }

private slots:
    void initTestCase() {
        // Pictures that are not all white, so that the files hold more than one colour.
        for (int x = 0; x < 355; x += 3) {
            // The remainder keeps the row below the height of 265: column 300 is drawn in row 35.
            result_.setPixel(x, x % 265, 0, 0, 0);
        }
        thumb_.setPixel(10, 20, 200, 40, 10);
    }
    void init() {
        temp_ = std::make_unique<QTemporaryDir>();
        QVERIFY(temp_->isValid());
        dir_ = fs::path(temp_->path().toStdString());
    }
    void cleanup() {
        std::error_code ignored;
        // A test may have made images read-only, and then its entries could not be deleted with
        // the folder. The error code form is used because many tests have no images folder, which
        // would otherwise throw here.
        fs::permissions(dir_ / "images", fs::perms::owner_all, ignored);
        temp_.reset();
    }

    void zeroPad_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << 3 << "000";
        QTest::newRow("7") << 7 << 3 << "007";
        QTest::newRow("42") << 42 << 3 << "042";
        QTest::newRow("999") << 999 << 3 << "999";
        // The width is a minimum: a number with more digits keeps them all.
        QTest::newRow("1000 is not cut") << 1000 << 3 << "1000";
        QTest::newRow("largest") << std::numeric_limits<std::int32_t>::max() << 3 << "2147483647";
        QTest::newRow("width 1") << 5 << 1 << "5";
    }
    void zeroPad() {
        QFETCH(int, number);
        QFETCH(int, width);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(ZeroPad(number, width)), text);
    }

    void picturePathsUseThePlatformSeparator() {
        const fs::path programDir = fs::path("game") / "folder";
        const fs::path images = programDir / "images";
        QCOMPARE(OutlinePicturePath(programDir, 999), images / "l_img999.gif");
        QCOMPARE(SmallPicturePath(programDir, 999), images / "s_img999.gif");
        QCOMPARE(OutlinePicturePath(programDir, 1000), images / "l_img1000.gif");
        // Path comparison goes by elements and can treat different separators as equal. Comparing
        // the native strings shows that the slash in the given name was really converted.
        QCOMPARE(GamePath(programDir, "images/main.gif").native(), (images / "main.gif").native());
    }

    // The columns are applied in order: make the folder, remove names, then create directories. A
    // name that is to become a directory must therefore be in removed too, since its placeholder
    // file would be in the way.
    void checkGameFiles_data() {
        QTest::addColumn<int>("pairs");                            // -1: no files at all
        QTest::addColumn<std::vector<std::string>>("removed");     // deleted after making the folder
        QTest::addColumn<std::vector<std::string>>("directories"); // replaced by a directory
        QTest::addColumn<std::vector<std::string>>("missing");
        QTest::addColumn<int>("pictureCount");
        using Names = std::vector<std::string>;
        QTest::newRow("only the required files") << 3 << Names{} << Names{} << Names{} << 3;
        QTest::newRow("small picture 005 missing")
            << 6 << Names{"images/s_img005.gif"} << Names{} << Names{} << 5;
        QTest::newRow("outline 005 missing") << 6 << Names{"images/l_img005.gif"} << Names{} << Names{} << 5;
        // Pair 006 is complete but lies behind the gap. Counting stops at the first incomplete
        // pair, so the result is 5 and not 6.
        QTest::newRow("gap at 005, 006 present")
            << 7 << Names{"images/l_img005.gif", "images/s_img005.gif"} << Names{} << Names{} << 5;
        // A directory with the right name does not make a pair complete, so 003 is not counted and
        // 3 remain.
        QTest::newRow("directory as a pair picture")
            << 4 << Names{"images/s_img003.gif"} << Names{"images/s_img003.gif"} << Names{} << 3;
        // All five pairs are there, yet the count is 0: one missing required file is enough for
        // that.
        QTest::newRow("main.gif alone missing")
            << 5 << Names{"images/main.gif"} << Names{} << Names{"images/main.gif"} << 0;
        QTest::newRow("directory named filler.class")
            << 3 << Names{"filler.class"} << Names{"filler.class"} << Names{"filler.class"} << 0;
        QTest::newRow("every missing file is listed")
            << 3 << Names{"dabbly!.html", "dib.class", "images/s_img001.gif", "images/main.gif"} << Names{}
            << Names{"dabbly!.html", "dib.class", "images/s_img001.gif", "images/main.gif"} << 0;
        // The first four required names lie outside images, so the seven from index 4 on are
        // expected as missing, in list order.
        QTest::newRow("no images folder")
            << 3 << Names{"images"} << Names{} << Names{RequiredNames.begin() + 4, RequiredNames.end()} << 0;
        QTest::newRow("empty folder") << -1 << Names{} << Names{} << RequiredNames << 0;
    }
    void checkGameFiles() {
        QFETCH(int, pairs);
        QFETCH(std::vector<std::string>, removed);
        QFETCH(std::vector<std::string>, directories);
        QFETCH(std::vector<std::string>, missing);
        QFETCH(int, pictureCount);
        if (pairs >= 0) {
            MakeGameFolder(dir_, pairs);
        }
        for (const std::string& name : removed) {
            // remove_all is needed for the row that removes images, which is a directory with
            // files in it.
            fs::remove_all(GamePath(dir_, name));
        }
        for (const std::string& name : directories) {
            fs::create_directories(GamePath(dir_, name));
        }

        const GameFilesCheck check = CheckGameFiles(dir_);
        std::vector<std::string> expectedMissing;
        for (const std::string& name : missing) {
            // The result names files with the platform's separator, while the rows are written
            // with forward slashes.
            expectedMissing.push_back(fs::path(name).make_preferred().string());
        }
        QCOMPARE(check.Missing, expectedMissing);
        QCOMPARE(check.allPresent(), missing.empty());
        QCOMPARE(check.PictureCount, pictureCount);
    }

    void addWritesTheNextPair() {
        MakeGameFolder(dir_, 3);
        std::int32_t count = CheckGameFiles(dir_).PictureCount;
        QCOMPARE(count, 3);
        // Starts as true so that the change to false by a successful add can be seen.
        bool ready = true;
        const AddedPair added = add(count, ready);
        QCOMPARE(added.Number, 3);
        QVERIFY(!added.NumberMoved);
        QCOMPARE(count, 4);
        QVERIFY(!ready);
        QCOMPARE(GifSize(dir_ / "images" / "l_img003.gif"), std::make_pair(355, 265));
        QCOMPARE(GifSize(dir_ / "images" / "s_img003.gif"), std::make_pair(72, 51));

        ready = true;
        add(count, ready);
        QCOMPARE(count, 5);
        QCOMPARE(GifSize(dir_ / "images" / "l_img004.gif"), std::make_pair(355, 265));
        // Counting the folder again must agree with the number the adds kept in memory.
        QCOMPARE(CheckGameFiles(dir_).PictureCount, 5);
    }

    // An incomplete pair is not counted, so its number is used again and its files are replaced. Once
    // that pair is complete, pair 006 after it is complete and counted too: it is kept, and the next
    // add goes past it.
    void addFillsAnIncompletePairAndKeepsCompleteOnes_data() {
        QTest::addColumn<std::vector<std::string>>("removed");
        using Names = std::vector<std::string>;
        QTest::newRow("s_img005 missing") << Names{"images/s_img005.gif"};
        QTest::newRow("gap at 005, 006 present") << Names{"images/l_img005.gif", "images/s_img005.gif"};
    }
    void addFillsAnIncompletePairAndKeepsCompleteOnes() {
        QFETCH(std::vector<std::string>, removed);
        MakeGameFolder(dir_, 7);
        for (const std::string& name : removed) {
            fs::remove(GamePath(dir_, name));
        }
        // Gives 5 in both rows although pair 006 is on disk; the first add works from this number.
        std::int32_t count = CheckGameFiles(dir_).PictureCount;
        QCOMPARE(count, 5);
        bool ready = true;
        QCOMPARE(add(count, ready).Number, 5);
        QCOMPARE(GifSize(OutlinePicturePath(dir_, 5)), std::make_pair(355, 265));
        QCOMPARE(GifSize(SmallPicturePath(dir_, 5)), std::make_pair(72, 51));
        ready = true;
        // Number 6 is skipped because its pair is complete, so this add writes 007 and leaves the
        // count at 8.
        const AddedPair added = add(count, ready);
        QCOMPARE(added.Number, 7);
        QCOMPARE(count, 8);
        // The placeholder text is still there, which shows that neither add wrote over pair 006.
        QCOMPARE(ReadBytes(OutlinePicturePath(dir_, 6)), std::string("placeholder"));
        QCOMPARE(ReadBytes(SmallPicturePath(dir_, 6)), std::string("placeholder"));
        QCOMPARE(GifSize(OutlinePicturePath(dir_, 7)), std::make_pair(355, 265));
        QCOMPARE(CheckGameFiles(dir_).PictureCount, 8);
    }

    // Pictures a killed add left under temporary names (a hundred after many kills) are removed by the
    // next add, which holds the folder's lock; the temporaries of running programs and files of any
    // other name stay.
    void picturesLeftByKilledAddsAreRemoved() {
        MakeGameFolder(dir_, 3);
        const std::string dead = testing::EndedProcessNumber();
        QVERIFY(!dead.empty());
        // The parent of the test process is still running while the test does, which gives a live
        // process number other than the test's own.
        const std::string alive = std::to_string(::getppid());
        const fs::path images = dir_ / "images";
        // The add below writes 003, yet the leftover for 1200 must go too: the removal is not
        // limited to the number being added.
        const std::vector<std::string> removed{"l_img003.gif." + dead + ".0.tmp",
                                               "s_img003.gif." + dead + ".0.tmp",
                                               "l_img1200.gif." + dead + ".3.tmp"};
        // Each name breaks one condition: the first has a running process, main.gif is not a
        // numbered picture, l_imgx has no digits after the prefix, and notes.txt is no temporary
        // name.
        const std::vector<std::string> kept{"l_img004.gif." + alive + ".0.tmp", "main.gif." + dead + ".0.tmp",
                                            "l_imgx.gif." + dead + ".0.tmp", "notes.txt"};
        for (const std::vector<std::string>* names : {&removed, &kept}) {
            for (const std::string& name : *names) {
                WriteText(images / name, "part of a picture");
            }
        }

        std::int32_t count = 3;
        bool ready = true;
        QCOMPARE(add(count, ready).Number, 3);
        for (const std::string& name : removed) {
            QVERIFY2(!fs::exists(images / name), name.c_str());
        }
        for (const std::string& name : kept) {
            QCOMPARE(ReadBytes(images / name), std::string("part of a picture"));
        }
    }

    // Another program completed pairs 003 and 004 after this one counted: they stay as they are, the
    // pair goes to 005, and the user is told.
    void numberMovesPastPairsAddedMeanwhile() {
        MakeGameFolder(dir_, 5);
        // Deliberately behind the disk, where five pairs exist, as if the folder had been counted
        // before 003 and 004 arrived.
        std::int32_t count = 3;
        bool ready = true;
        const AddedPair added = add(count, ready);
        QCOMPARE(added.Number, 5);
        QVERIFY(added.NumberMoved);
        QCOMPARE(NumberMovedMessage(added.Number),
                 std::string("another program added pictures; this one is number 5"));
        QCOMPARE(count, 6);
        QVERIFY(!ready);
        for (const int number : {3, 4}) {
            QCOMPARE(ReadBytes(OutlinePicturePath(dir_, number)), std::string("placeholder"));
            QCOMPARE(ReadBytes(SmallPicturePath(dir_, number)), std::string("placeholder"));
        }
        QCOMPARE(GifSize(SmallPicturePath(dir_, 5)), std::make_pair(72, 51));
        QCOMPARE(CheckGameFiles(dir_).PictureCount, 6);
    }

    void addAt999And1000() {
        // Only the images folder exists, so adding depends neither on the required files nor on
        // lower numbers being present.
        fs::create_directory(dir_ / "images");
        std::int32_t count = 999;
        bool ready = true;
        add(count, ready);
        add(count, ready);
        QCOMPARE(count, 1001);
        const std::set<std::string> expected{"images", "images/l_img999.gif", "images/s_img999.gif",
                                             "images/l_img1000.gif", "images/s_img1000.gif"};
        // The whole listing is compared, so a temporary file left by either add would fail the
        // test as well as a wrong name.
        QCOMPARE(FolderListing(dir_), expected);
    }

    // Failures before anything is written: no file appears and nothing changes.
    void addFailsWithoutWriting_data() {
        // The setup text selects a branch in the test. An error of "create" stands for the full
        // message with the path, which is known only once the folder exists; other texts are
        // compared as they are.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("error");
        QTest::newRow("no images folder") << "no images"
                                          << "create";
        QTest::newRow("images is a file") << "images file"
                                          << "create";
        QTest::newRow("read-only images folder") << "read-only images"
                                                 << "create";
        QTest::newRow("count at its largest") << "largest count"
                                              << "Integer overflow";
    }
    void addFailsWithoutWriting() {
        QFETCH(QString, setup);
        QFETCH(QString, error);
        std::int32_t count = 3;
        if (setup == "images file") {
            WriteText(dir_ / "images", "not a folder");
        } else if (setup == "read-only images") {
            fs::create_directory(dir_ / "images");
            // Read and execute let the owner list the folder and look names up, but not create
            // files in it.
            fs::permissions(dir_ / "images", fs::perms::owner_read | fs::perms::owner_exec);
        } else if (setup == "largest count") {
            // The folder is present and writable here, so the count is the only reason left for
            // the add to fail.
            fs::create_directory(dir_ / "images");
            count = std::numeric_limits<std::int32_t>::max();
        }
        const std::int32_t countBefore = count;
        const std::set<std::string> before = FolderListing(dir_);
        // The message names the outline because it is the first of the two files to be created;
        // with a count of 3 that is l_img003.gif.
        const std::string expected = error == "create"
                                         ? "Cannot create file " + OutlinePicturePath(dir_, count).string()
                                         : error.toStdString();

        // As an ordinary user, so that the read-only folder stops the write also when the tests run as root.
        GiveToUnprivileged(dir_);
        QCOMPARE(RunUnprivileged([&] {
                     bool ready = true;
                     try {
                         add(count, ready);
                         QFAIL("AddPictureToGame did not fail");
                     } catch (const std::runtime_error& failure) {
                         QCOMPARE(std::string(failure.what()), expected);
                     }
                     // A failed add must leave the caller's state as it was: the same count, ready
                     // still true, and the same names on disk.
                     QCOMPARE(count, countBefore);
                     QVERIFY(ready);
                     QCOMPARE(FolderListing(dir_), before);
                 }),
                 0);
    }

    // The small picture cannot be put in place after the outline was: the outline this add wrote is
    // removed again, the number does not move, and the next attempt writes both under the same number.
    void smallPictureFailureLeavesNoHalfPair() {
        MakeGameFolder(dir_, 3);
        const fs::path blocker = SmallPicturePath(dir_, 3);
        // A directory under the small picture's name stops the file from being put there, while
        // the outline's name stays free. The failure thus comes at the second file.
        fs::create_directory(blocker);
        std::int32_t count = CheckGameFiles(dir_).PictureCount;
        QCOMPARE(count, 3);
        // Taken with the blocking directory in place, so the later comparison expects that
        // directory and rejects a leftover outline or temporary file.
        const std::set<std::string> before = FolderListing(dir_);

        bool ready = true;
        try {
            add(count, ready);
            QFAIL("AddPictureToGame did not fail");
        } catch (const std::runtime_error& failure) {
            QCOMPARE(std::string(failure.what()), "Cannot create file " + blocker.string());
        }
        QCOMPARE(count, 3);
        QVERIFY(ready);
        QCOMPARE(FolderListing(dir_), before);

        fs::remove(blocker);
        // Uses the count and flag just as the failed add left them, which shows that a caller can
        // simply try again once the obstacle is gone.
        add(count, ready);
        QCOMPARE(count, 4);
        QVERIFY(!ready);
        QCOMPARE(GifSize(SmallPicturePath(dir_, 3)), std::make_pair(72, 51));
        QCOMPARE(CheckGameFiles(dir_).PictureCount, 4);
    }
};

// Runs the tests without a GUI application, so no display is needed. The include after it brings
// in the meta-object code that Q_OBJECT requires for a class defined in a source file.
QTEST_GUILESS_MAIN(GameFolderTest)
#include "GameFolderTest.moc"
