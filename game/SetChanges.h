#pragma once

#include "GameFolder.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace edgewise {

// The game's own pictures, 000 to 002: never removed, moved or replaced.
inline constexpr std::int32_t GameOwnPictureCount = 3;

// What a change of the picture set did.
struct SetChangeDone {
    std::int32_t PictureCount = 0; // the complete pairs now
    std::string Done;              // for the status line: "Removed picture 5"
};

// Each change holds the images folder's lock, as an add does, and first finishes any change that a
// kill left half done. The numbers are those of the set as it is when the lock is taken; the pairs
// after the changed one are renumbered so that the set stays consecutive. The new set is built beside
// images/ and swapped in by one rename, so that whatever instant the program is killed at, the game
// finds the old set or the new one; the next change (or add, or start) clears what a kill left. Where
// the file system cannot swap names (FAT, network folders), the renames are made in place after a
// journal: the game then counts whole pairs only, and the next change makes the set the old one or
// the new one. A pair taken out goes to UndoFolder; the last change can be undone. Errors are
// std::runtime_error with the message; nothing is changed then.

// Takes pair number out of the set.
SetChangeDone RemovePicturePair(const std::filesystem::path& programDir, std::int32_t number);
// Moves pair from to the place to; the pairs between move one place towards from.
SetChangeDone MovePicturePair(const std::filesystem::path& programDir, std::int32_t from, std::int32_t to);
// Puts pair in the place of pair number.
SetChangeDone ReplacePicturePair(const std::filesystem::path& programDir, std::int32_t number,
                                 const EncodedPair& pair);
// Brings the set back to what it was before the last change not yet undone.
SetChangeDone UndoLastChange(const std::filesystem::path& programDir);

// What the last change that can be undone did ("removing picture 5"), or nothing.
std::optional<std::string> LastUndoableChange(const std::filesystem::path& programDir);

// Finishes a change that a kill left half done; for the program's start.
void FinishInterruptedChange(const std::filesystem::path& programDir);

} // namespace edgewise
