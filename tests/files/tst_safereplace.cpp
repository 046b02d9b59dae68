// Replacing a file safely: whatever lies in the folder is never written through, a file marked
// read-only is never replaced (by root neither), and a free name is never taken from another program.

#include "EndedProcess.h"
#include "files/PlainFile.h"
#include "files/SafeReplace.h"

#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace edgewise;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

const Bytes NewBytes{'G', 'I', 'F', '8', '7', 'a', 1, 2, 3};
const std::string Notes = "notes that are not a picture";

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Bytes ReadBytes(const fs::path& path) {
    const std::string text = ReadText(path);
    return Bytes(text.begin(), text.end());
}

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

unsigned PermissionsOf(const fs::path& path) {
    struct stat status {};
    ::lstat(path.c_str(), &status);
    return status.st_mode & 07777;
}

// The first temporary name the writer tries for target in this process.
fs::path FirstTemporaryName(const fs::path& target) {
    fs::path temporary = target;
    temporary += "." + std::to_string(::getpid()) + ".0.tmp";
    return temporary;
}

std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no error";
}

enum class Planting { HardLinkAtTemporary, FifoAtTemporary, SymlinkAtTemporary, SymlinkAtTarget };

} // namespace

Q_DECLARE_METATYPE(Planting)
Q_DECLARE_METATYPE(edgewise::PlainFileContents::Outcome)

class TestSafeReplace : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> temp_;
    fs::path dir_;
    fs::path target_;
    fs::path notes_;

