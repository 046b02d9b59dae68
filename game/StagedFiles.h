#pragma once

#include "files/SafeReplace.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

namespace edgewise {

// One file to be written whole under its final name.
struct PendingFile {
    std::filesystem::path Path;
    std::span<const std::uint8_t> Bytes;
};

// How each target is to be put in place.
using PlacementRule = std::function<StagedFile::Placement(const std::filesystem::path& target)>;

// Writes every file in full beside its target first, then puts them in place in order, each as
// placementFor says. When one cannot be put in place, the ones placed before it are removed again, so
// that either all of them are in place or none: false when a free name was taken meanwhile, the error
// thrown again otherwise. Flushing the folders' entries is left to the caller, once for all files.
bool PlaceAllOrNone(std::span<const PendingFile> files, const PlacementRule& placementFor);

} // namespace edgewise
