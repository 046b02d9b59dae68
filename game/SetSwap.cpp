/*
 * Makes a change of the pictures by building a second folder and exchanging its name with that of
 * images/. MakeStagingFolder comes first and leaves an empty folder, BuildStagedSet fills it from
 * the journal's steps while the old files still have their old names, and SwapInStagedSet
 * exchanges the two. The identity BuildStagedSet returns belongs in the journal's Staged, since
 * StagedSetSwappedIn compares against it to tell the two sides of the swap apart. StepsOutside
 * then gives the renames the swap did not cover.
 */
#include "SetSwap.h"

#include "StopPoint.h"
#include "files/SafeReplace.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace edgewise {

namespace {

constexpr const char* ProbeName = "probe";

// Direct entries only, and compared as written: the journal's paths must spell the folder the same
// way as the argument.
bool InFolder(const std::filesystem::path& path, const std::filesystem::path& folder) {
    return path.parent_path() == folder;
}

// Where each name ends after the steps: the name a file came from, or nothing for a name left empty.
std::map<std::filesystem::path, std::optional<std::filesystem::path>> FinalNames(const SetJournal& journal) {
    std::map<std::filesystem::path, std::optional<std::filesystem::path>> origins;
    for (const SetStep& step : journal.Steps) {
        const auto known = origins.find(step.From);
        // A name met before holds a file moved there earlier, so its first origin is carried on: A
        // to B, then B to C gives C the origin A. The copy is taken before the next line empties
        // that entry.
        const std::optional<std::filesystem::path> origin =
            known == origins.end() ? step.From : known->second;
        origins[step.From] = std::nullopt;
        origins[step.To] = origin;
    }
    return origins;
}

void Link(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (!LinkOrCopyFile(from, to)) {
        throw std::runtime_error(CannotCreateFileMessage(to));
    }
    FileStepDone();
}

// An entry of images/ the steps do not touch, under its own name in the new folder: a file, a link,
// or a folder with everything in it.
void CloneEntry(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(from, error);
    if (std::filesystem::is_regular_file(status)) {
        // Link throws and counts the step itself, hence the return past the common ending below.
        Link(from, to);
        return;
    }
    if (std::filesystem::is_symlink(status)) {
        std::filesystem::copy_symlink(from, to, error);
    } else if (std::filesystem::is_directory(status)) {
        if (std::filesystem::create_directory(to, error)) {
            // A failed increment ends the loop with error set, which is reported below; a failure
            // further down throws from the inner call.
            for (std::filesystem::directory_iterator entry(from, error), end; !error && entry != end;
                 entry.increment(error)) {
                CloneEntry(entry->path(), to / entry->path().filename());
            }
            CopyFolderAccess(from, to); // once filled: a folder may be read-only
        }
    } else {
        error = std::make_error_code(std::errc::not_supported); // a pipe or a device is not carried over
    }
    if (error) {
        throw std::runtime_error(CannotCreateFileMessage(to));
    }
    FileStepDone();
}

} // namespace

bool MakeStagingFolder(const std::filesystem::path& images, const std::filesystem::path& changeFolder) {
    const std::optional<FileIdentity> imagesId = FolderIdentityOf(images);
    const std::optional<FileIdentity> changeId = FolderIdentityOf(changeFolder);
    // A rename cannot cross file systems, so differing devices settle the answer before anything
    // is created.
    if (!imagesId || !changeId || imagesId->Device != changeId->Device) {
        return false;
    }
    // Two empty folders swapped show whether the file system can, before anything is built.
    const std::filesystem::path staged = changeFolder / StagedSetName;
    const std::filesystem::path probe = changeFolder / ProbeName;
    std::error_code error;
    // create_directory also gives false for a folder that exists, so changeFolder must hold
    // neither name yet.
    if (!std::filesystem::create_directory(staged, error) ||
        !std::filesystem::create_directory(probe, error)) {
        throw std::runtime_error(CannotCreateFileMessage(staged));
    }
    const SwapOutcome probed = SwapNames(staged, probe);
    // Swapped or not, both folders are empty, so it does not matter which of them now bears this
    // name.
    std::filesystem::remove(probe, error);
    if (probed == SwapOutcome::Swapped) {
        return true;
    }
    std::filesystem::remove(staged, error);
    // Only this outcome lets the caller choose another way; any other failure is an error.
    if (probed == SwapOutcome::Unsupported) {
        return false;
    }
    throw std::runtime_error(CannotCreateFileMessage(staged));
}

