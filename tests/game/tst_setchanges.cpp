// Taking back, moving and replacing pairs of the picture set, and undoing: the set after each change,
// the refusals, what stays to be undone, and an add after pairs were taken back.

#include "FileBytes.h"
#include "game/ChangeFolders.h"
#include "game/GameFolder.h"
#include "game/SetChanges.h"

#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace edgewise;
using namespace edgewise::test;
namespace fs = std::filesystem;

namespace {

// A game whose pair k holds "l k" and "s k", so that every pair's place can be read back.
void MakeGame(const fs::path& dir, int pairs) {
    for (const std::string& name : RequiredGameFiles()) {
        fs::create_directories(GamePath(dir, name).parent_path());
        WriteBytes(GamePath(dir, name), "placeholder");
    }
    for (int k = 0; k < pairs; ++k) {
        WriteBytes(OutlinePicturePath(dir, k), "l " + std::to_string(k));
        WriteBytes(SmallPicturePath(dir, k), "s " + std::to_string(k));
    }
}

// The original number of each counted pair, in order; -1 for a pair whose halves differ.
std::vector<int> Order(const fs::path& dir) {
    std::vector<int> order;
    const std::int32_t count = CountPicturePairs(dir);
    for (std::int32_t number = 0; number < count; ++number) {
        const std::string outline = ReadBytes(OutlinePicturePath(dir, number)).substr(2);
        const std::string small = ReadBytes(SmallPicturePath(dir, number)).substr(2);
        order.push_back(outline == small ? std::stoi(outline) : -1);
    }
    return order;
}

std::vector<int> Numbers(int from, int to) {
    std::vector<int> numbers;
    for (int k = from; k < to; ++k) {
        numbers.push_back(k);
    }
    return numbers;
}

std::vector<int> Joined(std::vector<int> first, const std::vector<int>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace

class TestSetChanges : public QObject {
    Q_OBJECT

private:
    QTemporaryDir work_;
    fs::path game_;

private slots:
    void init() {
        game_ = fs::path(work_.path().toStdString()) / QTest::currentTestFunction();
        fs::remove_all(game_);
        MakeGame(game_, 10);
    }

    // Each change, the set after it, and the set after undoing it: the one before. Swapped in whole,
    // and, where images/ is a link (which a swap would take away), renamed in place after a journal.
    void changeAndUndo_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<std::vector<int>>("after");
        QTest::addColumn<QString>("undid");
        QTest::addColumn<bool>("linkedImages");
        for (const bool linked : {false, true}) {
            const auto row = [&](const char* name) {
                return &QTest::newRow((std::string(name) + (linked ? ", images/ a link" : "")).c_str());
            };
            *row("remove in the middle") << "remove" << 5 << 0 << Joined(Numbers(0, 5), Numbers(6, 10))
                                         << "taking back picture 5" << linked;
            *row("remove the last") << "remove" << 9 << 0 << Numbers(0, 9) << "taking back picture 9"
                                    << linked;
            *row("remove the first that may go")
                << "remove" << 3 << 0 << Joined(Numbers(0, 3), Numbers(4, 10)) << "taking back picture 3"
                << linked;
            *row("move towards the end") << "move" << 4 << 8 << std::vector<int>{0, 1, 2, 3, 5, 6, 7, 8, 4, 9}
                                         << "moving picture 4 to 8" << linked;
            *row("move towards the start")
                << "move" << 9 << 3 << std::vector<int>{0, 1, 2, 9, 3, 4, 5, 6, 7, 8}
                << "moving picture 9 to 3" << linked;
            *row("move to the next place")
                << "move" << 6 << 7 << std::vector<int>{0, 1, 2, 3, 4, 5, 7, 6, 8, 9}
                << "moving picture 6 to 7" << linked;
            *row("replace") << "replace" << 6 << 0 << std::vector<int>{0, 1, 2, 3, 4, 5, 100, 7, 8, 9}
                            << "replacing picture 6" << linked;
        }
    }
    void changeAndUndo() {
        QFETCH(QString, change);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(std::vector<int>, after);
        QFETCH(QString, undid);
        QFETCH(bool, linkedImages);
        if (linkedImages) {
            fs::rename(game_ / "images", game_ / "pictures");
            fs::create_directory_symlink("pictures", game_ / "images");
        }
        const SetChangeDone done =
            change == "remove" ? RemovePicturePair(game_, first)
            : change == "move"
                ? MovePicturePair(game_, first, second)
                : ReplacePicturePair(game_, first, {{'l', ' ', '1', '0', '0'}, {'s', ' ', '1', '0', '0'}});
        QCOMPARE(Order(game_), after);
        QCOMPARE(done.PictureCount, static_cast<std::int32_t>(after.size()));
        QVERIFY(LastUndoableChange(game_).has_value());
        const SetChangeDone undone = UndoLastChange(game_);
        QCOMPARE(Order(game_), Numbers(0, 10));
        QCOMPARE(undone.PictureCount, 10);
        QCOMPARE(QString::fromStdString(undone.Done), "Undid " + undid);
        // Nothing is left over: the undo folder holds no change any more, and images/ only the set.
        QVERIFY(!LastUndoableChange(game_));
        QVERIFY(fs::is_empty(UndoFolder(game_)));
        QCOMPARE(static_cast<int>(std::distance(fs::directory_iterator(game_ / "images"), {})), 2 * 10 + 1);
        QCOMPARE(fs::is_symlink(game_ / "images"), linkedImages);
    }

    // A change swaps a new folder in for images/, with its permissions, and keeps the old folder whole
    // with the change: every pair of the old set, the one taken out as well, as links to the same files.
    void changeKeepsTheWholeOldSet() {
        fs::permissions(game_ / "images", static_cast<fs::perms>(0750));
        const fs::path removed = OutlinePicturePath(game_, 5);
        const auto removedFile = fs::hard_link_count(removed);
        RemovePicturePair(game_, 5);
        QCOMPARE(fs::status(game_ / "images").permissions(), static_cast<fs::perms>(0750));
        const fs::path change = *LastChangeFolder(game_);
        const fs::path oldSet = change / "set";
        QCOMPARE(static_cast<int>(std::distance(fs::directory_iterator(oldSet), {})), 2 * 10 + 1);
        QCOMPARE(ReadBytes(oldSet / "l_img005.gif"), "l 5");
        QCOMPARE(ReadBytes(oldSet / "s_img009.gif"), "s 9");
        QVERIFY(fs::equivalent(oldSet / "l_img005.gif", change / "l_img.gif"));
        QVERIFY(fs::equivalent(oldSet / "l_img006.gif", OutlinePicturePath(game_, 5)));
        QCOMPARE(fs::hard_link_count(change / "l_img.gif"), removedFile + 1);
    }

    // Refused changes leave the set, and what can be undone, as they were.
    void refusals_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("message");
        const QString own = "Picture %1 came with the game; it is never removed, moved or replaced";
        QTest::newRow("remove the game's own") << "remove" << 2 << 0 << own.arg(2);
        QTest::newRow("replace the game's own") << "replace" << 0 << 0 << own.arg(0);
        QTest::newRow("move the game's own") << "move" << 1 << 5 << own.arg(1);
        QTest::newRow("move to the game's own place") << "move" << 5 << 2 << own.arg(2);
        QTest::newRow("remove beyond the set") << "remove" << 10 << 0 << "There is no picture 10 in the game";
        QTest::newRow("remove a negative number")
            << "remove" << -1 << 0 << "There is no picture -1 in the game";
        QTest::newRow("move beyond the set") << "move" << 5 << 10 << "There is no picture 10 in the game";
        QTest::newRow("move to its own place") << "move" << 5 << 5 << "Picture 5 is at that place already";
        QTest::newRow("undo with nothing done") << "undo" << 0 << 0 << "There is no change to undo";
    }
    void refusals() {
        QFETCH(QString, change);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QString, message);
        try {
            if (change == "remove") {
                RemovePicturePair(game_, first);
            } else if (change == "move") {
                MovePicturePair(game_, first, second);
            } else if (change == "replace") {
                ReplacePicturePair(game_, first, {{1}, {2}});
            } else {
                UndoLastChange(game_);
            }
            QFAIL("the change was made");
        } catch (const std::runtime_error& error) {
            QCOMPARE(QString::fromStdString(error.what()), message);
        }
        QCOMPARE(Order(game_), Numbers(0, 10));
        QVERIFY(!LastUndoableChange(game_));
        QVERIFY(!fs::exists(UndoFolder(game_)) || fs::is_empty(UndoFolder(game_)));
    }

    // Changes are undone last first; the oldest beyond those kept leave the undo folder.
    void undoesLastFirstAndKeepsTheLatest() {
        RemovePicturePair(game_, 4);                                                // 0 1 2 3 5 6 7 8 9
        MovePicturePair(game_, 3, 8);                                               // 0 1 2 5 6 7 8 9 3
        ReplacePicturePair(game_, 5, {{'l', ' ', '7', '7'}, {'s', ' ', '7', '7'}}); // 0 1 2 5 6 77 8 9 3
        QCOMPARE(Order(game_), (std::vector<int>{0, 1, 2, 5, 6, 77, 8, 9, 3}));
        QCOMPARE(QString::fromStdString(*LastUndoableChange(game_)), "replacing picture 5");
        UndoLastChange(game_);
        QCOMPARE(Order(game_), (std::vector<int>{0, 1, 2, 5, 6, 7, 8, 9, 3}));
        UndoLastChange(game_);
        UndoLastChange(game_);
        QCOMPARE(Order(game_), Numbers(0, 10));

        for (int change = 0; change < KeptChanges + 5; ++change) {
            MovePicturePair(game_, 3, 9);
        }
        for (int change = 0; change < KeptChanges; ++change) {
            UndoLastChange(game_);
        }
        QVERIFY(!LastUndoableChange(game_));
        // Five moves of 3 to the end are left: 8 9 0... rotated by five.
        QCOMPARE(Order(game_), (std::vector<int>{0, 1, 2, 8, 9, 3, 4, 5, 6, 7}));
    }

    // An undo that brings a pair back writes over half a pair after the set, as an add would, and an
    // add after a remove closes the set instead of leaving a gap.
    void halfPairAfterTheSetAndAnAdd() {
        RemovePicturePair(game_, 5);
        WriteBytes(OutlinePicturePath(game_, 9), "a lone outline");
        UndoLastChange(game_);
        QCOMPARE(Order(game_), Numbers(0, 10));

        RemovePicturePair(game_, 7);
        std::int32_t count = 10; // counted before the remove
        bool ready = true;
        const AddedPair added =
            AddPictureToGame(game_, {{'l', ' ', '5', '0'}, {'s', ' ', '5', '0'}}, count, ready);
        QCOMPARE(added.Number, 9);
        QCOMPARE(count, 10);
        QCOMPARE(Order(game_), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 8, 9, 50}));
    }

    // A record that is not one stops the next change, which says so, and changes nothing.
    void brokenJournalStopsTheNextChange() {
        RemovePicturePair(game_, 5);
        const fs::path folder = *[&] {
            std::optional<fs::path> last;
            for (const auto& entry : fs::directory_iterator(UndoFolder(game_))) {
                last = entry.path();
            }
            return last;
        }();
        WriteBytes(folder / JournalName,
                   "edgewise set change\nremove 5\n1\t2\t../../etc/passwd\timages/x\nend\n");
        try {
            MovePicturePair(game_, 3, 4);
            QFAIL("the change was made");
        } catch (const std::runtime_error& error) {
            QCOMPARE(QString(error.what()),
                     "The record of an unfinished change of the pictures cannot be read");
        }
        QCOMPARE(Order(game_), Joined(Numbers(0, 5), Numbers(6, 10)));
    }
};

QTEST_APPLESS_MAIN(TestSetChanges)
#include "tst_setchanges.moc"
