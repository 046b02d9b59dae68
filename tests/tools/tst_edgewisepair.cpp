// Runs edgewise-pair as a separate process and compares what it writes with what the program's own
// "Add to Dabbly!" writes for the same picture and settings.

#include "FileChecks.h"
#include "ToolRuns.h"
#include "game/GameFolder.h"
#include "imaging/BitmapFile.h"
#include "imaging/Presets.h"
#include "imaging/QImageConversion.h"
#include "imaging/SourceLoading.h"
#include "imaging/WorkingImages.h"
#include "pipeline/Pipeline.h"
#include "settings/OutlineModes.h"
#include "tools/BitmapWriting.h"
#include "tools/PairArguments.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

using namespace edgewise;
namespace fs = std::filesystem;

// Checks the command-line tool from outside: most tests start it as a process and look at its exit
// status, its two output streams and the files it leaves. Where pictures matter, AddLikeTheProgram
// makes a reference pair in this process from the same picture and settings, and the two are
// compared byte by byte. Data rows carry option texts beside the OutlineSettings they should
// amount to, which is why that type is registered with Qt's meta-type system. The tests share one
// temporary folder and one fixture picture written by initTestCase, so they keep apart by using
// subfolders of different names.
Q_DECLARE_METATYPE(edgewise::OutlineSettings)

namespace {

// Names are relative to dir with forward slashes, and subfolders and what lies in them count too.
// Returning a set makes a comparison independent of the order in which the file system lists
// entries. File contents are not looked at, so a rewritten file of the same name gives an equal
// listing.
std::set<std::string> FolderListing(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        names.insert(fs::relative(entry.path(), dir).generic_string());
    }
    return names;
}

// A 60 x 40 picture that is not symmetric in any direction and has edges in every channel, so that
// a wrongly read setting (a transposed filter, a swapped mode) changes the outline.
Image32 DrawFixture() {
    Image32 picture(60, 40);
    for (int y = 5; y < 20; ++y) {
        for (int x = 8; x < 30; ++x) {
            picture.setPixel(x, y, 200, 30, 30);
        }
    }
    // The left edge slants: it moves one pixel right every two rows, from x = 35 at y = 18 to x =
    // 43 at y = 35. Green runs from 108 to 125, so the area is not quite flat.
    for (int y = 18; y < 36; ++y) {
        for (int x = 35 + (y - 18) / 2; x < 55; ++x) {
            picture.setPixel(x, y, 40, 90 + y, 220);
        }
    }
    // At the last column x * 4 is 236 and 255 - x * 4 is 19, so both casts stay within a byte. A
    // picture wider than 64 pixels would make them wrap.
    for (int x = 0; x < 60; ++x) {
        picture.setPixel(x, 38, static_cast<std::uint8_t>(x * 4), 170,
                         static_cast<std::uint8_t>(255 - x * 4));
    }
    return picture;
}

// EDGEWISE_PAIR_PATH must be a string literal set by the build, since QStringLiteral accepts
// nothing else.
ToolRun RunTool(const QStringList& arguments) {
    return RunProgram(QStringLiteral(EDGEWISE_PAIR_PATH), arguments);
}

QString Q(const fs::path& path) {
    return QString::fromStdString(path.string());
}

// The program's own path: load, process without a pump, add to a game folder under number.
void AddLikeTheProgram(const fs::path& picture, const OutlineSettings& settings, const fs::path& programDir,
                       std::int32_t number, WorkingImages& images) {
    // Loading comes first because ProcessImage works on images.SourceImage, and adding comes last
    // because it takes the outline, the small picture and the resultReady flag handed to
    // ProcessImage.
    bool sourceLoaded = false;
    LoadSourcePicture(picture, settings.Loading, images.SourceImage, sourceLoaded);
    bool resultReady = false;
    const PipelineHooks hooks{[](int) {}, [] {}, [] { return false; }};
    // On a mismatch QCOMPARE leaves the function with a plain return, so this helper has to return
    // void and hands its pictures back through the images parameter.
    QCOMPARE(ProcessImage({images.SourceImage, images.ResultImage, images.ThumbImage, resultReady}, settings,
                          hooks),
             RunOutcome::Completed);
    fs::create_directories(programDir / "images");
    // AddPictureToGame takes the number of the new pair as a picture count; the local variable
    // keeps the caller's number out of its reach.
    std::int32_t pictureCount = number;
    AddPictureToGame(programDir, images.ResultImage, images.ThumbImage, pictureCount, resultReady);
}

