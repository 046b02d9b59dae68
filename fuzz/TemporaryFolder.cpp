#include "TemporaryFolder.h"

#include "FuzzInput.h"

#include <cstdlib>
#include <string>
#include <system_error>
#include <unistd.h>

namespace edgewise::fuzz {

namespace {

class OwnedFolder {
public:
    OwnedFolder() {
        std::error_code error;
        std::string pattern = (std::filesystem::temp_directory_path(error) / "edgewise-fuzz-XXXXXX").string();
        if (error || ::mkdtemp(pattern.data()) == nullptr) {
            Fail("cannot create a temporary folder");
        }
        path_ = pattern;
    }
    OwnedFolder(const OwnedFolder&) = delete;
    OwnedFolder& operator=(const OwnedFolder&) = delete;
    ~OwnedFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace

const std::filesystem::path& TemporaryFolder() {
    static const OwnedFolder folder;
    return folder.path();
}

} // namespace edgewise::fuzz
