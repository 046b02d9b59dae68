#pragma once

#include "SetJournal.h"

#include <filesystem>
#include <optional>

namespace edgewise {

// Beside images/, a folder the game never reads: every change of the picture set has a numbered
// folder there ("000012"). While the change runs it holds the change's journal and the new set built
// whole ("set"); once it is done, the journal is its record ("change"), with the pair it took out of
// the set and the whole old set, so that it can be undone.
std::filesystem::path UndoFolder(const std::filesystem::path& programDir);

// Whether the set has been changed by taking back, replacing or moving pairs.
bool HasChangeFolders(const std::filesystem::path& programDir);

// How many changes are kept for undoing; the pairs of older ones leave the undo folder.
inline constexpr int KeptChanges = 20;

// The names in a change's folder.
inline constexpr const char* JournalName = "journal";
inline constexpr const char* ChangeRecordName = "change";
inline constexpr const char* UndoneRecordName = "undone";

// A new, empty folder for a change, numbered after every other.
std::filesystem::path CreateChangeFolder(const std::filesystem::path& programDir);

// The folder of the last change that can be undone.
std::optional<std::filesystem::path> LastChangeFolder(const std::filesystem::path& programDir);

// The record (or journal) in a change's folder; throws when it cannot be read.
SetJournal ReadRecord(const std::filesystem::path& file, const std::filesystem::path& programDir);

// Flushes the folders the steps changed, then makes the journal the change's record; an undo keeps
// none, so its folder goes with the next cleaning.
void CommitChange(const std::filesystem::path& changeFolder, const SetJournal& journal);

// With the images folder's lock held: finishes a change that a kill or a crash left half done, then
// removes the folders of changes that never began or were undone, and the oldest changes beyond
// KeptChanges. Throws "Cannot create file <path>" when a step cannot be finished.
void FinishInterruptedChangeLocked(const std::filesystem::path& programDir);

} // namespace edgewise