// Gives each row a fresh copy of the built-in settings, so that a row changes just the fields its
// options name.
OutlineSettings Defaults() {
    OutlineSettings settings;
    InitDefaultSettings(settings);
    return settings;
}

} // namespace

// Qt Test runs the private slots in order of declaration; a slot whose name ends in _data is not a
// test but fills the rows for the slot of the same name without the suffix.
class EdgewisePairTest : public QObject {
    Q_OBJECT

private:
    // The folder and what the tests put in it are deleted when the test object is destroyed.
    QTemporaryDir root_;
    fs::path picture_;

    fs::path Root() const { return fs::path(root_.path().toStdString()); }

private slots:
    // Qt Test calls this once before the first test function, and a failure here keeps the tests
    // from running without their fixture.
    void initTestCase() {
        QVERIFY(root_.isValid());
        picture_ = Root() / "fixture.bmp";
        WriteBitmapFile24(picture_, DrawFixture());
    }

    // The number of a row also names its output folder and its game folder, and the test expects
    // exactly two files in the former, so two rows must not share a number. The text column holds
    // the number padded to three digits: 7 gives 007, while 1000 keeps its four digits.
    void writesTheProgramsPair_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<OutlineSettings>("settings");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("numberText");

        QTest::newRow("built-in settings, first pair") << QStringList{} << Defaults() << 0 << "000";

        OutlineSettings stretchedSmooth = Defaults();
        stretchedSmooth.Loading = 1;
        stretchedSmooth.MakeSmoothing = true;
        stretchedSmooth.Converting = 3;
        // "+3" reads as the stored settings read it.
        QTest::newRow("stretch, smoothing, 3 levels")
            << QStringList{"--loading", "1", "--smoothing", "yes", "--converting", "+3"} << stretchedSmooth
            << 7 << "007";

        // Weights in the stored order Filter[1][1], Filter[1][2], ...: uneven, summing to 0, so that
        // flat regions stay white, edges turn black and a transposed reading gives another outline.
        OutlineSettings filtered = Defaults();
        // The option text and the expected array are filled by the same loop, so they cannot drift
        // apart.
        QStringList weights;
        for (int at = 0; at < 25; ++at) {
            // Index 12 is the middle of the 5 x 5 filter. The other weights run from -4 to 2 in
            // cycles of seven: three cycles add up to -21 and the last four weights to -10,
            // together -31. Index 12 would have given 1, so putting 32 there makes the sum -31 - 1
            // + 32 = 0. Changing one weight means balancing another.
            filtered.Filter[at] = at == 12 ? 32 : (at % 7) - 4;
            weights << QString::number(filtered.Filter[at]);
        }
        filtered.Scale = -2;
        filtered.Offset = 255;
        filtered.Loading = 2;
        QTest::newRow("own filter, negative scale, number 1000")
            << QStringList{"--filter", weights.join(','), "--scale", "-2",          "--offset",
                           "255",      "--loading",       "2",       "--smoothing", "no"}
            << filtered << 1000 << "1000";

