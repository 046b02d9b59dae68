#include "FileMoves.h"

#include "FileSystem.h"

namespace edgewise {

std::optional<FileIdentity> IdentityOf(const std::filesystem::path& path) {
    const files::Entry entry = files::Inspect(path);
    if (!entry.RegularFile) {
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
    return RenameOutcome::Failed;
}

} // namespace edgewise