private slots:
    void init() {
        temp_ = std::make_unique<QTemporaryDir>();
        QVERIFY(temp_->isValid());
        dir_ = fs::path(temp_->path().toStdString());
        target_ = dir_ / "l_img003.gif";
        notes_ = dir_ / "notes.txt";
        WriteText(notes_, Notes);
        fs::permissions(notes_, static_cast<fs::perms>(0604));
    }
    void cleanup() { temp_.reset(); }

    // Something another program (or an attacker) put at the temporary name or the target: the add
    // succeeds, writes its own new file, and what was planted and what it points to stay as they were.
    void plantingsAreNeverWrittenThrough_data() {
        QTest::addColumn<Planting>("planting");
        QTest::newRow("hard link at the temporary name") << Planting::HardLinkAtTemporary;
        QTest::newRow("pipe at the temporary name") << Planting::FifoAtTemporary;
        QTest::newRow("link at the temporary name") << Planting::SymlinkAtTemporary;
        QTest::newRow("link at the target") << Planting::SymlinkAtTarget;
    }
    void plantingsAreNeverWrittenThrough() {
        QFETCH(Planting, planting);
        const fs::path temporary = FirstTemporaryName(target_);
        switch (planting) {
        case Planting::HardLinkAtTemporary:
            fs::create_hard_link(notes_, temporary);
            break;
        case Planting::FifoAtTemporary:
            QCOMPARE(::mkfifo(temporary.c_str(), 0666), 0);
            break;
        case Planting::SymlinkAtTemporary:
            fs::create_symlink(notes_, temporary);
            break;
        case Planting::SymlinkAtTarget:
            fs::create_symlink(notes_, target_);
            break;
        }
        const std::set<std::string> before = Names(dir_);
        // What a file made here gets without anyone's permissions passed on.
        const fs::path plain = dir_ / "plain";
        WriteText(plain, "");
        const unsigned plainPermissions = PermissionsOf(plain);
        fs::remove(plain);

        ReplaceFileContents(target_, NewBytes);

        QVERIFY(fs::is_regular_file(fs::symlink_status(target_)));
        QCOMPARE(ReadBytes(target_), NewBytes);
        QCOMPARE(PermissionsOf(target_), plainPermissions);
        QCOMPARE(ReadText(notes_), Notes);
        QCOMPARE(PermissionsOf(notes_), 0604u);
        std::set<std::string> expected = before;
        expected.insert(target_.filename().string());
        QCOMPARE(Names(dir_), expected);
        if (planting != Planting::SymlinkAtTarget) {
            QVERIFY(fs::exists(fs::symlink_status(temporary)));
        }
    }

    // Marked read-only means no write permission bit at all: root may write such a file, yet the
    // picture is not replaced. Runs as whoever runs the tests (root in CI).
    void readOnlyFileIsNeverReplaced() {
        WriteText(target_, "an earlier picture");
        fs::permissions(target_, static_cast<fs::perms>(0444));
        const std::set<std::string> before = Names(dir_);
        QCOMPARE(MessageOf([&] { ReplaceFileContents(target_, NewBytes); }),
                 "Cannot create file " + target_.string());
        QCOMPARE(ReadText(target_), std::string("an earlier picture"));
        QCOMPARE(Names(dir_), before);

        NativeFileSink sink;
        StagedFile staged(target_, NewBytes, sink);
        QCOMPARE(MessageOf([&] { staged.PutInPlace(StagedFile::Placement::Replace); }),
                 "Cannot create file " + target_.string());
        QCOMPARE(ReadText(target_), std::string("an earlier picture"));
        QCOMPARE(Names(dir_), before);
    }

    void replacedFileKeepsItsPermissions() {
        WriteText(target_, "an earlier picture");
        fs::permissions(target_, static_cast<fs::perms>(0640));
        ReplaceFileContents(target_, NewBytes);
        QCOMPARE(ReadBytes(target_), NewBytes);
        QCOMPARE(PermissionsOf(target_), 0640u);
    }

    // A name that was free when the pair was planned and is taken now belongs to whoever took it.
    void freeNameIsNeverTaken() {
        std::set<std::string> before = Names(dir_);
        before.insert(target_.filename().string());
        NativeFileSink sink;
        StagedFile staged(target_, NewBytes, sink);
        WriteText(target_, "written meanwhile");
        QVERIFY(!staged.PutInPlace(StagedFile::Placement::OnlyIfFree));
        QCOMPARE(ReadText(target_), std::string("written meanwhile"));
        QCOMPARE(Names(dir_), before);

        // Put in place and taken back: only while it is still the file this one wrote.
        fs::remove(target_);
        const fs::path other = dir_ / "s_img003.gif";
        StagedFile first(target_, NewBytes, sink);
        StagedFile second(other, NewBytes, sink);
        QVERIFY(first.PutInPlace(StagedFile::Placement::OnlyIfFree));
        QVERIFY(second.PutInPlace(StagedFile::Placement::OnlyIfFree));
        first.RemoveFromPlace();
        QVERIFY(!fs::exists(target_));
        const fs::path replacement = dir_ / "replacement";
        WriteText(replacement, "replaced by someone else");
        fs::rename(replacement, other);
        second.RemoveFromPlace();
        QCOMPARE(ReadText(other), std::string("replaced by someone else"));
    }

    // The rule for files replaced by writers of their own (a PDF): the permission bits decide, root
    // or not; a link is replaced itself and never counts as read-only.
    void markedReadOnlyByPermissionBits_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("0444") << "0444" << true;
        QTest::newRow("0644") << "0644" << false;
        QTest::newRow("0200") << "0200" << false;
        QTest::newRow("link to 0444") << "link" << false;
        QTest::newRow("absent") << "absent" << false;
    }
    void markedReadOnlyByPermissionBits() {
        QFETCH(QString, what);
        QFETCH(bool, readOnly);
        if (what == "link") {
            fs::permissions(notes_, static_cast<fs::perms>(0444));
            fs::create_symlink(notes_, target_);
        } else if (what != "absent") {
            WriteText(target_, "an earlier page");
            fs::permissions(target_, static_cast<fs::perms>(what.toUInt(nullptr, 8)));
        }
        QCOMPARE(IsMarkedReadOnly(target_), readOnly);
    }

    // Only a plain file is read: a link is not followed, a pipe is not waited on, a device is not
    // opened, and a file over the limit is not read.
    void readsOnlyPlainFiles_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<PlainFileContents::Outcome>("found");
        using Outcome = PlainFileContents::Outcome;
        QTest::newRow("plain file") << "plain" << Outcome::Read;
        QTest::newRow("plain file of the largest size") << "largest" << Outcome::Read;
        QTest::newRow("plain file a byte too large") << "large" << Outcome::TooLarge;
        QTest::newRow("absent") << "absent" << Outcome::Absent;
        QTest::newRow("link to a plain file") << "link" << Outcome::NotPlain;
        QTest::newRow("pipe") << "pipe" << Outcome::NotPlain;
        QTest::newRow("device") << "device" << Outcome::NotPlain;
        QTest::newRow("folder") << "folder" << Outcome::NotPlain;
    }
    void readsOnlyPlainFiles() {
        QFETCH(QString, what);
        QFETCH(PlainFileContents::Outcome, found);
        std::uint64_t limit = Notes.size();
        if (what == "plain" || what == "largest" || what == "large") {
            WriteText(target_, Notes);
            limit = what == "plain" ? 1000 : what == "largest" ? Notes.size() : Notes.size() - 1;
        } else if (what == "link") {
            fs::create_symlink(notes_, target_);
        } else if (what == "pipe") {
            QCOMPARE(::mkfifo(target_.c_str(), 0666), 0);
        } else if (what == "device") {
            // A device of its own where root may make one, otherwise the system's, behind no link.
            if (::geteuid() == 0) {
                QCOMPARE(::mknod(target_.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
            } else {
                target_ = "/dev/null";
            }
        } else if (what == "folder") {
            fs::create_directory(target_);
        }
        const PlainFileContents contents = ReadPlainFile(target_, limit);
        QCOMPARE(contents.Found, found);
        const Bytes notes(Notes.begin(), Notes.end());
        QCOMPARE(contents.Bytes, found == PlainFileContents::Outcome::Read ? notes : Bytes());
    }

    // What a killed program left under its temporary names is removed; a running program's
    // temporaries, names of another form or of another target, and whatever is not a plain file stay.
    void abandonedTemporariesAreRemoved() {
        const std::string dead = testing::EndedProcessNumber();
        QVERIFY(!dead.empty());
        const std::set<std::string> removed{"l_img003.gif." + dead + ".0.tmp",
                                            "l_img003.gif." + dead + ".99.tmp",
                                            "l_img003.gif.x." + dead + ".0.tmp"};
        const std::set<std::string> kept{
            "l_img003.gif." + std::to_string(::getpid()) + ".0.tmp",  // this process, running
            "l_img003.gif." + std::to_string(::getppid()) + ".0.tmp", // another running program
            "other.gif." + dead + ".0.tmp",                           // not a target of this writer
            "l_img003.gif." + dead + ".tmp",
            "l_img003.gif." + dead + ".0.tmp.old",
            "l_img003.gif." + dead + ".0x.tmp",
            "l_img003.gif.-" + dead + ".0.tmp",
            "." + dead + ".0.tmp",
            "l_img003.gif.99999999999999999999999." + dead + ".tmp"};
        for (const std::set<std::string>* names : {&removed, &kept}) {
            for (const std::string& name : *names) {
                WriteText(dir_ / name, Notes);
            }
        }
        const std::string link = "l_img004.gif." + dead + ".0.tmp";
        const std::string pipe = "l_img005.gif." + dead + ".0.tmp";
        const std::string folder = "l_img006.gif." + dead + ".0.tmp";
        fs::create_symlink(notes_, dir_ / link);
        QCOMPARE(::mkfifo((dir_ / pipe).c_str(), 0666), 0);
        fs::create_directory(dir_ / folder);

        RemoveAbandonedTemporaries(dir_,
                                   [](const std::string& target) { return target.starts_with("l_img"); });
        std::set<std::string> expected = kept;
        expected.insert({notes_.filename().string(), link, pipe, folder});
        QCOMPARE(Names(dir_), expected);
        QCOMPARE(ReadText(notes_), Notes);
    }
};

QTEST_GUILESS_MAIN(TestSafeReplace)
#include "tst_safereplace.moc"
