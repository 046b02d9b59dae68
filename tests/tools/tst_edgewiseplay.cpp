// Runs edgewise-play as a separate process: it writes the same page as the program's writer, says
// how to use it, and fails with the writer's message and exit status 1.
#include "FileChecks.h"
#include "ToolRuns.h"
#include "game/PlayerPage.h"

#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>

using namespace edgewise;
namespace fs = std::filesystem;

namespace {

// Runs the tool that writes play.html into a game folder and judges it by exit status, output and
// the page itself. One test builds a tiny game folder and compares the tool's page with the one
// MakePlayerPage gives in this process; the other goes through help, wrong usage and a folder that
// does not exist.
ToolRun RunTool(const QStringList& arguments) {
    return RunProgram(QStringLiteral(EDGEWISE_PLAY_PATH), arguments);
}

} // namespace

// Its tests share no state: the first makes its own temporary folder, the second needs none.
class EdgewisePlayTest : public QObject {
    Q_OBJECT

private slots:
    void writesThePlayerOfTheFolder() {
        QTemporaryDir dir;
        const fs::path game = dir.path().toStdString();
        fs::create_directories(game / "images");
        // The page carries only GIFs of the game's sizes: a header with the logical screen's size is
        // all it looks at.
        const auto writeGif = [&](const char* name, int width, int height) {
            std::ofstream file(game / "images" / name, std::ios::binary);
            // GIF stores each size as two bytes, low byte first: 355 is 0x163, so 0x63 and then
            // 0x01. The name written after them makes the files differ, so swapped pictures would
            // change the page.
            file << "GIF87a" << static_cast<char>(width & 0xFF) << static_cast<char>(width >> 8)
                 << static_cast<char>(height & 0xFF) << static_cast<char>(height >> 8) << name;
        };
        writeGif("l_img000.gif", 355, 265);
        writeGif("s_img000.gif", 72, 51);
        // Without this check two pages without a picture could agree and the test would pass.
        QCOMPARE(ReadPlayerPictures(game).size(), std::size_t{1});
        const ToolRun run = RunTool({dir.path()});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.standardOutput.trimmed(), QString::fromStdString((game / "play.html").string()));
        QCOMPARE(ReadBytes(game / "play.html"), MakePlayerPage(ReadPlayerPictures(game)));
    }

    void usageAndFailures_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("error");
        QTest::newRow("help") << QStringList{"--help"} << 0 << "usage: edgewise-play GAME_FOLDER"
                              << "";
        QTest::newRow("no folder") << QStringList{} << 2 << ""
                                   << "usage: edgewise-play GAME_FOLDER";
        QTest::newRow("missing folder") << QStringList{"/nonexistent-game"} << 1 << ""
                                        << "edgewise-play: Cannot create file /nonexistent-game/play.html";
    }

    void usageAndFailures() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(QString, error);
        const ToolRun run = RunTool(arguments);
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.standardOutput.left(output.size()), output);
        QCOMPARE(run.standardError.left(error.size()), error);
        // An expected text is compared as a prefix, and an empty one matches anything, so these
        // two lines catch output on a stream that should stay silent.
        QCOMPARE(run.standardOutput.isEmpty(), output.isEmpty());
        QCOMPARE(run.standardError.isEmpty(), error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(EdgewisePlayTest)
#include "tst_edgewiseplay.moc"
