/*
 * Checks that RunUnprivileged runs a body without root and turns its outcome into an exit status.
 * One case prepares files, hands them over with GiveToUnprivileged and uses them from the body;
 * the other lets the body throw.
 */
#include "Unprivileged.h"

#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using edgewise::tests::GiveToUnprivileged;
using edgewise::tests::RunUnprivileged;

class TestUnprivileged : public QObject {
    Q_OBJECT

private slots:
    // The body runs without root: permission bits hold, and files handed over can be used.
    void permissionBitsHoldInTheBody() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const fs::path base = dir.path().toStdString();
        const fs::path locked = base / "locked";
        const fs::path open = base / "open";
        std::ofstream(locked) << "secret";
        std::ofstream(open) << "text";
        // With no permission bits set even the owner is refused, so handing the file over does not
        // make it readable.
        fs::permissions(locked, fs::perms::none);
        // The folder itself changes hands too, which is what lets the body create a new file in
        // it.
        GiveToUnprivileged(base);

        const int status = RunUnprivileged([&] {
            QVERIFY(::geteuid() != 0);
            QCOMPARE(::access(locked.c_str(), R_OK), -1);
            QCOMPARE(::open(locked.c_str(), O_RDONLY), -1);
            QCOMPARE(::access(open.c_str(), R_OK | W_OK), 0);
            std::ofstream(base / "made") << "new";
            QVERIFY(fs::exists(base / "made"));
        });
        QCOMPARE(status, 0);
        // When the body ran in a forked child, changes to its variables are lost to this process;
        // only the exit status and files on disk come back.
        QVERIFY(fs::exists(base / "made"));
    }

    // A body that throws is reported as failed.
    void throwingBodyFails() {
        // The exception must not leave RunUnprivileged; it arrives here as status 1.
        QCOMPARE(RunUnprivileged([] { throw std::runtime_error("expected in this case"); }), 1);
    }
};

QTEST_GUILESS_MAIN(TestUnprivileged)
#include "tst_unprivileged.moc"
