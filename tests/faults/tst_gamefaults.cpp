// Adding a picture pair when the disk takes only part of a file: a child process runs with a file
// size limit (and SIGXFSZ ignored, so a write past it fails short instead of killing the process).
// The error is "Stream write error", no empty or partial GIF stays under a game name, the number and
// the ready flag do not move, and once the fault is gone the same number is written in full.
#include "game/GameFolder.h"
#include "gif/GifTestSupport.h"
#include "gif/RxGIF.h"
#include "imaging/WorkingImages.h"

#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace edgewise;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes GifOf(const Image32& picture) {
    TGIFImage gif;
    gif.SetFromBitmap(picture);
    Bytes bytes;
    gif.WriteToStream(bytes);
    return bytes;
}

Bytes ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

struct AddOutcome {
    std::string error; // empty when the pair was added
    std::int32_t count = 0;
    bool ready = false;
};

// AddPictureToGame in a child process whose files may not grow beyond limit bytes.
AddOutcome AddWithFileSizeLimit(const fs::path& game, rlim_t limit, const Image32& result,
                                const Image32& thumb) {
    int channel[2];
    if (::pipe(channel) != 0) {
        return {"pipe failed", 0, false};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit size{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &size);
        std::int32_t count = 3;
        bool ready = true;
        std::string report;
        try {
            AddPictureToGame(game, result, thumb, count, ready);
        } catch (const std::exception& error) {
            report = error.what();
        }
        report = std::to_string(count) + (ready ? " 1 " : " 0 ") + report;
        [[maybe_unused]] const ssize_t written = ::write(channel[1], report.data(), report.size());
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string report;
    char buffer[256];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;) {
        report.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    AddOutcome outcome;
    const std::size_t first = report.find(' ');
    if (first == std::string::npos || !WIFEXITED(status)) {
        return {"child failed: " + report, 0, false};
    }
    outcome.count = std::stoi(report.substr(0, first));
    outcome.ready = report.substr(first + 1, 1) == "1";
    outcome.error = report.size() > first + 3 ? report.substr(first + 3) : std::string();
    return outcome;
}

} // namespace

class TestGameFaults : public QObject {
    Q_OBJECT

private slots:
    void writeCutShort_data() {
        QTest::addColumn<QString>("cut");
        QTest::addColumn<bool>("oldOutline"); // an outline left by an earlier incomplete pair 003
        QTest::newRow("outline cut short") << "outline" << false;
        QTest::newRow("outline cut short, old outline kept") << "outline" << true;
        QTest::newRow("small picture cut short") << "small" << false;
        QTest::newRow("small picture cut short, old outline kept") << "small" << true;
    }
    void writeCutShort() {
        QFETCH(QString, cut);
        QFETCH(bool, oldOutline);
        QTemporaryDir game;
        QVERIFY(game.isValid());
        const fs::path dir = game.path().toStdString();
        fs::create_directory(dir / "images");
        const std::string oldText = "an earlier outline";
        if (oldOutline) {
            WriteAll(OutlinePicturePath(dir, 3), oldText);
        }

        WorkingImages images; // a white outline compresses far better than a noisy small picture
        images.ThumbImage = test::RandomPicture(ThumbWidth, ThumbHeight, 7);
        const Bytes outline = GifOf(images.ResultImage);
        const Bytes small = GifOf(images.ThumbImage);
        QVERIFY(outline.size() < small.size());
        const rlim_t limit = cut == "outline" ? outline.size() - 1 : outline.size();

        const AddOutcome failed = AddWithFileSizeLimit(dir, limit, images.ResultImage, images.ThumbImage);
        QCOMPARE(QString::fromStdString(failed.error), QString("Stream write error"));
        QCOMPARE(failed.count, 3);
        QVERIFY(failed.ready);
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir / "images")) {
            names.push_back(entry.path().filename().string());
        }
        // Nothing of this add stays, not even a complete outline without its small picture.
        QCOMPARE(names, oldOutline ? std::vector<std::string>{"l_img003.gif"} : std::vector<std::string>{});
        if (oldOutline) {
            QCOMPARE(ReadAll(OutlinePicturePath(dir, 3)), Bytes(oldText.begin(), oldText.end()));
        }

        // The disk has room again: the same number, both files, in full.
        std::int32_t count = failed.count;
        bool ready = failed.ready;
        AddPictureToGame(dir, images.ResultImage, images.ThumbImage, count, ready);
        QCOMPARE(count, 4);
        QVERIFY(!ready);
        QCOMPARE(ReadAll(OutlinePicturePath(dir, 3)), outline);
        QCOMPARE(ReadAll(SmallPicturePath(dir, 3)), small);
    }
};

QTEST_APPLESS_MAIN(TestGameFaults)
#include "tst_gamefaults.moc"
