/*
 * Maps the results of the platform file functions to this module's own outcomes, and adds a copy
 * for places where a hard link is refused. An identity is the pair of device and node, so it
 * belongs to the entry and not to its path.
 */
#include "FileMoves.h"

#include "FileSystem.h"
#include "PlainFile.h"
#include "SafeReplace.h"

#include <limits>

namespace edgewise {

std::optional<FileIdentity> IdentityOf(const std::filesystem::path& path) {
    const files::Entry entry = files::Inspect(path);
    if (!entry.RegularFile) {
        return std::nullopt;
    }
    return FileIdentity{entry.Device, entry.Node};
}

std::optional<FileIdentity> FolderIdentityOf(const std::filesystem::path& path) {
    const files::Entry entry = files::Inspect(path);
    if (!entry.Folder) {
        return std::nullopt;
    }
    return FileIdentity{entry.Device, entry.Node};
}

RenameOutcome RenameIfFree(const std::filesystem::path& from, const std::filesystem::path& to) {
    switch (files::MoveIfFree(from, to)) {
    case files::MoveOutcome::Moved:
        return RenameOutcome::Renamed;
    case files::MoveOutcome::NameTaken:
        return RenameOutcome::NameTaken;
    case files::MoveOutcome::Failed:
        break;
    }
    // Reached only when the move failed for a reason other than a taken name.
    return RenameOutcome::Failed;
}

SwapOutcome SwapNames(const std::filesystem::path& first, const std::filesystem::path& second) {
    switch (files::ExchangeEntries(first, second)) {
    case files::ExchangeOutcome::Exchanged:
        return SwapOutcome::Swapped;
    case files::ExchangeOutcome::Unsupported:
        return SwapOutcome::Unsupported;
    case files::ExchangeOutcome::Failed:
        break;
    }
    return SwapOutcome::Failed;
}

bool LinkOrCopyFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    switch (files::HardLink(from, to)) {
    case files::LinkOutcome::Linked:
        return true;
    case files::LinkOutcome::Failed:
        return false;
    // Only a refused link goes on to the copy; a failed one has already returned.
    case files::LinkOutcome::Refused:
        break;
    }
    // The largest limit lets a file of any size through. The source is read completely before the
    // target is created, so an unreadable source leaves no new file behind.
    const PlainFileContents contents = ReadPlainFile(from, std::numeric_limits<std::uint64_t>::max());
    if (contents.Found != PlainFileContents::Outcome::Read) {
        return false;
    }
    NativeFileSink sink;
    if (!sink.Create(to)) {
        return false;
    }
    // Closing counts as part of writing: if either fails, the incomplete copy is removed.
    if (!sink.Write(contents.Bytes) || !sink.Close()) {
        files::RemoveName(to);
        return false;
    }
    return true;
}

void CopyFolderAccess(const std::filesystem::path& from, const std::filesystem::path& to) {
    files::CopyOwnerAndPermissions(from, to);
}

} // namespace edgewise
