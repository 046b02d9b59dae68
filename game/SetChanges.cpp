#include "SetChanges.h"

#include "ChangeFolders.h"
#include "SetJournal.h"
#include "SetSwap.h"
#include "StopPoint.h"
#include "files/FolderLock.h"
#include "files/SafeReplace.h"

#include <functional>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace edgewise {

namespace {

// Within a change's folder, the pair it took out (or, for an undo, set aside).
constexpr const char* TakenOutline = "l_img.gif";
constexpr const char* TakenSmall = "s_img.gif";
constexpr const char* NewOutline = "new-l_img.gif";
constexpr const char* NewSmall = "new-s_img.gif";
constexpr const char* StaleOutline = "stale-l_img.gif";
constexpr const char* StaleSmall = "stale-s_img.gif";
// Within images/, a pair on its way to another place: names the game never reads.
constexpr const char* MovingOutline = "moving-l_img.gif";
constexpr const char* MovingSmall = "moving-s_img.gif";

std::filesystem::path ImagesFolder(const std::filesystem::path& programDir) {
    return GamePath(programDir, "images");
}

std::string NoSuchPictureMessage(std::int32_t number) {
    return "There is no picture " + std::to_string(number) + " in the game";
}

std::string GameOwnMessage(std::int32_t number) {
    return "Picture " + std::to_string(number) +
           " came with the game; it is never removed, moved or replaced";
}

constexpr const char* MissingKeptPairMessage =
    "The change cannot be undone: the pictures kept for it are missing";

// A number of a pair that may be changed in a set of count pairs.
void RequireChangeable(std::int32_t number, std::int32_t count) {
    if (number >= 0 && number < GameOwnPictureCount) {
        throw std::runtime_error(GameOwnMessage(number));
    }
    if (number < 0 || number >= count) {
        throw std::runtime_error(NoSuchPictureMessage(number));
    }
}

// The plan of a change and what to say when it is done.
struct Planned {
    SetJournal Journal;
    std::string Done;
};

// Plans a change of a set of count pairs; may write files into the change's folder.
using Planner = std::function<Planned(std::int32_t count, const std::filesystem::path& changeFolder)>;

// The folder of a change that never placed its journal (or never swapped its new set in) goes again.
class ChangeFolderGuard {
public:
    explicit ChangeFolderGuard(std::filesystem::path folder) : folder_(std::move(folder)) {}
    ChangeFolderGuard(const ChangeFolderGuard&) = delete;
    ChangeFolderGuard& operator=(const ChangeFolderGuard&) = delete;
    ~ChangeFolderGuard() {
        if (!folder_.empty()) {
            std::error_code ignored;
            std::filesystem::remove(folder_ / JournalName,
                                    ignored); // first: the folder counts for nothing then
            std::filesystem::remove_all(folder_, ignored);
        }
    }
    void dismiss() { folder_.clear(); }

private:
    std::filesystem::path folder_;
};

// Writes a file in full and flushed under its name in a change's folder.
void WriteWhole(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
    NativeFileSink sink;
    StagedFile staged(target, bytes, sink);
    if (!staged.PutInPlace(StagedFile::Placement::OnlyIfFree)) {
        throw std::runtime_error(CannotCreateFileMessage(target));
    }
    FileStepDone();
}

void WriteJournal(const std::filesystem::path& programDir, const std::filesystem::path& folder,
                  const SetJournal& journal) {
    const std::string text = journal.Text(programDir);
    WriteWhole(folder / JournalName,
               std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    SyncFolder(folder);
    FileStepDone();
    SyncFolder(UndoFolder(programDir));
    FileStepDone();
}

// The new set built whole beside images/, then swapped in by one rename: the game sees the old set or
// the new one at every instant. Until the swap, a failure leaves nothing but what the guard removes.
// The new folder's lock is for the caller to hold until the change ends: programs that opened images/
// after the swap wait on it.
FolderLock SwapInChange(const std::filesystem::path& programDir, const std::filesystem::path& folder,
                        ChangeFolderGuard& guard, SetJournal journal) {
    const std::filesystem::path images = ImagesFolder(programDir);
    journal.Staged = BuildStagedSet(images, journal, folder);
    WriteJournal(programDir, folder, journal);
    FolderLock newSetLock = SwapInStagedSet(images, folder);
    guard.dismiss();
    const SetJournal outside = StepsOutside(journal, images);
    FinishSteps(outside);
    CommitChange(folder, outside);
    return newSetLock;
}

// Where names cannot be swapped in one step (FAT, network folders), the renames are made in images/
// one by one after the journal: a kill between them is finished by the next change, add or start.
void RenameInPlace(const std::filesystem::path& programDir, const std::filesystem::path& folder,
                   ChangeFolderGuard& guard, const SetJournal& journal) {
    WriteJournal(programDir, folder, journal);
    guard.dismiss();
    try {
        FinishSteps(journal);
    } catch (...) {
        if (UndoSteps(journal)) {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
        throw;
    }
    CommitChange(folder, journal);
}

// Every change runs so: under the lock, the plan is made and every file it needs written and flushed,
// then the new set is swapped in whole (or, where it cannot be, renamed in place after a journal), and
// the journal is kept as the change's record.
SetChangeDone RunChange(const std::filesystem::path& programDir, const Planner& plan) {
    const std::filesystem::path images = ImagesFolder(programDir);
    const std::optional<FolderLock> lock = FolderLock::Acquire(images);
    if (!lock) {
        throw std::runtime_error(CannotCreateFileMessage(images));
    }
    FinishInterruptedChangeLocked(programDir);
    const std::int32_t count = CountPicturePairs(programDir);
    const std::filesystem::path folder = CreateChangeFolder(programDir);
    ChangeFolderGuard guard(folder);
    const Planned planned = plan(count, folder);
    std::optional<FolderLock> newSetLock;
    if (MakeStagingFolder(images, folder)) {
        newSetLock = SwapInChange(programDir, folder, guard, planned.Journal);
    } else {
        RenameInPlace(programDir, folder, guard, planned.Journal);
    }
    FinishInterruptedChangeLocked(programDir); // the oldest changes beyond those kept leave
    return {CountPicturePairs(programDir), planned.Done};
}

void MovePair(PlanBuilder& plan, const std::filesystem::path& fromOutline,
              const std::filesystem::path& fromSmall, const std::filesystem::path& toOutline,
              const std::filesystem::path& toSmall, const std::string& missing) {
    // The outline first, then the small picture: between the two the pair is incomplete at both
    // names, so the game never counts half of one pair with half of another.
    plan.move(fromOutline, toOutline, missing);
    plan.move(fromSmall, toSmall, missing);
}

void MoveNumbered(PlanBuilder& plan, const std::filesystem::path& programDir, std::int32_t from,
                  std::int32_t to) {
    MovePair(plan, OutlinePicturePath(programDir, from), SmallPicturePath(programDir, from),
             OutlinePicturePath(programDir, to), SmallPicturePath(programDir, to),
             NoSuchPictureMessage(from));
}

// Pair from goes to place to, the pairs between one place towards from.
void PlanMove(PlanBuilder& plan, const std::filesystem::path& programDir, std::int32_t from,
              std::int32_t to) {
    const std::filesystem::path images = ImagesFolder(programDir);
    MovePair(plan, OutlinePicturePath(programDir, from), SmallPicturePath(programDir, from),
             images / MovingOutline, images / MovingSmall, NoSuchPictureMessage(from));
    if (from < to) {
        for (std::int32_t number = from + 1; number <= to; ++number) {
            MoveNumbered(plan, programDir, number, number - 1);
        }
    } else {
        for (std::int32_t number = from - 1; number >= to; --number) {
            MoveNumbered(plan, programDir, number, number + 1);
        }
    }
    MovePair(plan, images / MovingOutline, images / MovingSmall, OutlinePicturePath(programDir, to),
             SmallPicturePath(programDir, to), NoSuchPictureMessage(from));
}

// The pair kept in keptFrom goes back to place number, the pairs from there on one place up.
void PlanInsert(PlanBuilder& plan, const std::filesystem::path& programDir,
                const std::filesystem::path& keptFrom, const std::filesystem::path& changeFolder,
                std::int32_t number, std::int32_t count) {
    // Half a pair after the set is what an add would write over; it is set aside with the undo.
    if (plan.holds(OutlinePicturePath(programDir, count))) {
        plan.move(OutlinePicturePath(programDir, count), changeFolder / StaleOutline, MissingKeptPairMessage);
    }
    if (plan.holds(SmallPicturePath(programDir, count))) {
        plan.move(SmallPicturePath(programDir, count), changeFolder / StaleSmall, MissingKeptPairMessage);
    }
    for (std::int32_t at = count - 1; at >= number; --at) {
        MoveNumbered(plan, programDir, at, at + 1);
    }
    MovePair(plan, keptFrom / TakenOutline, keptFrom / TakenSmall, OutlinePicturePath(programDir, number),
             SmallPicturePath(programDir, number), MissingKeptPairMessage);
}

// A change's record line taken apart: its word and numbers.
struct ChangeLine {
    std::string Word;
    std::int32_t First = -1;
    std::int32_t Second = -1;
};

ChangeLine ReadChangeLine(const std::string& change) {
    std::istringstream words(change);
    ChangeLine line;
    words >> line.Word >> line.First;
    if (line.Word == "move") {
        words >> line.Second;
    }
    if (!words || (line.Word != "remove" && line.Word != "move" && line.Word != "replace")) {
        throw std::runtime_error("The record of a change of the pictures cannot be read");
    }
    return line;
}

std::string Describe(const ChangeLine& line) {
    if (line.Word == "remove") {
        return "taking back picture " + std::to_string(line.First);
    }
    if (line.Word == "move") {
        return "moving picture " + std::to_string(line.First) + " to " + std::to_string(line.Second);
    }
    return "replacing picture " + std::to_string(line.First);
}

} // namespace

SetChangeDone RemovePicturePair(const std::filesystem::path& programDir, std::int32_t number) {
    return RunChange(programDir, [&](std::int32_t count, const std::filesystem::path& folder) {
        RequireChangeable(number, count);
        PlanBuilder plan("remove " + std::to_string(number));
        MovePair(plan, OutlinePicturePath(programDir, number), SmallPicturePath(programDir, number),
                 folder / TakenOutline, folder / TakenSmall, NoSuchPictureMessage(number));
        for (std::int32_t at = number + 1; at < count; ++at) {
            MoveNumbered(plan, programDir, at, at - 1);
        }
        return Planned{plan.journal(), "Took back picture " + std::to_string(number)};
    });
}

SetChangeDone MovePicturePair(const std::filesystem::path& programDir, std::int32_t from, std::int32_t to) {
    return RunChange(programDir, [&](std::int32_t count, const std::filesystem::path&) {
        RequireChangeable(from, count);
        RequireChangeable(to, count);
        if (from == to) {
            throw std::runtime_error("Picture " + std::to_string(from) + " is at that place already");
        }
        PlanBuilder plan("move " + std::to_string(from) + " " + std::to_string(to));
        PlanMove(plan, programDir, from, to);
        return Planned{plan.journal(), "Moved picture " + std::to_string(from) + " to " + std::to_string(to)};
    });
}

SetChangeDone ReplacePicturePair(const std::filesystem::path& programDir, std::int32_t number,
                                 const EncodedPair& pair) {
    return RunChange(programDir, [&](std::int32_t count, const std::filesystem::path& folder) {
        RequireChangeable(number, count);
        WriteWhole(folder / NewOutline, pair.Outline);
        WriteWhole(folder / NewSmall, pair.Small);
        PlanBuilder plan("replace " + std::to_string(number));
        MovePair(plan, OutlinePicturePath(programDir, number), SmallPicturePath(programDir, number),
                 folder / TakenOutline, folder / TakenSmall, NoSuchPictureMessage(number));
        MovePair(plan, folder / NewOutline, folder / NewSmall, OutlinePicturePath(programDir, number),
                 SmallPicturePath(programDir, number), NoSuchPictureMessage(number));
        return Planned{plan.journal(), "Replaced picture " + std::to_string(number)};
    });
}

SetChangeDone UndoLastChange(const std::filesystem::path& programDir) {
    return RunChange(programDir, [&](std::int32_t count, const std::filesystem::path& folder) {
        const std::optional<std::filesystem::path> kept = LastChangeFolder(programDir);
        if (!kept) {
            throw std::runtime_error("There is no change to undo");
        }
        const ChangeLine line = ReadChangeLine(ReadRecord(*kept / ChangeRecordName, programDir).Change);
        PlanBuilder plan("undo " + std::to_string(line.First));
        if (line.Word == "remove") {
            if (line.First < GameOwnPictureCount || line.First > count) {
                throw std::runtime_error(MissingKeptPairMessage);
            }
            PlanInsert(plan, programDir, *kept, folder, line.First, count);
        } else if (line.Word == "move") {
            RequireChangeable(line.First, count);
            RequireChangeable(line.Second, count);
            PlanMove(plan, programDir, line.Second, line.First);
        } else {
            RequireChangeable(line.First, count);
            MovePair(plan, OutlinePicturePath(programDir, line.First),
                     SmallPicturePath(programDir, line.First), folder / TakenOutline, folder / TakenSmall,
                     NoSuchPictureMessage(line.First));
            MovePair(plan, *kept / TakenOutline, *kept / TakenSmall,
                     OutlinePicturePath(programDir, line.First), SmallPicturePath(programDir, line.First),
                     MissingKeptPairMessage);
        }
        // The record goes with the same journal, so that the change is undone once only.
        plan.move(*kept / ChangeRecordName, *kept / UndoneRecordName, MissingKeptPairMessage);
        return Planned{plan.journal(), "Undid " + Describe(line)};
    });
}

std::optional<std::string> LastUndoableChange(const std::filesystem::path& programDir) {
    const std::optional<std::filesystem::path> kept = LastChangeFolder(programDir);
    if (!kept) {
        return std::nullopt;
    }
    return Describe(ReadChangeLine(ReadRecord(*kept / ChangeRecordName, programDir).Change));
}

void FinishInterruptedChange(const std::filesystem::path& programDir) {
    const std::filesystem::path images = ImagesFolder(programDir);
    const std::optional<FolderLock> lock = FolderLock::Acquire(images);
    if (!lock) {
        throw std::runtime_error(CannotCreateFileMessage(images));
    }
    FinishInterruptedChangeLocked(programDir);
}

} // namespace edgewise
