#pragma once

#include "files/FileMoves.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace edgewise {

// One rename of a change of the picture set: the file known by Id goes from From to To.
struct SetStep {
    std::filesystem::path From;
    std::filesystem::path To;
    FileIdentity Id;
};

// A change of the picture set as a list of renames, each into a free name, written down and flushed
// before the first of them is made.
//
// Why a killed change can always be finished: no file of a plan comes back to a name it has left
// (PlanBuilder refuses such a plan), and the renames are made in order, forwards or, after an error,
// backwards. So the steps done are always the first ones of the list, and step i is done exactly
// when its file is no longer at From: a later step may put another file at that name, never this
// one. Running the list again from the start, doing each step whose file is still at From, therefore
// ends in the plan's last state whatever instant a kill came at; each such step's To is free then,
// since the step that empties it comes before it. Going backwards works the same way with To.
struct SetJournal {
    std::string Change; // what the change is, in a line: "remove 5", "move 5 9", "replace 5", "undo"
    std::vector<SetStep> Steps;
    // Where the new set was built whole beside images/ to be swapped in: that folder's identity when
    // it was built, so that a kill is told to have come before the swap (the folder is still the new
    // set) or after it (the folder is the old one now).
    std::optional<FileIdentity> Staged;

    // The journal as it is stored, its paths relative to programDir.
    std::string Text(const std::filesystem::path& programDir) const;
    // Reads a stored journal; throws std::runtime_error when it is not one.
    static SetJournal Parse(const std::string& text, const std::filesystem::path& programDir);
};

// Builds a plan against the folder as it will be after the steps so far, so that a step whose file is
// missing, whose name is taken or which brings a file back to a name it left is refused at once.
class PlanBuilder {
public:
    explicit PlanBuilder(std::string change) { journal_.Change = std::move(change); }
    // Throws std::runtime_error "Cannot create file <to>" when to is taken, and missingMessage when
    // nothing is at from.
    void move(const std::filesystem::path& from, const std::filesystem::path& to,
              const std::string& missingMessage);
    // Whether a name holds a file after the steps so far.
    bool holds(const std::filesystem::path& name);
    const SetJournal& journal() const { return journal_; }

private:
    struct Name {
        bool Taken = false;             // anything lies there: a file, a link, a folder
        std::optional<FileIdentity> Id; // the plain file there
    };
    Name look(const std::filesystem::path& name);

    SetJournal journal_;
    std::map<std::filesystem::path, Name> names_;
    std::map<std::filesystem::path, std::vector<FileIdentity>> left_; // the files that have left a name
};

// Makes every step not yet done, in order, also after a kill; throws "Cannot create file <path>" on
// the first that cannot be made.
void FinishSteps(const SetJournal& journal);
// Takes back every step done, backwards, after FinishSteps failed; false when one cannot be taken back
// (the journal must then stay, for the next change to finish).
bool UndoSteps(const SetJournal& journal) noexcept;

// The folders whose entries the steps changed.
std::vector<std::filesystem::path> FoldersOf(const SetJournal& journal);

} // namespace edgewise
