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
        // A run that must repeat exactly names its folder: a random name would reach the code under
        // test as text, and its letters change which branches run.
        if (const char* fixed = std::getenv("EDGEWISE_FUZZ_FOLDER"); fixed != nullptr && *fixed != '\0') {
            std::error_code error;
            if (!std::filesystem::create_directory(fixed, error) || error) {
                Fail("cannot create the folder EDGEWISE_FUZZ_FOLDER names (it must not exist yet)");
            }
            path_ = fixed;
            return;
        }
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
