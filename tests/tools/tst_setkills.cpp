// edgewise-set run as a process: killed after each file step of a change (EDGEWISE_SET_STOP_AFTER,
// one run per step, so that every instant between two steps is reached without a clock), the game
// finds exactly the old set or the new one before anything is cleared, the next start keeps it, and no
// pair is lost; two programs changing one set while a third adds lose nothing either.

#include "FileChecks.h"
#include "ToolRuns.h"
#include "game/ChangeFolders.h"
#include "game/GameFolder.h"
#include "game/SetChanges.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

using namespace edgewise;
namespace fs = std::filesystem;

namespace {

constexpr int Pairs = 105; // enough renumbering for more than 200 steps in a change at one end

struct Pair {
    std::string outline;
    std::string small;
    auto operator<=>(const Pair&) const = default;
};

QString Q(const fs::path& path) {
    return QString::fromStdString(path.string());
}

void MakeGame(const fs::path& dir) {
    fs::remove_all(dir);
    for (const std::string& name : RequiredGameFiles()) {
        fs::create_directories(GamePath(dir, name).parent_path());
        std::ofstream(GamePath(dir, name), std::ios::binary) << "placeholder";
    }
    for (int k = 0; k < Pairs; ++k) {
        std::ofstream(OutlinePicturePath(dir, k), std::ios::binary) << "outline " << k;
        std::ofstream(SmallPicturePath(dir, k), std::ios::binary) << "small " << k;
    }
}

// The pairs the game counts, in order.
std::vector<Pair> CountedPairs(const fs::path& game) {
    std::vector<Pair> pairs;
    const std::int32_t count = CountPicturePairs(game);
    for (std::int32_t number = 0; number < count; ++number) {
        pairs.push_back(
            {ReadBytes(OutlinePicturePath(game, number)), ReadBytes(SmallPicturePath(game, number))});
    }
    return pairs;
}

// The pairs kept for undoing, in the undo folder's changes.
std::vector<Pair> KeptPairs(const fs::path& game) {
    std::vector<Pair> pairs;
    if (!fs::exists(UndoFolder(game))) {
        return pairs;
    }
    for (const auto& change : fs::directory_iterator(UndoFolder(game))) {
        if (fs::exists(change.path() / ChangeRecordName) && fs::exists(change.path() / "l_img.gif")) {
            pairs.push_back({ReadBytes(change.path() / "l_img.gif"), ReadBytes(change.path() / "s_img.gif")});
        }
    }
    return pairs;
}

std::vector<Pair> Sorted(std::vector<Pair> pairs) {
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

bool Contains(const std::vector<Pair>& pairs, const Pair& pair) {
    return std::find(pairs.begin(), pairs.end(), pair) != pairs.end();
}

} // namespace

class SetKillsTest : public QObject {
    Q_OBJECT

private:
    // In memory where there is such a folder: a kill keeps whatever reached the kernel, so flushes
    // to a disk add nothing to what is tested but time.
    QTemporaryDir work_{fs::is_directory("/dev/shm") ? "/dev/shm/edgewise-set-XXXXXX" : QString()};
    fs::path picture_;

    fs::path Work() const { return work_.path().toStdString(); }

    static ToolRun Set(const fs::path& game, const QStringList& arguments, long stopAfter = 0) {
        return RunProgram(EDGEWISE_SET_PATH, QStringList{Q(game)} + arguments,
                          [stopAfter](QProcess& process) {
                              QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
                              environment.insert("EDGEWISE_SET_STOP_AFTER", QString::number(stopAfter));
                              process.setProcessEnvironment(environment);
                          });
    }

private slots:
    void initTestCase() {
        picture_ = Work() / "picture.png";
        QImage picture(200, 150, QImage::Format_RGB32);
        picture.fill(QColor(200, 80, 40));
        for (int y = 30; y < 120; ++y) {
            for (int x = 40; x < 160; ++x) {
                picture.setPixelColor(x, y, QColor(30, 30, 120));
            }
        }
        QVERIFY(picture.save(Q(picture_)));
    }

