// The POSIX side of the safe replacement, the folder lock and the reading of plain files.

#include "FileSystem.h"
#include "FolderLock.h"
#include "PlainFile.h"
#include "SafeReplace.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace edgewise {

namespace {

// O_DIRECTORY makes the open fail on anything but a folder. O_CLOEXEC matters for the lock: a
// descriptor inherited by a started program would keep the lock held after this process closed its
// own.
int OpenFolder(const std::filesystem::path& folder) {
    return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

} // namespace

namespace files {

Entry Inspect(const std::filesystem::path& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        return {};
    }
    Entry entry;
    entry.Exists = true;
    entry.RegularFile = S_ISREG(status.st_mode);
    entry.Folder = S_ISDIR(status.st_mode);
    entry.Permissions = status.st_mode & 07777;
    // No write bit at all marks a file read-only for everyone, root included (access() would let root
    // write it); a file this user may not write counts as read-only as well.
    entry.ReadOnly = entry.RegularFile && ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
                                           ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0);
    entry.Device = static_cast<std::uint64_t>(status.st_dev);
    entry.Node = static_cast<std::uint64_t>(status.st_ino);
    return entry;
}

unsigned long ProcessNumber() {
    return static_cast<unsigned long>(::getpid());
}

bool ProcessIsRunning(unsigned long number) {
    if (number == 0 || number > static_cast<unsigned long>(std::numeric_limits<pid_t>::max())) {
        return false; // no process has that number
    }
    // Signal 0 only asks; a process of another user answers "not permitted".
    return ::kill(static_cast<pid_t>(number), 0) == 0 || errno == EPERM;
}

bool MoveReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

MoveOutcome MoveIfFree(const std::filesystem::path& from, const std::filesystem::path& to) {
    // The kernel checks the name and renames in one step, so no other process can take the name in
    // between.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return MoveOutcome::Moved;
    }
    if (errno == EEXIST) {
        return MoveOutcome::NameTaken;
    }
    // Only these two errors mean that the flag or the call is unsupported and lead to the link
    // fallback; others end here.
    if (errno != EINVAL && errno != ENOSYS) {
        return MoveOutcome::Failed;
    }
    // A file system without the no-replace rename: a second link is created exclusively as well.
    if (::link(from.c_str(), to.c_str()) != 0) {
        return errno == EEXIST ? MoveOutcome::NameTaken : MoveOutcome::Failed;
    }
    ::unlink(from.c_str());
    return MoveOutcome::Moved;
}

ExchangeOutcome ExchangeEntries(const std::filesystem::path& first, const std::filesystem::path& second) {
    if (::renameat2(AT_FDCWD, first.c_str(), AT_FDCWD, second.c_str(), RENAME_EXCHANGE) == 0) {
        return ExchangeOutcome::Exchanged;
    }
    const bool unsupported = errno == EINVAL || errno == ENOTSUP || errno == EOPNOTSUPP || errno == ENOSYS;
    return unsupported ? ExchangeOutcome::Unsupported : ExchangeOutcome::Failed;
}

LinkOutcome HardLink(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::link(from.c_str(), to.c_str()) == 0) {
        return LinkOutcome::Linked;
    }
    // EPERM: a file system without links (FAT), or a file another user owns under protected links.
    const bool refused =
        errno == EPERM || errno == EMLINK || errno == ENOTSUP || errno == EOPNOTSUPP || errno == EXDEV;
    return refused ? LinkOutcome::Refused : LinkOutcome::Failed;
}

void SetPermissions(const std::filesystem::path& path, unsigned permissions) {
    ::chmod(path.c_str(), static_cast<mode_t>(permissions));
}

void CopyOwnerAndPermissions(const std::filesystem::path& from, const std::filesystem::path& to) {
    struct stat status {};
    if (::stat(from.c_str(), &status) != 0) {
        return;
    }
    // Only root may give a file away; anyone else keeps their own, which is the same user's then.
    [[maybe_unused]] const int owned = ::chown(to.c_str(), status.st_uid, status.st_gid);
    ::chmod(to.c_str(), status.st_mode & 07777);
}

void RemoveName(const std::filesystem::path& path) {
    ::unlink(path.c_str());
}

