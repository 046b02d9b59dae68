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
    "                     [--scale N] [--offset N] [--min-patch N] [--line-width 1|2|3]\n"
    "                     [--seal-corners yes|no] [--outline filter|clean] [--close-gaps N]\n"
    "                     [--preset drawing|photo|clean-photo] [--source-out FILE.bmp]\n"
    "                     PICTURE OUTDIR NUMBER\n"
    "       edgewise-pair [settings as above] PICTURE --add GAME_FOLDER\n"
    "                     adds the pair to the game as \"Add to Dabbly!\" does and prints its number\n"
    "--loading: 0 cut (built in), 1 stretch, 2 fit, 3 fill. PICTURE: .bmp, .png, .jpg, .gif,\n"
    ".webp, .tif or any other format Qt's image readers know.\n"
    "--preset fills every setting first, wherever it stands; the other options then change one each.\n";

// A command line that cannot be used; the message says why.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What one run of edgewise-pair is asked to do.
struct PairRequest {
    OutlineSettings Settings;      // the built-in values or the preset, then the options given
    std::filesystem::path Picture; // the picture to load, in any format it opens
    std::filesystem::path OutDir;  // where l_imgNNN.gif and s_imgNNN.gif go
    std::int32_t Number = 0;       // the pair's number, 0 or more
    std::optional<std::filesystem::path> SourceOut; // the loaded source picture, as a 24-bit BMP
    std::optional<std::filesystem::path> AddTo;     // --add: the game folder to add the pair to
    bool HelpOnly = false;                          // --help: print the usage and do nothing else
};

// Parses the arguments after the program name. Throws UsageError.
PairRequest ParsePairArguments(std::span<const std::string_view> arguments);

} // namespace edgewise
