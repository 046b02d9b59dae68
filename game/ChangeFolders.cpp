/*
 * Keeps the numbered folders that let a change of the picture set be finished after an
 * interruption or undone later. The files inside a folder carry its state: a journal marks a
 * change still to be finished, a record a completed one, and a folder with neither is disposable.
 * CommitChange moves a folder from the first state to the second, and the recovery at the end
 * finishes the journals it finds before it cleans up. That order matters, because the cleaning
 * looks for the record alone and would delete an unfinished change.
 */
#include "ChangeFolders.h"

#include "GameFolder.h"
#include "SetSwap.h"
#include "StopPoint.h"
#include "files/PlainFile.h"
#include "files/SafeReplace.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace edgewise {

namespace {

// A minimum width only: number 12 becomes "000012", while a seven-digit number keeps all its
// digits. The order of changes therefore rests on the parsed number, not on the text of the name.
constexpr int FolderNumberWidth = 6;
constexpr std::uint64_t LargestRecord = 16 * 1024 * 1024;

bool IsPlainFile(const std::filesystem::path& path) {
    return IdentityOf(path).has_value();
}

// The numbered change folders, oldest first.
std::vector<std::pair<long long, std::filesystem::path>>
ChangeFolders(const std::filesystem::path& programDir) {
    std::vector<std::pair<long long, std::filesystem::path>> folders;
    std::error_code error;
    // A folder that cannot be opened, or an error on the way, ends the loop without throwing, so a
    // missing undo folder simply gives an empty list.
    for (std::filesystem::directory_iterator entry(UndoFolder(programDir), error), end;
         !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        long long number = 0;
        const auto [last, failed] = std::from_chars(name.data(), name.data() + name.size(), number);
        std::error_code ignored;
        // The whole name must parse as a number, so "12a" is passed over. The status is taken
        // without following links, so a link to a folder is not counted as a change.
        if (failed == std::errc() && last == name.data() + name.size() &&
            std::filesystem::is_directory(std::filesystem::symlink_status(entry->path(), ignored))) {
            folders.emplace_back(number, entry->path());
        }
    }
    std::sort(folders.begin(), folders.end());
    return folders;
}

void RemoveFolder(const std::filesystem::path& folder) {
    std::error_code ignored;
    // The record and the journal first: a removal cut short leaves a folder that counts for nothing.
    std::filesystem::remove(folder / ChangeRecordName, ignored);
    std::filesystem::remove(folder / JournalName, ignored);
    std::filesystem::remove_all(folder, ignored);
    FileStepDone();
}

void FinishJournal(const std::filesystem::path& changeFolder, const std::filesystem::path& programDir) {
    const SetJournal journal = ReadRecord(changeFolder / JournalName, programDir);
    if (journal.Staged) {
        // Killed before the swap, the set is the old one and the folder a leftover; after it, the
        // steps outside images/ remain.
        if (!StagedSetSwappedIn(changeFolder, journal)) {
            RemoveFolder(changeFolder);
            return;
        }
        const SetJournal outside = StepsOutside(journal, GamePath(programDir, "images"));
        FinishSteps(outside);
        CommitChange(changeFolder, outside);
        return;
    }
    FinishSteps(journal);
    CommitChange(changeFolder, journal);
}

// Changes that never began (no journal was placed) or were undone have no record; the oldest records
// beyond those kept go too.
void CleanUndoFolder(const std::filesystem::path& programDir) {
    std::vector<std::filesystem::path> kept;
    for (const auto& [number, folder] : ChangeFolders(programDir)) {
        if (IsPlainFile(folder / ChangeRecordName)) {
            kept.push_back(folder);
        } else {
            RemoveFolder(folder);
        }
    }
    // The list runs from oldest to newest, so the front goes first: with 23 records and 20 kept,
    // positions 0, 1 and 2 are removed. Adding on the left avoids subtracting from an unsigned
    // size, which would wrap around when fewer than 20 exist.
    for (std::size_t at = 0; at + KeptChanges < kept.size(); ++at) {
        RemoveFolder(kept[at]);
    }
}

} // namespace

std::filesystem::path UndoFolder(const std::filesystem::path& programDir) {
    return GamePath(programDir, "images-undo");
}

// Cleaning removes only the numbered folders inside, so this stays true after the last of them is
// gone.
bool HasChangeFolders(const std::filesystem::path& programDir) {
    std::error_code ignored;
    return std::filesystem::is_directory(UndoFolder(programDir), ignored);
}

std::filesystem::path CreateChangeFolder(const std::filesystem::path& programDir) {
    const std::filesystem::path root = UndoFolder(programDir);
    std::error_code error;
    std::filesystem::create_directory(root, error);
    const auto folders = ChangeFolders(programDir);
    // One above the highest number present, not the count: with 000003 and 000012 left, the next
    // is 000013.
    const long long number = folders.empty() ? 1 : folders.back().first + 1;
    const std::filesystem::path folder = root / ZeroPad(static_cast<std::int32_t>(number), FolderNumberWidth);
    // An undo folder that already exists sets no error, but an existing numbered folder makes the
    // second call return false and so throws. Two changes can never share a folder.
    if (error || !std::filesystem::create_directory(folder, error)) {
        throw std::runtime_error(CannotCreateFileMessage(folder));
    }
    FileStepDone();
    return folder;
}

std::optional<std::filesystem::path> LastChangeFolder(const std::filesystem::path& programDir) {
    const auto folders = ChangeFolders(programDir);
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
        if (IsPlainFile(folder->second / ChangeRecordName) && !IsPlainFile(folder->second / JournalName)) {
            return folder->second;
        }
    }
    return std::nullopt;
}

SetJournal ReadRecord(const std::filesystem::path& file, const std::filesystem::path& programDir) {
    const PlainFileContents contents = ReadPlainFile(file, LargestRecord);
    if (contents.Found != PlainFileContents::Outcome::Read) {
        throw std::runtime_error("The record of a change of the pictures cannot be read: " + file.string());
    }
    return SetJournal::Parse(std::string(contents.Bytes.begin(), contents.Bytes.end()), programDir);
}

void CommitChange(const std::filesystem::path& changeFolder, const SetJournal& journal) {
    for (const std::filesystem::path& folder : FoldersOf(journal)) {
        SyncFolder(folder);
        FileStepDone();
    }
    // Not flushed: should the disk lose this, the next change finds the journal again, every step of it
    // done, and commits it once more.
    if (journal.Change.starts_with("undo")) {
        std::error_code ignored;
        // If the removal fails, the journal stays and the next recovery goes through the undo
        // again.
        std::filesystem::remove(changeFolder / JournalName, ignored);
    } else if (RenameIfFree(changeFolder / JournalName, changeFolder / ChangeRecordName) !=
               RenameOutcome::Renamed) {
        throw std::runtime_error(CannotCreateFileMessage(changeFolder / ChangeRecordName));
    }
    FileStepDone();
}

void FinishInterruptedChangeLocked(const std::filesystem::path& programDir) {
    // The list is taken before the loop, so a folder removed while its journal is being finished
    // does not disturb the iteration. An exception here skips the cleaning and leaves the
    // remaining journals for the next call.
    for (const auto& [number, folder] : ChangeFolders(programDir)) {
        if (IsPlainFile(folder / JournalName)) {
            FinishJournal(folder, programDir);
        }
    }
    CleanUndoFolder(programDir);
}

} // namespace edgewise
