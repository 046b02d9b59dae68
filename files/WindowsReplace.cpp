// The Windows side of the safe replacement, the folder lock and the reading of plain files.

#ifdef _WIN32

#include "FileSystem.h"
#include "FolderLock.h"
#include "PlainFile.h"
#include "SafeReplace.h"

#include <windows.h>

namespace edgewise {

namespace {

// The lock file every copy of the program opens in the folder; Windows locks byte ranges of files,
// not folders.
constexpr const wchar_t* LockFileName = L"edgewise.lock";

// The header keeps the handle as void* so that it need not include windows.h.
HANDLE AsHandle(void* handle) {
    return static_cast<HANDLE>(handle);
}

} // namespace

namespace files {

// Attributes come from the name, the identity from a short open that asks only for attributes.
// FILE_FLAG_BACKUP_SEMANTICS is what lets a folder be opened at all. Permissions stays 0 here, as
// SetPermissions does nothing with it.
Entry Inspect(const std::filesystem::path& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return {};
    }
    Entry entry;
    entry.Exists = true;
    entry.RegularFile = (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
    entry.Folder =
        (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
    entry.ReadOnly = entry.RegularFile && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
    // The link itself, not what it points to.
    const HANDLE file = ::CreateFileW(
        path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    // When the open fails the entry still exists with its flags set, but Device and Node stay 0,
    // so two such entries would compare as equal.
    if (file != INVALID_HANDLE_VALUE) {
        BY_HANDLE_FILE_INFORMATION information{};
        if (::GetFileInformationByHandle(file, &information)) {
            // The volume's serial number and the file's index together name the file. The index
            // comes in two halves: high 1 and low 2 give 0x100000002.
            entry.Device = information.dwVolumeSerialNumber;
            entry.Node =
                (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow;
        }
        ::CloseHandle(file);
    }
    return entry;
}

unsigned long ProcessNumber() {
    return ::GetCurrentProcessId();
}

bool ProcessIsRunning(unsigned long number) {
    const HANDLE process =
        ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(number));
    if (process == nullptr) {
        // No such process; one that may not be asked (another user's) counts as running.
        return ::GetLastError() != ERROR_INVALID_PARAMETER;
    }
    DWORD exitCode = 0;
    // An ended process can still be opened while someone holds a handle to it, so the exit code
    // decides. A failed query counts as running, and so does a process that ended with the value
    // of STILL_ACTIVE (259).
    const bool running = !::GetExitCodeProcess(process, &exitCode) || exitCode == STILL_ACTIVE;
    ::CloseHandle(process);
    return running;
}

bool MoveReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Without MOVEFILE_COPY_ALLOWED a move to another volume fails instead of turning into a copy,
    // which could be seen half done. StagedFile keeps its temporary file beside the target, so it
    // needs only a rename.
    return ::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

MoveOutcome MoveIfFree(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Without MOVEFILE_REPLACE_EXISTING the call itself fails on a taken name, so no separate
    // check is needed that another program could slip past.
    if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH) != 0) {
        return MoveOutcome::Moved;
    }
    const DWORD error = ::GetLastError();
    return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS ? MoveOutcome::NameTaken
                                                                       : MoveOutcome::Failed;
}

// Does nothing: the new folder keeps the owner and access it was created with.
void CopyOwnerAndPermissions(const std::filesystem::path&, const std::filesystem::path&) {}

// Windows has no rename that swaps two names in one step.
ExchangeOutcome ExchangeEntries(const std::filesystem::path&, const std::filesystem::path&) {
    return ExchangeOutcome::Unsupported;
}

// CreateHardLinkW takes the new name first, the reverse of this function's order. Only a taken
// name gives Failed; any other error, a missing source included, is reported as Refused.
LinkOutcome HardLink(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::CreateHardLinkW(to.c_str(), from.c_str(), nullptr) != 0) {
        return LinkOutcome::Linked;
    }
    const DWORD error = ::GetLastError();
    return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS ? LinkOutcome::Failed
                                                                       : LinkOutcome::Refused;
}

void SetPermissions(const std::filesystem::path&, unsigned) {}

void RemoveName(const std::filesystem::path& path) {
    ::DeleteFileW(path.c_str());
}

// MOVEFILE_WRITE_THROUGH has already flushed the renames.
void SyncFolderEntries(const std::filesystem::path&) {}

} // namespace files

// Closes a file that was created but never reached Close, for instance after an exception; nothing
// is flushed explicitly then.
WindowsFileSink::~WindowsFileSink() {
    if (handle_ != nullptr) {
        ::CloseHandle(AsHandle(handle_));
    }
}

bool WindowsFileSink::Create(const std::filesystem::path& path) {
    // CREATE_NEW never opens what already lies at the name.
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    // The failure value is not null, so it must not reach handle_, where the destructor would take
    // it for an open file.
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    handle_ = file;
    return true;
}

