// Lists, takes back, moves and replaces the pairs of a game's picture set, and undoes the last such
// change, through the same functions as the Pictures window and Edit > Undo.

#include "PairArguments.h"
#include "game/GameFolder.h"
#include "game/SetChanges.h"
#include "pair/MakePair.h"
#include "settings/IntegerText.h"
#include "tools/ToolTexts.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The second half comes from the settings parser's own usage, so the options listed for replace
// are described in one place.
std::string SetUsage() {
    return edgewise::ToolTexts::translate(
               "edgewise-set",
               "usage: edgewise-set GAME_FOLDER list\n"
               "       edgewise-set GAME_FOLDER remove N\n"
               "       edgewise-set GAME_FOLDER move N M\n"
               "       edgewise-set GAME_FOLDER replace [OPTION VALUE]... N PICTURE\n"
               "       edgewise-set GAME_FOLDER undo\n"
               "list prints each pair's number and files, then the change undo would take back;\n"
               "remove takes pair N out of the set, move puts it at place M, replace puts PICTURE's pair\n"
               "in its place (made as edgewise-pair makes it), and undo takes the last change back.\n"
               "The pairs after a changed one are renumbered, so the set stays consecutive; the game's\n"
               "own pictures 000 to 002 are never changed. Options of replace:\n") +
           edgewise::SettingsOptionsUsage();
}

// Checks only that the text is an integer. Whether the set has a pair of that number is left to
// the function the number is passed to.
std::int32_t PictureNumber(std::string_view text) {
    const std::optional<std::int32_t> number = edgewise::ParseInteger(text);
    if (!number) {
        throw edgewise::UsageError("'" + std::string(text) + "' is not a picture's number");
    }
    return *number;
}

// count includes the folder and the command, hence the 2 taken off in the message: move asks for 4
// and is told "move takes 2 arguments". The command is read from arguments[1], so Run must have
// made sure of two arguments before calling this.
void RequireArguments(const std::vector<std::string_view>& arguments, std::size_t count) {
    if (arguments.size() != count) {
        throw edgewise::UsageError(std::string(arguments[1]) + " takes " + std::to_string(count - 2) +
                                   (count == 3 ? " argument" : " arguments"));
    }
}

void CheckGame(const std::filesystem::path& game) {
    if (!edgewise::CheckGameFiles(game).allPresent()) {
        throw std::runtime_error(edgewise::MissingGameFilesMessage);
    }
}

void List(const std::filesystem::path& game) {
    // Done before counting, so that the listing shows the set after an interrupted change and not
    // halfway through it.
    edgewise::FinishInterruptedChange(game);
    const std::int32_t count = edgewise::CountPicturePairs(game);
    for (std::int32_t number = 0; number < count; ++number) {
        // The empty folder passed to the path functions leaves the names relative to the game
        // folder.
        std::cout << edgewise::ZeroPad(number, edgewise::PictureNumberWidth) << ' '
                  << edgewise::OutlinePicturePath({}, number).string() << ' '
                  << edgewise::SmallPicturePath({}, number).string()
                  << (number < edgewise::GameOwnPictureCount ? " (the game's own)" : "") << '\n';
    }
    if (const std::optional<std::string> change = edgewise::LastUndoableChange(game)) {
        std::cout << "undo: " << *change << '\n';
    }
}

// Makes the picture's pair in memory and hands over only its encoded files; the working images are
// dropped with made. Nothing in the game folder is touched here.
edgewise::EncodedPair PairOf(const std::filesystem::path& picture,
                             const edgewise::OutlineSettings& settings) {
    edgewise::MadePair made = edgewise::MakePair(picture, settings, edgewise::RunToTheEnd());
    if (made.Outcome != edgewise::RunOutcome::Completed) {
        throw std::logic_error("The outline pipeline stopped without being asked to");
    }
    // A member of a local is not moved implicitly on return; without std::move the encoded files
    // would be copied.
    return std::move(made.Files);
}

// Splits the options from the other arguments, then picks the command by the second of those.
// Wrong use leaves as a UsageError, other failures as other exceptions, and main tells them apart.
int Run(const std::vector<std::string_view>& all) {
    // Looked for before parsing, so --help works anywhere on the line, even beside arguments that
    // would be refused.
    if (std::find(all.begin(), all.end(), "--help") != all.end()) {
        std::cout << SetUsage();
        return 0;
    }
    const edgewise::SettingsArguments parsed = edgewise::ParseSettingsArguments(all);
    const std::vector<std::string_view>& arguments = parsed.Positional;
    if (arguments.size() < 2) {
        throw edgewise::UsageError("GAME_FOLDER and what to do are needed");
    }
    // Each option taken by the parser makes Positional shorter than all. "GAME remove --preset X
    // 3" has five arguments but three positional ones, so it is refused; for replace the
    // difference is expected.
    if (parsed.Positional.size() != all.size() && arguments[1] != "replace") {
        throw edgewise::UsageError("only replace takes options");
    }
    const std::filesystem::path game(arguments[0]);
    const std::string_view command = arguments[1];
    if (command == "list") {
        RequireArguments(arguments, 2);
        CheckGame(game);
        List(game);
        return 0;
    }
    // The branches below check the argument count before the folder, so a wrong count is reported
    // with the usage whatever state the folder is in. An unknown command reaches the last branch
    // without the folder being looked at.
    edgewise::SetChangeDone done;
    if (command == "remove") {
        RequireArguments(arguments, 3);
        CheckGame(game);
        done = edgewise::RemovePicturePair(game, PictureNumber(arguments[2]));
    } else if (command == "move") {
        RequireArguments(arguments, 4);
        CheckGame(game);
        done = edgewise::MovePicturePair(game, PictureNumber(arguments[2]), PictureNumber(arguments[3]));
    } else if (command == "replace") {
        RequireArguments(arguments, 4);
        CheckGame(game);
        // Read before the picture is processed, so a mistyped number fails at once instead of
        // after the whole pipeline has run.
        const std::int32_t number = PictureNumber(arguments[2]);
        done = edgewise::ReplacePicturePair(game, number,
                                            PairOf(std::filesystem::path(arguments[3]), parsed.Settings));
    } else if (command == "undo") {
        RequireArguments(arguments, 2);
        CheckGame(game);
        done = edgewise::UndoLastChange(game);
    } else {
        throw edgewise::UsageError("'" + std::string(command) +
                                   "' is not list, remove, move, replace or undo");
    }
    // Reached only when the change went through; a failed one has thrown before this.
    std::cout << done.Done << "; the game has " << done.PictureCount << " pictures\n";
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    try {
        return Run(arguments);
    } catch (const edgewise::UsageError& error) {
        // Both handlers fall through to status 1; only a wrong command line also gets the usage.
        std::cerr << "edgewise-set: " << error.what() << '\n' << SetUsage();
    } catch (const std::exception& error) {
        // The messages' carriage returns break lines in a window; a terminal wants new lines.
        std::string message = error.what();
        std::replace(message.begin(), message.end(), '\r', '\n');
        std::cerr << message << '\n';
    }
    return 1;
}
