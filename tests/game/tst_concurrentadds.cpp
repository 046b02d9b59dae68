// Several programs adding to one game folder at once (edgewise-pair --add, which adds as "Add to
// Dabbly!" does): every reported number holds that program's own pair, whole, and no pair is lost.

#include "FileBytes.h"
#include "game/GameFolder.h"
#include "imaging/Image32.h"
#include "tools/BitmapWriting.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <gif_lib.h>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace edgewise;
using namespace edgewise::test;
namespace fs = std::filesystem;

namespace {

void MakeGameFolder(const fs::path& dir) {
    for (const std::string& name : RequiredGameFiles()) {
        const fs::path path = GamePath(dir, name);
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << "placeholder";
    }
}

// Picture k: k + 1 black bars on a colour of its own, so that its outline and its small picture both
// differ from every other picture's.
Image32 DistinctPicture(int k) {
    Image32 picture(120, 90);
    picture.fill(static_cast<std::uint8_t>(40 * k), static_cast<std::uint8_t>(200 - 30 * k), 90);
    for (int bar = 0; bar <= k; ++bar) {
        for (int y = 10; y < 80; ++y) {
            for (int x = 10 + 20 * bar; x < 16 + 20 * bar; ++x) {
                picture.setPixel(x, y, 0, 0, 0);
            }
        }
    }
    return picture;
}

// giflib reads the whole file: one image of the given size.
bool DecodesAs(const fs::path& path, int width, int height) {
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    if (gif == nullptr) {
        return false;
    }
    const bool whole =
        DGifSlurp(gif) == GIF_OK && gif->ImageCount == 1 && gif->SWidth == width && gif->SHeight == height;
    DGifCloseFile(gif, &error);
    return whole;
}

struct Pair {
    std::string outline;
    std::string small;
};

Pair ReadPair(const fs::path& programDir, std::int32_t number) {
    return {ReadBytes(OutlinePicturePath(programDir, number)),
            ReadBytes(SmallPicturePath(programDir, number))};
}

} // namespace

class TestConcurrentAdds : public QObject {
    Q_OBJECT

private:
    QTemporaryDir work_;
    std::vector<fs::path> pictures_;
    std::vector<Pair> expected_; // what each picture's pair holds, made by the tool on its own

    fs::path Work() const { return work_.path().toStdString(); }

private slots:
    void initTestCase() {
        QVERIFY(work_.isValid());
        for (int k = 0; k < 4; ++k) {
            const fs::path picture = Work() / ("picture" + std::to_string(k) + ".bmp");
            WriteBitmapFile24(picture, DistinctPicture(k));
            pictures_.push_back(picture);
            const fs::path alone = Work() / ("alone" + std::to_string(k));
            fs::create_directories(alone);
            QCOMPARE(QProcess::execute(EDGEWISE_PAIR_PATH, {QString::fromStdString(picture.string()),
                                                            QString::fromStdString(alone.string()), "0"}),
                     0);
            expected_.push_back({ReadBytes(alone / "l_img000.gif"), ReadBytes(alone / "s_img000.gif")});
        }
        for (std::size_t k = 1; k < expected_.size(); ++k) {
            QVERIFY(expected_[k].outline != expected_[0].outline);
            QVERIFY(expected_[k].small != expected_[0].small);
        }
    }

    void everyAddKeepsItsOwnWholePair_data() {
        QTest::addColumn<int>("programs");
        QTest::newRow("two programs") << 2;
        QTest::newRow("four programs") << 4;
    }
    void everyAddKeepsItsOwnWholePair() {
        QFETCH(int, programs);
        const fs::path game = Work() / ("game" + std::to_string(programs));
        MakeGameFolder(game);
        const QString gameArgument = QString::fromStdString(game.string());

        constexpr int Rounds = 3;
        std::map<std::int32_t, int> pictureOfNumber;
        for (int round = 0; round < Rounds; ++round) {
            std::vector<std::unique_ptr<QProcess>> running;
            for (int k = 0; k < programs; ++k) {
                running.push_back(std::make_unique<QProcess>());
                running.back()->start(EDGEWISE_PAIR_PATH,
                                      {QString::fromStdString(pictures_[k].string()), "--add", gameArgument});
            }
            for (int k = 0; k < programs; ++k) {
                QProcess& process = *running[k];
                QVERIFY(process.waitForFinished(60000));
                const QString errors = QString::fromUtf8(process.readAllStandardError());
                QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
                         qPrintable(errors));
                bool isNumber = false;
                const std::int32_t number =
                    QString::fromUtf8(process.readAllStandardOutput()).trimmed().toInt(&isNumber);
                QVERIFY(isNumber);
                QVERIFY2(pictureOfNumber.emplace(number, k).second, "two programs reported one number");
                // The notice, when there is one, names the number written; these plain pictures also
                // get the page's warning.
                QStringList notices = errors.split('\n', Qt::SkipEmptyParts);
                notices.removeIf([](const QString& line) { return line.startsWith("This page is"); });
                if (!notices.isEmpty()) {
                    QCOMPARE(notices, QStringList{QString::fromStdString(NumberMovedMessage(number))});
                }
            }
        }

        // Every pair from 003 on is complete and comes whole from the one picture that reported it.
        const std::int32_t added = programs * Rounds;
        QCOMPARE(CheckGameFiles(game).PictureCount, 3 + added);
        QCOMPARE(static_cast<std::int32_t>(pictureOfNumber.size()), added);
        for (const auto& [number, k] : pictureOfNumber) {
            QVERIFY(number >= 3 && number < 3 + added);
            const Pair pair = ReadPair(game, number);
            QVERIFY2(pair.outline == expected_[k].outline, qPrintable(QString("outline %1").arg(number)));
            QVERIFY2(pair.small == expected_[k].small, qPrintable(QString("small picture %1").arg(number)));
            QVERIFY(DecodesAs(OutlinePicturePath(game, number), 355, 265));
            QVERIFY(DecodesAs(SmallPicturePath(game, number), 72, 51));
        }
        // The pairs and the title picture, nothing else: no temporary file stays behind.
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(game / "images")) {
            names.insert(entry.path().filename().string());
        }
        QCOMPARE(static_cast<std::int32_t>(names.size()), 2 * (3 + added) + 1);
    }
};

QTEST_GUILESS_MAIN(TestConcurrentAdds)
#include "tst_concurrentadds.moc"
