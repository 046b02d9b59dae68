#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

namespace edgewise {

// The low-level file operations behind ReplaceFileContents. The seam exists so that a test can
// put a failing writer in place of the real one (e.g. a subclass of the native sink whose Write
// returns false): ReplaceFileContents(target, bytes, sink).
class FileSink {
public:
    virtual ~FileSink() = default;
    // Creates a new file at path; never opens what is already there (a file, a link, a pipe), so
    // nothing is ever written through it. False when it cannot be created.
    virtual bool Create(const std::filesystem::path& path) = 0;
    // Writes all of bytes; false on a failed or short write.
    virtual bool Write(std::span<const std::uint8_t> bytes) = 0;
    // Flushes the data to the disk and closes the file; false when either fails. Called exactly
    // once after every successful Create, also after a failed Write.
    virtual bool Close() = 0;
};

#ifdef _WIN32
// The real file system through Win32 calls (CreateFileW, WriteFile, FlushFileBuffers).
class WindowsFileSink : public FileSink {
public:
    WindowsFileSink() = default;
    WindowsFileSink(const WindowsFileSink&) = delete;
    WindowsFileSink& operator=(const WindowsFileSink&) = delete;
    ~WindowsFileSink() override;

    bool Create(const std::filesystem::path& path) override;
    bool Write(std::span<const std::uint8_t> bytes) override;
    bool Close() override;

private:
    void* handle_ = nullptr;
};
using NativeFileSink = WindowsFileSink;
#else
// The real file system through POSIX calls (open, write, fsync, close).
class PosixFileSink : public FileSink {
public:
    PosixFileSink() = default;
    PosixFileSink(const PosixFileSink&) = delete;
    PosixFileSink& operator=(const PosixFileSink&) = delete;
    ~PosixFileSink() override;

    bool Create(const std::filesystem::path& path) override;
    bool Write(std::span<const std::uint8_t> bytes) override;
    bool Close() override;

private:
    int descriptor_ = -1;
};
using NativeFileSink = PosixFileSink;
#endif

// "Cannot create file <full path of target>", the error of a file that cannot be created or put in place.
std::string CannotCreateFileMessage(const std::filesystem::path& target);

// A file written in full and flushed beside its target under a temporary name of its own, waiting to
// be put in place. Until then the target is untouched; a staged file that is never put in place is
// removed again.
class StagedFile {
public:
    // Writes bytes through sink to a new temporary file in target's folder. Whatever already lies at a
    // temporary name is left alone and another name is taken. Throws std::runtime_error
    // "Cannot create file <target>" or "Stream write error"; nothing stays behind then.
    StagedFile(const std::filesystem::path& target, std::span<const std::uint8_t> bytes, FileSink& sink);
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    ~StagedFile();

    enum class Placement {
        Replace,   // what lies at the target is replaced; a read-only file is refused
        OnlyIfFree // the target name is created, never replaced
    };
    // Puts the file at its target. False (and the staged file removed) when the placement is OnlyIfFree
    // and the name is taken. Throws "Cannot create file <target>" when it cannot be put there (also
    // for a read-only file); the staged file is removed then. A replaced file's permissions are kept;
    // a link at the target is replaced itself and passes nothing on.
    bool PutInPlace(Placement placement);
    // Removes the file put in place, as long as it is still the one this object wrote.
    void RemoveFromPlace();

    const std::filesystem::path& target() const { return target_; }

private:
    void Discard();

    std::filesystem::path target_;
    std::filesystem::path temporary_; // empty once put in place or discarded
    std::uint64_t device_ = 0;        // identity of the written file
    std::uint64_t node_ = 0;
    bool placed_ = false;
};

// The rule for every file this program replaces: a plain file marked read-only (no write permission
// bit at all, whoever runs the program, root included; or one this user may not write) is never
// replaced. ReplaceFileContents and StagedFile keep it themselves; a writer of its own (a PDF, a
// printer's file) asks before it replaces target. A link is replaced itself, so it is never read-only.
bool IsMarkedReadOnly(const std::filesystem::path& target);

// Removes what a staged file left behind when its program was killed before it could: in folder, the
// plain files under the temporary names StagedFile gives (the target's name, the number of the process
// that wrote it, the attempt: "l_img003.gif.4711.0.tmp") whose target's name isOwnTarget accepts and
// whose process no longer runs. Links, pipes, folders, names of any other form and the files of
// running processes (this one's too) stay. Call it holding the folder's lock, so that no program of
// this kind is between staging a file and putting it in place there.
void RemoveAbandonedTemporaries(const std::filesystem::path& folder,
                                const std::function<bool(const std::string& targetName)>& isOwnTarget);

// Flushes folder's entries (new and renamed names) to the disk; what cannot be flushed is left as it is.
void SyncFolder(const std::filesystem::path& folder);

// Makes target hold exactly bytes: stages them beside target through sink, then renames the staged file
// over target, so that target is never empty or partial and an existing target is untouched when
// anything fails. A target marked read-only (no write permission bit, whoever runs the program) is
// never replaced. Throws std::runtime_error "Cannot create file <full path of target>" when the file
// cannot be created or put in place, and "Stream write error" when writing, flushing or closing fails.
void ReplaceFileContents(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                         FileSink& sink);
// The same with the native sink.
void ReplaceFileContents(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);

} // namespace edgewise
