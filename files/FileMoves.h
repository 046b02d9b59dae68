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

enum class RenameOutcome { Renamed, NameTaken, Failed };
// Renames from to to only when nothing has that name, so that nothing is ever written over.
RenameOutcome RenameIfFree(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace edgewise
