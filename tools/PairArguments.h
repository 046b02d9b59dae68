#pragma once

#include "settings/OutlineSettings.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace edgewise {

// The usage edgewise-pair prints for --help and after a wrong command line: one line per option,
// from the settings table and the presets.
std::string PairUsage();

// A command line that cannot be used; the message says why.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What one run of edgewise-pair is asked to do.
struct PairRequest {
    OutlineSettings Settings;                    // the built-in values or the preset, then the options given
    std::filesystem::path Picture;               // the picture to load, in any format it opens
    std::vector<std::filesystem::path> Pictures; // with --add: every picture, in the order given
    std::filesystem::path OutDir;                // where l_imgNNN.gif and s_imgNNN.gif go
    std::int32_t Number = 0;                     // the pair's number, 0 or more
    std::optional<std::filesystem::path> SourceOut; // the loaded source picture, as a 24-bit BMP
    std::optional<std::filesystem::path> AddTo;     // --add: the game folder to add the pair to
    std::optional<std::filesystem::path> Pdf;       // --pdf: the outline's page, as Export PDF writes it
    std::optional<std::filesystem::path> Svg;       // --svg: the outline's drawing, as Export SVG writes it
    std::optional<std::filesystem::path> Book;      // --book: the book of the game's pairs, as a PDF
    std::filesystem::path BookGame;                 // with --book: the game folder
    std::vector<std::int32_t> BookNumbers;          // with --book: the pairs, in this order; empty for all
    bool HelpOnly = false;                          // --help: print the usage and do nothing else
};

// The settings options of a command line (--preset and every stored setting, as edgewise-pair takes
// them) and the arguments that are no option, in their order.
struct SettingsArguments {
    OutlineSettings Settings;
    std::vector<std::string_view> Positional;
};
// A tool's own options beside the settings': flag is asked of every option before its value is taken
// and, when it returns true, ends the parse (--help); value is asked of an option with its value and
// says whether it took it. Either may be empty.
struct OwnOptions {
    std::function<bool(std::string_view option)> flag;
    std::function<bool(std::string_view option, std::string_view value)> value;
};
// Parses a command line of settings options and other arguments; any other option not taken by own
// is a UsageError.
SettingsArguments ParseSettingsArguments(std::span<const std::string_view> arguments,
                                         const OwnOptions& own = {});
// The usage lines of the settings options.
std::string SettingsOptionsUsage();

// Parses the arguments after the program name. Throws UsageError.
PairRequest ParsePairArguments(std::span<const std::string_view> arguments);

} // namespace edgewise