    void killedChangeLeavesTheOldSetOrTheNew_data() {
        QTest::addColumn<QStringList>("before"); // done in full first
        QTest::addColumn<QStringList>("change");
        QTest::addColumn<int>("leastKills");
        const QString last = QString::number(Pairs - 1);
        // Every change links each file of the set into the new one, a step each.
        QTest::newRow("remove") << QStringList{} << QStringList{"remove", "3"} << 200;
        QTest::newRow("remove the last") << QStringList{} << QStringList{"remove", last} << 200;
        QTest::newRow("move to the end") << QStringList{} << QStringList{"move", "3", last} << 200;
        QTest::newRow("move to the start") << QStringList{} << QStringList{"move", last, "3"} << 200;
        QTest::newRow("undo a remove") << QStringList{"remove", "3"} << QStringList{"undo"} << 200;
        QTest::newRow("undo a move") << QStringList{"move", "3", "90"} << QStringList{"undo"} << 200;
        QTest::newRow("replace") << QStringList{} << QStringList{"replace", "50", "PICTURE"} << 200;
        QTest::newRow("undo a replace")
            << QStringList{"replace", "50", "PICTURE"} << QStringList{"undo"} << 200;
    }
    void killedChangeLeavesTheOldSetOrTheNew() {
        QFETCH(QStringList, before);
        QFETCH(QStringList, change);
        QFETCH(int, leastKills);
        change.replaceInStrings("PICTURE", Q(picture_));
        before.replaceInStrings("PICTURE", Q(picture_));
        const fs::path game = Work() / "killed";
        const auto prepare = [&] {
            MakeGame(game);
            if (!before.isEmpty()) {
                QCOMPARE(Set(game, before).exitCode, 0);
            }
        };
        // The set, and the set with the pairs kept for undoing, before the change and after it.
        const auto everything = [&] {
            std::vector<Pair> all = CountedPairs(game);
            const std::vector<Pair> kept = KeptPairs(game);
            all.insert(all.end(), kept.begin(), kept.end());
            return Sorted(all);
        };
        prepare();
        const std::vector<Pair> oldSet = CountedPairs(game);
        const std::vector<Pair> oldAll = everything();
        QCOMPARE(Set(game, change).exitCode, 0);
        const std::vector<Pair> newSet = CountedPairs(game);
        const std::vector<Pair> newAll = everything();
        QVERIFY(newSet != oldSet);
        std::vector<Pair> existed = oldAll;
        existed.insert(existed.end(), newSet.begin(), newSet.end());

        int kills = 0;
        std::map<std::string, int> outcomes;
        for (long step = 1;; ++step) {
            prepare();
            const ToolRun run = Set(game, change, step);
            if (run.exitCode == 0) {
                break; // the change has fewer steps
            }
            QCOMPARE(run.exitCode, 137);
            ++kills;
            // Before anything clears what the kill left, the game finds the old set or the new one.
            const std::vector<Pair> seen = CountedPairs(game);
            QVERIFY2(seen == oldSet || seen == newSet,
                     qPrintable(QString("step %1: %2 pairs seen").arg(step).arg(seen.size())));
            for (const Pair& pair : seen) {
                QVERIFY2(Contains(existed, pair), qPrintable(QString("step %1: a mixed pair").arg(step)));
            }
            // The next start finishes it: the old set or the new, with exactly the pairs kept for undoing
            // that the whole change keeps.
            FinishInterruptedChange(game);
            const std::vector<Pair> after = CountedPairs(game);
            QVERIFY2(after == seen, qPrintable(QString("step %1").arg(step)));
            ++outcomes[after == oldSet ? "the old set" : "the new set"];
            QVERIFY2(everything() == (after == oldSet ? oldAll : newAll),
                     qPrintable(QString("step %1: a pair lost").arg(step)));
            // Nothing of the change is left in images/ beside the set, nor a half built set beside it.
            for (const auto& entry : fs::directory_iterator(game / "images")) {
                QVERIFY2(entry.path().filename().string().find("moving") == std::string::npos,
                         qPrintable(Q(entry.path())));
            }
            for (const auto& change : fs::directory_iterator(UndoFolder(game))) {
                QVERIFY2(fs::exists(change.path() / ChangeRecordName), qPrintable(Q(change.path())));
            }
        }
        for (const auto& [outcome, count] : outcomes) {
            qInfo("%s: %d kills", outcome.c_str(), count);
        }
        QVERIFY2(kills >= leastKills, qPrintable(QString::number(kills)));
    }

    // Two programs changing one set at once while a third adds, each waiting for the others' change to
    // end (the lock follows the folder swapped in): the set stays complete, and its pairs with those
    // kept for undoing are exactly the game's pairs and the added ones.
    void twoProgramsChangingAndOneAddingLoseNothing() {
        const fs::path game = Work() / "together";
        MakeGame(game);
        const std::vector<Pair> original = Sorted(CountedPairs(game));
        const QString set = EDGEWISE_SET_PATH;
        const QString folder = Q(game);
        const auto loop = [&](const QString& body) {
            return QString("set -e; for round in 1 2 3 4; do %1; done").arg(body.arg(set, folder));
        };
        constexpr int Adds = 8;
        QProcess moving;
        QProcess removing;
        QProcess adding;
        moving.start("bash",
                     {"-c", loop("\"%1\" \"%2\" move 3 60 >/dev/null; \"%1\" \"%2\" move 70 4 >/dev/null")});
        removing.start("bash",
                       {"-c", loop("\"%1\" \"%2\" remove 10 >/dev/null; \"%1\" \"%2\" undo >/dev/null; "
                                   "\"%1\" \"%2\" remove 20 >/dev/null")});
        adding.start("bash", {"-c", QString("set -e; for round in $(seq %1); do \"%2\" \"%3\" --add \"%4\" "
                                            ">/dev/null; done")
                                        .arg(Adds)
                                        .arg(EDGEWISE_PAIR_PATH, Q(picture_), folder)});
        QVERIFY(moving.waitForFinished(120000));
        QVERIFY(removing.waitForFinished(120000));
        QVERIFY(adding.waitForFinished(120000));
        QCOMPARE(moving.exitCode(), 0);
        QCOMPARE(removing.exitCode(), 0);
        QCOMPARE(adding.exitCode(), 0);
        // Each undo took back the other program's change or its own, whichever came last.
        std::vector<Pair> all = CountedPairs(game);
        QVERIFY(all.size() >= Pairs - 8 + Adds && all.size() <= Pairs - 4 + Adds);
        const std::vector<Pair> kept = KeptPairs(game);
        all.insert(all.end(), kept.begin(), kept.end());
        // Without the game's pairs, what is left is the added pair, once for each add.
        std::vector<Pair> added = Sorted(all);
        for (const Pair& pair : original) {
            const auto found = std::find(added.begin(), added.end(), pair);
            QVERIFY2(found != added.end(), "a pair of the game was lost");
            added.erase(found);
        }
        QCOMPARE(static_cast<int>(added.size()), Adds);
        QVERIFY(
            std::all_of(added.begin(), added.end(), [&](const Pair& pair) { return pair == added.front(); }));
        QVERIFY(!Contains(original, added.front()));
    }
};

QTEST_GUILESS_MAIN(SetKillsTest)
#include "tst_setkills.moc"