        // The page passes switched off by hand are the built-in values: the same bytes.
        QTest::newRow("page passes off")
            << QStringList{"--min-patch", "0", "--line-width", "1", "--seal-corners", "no"} << Defaults() << 4
            << "004";
        // A preset fills every setting wherever it stands; the other options change single values.
        OutlineSettings photo = PresetSettings(Preset::Photo);
        photo.MinPatch = 25;
        photo.LineWidth = 2;
        photo.Loading = 0;
        // --min-patch stands before --preset and the other two options after it, so one row covers
        // both orders. If the preset simply overwrote what was read before it, MinPatch would not
        // come out as 25 here.
        QTest::newRow("photo preset with overrides")
            << QStringList{"--min-patch", "25", "--preset", "photo", "--line-width", "2", "--loading", "0"}
            << photo << 5 << "005";
        QTest::newRow("drawing preset")
            << QStringList{"--preset", "drawing"} << PresetSettings(Preset::Drawing) << 6 << "006";
        OutlineSettings clean = Defaults();
        clean.Outline = 1;
        clean.CloseGaps = 25;
        QTest::newRow("clean lines") << QStringList{"--outline", "clean", "--close-gaps", "25"} << clean << 9
                                     << "009";
        // The lambda is called on the spot, so the row receives the finished settings, not the
        // function.
        QTest::newRow("clean photo preset") << QStringList{"--preset", "clean-photo", "--loading", "0"} <<
            [] {
                OutlineSettings settings = PresetSettings(Preset::CleanPhoto);
                settings.Loading = 0;
                return settings;
            }() << 8 << "008";
    }

    // Runs the tool into an empty folder, checks names and sizes of what it wrote, then builds the
    // reference pair in a separate game folder and compares the bytes. Keeping the reference
    // elsewhere lets the folder listing show the tool's files alone.
    void writesTheProgramsPair() {
        QFETCH(QStringList, options);
        QFETCH(OutlineSettings, settings);
        QFETCH(int, number);
        QFETCH(QString, numberText);

        const fs::path outDir = Root() / ("out-" + numberText.toStdString());
        fs::create_directories(outDir);
        // The three positional arguments are appended to this row's fetched copy of the options,
        // in the order picture, folder, number.
        const ToolRun run = RunTool(options << Q(picture_) << Q(outDir) << QString::number(number));
        // Comparing standard error before the exit status puts the tool's own message in the test
        // log when a run fails.
        QCOMPARE(run.standardError, QString());
        QCOMPARE(run.exitCode, 0);

        const std::string outline = "l_img" + numberText.toStdString() + ".gif";
        const std::string small = "s_img" + numberText.toStdString() + ".gif";
        QCOMPARE(FolderListing(outDir), (std::set<std::string>{outline, small}));
        // The sizes are checked against the constants because the byte comparison below would also
        // pass if tool and reference agreed on a wrong size.
        QCOMPARE(GifSize(outDir / outline), QSize(PictureWidth, PictureHeight));
        QCOMPARE(GifSize(outDir / small), QSize(ThumbWidth, ThumbHeight));

        const fs::path programDir = Root() / ("game-" + numberText.toStdString());
        WorkingImages images;
        AddLikeTheProgram(picture_, settings, programDir, number, images);
        QVERIFY(ReadBytes(outDir / outline) == ReadBytes(OutlinePicturePath(programDir, number)));
        QVERIFY(ReadBytes(outDir / small) == ReadBytes(SmallPicturePath(programDir, number)));
    }

    void helpListsEveryOption() {
        const ToolRun run = RunTool({"--help"});
        QCOMPARE(run.exitCode, 0);
        // Each entry has to occur in the help exactly as spelled, including its value names,
        // though the help may go on after it. The option is passed as the failure message too, so
        // the log names the one that is absent.
        for (const char* option :
             {"--min-patch N", "--line-width 1|2|3", "--seal-corners yes|no",
              "--preset drawing|photo|clean-photo", "--outline filter|clean", "--close-gaps N", "--loading N",
              "--detail 1|2|3", "--source-out", "--add GAME_FOLDER PICTURE...",
              "--book FILE.pdf GAME_FOLDER [NUMBER]..."}) {
            QVERIFY2(run.standardOutput.contains(option), option);
        }
    }

    // Every outline mode of the mode table is an --outline value, and --detail sets Main/Detail.
    void optionsSetTheirSettings_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<OutlineSettings>("settings");
        // LastOutlineMode is itself a valid index, hence <=. A mode added to the table gets its
        // row here without a change to this loop.
        for (std::int32_t mode = 0; mode <= LastOutlineMode; ++mode) {
            OutlineSettings settings = Defaults();
            settings.Outline = mode;
            const std::string_view name = OutlineModes[mode].ToolName;
            // The row name is formatted with %s, which reads up to a null character, so ToolName
            // must end in one. The option value goes by name.size() instead.
            QTest::addRow("--outline %s", name.data())
                << QStringList{"--outline", QString::fromUtf8(name.data(), name.size())} << settings;
        }
        for (std::int32_t detail = 1; detail <= 3; ++detail) {
            OutlineSettings settings = Defaults();
            settings.Detail = detail;
            QTest::addRow("--detail %d", detail)
                << QStringList{"--detail", QString::number(detail)} << settings;
        }
    }
    // Calls the parser directly instead of starting the tool, so a wrong setting shows up as such
    // and not as a difference between two outlines. The three words appended to the options fill
    // the places of picture, folder and number.
    void optionsSetTheirSettings() {
        QFETCH(QStringList, options);
        QFETCH(OutlineSettings, settings);
        std::vector<std::string> texts;
        for (const QString& option : options + QStringList{"picture", "out", "0"}) {
            texts.push_back(option.toStdString());
        }
        // These views point into the strings of texts, so they are made after the last push_back;
        // a vector that grew afterwards would move its strings and leave the views dangling.
        const std::vector<std::string_view> arguments(texts.begin(), texts.end());
        QCOMPARE(ParsePairArguments(arguments).Settings, settings);
    }

    void writesTheLoadedSourcePicture() {
        const fs::path outDir = Root() / "out-source";
        fs::create_directories(outDir);
        // The source picture goes into the output folder as well, so the listing at the end covers
        // three files.
        const fs::path sourceOut = outDir / "source.bmp";
        const ToolRun run = RunTool({"--source-out", Q(sourceOut), Q(picture_), Q(outDir), "3"});
        QCOMPARE(run.exitCode, 0);

        // 24 bits per pixel, and the cut picture on white, as the program's source picture holds it.
        const std::string bytes = ReadBytes(sourceOut);
        // Guards the read at offset 28 below, where a bitmap with the usual 14-byte file header
        // keeps the low byte of its bits per pixel: 14 bytes into the info header that follows.
        QVERIFY(bytes.size() > 30);
        QCOMPARE(static_cast<int>(static_cast<unsigned char>(bytes[28])), 24);
        // The fixture is 60 x 40 and is expected at its own size in the top left corner of a
        // full-size picture, so a stretched or centred source would not match.
        Image32 expected(PictureWidth, PictureHeight);
        expected.drawAtOrigin(DrawFixture());
        QVERIFY(ReadBitmapFile(sourceOut) == expected);
        QCOMPARE(FolderListing(outDir),
                 (std::set<std::string>{"l_img003.gif", "s_img003.gif", "source.bmp"}));
    }

    // The fixture as a PNG gives the files of the fixture as a bitmap, in every way of loading.
    void pngGivesTheBitmapsPair_data() {
        QTest::addColumn<QString>("loading");
        // The loading value also names the two output folders of a row, which keeps the rows from
        // reading each other's files.
        for (const char* loading : {"0", "1", "2", "3"}) {
            QTest::newRow(loading) << loading;
        }
    }

    void pngGivesTheBitmapsPair() {
        QFETCH(QString, loading);
        const fs::path png = Root() / "fixture.png";
        // PNG is lossless, so the decoded pixels are those of the bitmap and a difference in the
        // outlines would come from the way the tool loads the file.
        QVERIFY(ToQImage(DrawFixture()).save(Q(png), "png"));
        const fs::path fromBmp = Root() / ("bmp-" + loading.toStdString());
        const fs::path fromPng = Root() / ("png-" + loading.toStdString());
        // Both runs use number 4, so the same two file names can be looked up in both folders
        // afterwards.
        for (const auto& [picture, outDir] : {std::pair{picture_, fromBmp}, std::pair{png, fromPng}}) {
            fs::create_directories(outDir);
            const ToolRun run = RunTool({"--loading", loading, Q(picture), Q(outDir), "4"});
            QCOMPARE(run.standardError, QString());
            QCOMPARE(run.exitCode, 0);
        }
        for (const char* file : {"l_img004.gif", "s_img004.gif"}) {
            QVERIFY(ReadBytes(fromPng / file) == ReadBytes(fromBmp / file));
        }
    }

    // --add checks the game folder, takes the next number and writes the same pair as "Add to Dabbly!";
    // a folder that is not a complete game is refused with the program's message.
    void addsToTheGameAsTheProgramDoes() {
        const fs::path game = Root() / "game-add";
        // The word "placeholder" is enough for these files: the runs below succeed with it, so the
        // check of a game folder does not need real pictures. Parent folders are created first
        // because opening a stream does not create them.
        for (const std::string& name : RequiredGameFiles()) {
            fs::create_directories((game / name).parent_path());
            std::ofstream(game / name) << "placeholder";
        }
        const fs::path reference = Root() / "game-add-reference";
        WorkingImages images;
        // One reference pair serves both runs, since picture and settings are the same and the
        // number shows in the file names, not in the bytes.
        AddLikeTheProgram(picture_, Defaults(), reference, 3, images);

        // The second run must count the pair the first one added, so the expected numbers depend
        // on this order: the prepared folder gives 3, and with that pair in place the next is 4.
        for (const char* number : {"3", "4"}) {
            const ToolRun run = RunTool({Q(picture_), "--add", Q(game)});
            QCOMPARE(run.standardError, QString());
            QCOMPARE(run.exitCode, 0);
            QCOMPARE(run.standardOutput, QString(number) + "\n");
        }
        for (const std::int32_t number : {3, 4}) {
            QVERIFY(ReadBytes(OutlinePicturePath(game, number)) ==
                    ReadBytes(OutlinePicturePath(reference, 3)));
            QVERIFY(ReadBytes(SmallPicturePath(game, number)) == ReadBytes(SmallPicturePath(reference, 3)));
        }
        // With pairs 3 and 4 added the count is 5, which is also the number the next pair would
        // take.
        QCOMPARE(CheckGameFiles(game).PictureCount, 5);

        fs::remove(game / "images" / "main.gif");
        // Taken after main.gif is removed, so that the comparison at the end shows what the
        // refused run changed and not what the test did.
        const std::set<std::string> before = FolderListing(game);
        const ToolRun refused = RunTool({Q(picture_), "--add", Q(game)});
        QCOMPARE(refused.exitCode, 1);
        QCOMPARE(refused.standardError,
                 QString("Cannot find all Dabbly! files.\nQuorvel Edgewise will be aborted\n"));
        QCOMPARE(FolderListing(game), before);
    }

    // Every failure: exit status 1, the message on standard error, and no file of the run left.
    // {picture}, {out} and {source} stand for the fixture, the output folder and a source-out path;
    // blocked names a file of the run that exists as a folder, so that putting it in place fails.
    void errorsWriteNothing_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<QString>("message");

        const QStringList withSource{"--source-out", "{source}"};
        // Puts a row's options between --source-out and the positional arguments, so most rows
        // would leave a third file behind if the tool wrote before it failed.
        const auto pair = [&](const QStringList& options, const QString& number) {
            return withSource + options + QStringList{"{picture}", "{out}", number};
        };
        QTest::newRow("missing picture") << (withSource + QStringList{"{out}/none.bmp", "{out}", "0"}) << ""
                                         << "Cannot open file {out}/none.bmp\n";
        QTest::newRow("not a bitmap") << (withSource + QStringList{"{out}/text.bmp", "{out}", "0"}) << ""
                                      << "Bitmap image is not valid\nThe picture: {out}/text.bmp\n";
        QTest::newRow("not a picture, named .png")
            << (withSource + QStringList{"{out}/text.png", "{out}", "0"}) << ""
            << "Cannot read the picture {out}/text.png: Unsupported image format\n";
        QTest::newRow("missing output folder")
            << (withSource + QStringList{"{picture}", "{out}/none", "0"}) << ""
            << "Cannot create file {out}/none/l_img000.gif\n";
        // A folder already has the name of the second file. The listing must still be the same
        // afterwards, so an l_img000.gif left from the half-finished pair fails the test as well.
        QTest::newRow("small picture cannot be put in place") << pair({}, "0") << "s_img000.gif"
                                                              << "Cannot create file {out}/s_img000.gif\n";
        QTest::newRow("source picture cannot be put in place") << pair({}, "0") << "source.bmp"
                                                               << "Cannot create file {out}/source.bmp\n";
        QTest::newRow("scale 0") << pair({"--scale", "0"}, "0") << ""
                                 << "Division by zero\n";
        // 8421505 fits in 32 bits, so the option itself is accepted and the failure comes from the
        // calculation, with its own message.
        QTest::newRow("overflowing levels") << pair({"--converting", "8421505"}, "0") << ""
                                            << "Integer overflow\n";

        // Each text breaks a different rule: letters, trailing characters, nothing at all, two
        // signs, a leading space, one more than the largest 32-bit value 2147483647, and a
        // hexadecimal prefix.
        for (const char* number : {"abc", "1x", "", "+-3", " 5", "2147483648", "0x10"}) {
            QTest::addRow("number '%s'", number)
                << pair({}, number) << ""
                << "edgewise-pair: NUMBER: '" + QString(number) + "' is not a whole number in 32 bits\n";
        }
        // Although it starts with a dash, -1 has to be taken as the number and not as an unknown
        // option.
        QTest::newRow("negative number") << pair({}, "-1") << ""
                                         << "edgewise-pair: NUMBER: '-1' is below 0\n";
        QTest::newRow("bad setting") << pair({"--offset", "3.5"}, "0") << ""
                                     << "edgewise-pair: --offset: '3.5' is not a whole number in 32 bits\n";
        QTest::newRow("bad smoothing") << pair({"--smoothing", "on"}, "0") << ""
                                       << "edgewise-pair: --smoothing: 'on' is neither yes nor no\n";
        QTest::newRow("bad preset")
            << pair({"--preset", "sketch"}, "0") << ""
            << "edgewise-pair: --preset: 'sketch' is not drawing, photo or clean-photo\n";
        QTest::newRow("bad outline") << pair({"--outline", "sketch"}, "0") << ""
                                     << "edgewise-pair: --outline: 'sketch' is not filter, clean, shapes or "
                                        "lines-and-shapes\n";
        QTest::newRow("gap too long") << pair({"--close-gaps", "1000"}, "0") << ""
                                      << "edgewise-pair: --close-gaps: '1000' is not from 0 to 620\n";
        QTest::newRow("line width 4") << pair({"--line-width", "4"}, "0") << ""
                                      << "edgewise-pair: --line-width: '4' is not from 1 to 3\n";
        QTest::newRow("detail 4") << pair({"--detail", "4"}, "0") << ""
                                  << "edgewise-pair: --detail: '4' is not from 1 to 3\n";
        // The upper limit in the message, 94075, equals 355 x 265, the pixels of a picture of the
        // game's large size. The ranges are spelled out in these rows, so changing a limit in the
        // tool means changing its row.
        QTest::newRow("negative min patch") << pair({"--min-patch", "-1"}, "0") << ""
                                            << "edgewise-pair: --min-patch: '-1' is not from 0 to 94075\n";
        QTest::newRow("bad seal") << pair({"--seal-corners", "on"}, "0") << ""
                                  << "edgewise-pair: --seal-corners: 'on' is neither yes nor no\n";
        QTest::newRow("24 weights") << pair({"--filter", QString("1,").repeated(23) + "1"}, "0") << ""
                                    << "edgewise-pair: --filter: 24 weights given, 25 needed\n";
        // 24 times "1," ends in a comma, which makes 25 entries with an empty last one. The count
        // is therefore right, and the message must be about the weight, unlike in the row before.
        QTest::newRow("empty weight") << pair({"--filter", QString("1,").repeated(24) + ""}, "0") << ""
                                      << "edgewise-pair: --filter: '' is not a whole number in 32 bits\n";
        QTest::newRow("option without value") << (QStringList{"{picture}", "{out}", "0", "--scale"}) << ""
                                              << "edgewise-pair: --scale needs a value\n";
        QTest::newRow("unknown option") << pair({"--size", "3"}, "0") << ""
                                        << "edgewise-pair: unknown option '--size'\n";
        QTest::newRow("--add with an output folder")
            << QStringList{"{picture}", "{out}", "--add", "{out}"} << ""
            << "edgewise-pair: --add takes pictures alone, no OUTDIR, NUMBER or --source-out\n";
        QTest::newRow("number missing") << (withSource + QStringList{"{picture}", "{out}"}) << ""
                                        << "edgewise-pair: PICTURE, OUTDIR and NUMBER are needed, 2 given\n";
        const QStringList book{"--book", "{out}/book.pdf"};
        QTest::newRow("--book with --pdf")
            << (book + QStringList{"--pdf", "{out}/page.pdf", "{out}"}) << ""
            << "edgewise-pair: --book takes no --add, --pdf, --svg or --source-out\n";
        QTest::newRow("--book, negative number") << (book + QStringList{"{out}", "-1"}) << ""
                                                 << "edgewise-pair: NUMBER: '-1' is below 0\n";
        QTest::newRow("--book, no pairs") << (book + QStringList{"{out}"}) << ""
                                          << "There are no pictures for the book\n";
        // The expected text stops after the colon because the test compares just the beginning of
        // the message; the reason that follows is left open.
        QTest::newRow("--book, a pair not there") << (book + QStringList{"{out}", "0"}) << ""
                                                  << "Cannot read the picture {out}/images/l_img000.gif: ";
    }

    // Prepares the folder, fills in the placeholders of arguments and message, runs the tool and
    // expects the folder to list the same names as before.
    void errorsWriteNothing() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, blocked);
        QFETCH(QString, message);

        const fs::path outDir = Root() / "out-errors";
        // The rows share this folder, so it is emptied first; a leftover of one row would
        // otherwise hide or cause a failure in the next.
        fs::remove_all(outDir);
        fs::create_directories(outDir);
        // Each stream is a temporary that closes at the end of its statement, so the text is on
        // disk before the tool starts.
        std::ofstream(outDir / "text.bmp") << "not a picture";
        std::ofstream(outDir / "text.png") << "not a picture";
        if (!blocked.isEmpty()) {
            fs::create_directory(outDir / blocked.toStdString());
        }
        const std::set<std::string> before = FolderListing(outDir);

        // The text is taken by value, so replacing works on a copy and the fetched message stays
        // as the row gave it. {source} becomes a path inside the output folder, where the listing
        // would show it.
        const auto fill = [&](QString text) {
            return text.replace("{picture}", Q(picture_))
                .replace("{out}", Q(outDir))
                .replace("{source}", Q(outDir / "source.bmp"));
        };
        for (QString& argument : arguments) {
            argument = fill(argument);
        }
        const ToolRun run = RunTool(arguments);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.standardError.startsWith(fill(message)), qPrintable(run.standardError));
        QCOMPARE(FolderListing(outDir), before);
    }

    // A copy of the tool on its own in another folder makes the same pairs as the built one, for a
    // picture of another format and for a clean-lines page too: it needs nothing beside it.
    void copyOnItsOwnMakesTheSamePairs() {
        const fs::path alone = Root() / "alone";
        fs::create_directories(alone / "out");
        const fs::path tool = alone / "edgewise-pair";
        // copy_file carries the permissions over with the contents, so the copy can be executed.
        fs::copy_file(EDGEWISE_PAIR_PATH, tool);
        const fs::path png = alone / "fixture.png";
        QVERIFY(ToQImage(ReadBitmapFile(picture_)).save(Q(png), "png"));
        const fs::path reference = Root() / "alone-reference";
        fs::create_directories(reference);

        // The position in this list decides the number, 1 to 3, and with it the file names, so the
        // runs can share an output folder without overwriting each other.
        const QStringList runs[] = {{Q(picture_)}, {Q(png)}, {"--outline", "clean", Q(picture_)}};
        int number = 1;
        for (const QStringList& picture : runs) {
            const QString name = QString::number(number);
            QCOMPARE(RunProgram(Q(tool), picture + QStringList{Q(alone / "out"), name}).exitCode, 0);
            QCOMPARE(RunTool(picture + QStringList{Q(reference), name}).exitCode, 0);
            for (const char* prefix : {"l_img", "s_img"}) {
                // The field is three wide, in base 10 and filled with zeros, so number 1 gives
                // l_img001.gif and s_img001.gif.
                const std::string file =
                    prefix + QStringLiteral("%1.gif").arg(number, 3, 10, QChar('0')).toStdString();
                QVERIFY2(ReadBytes(alone / "out" / file) == ReadBytes(reference / file), file.c_str());
            }
            ++number;
        }
    }
};

// The guiless main creates a core application without a window system, so the test runs on a
// machine with no display; QImage does not need one.
QTEST_GUILESS_MAIN(EdgewisePairTest)
#include "tst_edgewisepair.moc"