FileIdentity BuildStagedSet(const std::filesystem::path& images, const SetJournal& journal,
                            const std::filesystem::path& changeFolder) {
    const std::filesystem::path staged = changeFolder / StagedSetName;
    const auto finalNames = FinalNames(journal);
    std::error_code error;
    for (std::filesystem::directory_iterator entry(images, error), end; !error && entry != end;
         entry.increment(error)) {
        // Names the steps use, even those left empty, are skipped here and settled by the loop
        // below.
        if (!finalNames.contains(entry->path())) {
            CloneEntry(entry->path(), staged / entry->path().filename());
        }
    }
    if (error) {
        throw std::runtime_error(CannotCreateFileMessage(staged));
    }
    // Links are made from the old names, so no step may have been made yet. With the steps 5 to K
    // and 6 to 5, where K lies outside images/, the new folder gets a 5 linked to the old 6 and no
    // 6, and K is linked to the old 5.
    for (const auto& [name, origin] : finalNames) {
        if (!origin) {
            continue; // left empty
        }
        if (InFolder(name, images)) {
            Link(*origin, staged / name.filename());
        } else if (InFolder(*origin, images)) {
            // A rename between two names outside images/ matches neither branch and is left to
            // StepsOutside.
            Link(*origin, name); // taken out of the set: kept with the change
        }
    }
    CopyFolderAccess(images, staged); // once filled: images/ may be read-only
    SyncFolder(staged);
    FileStepDone();
    const std::optional<FileIdentity> built = FolderIdentityOf(staged);
    if (!built) {
        throw std::runtime_error(CannotCreateFileMessage(staged));
    }
    return *built;
}

FolderLock SwapInStagedSet(const std::filesystem::path& images, const std::filesystem::path& changeFolder) {
    const std::filesystem::path staged = changeFolder / StagedSetName;
    // Locked under its old name, before the swap makes it reachable as images/; without the lock
    // no swap is tried.
    std::optional<FolderLock> lock = FolderLock::Acquire(staged);
    if (!lock || SwapNames(staged, images) != SwapOutcome::Swapped) {
        throw std::runtime_error(CannotCreateFileMessage(images));
    }
    FileStepDone();
    // The exchange changed an entry in each of the two parent folders, so both are flushed.
    SyncFolder(images.parent_path());
    FileStepDone();
    SyncFolder(changeFolder);
    FileStepDone();
    return std::move(*lock);
}

bool StagedSetSwappedIn(const std::filesystem::path& changeFolder, const SetJournal& journal) {
    const std::optional<FileIdentity> now = FolderIdentityOf(changeFolder / StagedSetName);
    // If the new folder was built as node 90 and images/ was node 12, finding 90 here means not
    // swapped and 12 means swapped. Without a recorded identity the answer is no.
    return now && journal.Staged && *now != *journal.Staged;
}

SetJournal StepsOutside(const SetJournal& journal, const std::filesystem::path& images) {
    SetJournal outside;
    outside.Change = journal.Change;
    outside.Staged = journal.Staged;
    for (const SetStep& step : journal.Steps) {
        // A step with even one end in images/ is left out, as the links and the swap have already
        // done its work.
        if (!InFolder(step.From, images) && !InFolder(step.To, images)) {
            outside.Steps.push_back(step);
        }
    }
    return outside;
}

} // namespace edgewise