bool WindowsFileSink::Write(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        // WriteFile takes a 32-bit length, so large data goes out in pieces of at most 1 GiB: 2.5
        // GiB takes writes of 1, 1 and 0.5 GiB.
        const DWORD chunk = bytes.size() > 0x40000000u ? 0x40000000u : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        // A short write goes round again with the rest; one that writes nothing counts as failed,
        // as the loop would otherwise never end.
        if (!::WriteFile(AsHandle(handle_), bytes.data(), chunk, &written, nullptr) || written == 0) {
            return false;
        }
        bytes = bytes.subspan(written);
    }
    return true;
}

bool WindowsFileSink::Close() {
    // Flushing has to come before closing, and the handle is closed even when the flush fails.
    // Clearing handle_ then keeps the destructor from closing it a second time.
    const bool flushed = ::FlushFileBuffers(AsHandle(handle_)) != 0;
    const bool closed = ::CloseHandle(AsHandle(handle_)) != 0;
    handle_ = nullptr;
    return flushed && closed;
}

// Type, size and bytes are all taken from one open handle, so a file swapped in under the name
// meanwhile cannot mix with them. The sharing flags let others read, write, rename or delete the
// file during the read.
PlainFileContents ReadPlainFile(const std::filesystem::path& path, std::uint64_t maxBytes) {
    using Outcome = PlainFileContents::Outcome;
    PlainFileContents contents;
    // The link itself is opened, never what it points to; a pipe or a device is not a disk file.
    const HANDLE file = ::CreateFileW(
        path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        contents.Found = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? Outcome::Absent
                                                                                        : Outcome::Unreadable;
        return contents;
    }
    // Zeroed because the query is skipped for anything but a disk file; size is then 0 and plain
    // decides alone.
    BY_HANDLE_FILE_INFORMATION information{};
    const bool plain =
        ::GetFileType(file) == FILE_TYPE_DISK && ::GetFileInformationByHandle(file, &information) &&
        (information.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
    const std::uint64_t size =
        (static_cast<std::uint64_t>(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
    if (!plain) {
        contents.Found = Outcome::NotPlain;
    } else if (size > maxBytes) {
        contents.Found = Outcome::TooLarge;
    } else {
        contents.Found = Outcome::Read;
        std::uint8_t chunk[64 * 1024];
        for (;;) {
            DWORD got = 0;
            if (!::ReadFile(file, chunk, sizeof chunk, &got, nullptr)) {
                contents.Found = Outcome::Unreadable;
                break;
            }
            if (got == 0) {
                break;
            }
            contents.Bytes.insert(contents.Bytes.end(), chunk, chunk + got);
            // The file may have grown since its size was taken. With a limit of 100000, chunks of
            // 65536 bytes stop at 131072 at the latest, so at most one chunk too many is held.
            if (contents.Bytes.size() > maxBytes) {
                contents.Found = Outcome::TooLarge;
                break;
            }
        }
        if (contents.Found != Outcome::Read) {
            // Bytes is filled only for Read; a partial read is never handed out.
            contents.Bytes.clear();
        }
    }
    ::CloseHandle(file);
    return contents;
}

struct FolderLock::Held {
    HANDLE file = INVALID_HANDLE_VALUE;
    // All zero, so the locked range starts at offset 0; locking and unlocking must name the same
    // single byte.
    OVERLAPPED range{};
    ~Held() {
        if (file != INVALID_HANDLE_VALUE) {
            ::UnlockFileEx(file, 0, 1, 0, &range);
            ::CloseHandle(file);
        }
    }
};

std::optional<FolderLock> FolderLock::Acquire(const std::filesystem::path& folder) {
    auto held = std::make_unique<Held>();
    const std::filesystem::path lockFile = folder / LockFileName;
    // The first caller creates the lock file, so the folder must allow that. Sharing is left open
    // on purpose: others must be able to open the file too and then wait for the lock, not fail at
    // the open.
    held->file = ::CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                               FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (held->file == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    // Without LOCKFILE_FAIL_IMMEDIATELY this waits until the holder lets go. The byte need not
    // exist, so an empty file will do.
    if (!::LockFileEx(held->file, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &held->range)) {
        return std::nullopt;
    }
    return FolderLock(std::move(held));
}

FolderLock::FolderLock(std::unique_ptr<Held> held) : held_(std::move(held)) {}
// Defaulted here, not in the header, because unique_ptr needs the complete Held to delete it. A
// moved-from lock holds nothing and releases nothing.
FolderLock::FolderLock(FolderLock&&) noexcept = default;
FolderLock& FolderLock::operator=(FolderLock&&) noexcept = default;
FolderLock::~FolderLock() = default;

} // namespace edgewise

#endif