void SyncFolderEntries(const std::filesystem::path& folder) {
    // Syncing the folder itself makes renames in it survive a crash. This is best effort: a folder
    // that cannot be opened is skipped silently.
    const int descriptor = OpenFolder(folder);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace files

PosixFileSink::~PosixFileSink() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

bool PosixFileSink::Create(const std::filesystem::path& path) {
    // O_EXCL refuses a name that already exists, even a dangling link, so no existing file is ever
    // truncated. The umask narrows 0666.
    descriptor_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    return descriptor_ >= 0;
}

bool PosixFileSink::Write(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        // A write may take only part of the bytes: if 4096 of 10000 are written, the loop goes on
        // with the remaining 5904.
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

bool PosixFileSink::Close() {
    // Kept apart from the close so that the descriptor is closed even when the sync fails.
    const bool synced = ::fsync(descriptor_) == 0;
    const bool closed = ::close(descriptor_) == 0;
    // Keeps the destructor from closing the number again, which by then could belong to another
    // open file.
    descriptor_ = -1;
    return synced && closed;
}

namespace {

// Closes the descriptor when it goes.
class ReadDescriptor {
public:
    explicit ReadDescriptor(int descriptor) : descriptor_(descriptor) {}
    ReadDescriptor(const ReadDescriptor&) = delete;
    ReadDescriptor& operator=(const ReadDescriptor&) = delete;
    ~ReadDescriptor() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

// Reads to the end, or until more than limit bytes have come; false on a failed read.
bool ReadUpTo(int descriptor, std::uint64_t limit, std::vector<std::uint8_t>& bytes) {
    std::array<std::uint8_t, 64 * 1024> chunk{};
    while (bytes.size() <= limit) {
        const ssize_t got = ::read(descriptor, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            return true;
        }
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + got);
    }
    return true;
}

} // namespace

PlainFileContents ReadPlainFile(const std::filesystem::path& path, std::uint64_t maxBytes) {
    using Outcome = PlainFileContents::Outcome;
    PlainFileContents contents;
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        contents.Found = errno == ENOENT || errno == ENOTDIR ? Outcome::Absent : Outcome::Unreadable;
        return contents;
    }
    // Nothing but a plain file is opened: opening a device can have effects of its own.
    if (!S_ISREG(status.st_mode)) {
        contents.Found = Outcome::NotPlain;
        return contents;
    }
    // Swapped for a link or a pipe since the look: not followed, and not waited on.
    const ReadDescriptor file(
        ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        contents.Found = errno == ELOOP ? Outcome::NotPlain : Outcome::Unreadable;
        return contents;
    }
    if (::fstat(file.get(), &status) != 0) {
        contents.Found = Outcome::Unreadable;
        return contents;
    }
    if (!S_ISREG(status.st_mode)) {
        contents.Found = Outcome::NotPlain;
        return contents;
    }
    if (static_cast<std::uint64_t>(status.st_size) > maxBytes) {
        contents.Found = Outcome::TooLarge;
        return contents;
    }
    contents.Bytes.reserve(static_cast<std::size_t>(status.st_size));
    // A file grown past the limit since the look is caught as well.
    if (!ReadUpTo(file.get(), maxBytes, contents.Bytes)) {
        contents.Bytes.clear();
        contents.Found = Outcome::Unreadable;
        return contents;
    }
    if (contents.Bytes.size() > maxBytes) {
        contents.Bytes.clear();
        contents.Found = Outcome::TooLarge;
        return contents;
    }
    contents.Found = Outcome::Read;
    return contents;
}

struct FolderLock::Held {
    int descriptor = -1;
    ~Held() {
        if (descriptor >= 0) {
            ::close(descriptor); // also gives the lock up
        }
    }
};

namespace {

// Whether the descriptor is still the folder at that name: a change of the picture set swaps a new
// folder in under the name while others wait for the old one's lock.
bool StillAtName(int descriptor, const std::filesystem::path& folder) {
    struct stat held {};
    struct stat named {};
    return ::fstat(descriptor, &held) == 0 && ::stat(folder.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

} // namespace

std::optional<FolderLock> FolderLock::Acquire(const std::filesystem::path& folder) {
    for (;;) {
        auto held = std::make_unique<Held>();
        held->descriptor = OpenFolder(folder);
        if (held->descriptor < 0) {
            return std::nullopt;
        }
        while (::flock(held->descriptor, LOCK_EX) != 0) {
            if (errno != EINTR) {
                return std::nullopt;
            }
        }
        if (StillAtName(held->descriptor, folder)) {
            return FolderLock(std::move(held));
        }
    }
}

FolderLock::FolderLock(std::unique_ptr<Held> held) : held_(std::move(held)) {}
FolderLock::FolderLock(FolderLock&&) noexcept = default;
// Assigning over a held lock destroys the old Held and so releases that lock.
FolderLock& FolderLock::operator=(FolderLock&&) noexcept = default;
FolderLock::~FolderLock() = default;

} // namespace edgewise
