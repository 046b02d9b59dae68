// Writes the large pictures of the loading benchmarks into a folder, for measuring the peak memory
// of loading them in a process of its own (scripts/bench runs edgewise-pair under /usr/bin/time).
#include "bench/LargeBitmaps.h"

#include <exception>
#include <iostream>
#include <string>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: edgewise_large_bitmaps FOLDER\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        for (const auto& size : edgewise::bench::LargeSizes) {
            edgewise::bench::WriteLargeBitmap24(
                folder / (std::to_string(size[0]) + "x" + std::to_string(size[1]) + ".bmp"), size[0],
                size[1]);
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
