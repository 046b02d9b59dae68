// Stages the demo game folder with the same script as the demo_game target and checks that the
// program would accept it as its game folder.

#include "FileChecks.h"
#include "game/GameFolder.h"
#include "game/PlayerPage.h"
#include "imaging/BitmapFile.h"
#include "imaging/WorkingImages.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

using namespace edgewise;
namespace fs = std::filesystem;

namespace {

// Every file of the folder with its contents.
std::map<std::string, std::string> Contents(const fs::path& dir) {
    // Keys are paths relative to the folder, with forward slashes, so two snapshots can be
    // compared as whole maps: an added, missing or changed file makes them differ.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        // Folders are left out, so an empty folder does not show up in a comparison.
        if (entry.is_regular_file()) {
            files[fs::relative(entry.path(), dir).generic_string()] = ReadBytes(entry.path());
        }
    }
    return files;
}

QString Q(const fs::path& path) {
    return QString::fromStdString(path.string());
}

// Work receives the intermediate pictures and game the finished folder. Both are chosen by the
// caller, so a case can stage twice into the same game.
void Stage(const fs::path& work, const fs::path& game) {
    QProcess cmake;
    // CMake reads its arguments in order, so the definitions have to stand before -P for the
    // script to see them.
    cmake.start(QStringLiteral(CMAKE_COMMAND_PATH),
                {"-DDEMO_DIR=" DEMO_SOURCE_DIR, "-DDRAW_SAMPLES=" DRAW_SAMPLES_PATH,
                 "-DEDGEWISE_PAIR=" EDGEWISE_PAIR_PATH, "-DEDGEWISE_PLAY=" EDGEWISE_PLAY_PATH,
                 "-DWORK_DIR=" + Q(work), "-DGAME_DIR=" + Q(game), "-P", STAGE_SCRIPT_PATH});
    QVERIFY(cmake.waitForFinished(60000));
    // A failing script's own error output becomes the message of the failed check.
    QVERIFY2(cmake.exitStatus() == QProcess::NormalExit && cmake.exitCode() == 0,
             cmake.readAllStandardError().constData());
}

} // namespace

// Each staging case works in its own temporary folder and runs the real script through Stage, then
// reads the result with the program's own functions. The argument cases run draw-samples directly
// instead.
class DemoGameTest : public QObject {
    Q_OBJECT

private slots:
    void stagedFolderIsAGameFolder() {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const fs::path work = fs::path(root.path().toStdString()) / "pictures";
        const fs::path game = fs::path(root.path().toStdString()) / "game";
        Stage(work, game);

        const GameFilesCheck check = CheckGameFiles(game);
        QVERIFY(check.allPresent());
        QCOMPARE(check.PictureCount, 3);
        // Numbers start at 0, so a count of 3 means pictures 0, 1 and 2, each with an outline and
        // a small picture of fixed size.
        for (std::int32_t number = 0; number < 3; ++number) {
            QCOMPARE(GifSize(OutlinePicturePath(game, number)), QSize(PictureWidth, PictureHeight));
            QCOMPARE(GifSize(SmallPicturePath(game, number)), QSize(ThumbWidth, ThumbHeight));
        }
        QCOMPARE(GifSize(GamePath(game, "images/main.gif")), QSize(PictureWidth, PictureHeight));
        // The staged page must equal, byte for byte, the page generated from the pictures now in
        // the folder, so a page that lists other pictures fails.
        QCOMPARE(ReadBytes(game / PlayerPageName), MakePlayerPage(ReadPlayerPictures(game)));

        // The samples load with the program's own reader; the large one exceeds the picture size.
        const Image32 cartoon = ReadBitmapFile(game / "sample-cartoon.bmp");
        const Image32 photo = ReadBitmapFile(game / "sample-photo.bmp");
        const Image32 large = ReadBitmapFile(game / "sample-large.bmp");
        QCOMPARE(QSize(cartoon.width(), cartoon.height()), QSize(PictureWidth, PictureHeight));
        QCOMPARE(QSize(photo.width(), photo.height()), QSize(PictureWidth, PictureHeight));
        // Both sides have to be larger, so this sample does not fit the picture area in either
        // direction.
        QVERIFY(large.width() > PictureWidth && large.height() > PictureHeight);
    }

    // Staging again gives the same bytes and leaves pictures added to the game in the meantime; the
    // colouring page is written anew and carries them.
    void stagingAgainKeepsAddedPictures() {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const fs::path work = fs::path(root.path().toStdString()) / "pictures";
        const fs::path game = fs::path(root.path().toStdString()) / "game";
        Stage(work, game);
        // The staged pictures are 0 to 2, so 3 is the next number in line. Outline and small
        // picture are both copied because together they make one game picture.
        fs::copy_file(OutlinePicturePath(game, 0), OutlinePicturePath(game, 3));
        fs::copy_file(SmallPicturePath(game, 0), SmallPicturePath(game, 3));
        auto before = Contents(game);
        // The page is taken out of both snapshots because the second staging has to change it: it
        // now lists four pictures. It is checked on its own below.
        before.erase(PlayerPageName);

        // Without the work folder the second staging cannot reuse earlier intermediate files, so
        // equal bytes show that drawing and converting repeat exactly.
        fs::remove_all(work);
        Stage(work, game);
        auto after = Contents(game);
        QCOMPARE(ReadPlayerPictures(game).size(), std::size_t{4});
        // A missing page would be read from the map as an empty text and fail this comparison.
        QVERIFY(after[PlayerPageName] == MakePlayerPage(ReadPlayerPictures(game)));
        after.erase(PlayerPageName);
        QVERIFY(after == before);
        QCOMPARE(CheckGameFiles(game).PictureCount, 4);
    }

    // Asking for help prints the usage; an option it does not know is refused, never taken as a folder.
    void drawSamplesArguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("usageOnStdout");
        QTest::newRow("--help") << QStringList{"--help"} << 0 << true;
        QTest::newRow("unknown option") << QStringList{"--out"} << 2 << false;
        // Only the long form asks for help; the short one is refused like any other unknown
        // option.
        QTest::newRow("short option") << QStringList{"-h"} << 2 << false;
        QTest::newRow("no folder") << QStringList{} << 2 << false;
        QTest::newRow("two folders") << QStringList{"a", "b"} << 2 << false;
    }
    void drawSamplesArguments() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(bool, usageOnStdout);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        QProcess tool;
        // The tool starts in an empty folder, so a relative name such as "--out" or "a" wrongly
        // taken as an output folder would appear there and be caught by the last check.
        tool.setWorkingDirectory(root.path());
        tool.start(QStringLiteral(DRAW_SAMPLES_PATH), arguments);
        QVERIFY(tool.waitForFinished(60000));
        QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tool.exitCode(), exitCode);
        // Requested help belongs on standard output, while the usage shown for a mistake goes to
        // standard error.
        const QByteArray usage = usageOnStdout ? tool.readAllStandardOutput() : tool.readAllStandardError();
        QVERIFY2(usage.startsWith("usage: draw-samples OUTDIR\n"), usage.constData());
        QVERIFY(QDir(root.path()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(DemoGameTest)
#include "tst_demogame.moc"
