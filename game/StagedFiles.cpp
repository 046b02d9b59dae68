/*
 * Writes a group of files through staged copies, then puts them in place one after another, taking
 * back those already placed when one fails.
 */
#include "StagedFiles.h"

#include <deque>

namespace edgewise {

namespace {

// A staged file with the sink it was written through.
struct Staging {
    // Declared before file, which is constructed with it, and so destroyed after it.
    NativeFileSink sink;
    StagedFile file;
    explicit Staging(const PendingFile& pending) : file(pending.Path, pending.Bytes, sink) {}
};

void RemovePlaced(std::deque<Staging>& staged, std::size_t count) {
    for (std::size_t placed = 0; placed < count; ++placed) {
        staged[placed].file.RemoveFromPlace();
    }
}

} // namespace

bool PlaceAllOrNone(std::span<const PendingFile> files, const PlacementRule& placementFor) {
    // A deque does not move its elements as it grows at the end, so each sink stays where its file
    // was given it.
    std::deque<Staging> staged;
    for (const PendingFile& pending : files) {
        staged.emplace_back(pending);
    }
    for (std::size_t at = 0; at < staged.size(); ++at) {
        StagedFile& file = staged[at].file;
        bool placed = false;
        try {
            placed = file.PutInPlace(placementFor(file.target()));
        } catch (...) {
            // If the file at index 2 fails, files 0 and 1 are removed.
            RemovePlaced(staged, at);
            throw;
        }
        if (!placed) {
            RemovePlaced(staged, at);
            return false;
        }
    }
    return true;
}

} // namespace edgewise
