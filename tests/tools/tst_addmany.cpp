// edgewise-pair --add GAME PICTURE... run as a process: the same pairs as single adds one after another,
// numbers that follow one another, nothing lost when two such batches run at once or one is killed; and
// what the pair tool promises a batch engine that shards a set over processes and machines.

#include "FileChecks.h"
#include "ToolRuns.h"
#include "game/GameFolder.h"
#include "imaging/Image32.h"
#include "tools/BitmapWriting.h"

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif

using namespace edgewise;
namespace fs = std::filesystem;

namespace {

constexpr int Pictures = 5;

QString Q(const fs::path& path) {
    return QString::fromStdString(path.string());
}

void MakeGameFolder(const fs::path& dir) {
    fs::remove_all(dir);
    for (const std::string& name : RequiredGameFiles()) {
        const fs::path path = GamePath(dir, name);
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << "placeholder";
    }
}

// Picture k: k + 1 dark bars on a colour of its own, so that its outline and its small picture both
// differ from every other picture's.
Image32 DistinctPicture(int k) {
    Image32 picture(160 + 20 * k, 120);
    picture.fill(static_cast<std::uint8_t>(40 * k), static_cast<std::uint8_t>(200 - 30 * k), 90);
    for (int bar = 0; bar <= k; ++bar) {
        for (int y = 10; y < 100; ++y) {
            for (int x = 10 + 24 * bar; x < 18 + 24 * bar; ++x) {
                picture.setPixel(x, y, 10, 10, 30);
            }
        }
    }
    return picture;
}

struct Pair {
    std::string outline;
    std::string small;
    bool operator==(const Pair&) const = default;
};

Pair ReadPair(const fs::path& game, std::int32_t number) {
    return {ReadBytes(OutlinePicturePath(game, number)), ReadBytes(SmallPicturePath(game, number))};
}

std::map<std::string, std::string> FolderBytes(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir)) {
        files[entry.path().filename().string()] = ReadBytes(entry.path());
    }
    return files;
}

// The numbers a run printed, one a line.
std::vector<std::int32_t> Numbers(const QString& output) {
    std::vector<std::int32_t> numbers;
    for (const QString& line : output.split('\n', Qt::SkipEmptyParts)) {
        numbers.push_back(line.toInt());
    }
    return numbers;
}

std::vector<std::int32_t> Consecutive(std::int32_t first, int count) {
    std::vector<std::int32_t> numbers;
    for (int at = 0; at < count; ++at) {
        numbers.push_back(first + at);
    }
    return numbers;
}

} // namespace

class AddManyTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir work_;
    std::vector<fs::path> pictures_;
    std::vector<Pair> alone_; // each picture's pair made by the tool on its own

    fs::path Work() const { return work_.path().toStdString(); }

    QStringList Batch(const fs::path& game, const std::vector<fs::path>& pictures,
                      const QStringList& options = {}) const {
        QStringList arguments = options;
        arguments << "--add" << Q(game);
        for (const fs::path& picture : pictures) {
            arguments << Q(picture);
        }
        return arguments;
    }

    // The game holds its built-in pairs, then complete pairs each of which is one picture's, then at most
    // one outline alone (a kill between the two names), and nothing else but the title picture and
    // temporaries a later add removes. Returns the number of complete pairs.
    std::int32_t CheckWholeSet(const fs::path& game) const {
        const std::int32_t count = CountPicturePairs(game);
        for (std::int32_t number = 3; number < count; ++number) {
            const Pair pair = ReadPair(game, number);
            if (std::find(alone_.begin(), alone_.end(), pair) == alone_.end()) {
                QTest::qFail(qPrintable(QString("pair %1 is no picture's pair").arg(number)), __FILE__,
                             __LINE__);
                return -1;
            }
        }
        for (const auto& entry : fs::directory_iterator(game / "images")) {
            const std::string name = entry.path().filename().string();
            const bool counted = [&] {
                for (std::int32_t number = 0; number <= count; ++number) {
                    if (name == OutlinePicturePath({}, number).filename().string() ||
                        (number < count && name == SmallPicturePath({}, number).filename().string())) {
                        return true;
                    }
                }
                return false;
            }();
            if (!counted && name != "main.gif" && name.find(".tmp") == std::string::npos &&
                name.front() != '.') {
                QTest::qFail(qPrintable(QString::fromStdString("left in the folder: " + name)), __FILE__,
                             __LINE__);
                return -1;
            }
        }
        return count;
    }

