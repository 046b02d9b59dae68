#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace edgewise::test {

// A file's whole contents; empty when it cannot be read.
inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes bytes as the file's whole contents, making its folders first.
inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path());
    }
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace edgewise::test
