#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace edgewise {

// Which file a name holds: a file keeps these two numbers when it is renamed.
struct FileIdentity {
    std::uint64_t Device = 0;
    std::uint64_t Node = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The identity of the plain file at path (a link, a folder or nothing gives none).
std::optional<FileIdentity> IdentityOf(const std::filesystem::path& path);

// The identity of the folder at path itself (a link to a folder gives none).
std::optional<FileIdentity> FolderIdentityOf(const std::filesystem::path& path);

enum class RenameOutcome { Renamed, NameTaken, Failed };
// Renames from to to only when nothing has that name, so that nothing is ever written over.
RenameOutcome RenameIfFree(const std::filesystem::path& from, const std::filesystem::path& to);

enum class SwapOutcome { Swapped, Unsupported, Failed };
// Swaps the names of two entries of one file system in one step, so that whoever looks finds each
// name always taken, by the old entry or the new. Unsupported where the file system cannot (FAT,
// network folders) or the platform has no such call.
SwapOutcome SwapNames(const std::filesystem::path& first, const std::filesystem::path& second);

// Gives the plain file at from the new name to, never replacing anything there: a second link to the
// same file where the file system allows one, a full copy flushed to the disk otherwise. False when to
// cannot be created.
bool LinkOrCopyFile(const std::filesystem::path& from, const std::filesystem::path& to);

// The new folder to takes the owner (where allowed) and the permissions of the folder from.
void CopyFolderAccess(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace edgewise
