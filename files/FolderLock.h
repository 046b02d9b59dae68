#pragma once

#include <filesystem>
#include <memory>
#include <optional>

namespace edgewise {

// An exclusive lock on a folder, shared by every program that takes it there (every copy of this
// program and its tools), held until the object is destroyed. Waits while another holds it.
class FolderLock {
public:
    // Nothing when the folder cannot be opened (missing, not a folder, no access).
    static std::optional<FolderLock> Acquire(const std::filesystem::path& folder);

    FolderLock(FolderLock&&) noexcept;
    FolderLock& operator=(FolderLock&&) noexcept;
    ~FolderLock();

private:
    struct Held;
    explicit FolderLock(std::unique_ptr<Held> held);
    std::unique_ptr<Held> held_;
};

} // namespace edgewise
