// The folder lock follows a folder swapped in under its name: a program that waited for the lock of
// the folder swapped out takes the lock of the one at the name now, and waits for it if need be.

#include "files/FileMoves.h"
#include "files/FolderLock.h"

#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace edgewise;
namespace fs = std::filesystem;

namespace {

std::uint64_t NodeOf(const fs::path& folder) {
    struct stat status {};
    ::stat(folder.c_str(), &status);
    return status.st_ino;
}

// Whether some process waits in flock for the lock of that folder (the kernel lists waiters with
// "->" in /proc/locks).
bool SomeoneWaitsFor(std::uint64_t node) {
    std::ifstream locks("/proc/locks");
    std::string suffix = ":";
    suffix += std::to_string(node);
    for (std::string line; std::getline(locks, line);) {
        if (line.find("->") != std::string::npos && line.find("FLOCK") != std::string::npos &&
            line.find(suffix + " ") != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Until a waiter for the folder's lock shows, or the one that waited holds a lock.
void AwaitWaiterFor(std::uint64_t node, const std::atomic<bool>& acquired) {
    while (!acquired && !SomeoneWaitsFor(node)) {
        std::this_thread::yield();
    }
}

// Whether the folder's lock can be taken now, without waiting.
bool LockIsFree(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool free = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
    ::close(descriptor);
    return free;
}

} // namespace

class TestFolderLock : public QObject {
    Q_OBJECT

private slots:
    void waiterTakesTheLockOfTheFolderSwappedIn() {
        QTemporaryDir temp;
        const fs::path images = fs::path(temp.path().toStdString()) / "images";
        const fs::path swappedIn = fs::path(temp.path().toStdString()) / "new-images";
        fs::create_directory(images);
        fs::create_directory(swappedIn);
        const std::uint64_t oldNode = NodeOf(images);
        const std::uint64_t newNode = NodeOf(swappedIn);

        std::atomic<bool> acquired = false;
        std::promise<std::optional<FolderLock>> waiterLock;
        std::jthread waiter; // before the locks: they are given up before it is joined
        std::optional<FolderLock> oldLock = FolderLock::Acquire(images);
        QVERIFY(oldLock);
        std::optional<FolderLock> newLock;
        waiter = std::jthread([&] {
            std::optional<FolderLock> lock = FolderLock::Acquire(images);
            acquired = true;
            waiterLock.set_value(std::move(lock));
        });
        AwaitWaiterFor(oldNode, acquired);

        // As a change does: the new folder locked, swapped in, then the old one's lock given up.
        newLock = FolderLock::Acquire(swappedIn);
        QVERIFY(newLock);
        QCOMPARE(SwapNames(swappedIn, images), SwapOutcome::Swapped);
        oldLock.reset();
        AwaitWaiterFor(newNode, acquired);
        QVERIFY2(!acquired, "the waiter went on holding the lock of the folder swapped out");

        newLock.reset();
        std::optional<FolderLock> held = waiterLock.get_future().get();
        QVERIFY(held);
        QVERIFY(!LockIsFree(images));   // the folder at the name now: held by the waiter
        QVERIFY(LockIsFree(swappedIn)); // the one swapped out
        held.reset();
        QVERIFY(LockIsFree(images));
    }

    void missingFolderGivesNoLock() { QVERIFY(!FolderLock::Acquire("/nonexistent/edgewise/images")); }
};

QTEST_GUILESS_MAIN(TestFolderLock)
#include "tst_folderlock.moc"
