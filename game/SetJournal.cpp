/*
 * Keeps a change of the pictures as a list of renames: PlanBuilder builds the list, Text and Parse
 * turn it into lines and back, FinishSteps and UndoSteps carry it out in either direction.
 * PlanBuilder checks each move against its own picture of the folder and renames nothing itself.
 * Both runners go through Renamed, which looks at the identity of the file on disk to see whether
 * a step still has to be made, so a half-done list can be run again from its start or its end.
 */
#include "SetJournal.h"

#include "StopPoint.h"
#include "files/SafeReplace.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace edgewise {

namespace {

constexpr std::string_view JournalHeader = "edgewise set change";
constexpr std::string_view StagedWord = "staged";

[[noreturn]] void ThrowNotAJournal() {
    throw std::runtime_error("The record of an unfinished change of the pictures cannot be read");
}

// The whole text must be digits that fit 64 bits: "", "-1", "12x" and a number too large all end
// in ThrowNotAJournal.
std::uint64_t ReadNumber(std::string_view text) {
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) {
        ThrowNotAJournal();
    }
    return number;
}

// A path of the game folder as the journal keeps it, and back. Only names this program made are kept,
// so a step's name never leaves the game folder.
std::string Relative(const std::filesystem::path& path, const std::filesystem::path& programDir) {
    return path.lexically_relative(programDir).generic_string();
}

std::filesystem::path InGame(std::string_view relative, const std::filesystem::path& programDir) {
    // Normalising first folds inner ".." parts to the front, so one look at the first part is
    // enough: "images/../../x" becomes "../x" and is refused.
    const std::filesystem::path name = std::filesystem::path(relative).lexically_normal();
    if (relative.empty() || name.is_absolute() || *name.begin() == "..") {
        ThrowNotAJournal();
    }
    return (programDir / name).make_preferred();
}

// Empty fields are kept, so "a", two tabs and "b" give three fields. The views point into line's
// buffer and hold only until that line changes.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string_view::npos ? line.npos : tab - start));
        if (tab == std::string_view::npos) {
            return fields;
        }
        start = tab + 1;
    }
}

// False only when the step's file is still at from and could not be renamed. Only a rename really
// made counts as a file step.
bool Renamed(const SetStep& step, const std::filesystem::path& from, const std::filesystem::path& to) {
    if (IdentityOf(from) != step.Id) {
        return true; // done already (or, backwards, not done)
    }
    const bool renamed = RenameIfFree(from, to) == RenameOutcome::Renamed;
    if (renamed) {
        FileStepDone();
    }
    return renamed;
}

} // namespace

std::string SetJournal::Text(const std::filesystem::path& programDir) const {
    std::string text = std::string(JournalHeader) + "\n" + Change + "\n";
    // Must come before the steps, since Parse takes this line nowhere else.
    if (Staged) {
        text += std::string(StagedWord) + "\t" + std::to_string(Staged->Device) + "\t" +
                std::to_string(Staged->Node) + "\n";
    }
    for (const SetStep& step : Steps) {
        text += std::to_string(step.Id.Device) + "\t" + std::to_string(step.Id.Node) + "\t" +
                Relative(step.From, programDir) + "\t" + Relative(step.To, programDir) + "\n";
    }
    return text + "end\n";
}

SetJournal SetJournal::Parse(const std::string& text, const std::filesystem::path& programDir) {
    std::istringstream lines(text);
    std::string line;
    SetJournal journal;
    if (!std::getline(lines, line) || line != JournalHeader || !std::getline(lines, journal.Change)) {
        ThrowNotAJournal();
    }
    while (std::getline(lines, line)) {
        // Only this line makes the journal complete; a text that stops earlier leaves the loop and
        // is refused.
        if (line == "end") {
            return journal;
        }
        const std::vector<std::string_view> fields = Fields(line);
        // A second staged line, or one after a step, falls through to the field count below and is
        // refused there.
        if (fields.size() == 3 && fields[0] == StagedWord && !journal.Staged && journal.Steps.empty()) {
            journal.Staged = FileIdentity{ReadNumber(fields[1]), ReadNumber(fields[2])};
            continue;
        }
        if (fields.size() != 4) {
            ThrowNotAJournal();
        }
        // The stored line has the identity first, SetStep has it last.
        journal.Steps.push_back({InGame(fields[2], programDir),
                                 InGame(fields[3], programDir),
                                 {ReadNumber(fields[0]), ReadNumber(fields[1])}});
    }
    ThrowNotAJournal(); // cut short
}

// The disk is asked once for each name; from then on names_ answers, because move records there
// what the disk does not show yet.
PlanBuilder::Name PlanBuilder::look(const std::filesystem::path& name) {
    const auto known = names_.find(name);
    if (known != names_.end()) {
        return known->second;
    }
    std::error_code ignored;
    // symlink_status does not follow links, so a link that leads nowhere still makes its name
    // taken.
    return names_[name] = {std::filesystem::exists(std::filesystem::symlink_status(name, ignored)),
                           IdentityOf(name)};
}

bool PlanBuilder::holds(const std::filesystem::path& name) {
    return look(name).Taken;
}

void PlanBuilder::move(const std::filesystem::path& from, const std::filesystem::path& to,
                       const std::string& missingMessage) {
    const std::optional<FileIdentity> file = look(from).Id;
    if (!file) {
        throw std::runtime_error(missingMessage);
    }
    if (look(to).Taken) {
        throw std::runtime_error(CannotCreateFileMessage(to));
    }
    // Another file may take a name that was left, but not the same one. If X went from A to B and
    // back to A, a second run would find X at A and make the first step again.
    const std::vector<FileIdentity>& gone = left_[to];
    if (std::find(gone.begin(), gone.end(), *file) != gone.end()) {
        throw std::logic_error("A change of the pictures would bring a file back to a name it left");
    }
    // Reached only when every check has passed, so a refused move adds no step.
    journal_.Steps.push_back({from, to, *file});
    left_[from].push_back(*file);
    names_[from] = {false, std::nullopt};
    names_[to] = {true, file};
}

void FinishSteps(const SetJournal& journal) {
    // Stops at the first refusal and leaves the steps before it made; UndoSteps takes them back.
    for (const SetStep& step : journal.Steps) {
        if (!Renamed(step, step.From, step.To)) {
            throw std::runtime_error(CannotCreateFileMessage(step.To));
        }
    }
}

bool UndoSteps(const SetJournal& journal) noexcept {
    // If the third of three steps was refused, its file is not at To, so it is passed over; then
    // the second and the first are reversed, each finding its From free again.
    for (auto step = journal.Steps.rbegin(); step != journal.Steps.rend(); ++step) {
        if (!Renamed(*step, step->To, step->From)) {
            return false;
        }
    }
    return true;
}

std::vector<std::filesystem::path> FoldersOf(const SetJournal& journal) {
    // A rename changes the entries of both parents; the set names each folder once, however many
    // steps share it.
    std::set<std::filesystem::path> folders;
    for (const SetStep& step : journal.Steps) {
        folders.insert(step.From.parent_path());
        folders.insert(step.To.parent_path());
    }
    return {folders.begin(), folders.end()};
}

} // namespace edgewise
