#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace edgewise {

// What reading a file that must be a plain file found.
struct PlainFileContents {
    enum class Outcome {
        Read,      // a plain file, read whole into Bytes
        Absent,    // nothing has that name
        NotPlain,  // a link, a folder, a pipe, a device...: not opened, or not read
        TooLarge,  // a plain file larger than allowed: not read
        Unreadable // a plain file that cannot be opened or read
    };
    Outcome Found = Outcome::Absent;
    std::vector<std::uint8_t> Bytes;
};

// Reads path whole when it is a plain file of at most maxBytes. A link is never followed (what it
// points to may be anything on the machine), and opening never waits: a pipe or a device put at the
// name is found by its type and not read.
PlainFileContents ReadPlainFile(const std::filesystem::path& path, std::uint64_t maxBytes);

} // namespace edgewise
