#pragma once

#include <filesystem>

namespace edgewise::bench {

// Writes a 24-bit bitmap of the given size, row by row, so that even the largest needs no picture
// in memory. Gradients with a little texture; the same bytes on every call.
void WriteLargeBitmap24(const std::filesystem::path& file, int width, int height);

// The large pictures of the loading benchmarks, named WIDTHxHEIGHT.bmp.
inline constexpr int LargeSizes[][2] = {{4000, 3000}, {8000, 8000}};

} // namespace edgewise::bench
