/*
 * Replaces a file's contents by way of a temporary file beside it. A sink creates, writes and
 * closes the temporary, which then takes over the target's permissions and is renamed onto it.
 * Until that rename the target is not modified, and a failure after the temporary was created
 * tries to remove it before throwing.
 */
#include "FileWriting.h"

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>

namespace edgewise {

namespace {

[[noreturn]] void ThrowCannotCreate(const std::filesystem::path& target) {
    std::error_code ignored;
    std::filesystem::path full = std::filesystem::absolute(target, ignored);
    // The path is empty when absolute fails; the message then shows the target as it was passed.
    if (full.empty()) {
        full = target;
    }
    throw std::runtime_error("Cannot create file " + full.string());
}

[[noreturn]] void ThrowWriteError() {
    throw std::runtime_error("Stream write error");
}

void RemoveQuietly(const std::filesystem::path& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

// A read-only file cannot be replaced, even though renaming over it would work on POSIX.
bool IsReadOnlyFile(const std::filesystem::path& target) {
    std::error_code error;
    if (!std::filesystem::exists(target, error)) {
        return false;
    }
    return ::access(target.c_str(), W_OK) != 0;
}

// A replaced file keeps its permissions.
void CopyPermissions(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    const auto status = std::filesystem::status(from, error);
    if (!error && std::filesystem::is_regular_file(status)) {
        std::filesystem::permissions(to, status.permissions(), error);
    }
}

} // namespace

PosixFileSink::~PosixFileSink() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

bool PosixFileSink::Create(const std::filesystem::path& path) {
    // O_TRUNC empties a leftover file of that name, while O_NOFOLLOW makes the open fail if the
    // name is a symbolic link.
    descriptor_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
    return descriptor_ >= 0;
}

bool PosixFileSink::Write(std::span<const std::uint8_t> bytes) {
    // A write may take only part: if 4096 of 10000 bytes are accepted, the next round sends the
    // other 5904. A result of 0 counts as failure, so the loop cannot spin on it.
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

bool PosixFileSink::Close() {
    const bool synced = ::fsync(descriptor_) == 0;
    // Runs even after a failed fsync, so that the descriptor is given up; -1 then keeps the
    // destructor from closing it again.
    const bool closed = ::close(descriptor_) == 0;
    descriptor_ = -1;
    return synced && closed;
}

std::filesystem::path TemporaryPathFor(const std::filesystem::path& target) {
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    return temporary;
}

void ReplaceFileContents(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                         FileSink& sink) {
    if (IsReadOnlyFile(target)) {
        ThrowCannotCreate(target);
    }
    const std::filesystem::path temporary = TemporaryPathFor(target);
    if (!sink.Create(temporary)) {
        ThrowCannotCreate(target);
    }
    const bool written = sink.Write(bytes);
    const bool closed = sink.Close();
    if (!written || !closed) {
        RemoveQuietly(temporary);
        ThrowWriteError();
    }
    // Set before the rename, so that the new file already has the old mode when it takes the name.
    // With no existing target the temporary keeps its creation mode.
    CopyPermissions(target, temporary);
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) {
        RemoveQuietly(temporary);
        ThrowCannotCreate(target);
    }
}

void ReplaceFileContents(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
    PosixFileSink sink;
    ReplaceFileContents(target, bytes, sink);
}

} // namespace edgewise
