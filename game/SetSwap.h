#pragma once

#include "SetJournal.h"
#include "files/FolderLock.h"

#include <filesystem>

namespace edgewise {

// A change of the picture set made in one step for the game: the new set is built whole in the
// change's folder as links to the files it keeps, then swapped in for images/ by one rename that
// exchanges the two names. The game finds the old set at every instant before it and the new one at
// every instant after; the old folder, now in the change's folder, keeps every pair of the old set.

// Within a change's folder: the new set while it is built, the old one once it is swapped in.
inline constexpr const char* StagedSetName = "set";

// Makes the change's folder for the new set where sets can be swapped: images/ is a folder (not a
// link) on the change folder's file system, and that file system exchanges names in one step (FAT and
// network folders do not). False, with nothing left, where they cannot.
bool MakeStagingFolder(const std::filesystem::path& images, const std::filesystem::path& changeFolder);

// Builds in changeFolder/set images/ as the journal's steps leave it, each file a link to the one it
// keeps (a copy where links are refused), and links each file the steps take out of images/ at its
// name outside it; then flushes the new folder. Returns the new folder's identity. Throws "Cannot
// create file <path>" when a name cannot be made; images/ is never touched.
FileIdentity BuildStagedSet(const std::filesystem::path& images, const SetJournal& journal,
                            const std::filesystem::path& changeFolder);

// Takes the new folder's lock, then swaps it in for images/ and flushes the folders of both names. The
// lock is held until the change ends, so that a program that opens images/ after the swap waits too.
// Throws "Cannot create file <images>" when the swap cannot be made; nothing is changed then.
FolderLock SwapInStagedSet(const std::filesystem::path& images, const std::filesystem::path& changeFolder);

// Whether the new set of a journal that was staged has been swapped in: after the swap the change's
// folder holds the old folder under that name. A folder gone (its removal cut short) was never
// swapped in.
bool StagedSetSwappedIn(const std::filesystem::path& changeFolder, const SetJournal& journal);

// The journal's steps between names outside images/ (an undo's record set aside): once the new set is
// swapped in, they are all that remain to be made.
SetJournal StepsOutside(const SetJournal& journal, const std::filesystem::path& images);

} // namespace edgewise
