#pragma once

// What the tools' tests read back from the files the tools wrote.

#include "FileBytes.h"

#include <QSize>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace edgewise {

using edgewise::test::ReadBytes;

// The logical screen size of a GIF87a file, or 0 x 0 for anything else.
inline QSize GifSize(const std::filesystem::path& path) {
    const std::string bytes = ReadBytes(path);
    if (bytes.size() < 10 || bytes.compare(0, 6, "GIF87a") != 0) {
        return {0, 0};
    }
    const auto byte = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    return {byte(6) | byte(7) << 8, byte(8) | byte(9) << 8};
}

} // namespace edgewise
