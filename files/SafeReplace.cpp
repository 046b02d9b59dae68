/*
 * Replaces a file by writing the new bytes in full to a temporary file beside it and then renaming
 * that over the target. ReplaceFileContents refuses a read-only target, lets StagedFile write and
 * flush through the sink, has PutInPlace rename, and last flushes the folder. StagedFile owns its
 * temporary file as long as temporary_ is not empty, so each way out either renames the file or
 * removes it. RemoveAbandonedTemporaries parses the same name pattern backwards to clear up after
 * processes that died in between.
 */
#include "SafeReplace.h"

#include "FileSystem.h"

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace edgewise {

namespace {

// Temporary names taken in a row before giving up: each one that is taken already lies in the folder.
constexpr unsigned TemporaryNameAttempts = 100;

[[noreturn]] void ThrowCannotCreate(const std::filesystem::path& target) {
    throw std::runtime_error(CannotCreateFileMessage(target));
}

[[noreturn]] void ThrowWriteError() {
    throw std::runtime_error("Stream write error");
}

// Beside the target, named after it, this process and the attempt, so that two programs writing
// into one folder never share a temporary file.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& target, unsigned attempt) {
    std::filesystem::path temporary = target;
    temporary += "." + std::to_string(files::ProcessNumber()) + "." + std::to_string(attempt) + ".tmp";
    return temporary;
}

// A temporary name taken apart: the target's name and the number of the process that wrote it.
struct TemporaryName {
    // A copy, not a view: the text it is cut from is a temporary string in
    // RemoveAbandonedTemporaries.
    std::string Target;
    unsigned long Process = 0;
};

// The part of text after its last "." when that is a number of decimal digits, and text before it.
std::optional<unsigned long> CutNumberAtEnd(std::string_view& text) {
    const std::size_t dot = text.rfind('.');
    if (dot == std::string_view::npos || dot + 1 == text.size()) {
        return std::nullopt;
    }
    const std::string_view digits = text.substr(dot + 1);
    unsigned long number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // A sign, a letter or a number too large for unsigned long is refused here, and text is left
    // as it was. It is shortened only on success, which lets calls be chained.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    text = text.substr(0, dot);
    return number;
}

// The name as TemporaryPathFor writes it ("<target>.<process>.<attempt>.tmp"), or nothing.
std::optional<TemporaryName> ReadTemporaryName(std::string_view name) {
    constexpr std::string_view TemporaryEnding = ".tmp";
    if (name.size() <= TemporaryEnding.size() || !name.ends_with(TemporaryEnding)) {
        return std::nullopt;
    }
    name.remove_suffix(TemporaryEnding.size());
    // The attempt comes off first, then the process: "a.gif.12.3.tmp" becomes "a.gif.12.3", then
    // "a.gif.12", then "a.gif" with process 12. ".12.3.tmp" leaves no target name and is refused.
    if (!CutNumberAtEnd(name)) {
        return std::nullopt;
    }
    const std::optional<unsigned long> process = CutNumberAtEnd(name);
    if (!process || name.empty()) {
        return std::nullopt;
    }
    return TemporaryName{std::string(name), *process};
}

} // namespace

std::string CannotCreateFileMessage(const std::filesystem::path& target) {
    std::error_code ignored;
    std::filesystem::path full = std::filesystem::absolute(target, ignored);
    // absolute() gives an empty path when it fails; the message then shows the path as it was
    // given.
    if (full.empty()) {
        full = target;
    }
    return "Cannot create file " + full.string();
}

StagedFile::StagedFile(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                       FileSink& sink)
    : target_(target) {
    // Attempts run from 0 to 99. A failed Create leads to the next name only when something lies
    // at the candidate; with nothing there the folder itself is the likely trouble, and another
    // name would not help.
    for (unsigned attempt = 0; temporary_.empty(); ++attempt) {
        const std::filesystem::path candidate = TemporaryPathFor(target, attempt);
        if (sink.Create(candidate)) {
            temporary_ = candidate;
        } else if (!files::Inspect(candidate).Exists || attempt + 1 == TemporaryNameAttempts) {
            ThrowCannotCreate(target);
        }
    }
    const bool written = sink.Write(bytes);
    const bool closed = sink.Close();
    if (!written || !closed) {
        // A constructor that throws runs no destructor, so the temporary file has to be removed
        // here.
        Discard();
        ThrowWriteError();
    }
    // A rename keeps this identity, so RemoveFromPlace can later recognise the file under the
    // target's name.
    const files::Entry staged = files::Inspect(temporary_);
    device_ = staged.Device;
    node_ = staged.Node;
}

StagedFile::~StagedFile() {
    Discard();
}

void StagedFile::Discard() {
    if (!temporary_.empty()) {
        files::RemoveName(temporary_);
        temporary_.clear();
    }
}

bool StagedFile::PutInPlace(Placement placement) {
    if (placement == Placement::OnlyIfFree) {
        switch (files::MoveIfFree(temporary_, target_)) {
        case files::MoveOutcome::Moved:
            // The name now belongs to the target; clearing it keeps the destructor from removing
            // anything.
            temporary_.clear();
            placed_ = true;
            return true;
        case files::MoveOutcome::NameTaken:
            Discard();
            return false;
        case files::MoveOutcome::Failed:
            Discard();
            ThrowCannotCreate(target_);
        }
    }
    const files::Entry existing = files::Inspect(target_);
    if (existing.ReadOnly) {
        Discard();
        ThrowCannotCreate(target_);
    }
    // A replaced file keeps its permissions; a link's target lends none.
    if (existing.RegularFile) {
        // Set before the rename, so that the target never appears with other permissions than it
        // had.
        files::SetPermissions(temporary_, existing.Permissions);
    }
    if (!files::MoveReplacing(temporary_, target_)) {
        Discard();
        ThrowCannotCreate(target_);
    }
    temporary_.clear();
    placed_ = true;
    return true;
}

void StagedFile::RemoveFromPlace() {
    if (!placed_) {
        return;
    }
    const files::Entry there = files::Inspect(target_);
    // Another program may have replaced the target since; its file has another identity and stays.
    if (there.RegularFile && there.Device == device_ && there.Node == node_) {
        files::RemoveName(target_);
    }
    placed_ = false;
}

bool IsMarkedReadOnly(const std::filesystem::path& target) {
    return files::Inspect(target).ReadOnly;
}

void RemoveAbandonedTemporaries(const std::filesystem::path& folder,
                                const std::function<bool(const std::string& targetName)>& isOwnTarget) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::filesystem::path& path = entry->path();
        const std::optional<TemporaryName> name = ReadTemporaryName(path.filename().string());
        // A process number that has been given out again counts as running, so such a file stays
        // until a later call.
        if (name && isOwnTarget(name->Target) && !files::ProcessIsRunning(name->Process) &&
            files::Inspect(path).RegularFile) {
            files::RemoveName(path);
        }
    }
}

void SyncFolder(const std::filesystem::path& folder) {
    files::SyncFolderEntries(folder);
}

void ReplaceFileContents(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                         FileSink& sink) {
    // Refused before anything is written, so that no temporary file appears either.
    if (IsMarkedReadOnly(target)) {
        ThrowCannotCreate(target);
    }
    StagedFile staged(target, bytes, sink);
    staged.PutInPlace(StagedFile::Placement::Replace);
    // A bare name such as "out.gif" has no parent path and lies in the current folder.
    SyncFolder(target.has_parent_path() ? target.parent_path() : std::filesystem::path("."));
}

void ReplaceFileContents(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
    NativeFileSink sink;
    ReplaceFileContents(target, bytes, sink);
}

} // namespace edgewise
