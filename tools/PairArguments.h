#pragma once

#include "settings/OutlineSettings.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace edgewise {

inline constexpr const char* PairUsage =
    "usage: edgewise-pair [--loading N] [--smoothing yes|no] [--converting N]\n"
    "                     [--filter W,W,... (25 weights: 11,12,...,15,21,...,55)]\n"
    "                     [--scale N] [--offset N] [--source-out FILE.bmp]\n"
    "                     PICTURE.bmp OUTDIR NUMBER\n"
    "       edgewise-pair [settings as above] PICTURE.bmp --add GAME_FOLDER\n"
    "                     adds the pair to the game as \"Add to Dabbly!\" does and prints its number\n";

// A command line that cannot be used; the message says why.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What one run of edgewise-pair is asked to do.
struct PairRequest {
    OutlineSettings Settings;                       // the built-in values, then the options given
    std::filesystem::path Picture;                  // the .bmp to load
    std::filesystem::path OutDir;                   // where l_imgNNN.gif and s_imgNNN.gif go
    std::int32_t Number = 0;                        // the pair's number, 0 or more
    std::optional<std::filesystem::path> SourceOut; // the loaded source picture, as a 24-bit BMP
    std::optional<std::filesystem::path> AddTo;     // --add: the game folder to add the pair to
    bool HelpOnly = false;                          // --help: print the usage and do nothing else
};

// The whole text must be a decimal 32-bit signed integer: an optional "-" and digits, nothing else.
std::optional<std::int32_t> ParseInt32(std::string_view text);

// Parses the arguments after the program name. Throws UsageError.
PairRequest ParsePairArguments(std::span<const std::string_view> arguments);

} // namespace edgewise