private slots:
    void initTestCase() {
        QVERIFY(work_.isValid());
        for (int k = 0; k < Pictures; ++k) {
            // One of them a PNG, so that a picture that needs the pictures module is among them.
            const fs::path picture = Work() / ("picture" + std::to_string(k) + (k == 2 ? ".png" : ".bmp"));
            const fs::path bitmap = Work() / ("picture" + std::to_string(k) + ".bmp");
            WriteBitmapFile24(bitmap, DistinctPicture(k));
            if (k == 2) {
                QVERIFY(QImage(Q(bitmap)).save(Q(picture), "PNG"));
            }
            pictures_.push_back(picture);
            const fs::path alone = Work() / ("alone" + std::to_string(k));
            fs::create_directories(alone);
            QCOMPARE(RunProgram(EDGEWISE_PAIR_PATH, {Q(picture), Q(alone), "0"}).exitCode, 0);
            alone_.push_back({ReadBytes(alone / "l_img000.gif"), ReadBytes(alone / "s_img000.gif")});
        }
        for (int k = 1; k < Pictures; ++k) {
            QVERIFY(alone_[k].outline != alone_[0].outline);
        }
    }

    // Several pictures give, byte for byte, the folder that single adds one after another give, and
    // print their numbers in order; with any preset, whose pages use threads of their own.
    void manyGiveTheBytesOfSingleAdds_data() {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("built-in values") << QStringList{};
        QTest::newRow("photo (shapes)") << QStringList{"--preset", "photo"};
        QTest::newRow("clean photo") << QStringList{"--preset", "clean-photo"};
        QTest::newRow("drawing, stretched") << QStringList{"--preset", "drawing", "--loading", "1"};
    }
    void manyGiveTheBytesOfSingleAdds() {
        QFETCH(QStringList, options);
        const fs::path batch = Work() / "batch";
        const fs::path singles = Work() / "singles";
        MakeGameFolder(batch);
        MakeGameFolder(singles);

        const ToolRun run = RunProgram(EDGEWISE_PAIR_PATH, Batch(batch, pictures_, options));
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(Numbers(run.standardOutput), Consecutive(3, Pictures));
        std::vector<std::int32_t> singleNumbers;
        QString singleWarnings;
        for (const fs::path& picture : pictures_) {
            const ToolRun single =
                RunProgram(EDGEWISE_PAIR_PATH, options + QStringList{Q(picture), "--add", Q(singles)});
            QCOMPARE(single.exitCode, 0);
            singleNumbers.push_back(single.standardOutput.trimmed().toInt());
            if (!single.standardError.isEmpty()) {
                singleWarnings += Q(picture) + ": " + single.standardError;
            }
        }
        QCOMPARE(singleNumbers, Consecutive(3, Pictures));
        QVERIFY(FolderBytes(batch / "images") == FolderBytes(singles / "images"));
        // The pages' warnings are the single adds', each after its picture's name.
        QCOMPARE(run.standardError, singleWarnings);
    }

    // A picture that cannot be made fails the batch before anything is placed: exit status 1, its name
    // and the single add's message, and the folder as it was.
    void aFailingPictureAddsNothing() {
        const fs::path game = Work() / "failing";
        MakeGameFolder(game);
        const std::map<std::string, std::string> before = FolderBytes(game / "images");
        const fs::path missing = Work() / "missing.bmp";
        const ToolRun run =
            RunProgram(EDGEWISE_PAIR_PATH, Batch(game, {pictures_[0], missing, pictures_[1], pictures_[2]}));
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.standardOutput, QString());
        QCOMPARE(run.standardError, Q(missing) + ": Cannot open file " + Q(missing) + "\n");
        QVERIFY(FolderBytes(game / "images") == before);

        // The whole command line is checked before any page is made.
        const ToolRun folder = RunProgram(EDGEWISE_PAIR_PATH, Batch(game, {pictures_[0], Work()}));
        QCOMPARE(folder.exitCode, 1);
        QVERIFY(folder.standardError.startsWith(
            "edgewise-pair: --add takes pictures alone, no OUTDIR, NUMBER or --source-out\n"));
        QVERIFY(FolderBytes(game / "images") == before);
    }

    // Two batches at once: each gets numbers that follow one another, every pair is its own picture's,
    // and none is lost.
    void twoBatchesAtOnceLoseNothing() {
        const fs::path game = Work() / "together";
        MakeGameFolder(game);
        constexpr int Rounds = 4;
        const std::vector<fs::path> forward = pictures_;
        const std::vector<fs::path> backward(pictures_.rbegin(), pictures_.rend());
        std::set<std::int32_t> reported;
        for (int round = 0; round < Rounds; ++round) {
            std::vector<std::unique_ptr<QProcess>> running;
            for (const auto* order : {&forward, &backward}) {
                running.push_back(std::make_unique<QProcess>());
                running.back()->start(EDGEWISE_PAIR_PATH, Batch(game, *order));
            }
            for (std::size_t at = 0; at < running.size(); ++at) {
                QProcess& process = *running[at];
                QVERIFY(process.waitForFinished(60000));
                const QByteArray output = process.readAllStandardOutput();
                if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
                    QFAIL((output + "|" + process.readAllStandardError()).constData());
                }
                const std::vector<std::int32_t> numbers = Numbers(QString::fromUtf8(output));
                QCOMPARE(numbers.size(), std::size_t{Pictures});
                QCOMPARE(numbers, Consecutive(numbers.front(), Pictures));
                const std::vector<fs::path>& order = at == 0 ? forward : backward;
                for (int k = 0; k < Pictures; ++k) {
                    QVERIFY(reported.insert(numbers[k]).second);
                    const auto picture =
                        std::find(pictures_.begin(), pictures_.end(), order[k]) - pictures_.begin();
                    QVERIFY(ReadPair(game, numbers[k]) == alone_[picture]);
                }
            }
        }
        QCOMPARE(CountPicturePairs(game), 3 + 2 * Rounds * Pictures);
        QCOMPARE(*reported.begin(), 3);
        QCOMPARE(*reported.rbegin(), 3 + 2 * Rounds * Pictures - 1);
        QCOMPARE(CheckWholeSet(game), 3 + 2 * Rounds * Pictures);
    }

    // kill -9 at instants across the whole run, from start-up through the pages to the last name put in
    // place: the set is whole after each, every number printed holds its picture's pair, and the next
    // batch goes on from the count with nothing left of the killed one.
    void killedBatchLeavesAWholeSet() {
        const fs::path game = Work() / "killed";
        MakeGameFolder(game);
        // The instants are spread over the length of one uninterrupted run on this machine; whatever they
        // are, the set must be whole, so the verdict does not depend on them.
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(RunProgram(EDGEWISE_PAIR_PATH, Batch(game, pictures_)).exitCode, 0);
        const qint64 runMicroseconds = clock.nsecsElapsed() / 1000;

        constexpr int Kills = 200;
        std::map<std::string, int> outcomes;
        for (int kill = 0; kill < Kills; ++kill) {
            const std::int32_t before = CountPicturePairs(game);
            QProcess process;
            process.start(EDGEWISE_PAIR_PATH, Batch(game, pictures_));
            QVERIFY(process.waitForStarted());
            QThread::usleep(static_cast<unsigned long>(runMicroseconds * kill / Kills));
            process.kill();
            process.waitForFinished();
            const std::vector<std::int32_t> printed =
                Numbers(QString::fromUtf8(process.readAllStandardOutput()));
            const std::int32_t count = CheckWholeSet(game);
            QVERIFY(count >= before);
            // Whatever it printed is there, in order, from the count before; nothing from another number.
            QCOMPARE(printed, Consecutive(before, static_cast<int>(printed.size())));
            QVERIFY(count >= before + static_cast<std::int32_t>(printed.size()));
            for (std::int32_t number = before; number < count; ++number) {
                QVERIFY(ReadPair(game, number) == alone_[number - before]);
            }
            const bool loneOutline = fs::exists(OutlinePicturePath(game, count));
            ++outcomes[count == before             ? (loneOutline ? "an outline alone" : "nothing placed")
                       : count < before + Pictures ? "some pairs placed"
                                                   : "all placed"];
            if (count > 300) {
                MakeGameFolder(game);
            }
        }
        for (const auto& [outcome, kills] : outcomes) {
            qInfo("%s: %d kills", outcome.c_str(), kills);
        }
        const std::int32_t count = CountPicturePairs(game);
        const ToolRun after = RunProgram(EDGEWISE_PAIR_PATH, Batch(game, pictures_));
        QCOMPARE(after.exitCode, 0);
        QCOMPARE(Numbers(after.standardOutput), Consecutive(count, Pictures));
        QCOMPARE(CheckWholeSet(game), count + Pictures);
        // The killed runs' temporaries are gone with the next add.
        for (const auto& entry : fs::directory_iterator(game / "images")) {
            QVERIFY2(entry.path().extension() == ".gif", qPrintable(Q(entry.path())));
        }
    }

    // What a batch engine may rely on when it shards a set over processes and machines with
    // `edgewise-pair PICTURE OUTDIR N`: the bytes depend on the picture and the options alone (not on the
    // cores the process may use, the other processes writing into the same folder at once, the user's
    // stored settings or the working folder), status 0 means both files are in place, 1 means nothing of
    // that run is, and the files are the ones --add puts in the game.
    void shardedRunsGiveTheSameBytes() {
        const fs::path shards = Work() / "shards";
        fs::remove_all(shards);
        fs::create_directories(shards);
        const fs::path settings = Work() / "settings-home";
        fs::create_directories(settings / "Quorvel");
        std::ofstream(settings / "Quorvel" / "Edgewise.conf") << "[Main]\nConverting=4\n[Filter]\nScale=3\n";

        std::vector<std::unique_ptr<QProcess>> running;
        for (int k = 0; k < Pictures; ++k) {
            running.push_back(std::make_unique<QProcess>());
            QProcess& process = *running.back();
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("XDG_CONFIG_HOME", Q(settings));
            environment.insert("HOME", Q(settings));
            process.setProcessEnvironment(environment);
            process.setWorkingDirectory(Q(Work()));
#ifdef __linux__
            // Every other shard on one core only.
            if (k % 2 == 0) {
                process.setChildProcessModifier([] {
                    cpu_set_t one;
                    CPU_ZERO(&one);
                    CPU_SET(0, &one);
                    sched_setaffinity(0, sizeof(one), &one);
                });
            }
#endif
            process.start(EDGEWISE_PAIR_PATH,
                          {"--preset", "photo", Q(pictures_[k]), Q(shards), QString::number(100 + k)});
        }
        for (auto& process : running) {
            QVERIFY(process->waitForFinished(60000));
            QCOMPARE(process->exitStatus(), QProcess::NormalExit);
            QCOMPARE(process->exitCode(), 0);
        }
        // The same pictures added as one batch.
        const fs::path game = Work() / "sharded-game";
        MakeGameFolder(game);
        QCOMPARE(RunProgram(EDGEWISE_PAIR_PATH, Batch(game, pictures_, {"--preset", "photo"})).exitCode, 0);
        for (int k = 0; k < Pictures; ++k) {
            const std::string number = std::to_string(100 + k);
            QVERIFY(ReadBytes(shards / ("l_img" + number + ".gif")) ==
                    ReadBytes(OutlinePicturePath(game, 3 + k)));
            QVERIFY(ReadBytes(shards / ("s_img" + number + ".gif")) ==
                    ReadBytes(SmallPicturePath(game, 3 + k)));
        }
        QCOMPARE(FolderBytes(shards).size(), std::size_t{2 * Pictures});
        // Nothing was written beside the stored settings.
        QCOMPARE(FolderBytes(settings / "Quorvel").size(), std::size_t{1});

        // A shard that fails says so with status 1 and leaves its folder as it was.
        const std::map<std::string, std::string> before = FolderBytes(shards);
        const ToolRun failed = RunProgram(EDGEWISE_PAIR_PATH, {Q(Work() / "missing.bmp"), Q(shards), "105"});
        QCOMPARE(failed.exitCode, 1);
        QVERIFY(FolderBytes(shards) == before);
    }
};

QTEST_GUILESS_MAIN(AddManyTest)
#include "tst_addmany.moc"
