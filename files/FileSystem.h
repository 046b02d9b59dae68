#pragma once

// The few file-system operations the safe replacement needs, one implementation per platform
// (PosixReplace.cpp, WindowsReplace.cpp). Internal to the files library.

#include <cstdint>
#include <filesystem>

namespace edgewise::files {

// What lies at a name, looked at without following a link.
struct Entry {
    bool Exists = false;
    bool RegularFile = false; // a plain file, not a link, folder or anything else
    bool Folder = false;      // a folder itself, not a link to one
    bool ReadOnly = false;    // a plain file marked read-only
    unsigned Permissions = 0; // a plain file's permission bits (POSIX)
    std::uint64_t Device = 0; // identity: the same file has the same two numbers
    std::uint64_t Node = 0;
};
Entry Inspect(const std::filesystem::path& path);

// A number that no other running process has, for temporary names.
unsigned long ProcessNumber();

// Whether a process with that number runs now (or may: one that cannot be asked counts as running).
bool ProcessIsRunning(unsigned long number);

// Renames from over to, replacing what lies there (a link itself, never its target).
bool MoveReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

enum class MoveOutcome { Moved, NameTaken, Failed };
// Renames from to to only when nothing has that name.
MoveOutcome MoveIfFree(const std::filesystem::path& from, const std::filesystem::path& to);

// Gives a plain file the permission bits (POSIX; nothing elsewhere).
void SetPermissions(const std::filesystem::path& path, unsigned permissions);

// Removes a name (a file or a link, never a folder).
void RemoveName(const std::filesystem::path& path);

enum class ExchangeOutcome { Exchanged, Unsupported, Failed };
// Swaps two names in one step; Unsupported where the file system (or the platform) cannot.
ExchangeOutcome ExchangeEntries(const std::filesystem::path& first, const std::filesystem::path& second);

enum class LinkOutcome { Linked, Refused, Failed };
// Gives the file at from a second name; Refused where the file system allows no such link.
LinkOutcome HardLink(const std::filesystem::path& from, const std::filesystem::path& to);

// Gives to the owner (where allowed) and permission bits of from (POSIX; nothing elsewhere).
void CopyOwnerAndPermissions(const std::filesystem::path& from, const std::filesystem::path& to);

void SyncFolderEntries(const std::filesystem::path& folder);

} // namespace edgewise::files
