#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace edgewise {

// The low-level file operations behind ReplaceFileContents. The seam exists so that a test can
// put a failing writer in place of the real one (e.g. a subclass of PosixFileSink whose Write
// returns false): ReplaceFileContents(target, bytes, sink).
class FileSink {
public:
    virtual ~FileSink() = default;
    // Creates the file at path, or truncates it; false when it cannot be created.
    virtual bool Create(const std::filesystem::path& path) = 0;
    // Writes all of bytes; false on a failed or short write.
    virtual bool Write(std::span<const std::uint8_t> bytes) = 0;
    // Flushes the data to the disk and closes the file; false when either fails. Called exactly
    // once after every successful Create, also after a failed Write.
    virtual bool Close() = 0;
};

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

// Name of the temporary file that ReplaceFileContents writes beside target.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& target);

// Makes target hold exactly bytes: writes them to a temporary file in the same folder through sink,
// then renames it over target, so that target is never empty or partial and an existing target is
// untouched when anything fails. The temporary file is removed on every failure. Throws
// std::runtime_error "Cannot create file <full path of target>" when the file cannot be created
// or put in place (also for an existing read-only target), and "Stream write error" when writing,
// flushing or closing fails.
void ReplaceFileContents(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                         FileSink& sink);
// The same with a PosixFileSink.
void ReplaceFileContents(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);

} // namespace edgewise
