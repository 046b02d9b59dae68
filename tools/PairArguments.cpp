/*
 * Turns the command line into a PairRequest in two passes. The first looks for a preset, which
 * fills all settings at once; the second walks the arguments from left to right, overwrites single
 * settings and collects the positional arguments. Each value goes through a helper that converts
 * it or throws UsageError with the offending text quoted, so the first bad value ends the parse.
 * How many positional arguments are needed is settled after the walk, because --add may stand
 * anywhere among them.
 */
#include "PairArguments.h"

#include "imaging/Presets.h"
#include "imaging/WorkingImages.h"
#include "settings/IntegerText.h"

#include <vector>

namespace edgewise {

namespace {

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// Tests the optional and not the number in it, so a parsed 0 is accepted like any other value.
std::int32_t RequireInt32(std::string_view what, std::string_view text) {
    const std::optional<std::int32_t> value = ParseInteger(text);
    if (!value) {
        throw UsageError(std::string(what) + ": " + Quoted(text) + " is not a whole number in 32 bits");
    }
    return *value;
}

bool RequireYesNo(std::string_view what, std::string_view text) {
    if (text == "yes") {
        return true;
    }
    if (text == "no") {
        return false;
    }
    throw UsageError(std::string(what) + ": " + Quoted(text) + " is neither yes nor no");
}

// Both ends belong to the range: with 1 and 3, the text 3 passes and 4 throws. Text that is no
// number has already thrown in RequireInt32, with its own message.
std::int32_t RequireInRange(std::string_view what, std::string_view text, std::int32_t low,
                            std::int32_t high) {
    const std::int32_t value = RequireInt32(what, text);
    if (value < low || value > high) {
        throw UsageError(std::string(what) + ": " + Quoted(text) + " is not from " + std::to_string(low) +
                         " to " + std::to_string(high));
    }
    return value;
}

// 0 = the filter pipeline, 1 = clean lines.
std::int32_t RequireOutline(std::string_view text) {
    if (text == "filter") {
        return 0;
    }
    if (text == "clean") {
        return 1;
    }
    throw UsageError("--outline: " + Quoted(text) + " is neither filter nor clean");
}

// The preset named on the command line, wherever it stands, so that other options override it.
std::optional<Preset> RequestedPreset(std::span<const std::string_view> arguments) {
    std::optional<Preset> preset;
    // Stops one short of the end because a name must follow. A --preset in last place is therefore
    // passed over here, and ParsePairArguments reports that it needs a value. Adding 1 to the
    // index also keeps an empty list from wrapping round, as size() - 1 would.
    for (std::size_t at = 0; at + 1 < arguments.size(); ++at) {
        if (arguments[at] == "--") {
            break;
        }
        if (arguments[at] == "--preset") {
            // The search goes on after a match, so of two presets the last one wins, but an
            // unknown name in the earlier one still throws.
            preset = PresetNamed(arguments[at + 1]);
            if (!preset) {
                throw UsageError("--preset: " + Quoted(arguments[at + 1]) +
                                 " is not drawing, photo or clean-photo");
            }
        }
    }
    return preset;
}

// 25 weights separated by commas, in the stored order: Filter[1][1], Filter[1][2], ... Filter[5][5].
void ParseFilter(std::string_view text, OutlineSettings& settings) {
    std::vector<std::int32_t> weights;
    std::size_t start = 0;
    // Each turn takes the text up to the next comma, and the turn that finds no comma takes the
    // rest and ends. For "10,-2" the comma is at 2, the first item is "10", start becomes 3 and
    // the last item is "-2".
    while (true) {
        const std::size_t comma = text.find(',', start);
        const std::string_view item =
            text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
        weights.push_back(RequireInt32("--filter", item));
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    // Must come before the copy: Filter has a fixed size, and a longer list would be written past
    // its end. A failed option also leaves the earlier weights untouched.
    if (weights.size() != settings.Filter.size()) {
        throw UsageError("--filter: " + std::to_string(weights.size()) + " weights given, 25 needed");
    }
    std::copy(weights.begin(), weights.end(), settings.Filter.begin());
}

} // namespace

PairRequest ParsePairArguments(std::span<const std::string_view> arguments) {
    PairRequest request;
    // Gives a value to every setting that no option names. A preset then replaces the whole
    // structure, so this has to happen before single options are applied.
    InitDefaultSettings(request.Settings);
    if (const std::optional<Preset> preset = RequestedPreset(arguments)) {
        request.Settings = PresetSettings(*preset);
    }
    std::vector<std::string_view> positional;
    bool optionsEnded = false;

    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string_view argument = arguments[at];
        // Two dashes mark an option, so "-5" counts as positional and, given as NUMBER, gets as
        // far as the check for values below 0. After a bare "--" even a name such as
        // "--picture.bmp" is taken as it stands.
        if (optionsEnded || !argument.starts_with("--")) {
            positional.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // Returns before the positional arguments are counted, so --help needs no picture beside
        // it. Options to its left have been parsed by then.
        if (argument == "--help") {
            request.HelpOnly = true;
            return request;
        }
        if (at + 1 >= arguments.size()) {
            throw UsageError(std::string(argument) + " needs a value");
        }
        // Moves the index onto the value so that the loop does not read it again as an argument.
        // In "--offset -5" the -5 is used up here and never becomes positional.
        const std::string_view value = arguments[++at];
        OutlineSettings& settings = request.Settings;
        if (argument == "--loading") {
            settings.Loading = RequireInt32(argument, value);
        } else if (argument == "--smoothing") {
            settings.MakeSmoothing = RequireYesNo(argument, value);
        } else if (argument == "--converting") {
            settings.Converting = RequireInt32(argument, value);
        } else if (argument == "--filter") {
            ParseFilter(value, settings);
        } else if (argument == "--scale") {
            settings.Scale = RequireInt32(argument, value);
        } else if (argument == "--offset") {
            settings.Offset = RequireInt32(argument, value);
        } else if (argument == "--min-patch") {
            settings.MinPatch = RequireInRange(argument, value, 0, LargestMinPatch);
        } else if (argument == "--line-width") {
            settings.LineWidth = RequireInRange(argument, value, 1, 3);
        } else if (argument == "--seal-corners") {
            settings.SealCorners = RequireYesNo(argument, value);
        } else if (argument == "--outline") {
            settings.Outline = RequireOutline(value);
        } else if (argument == "--close-gaps") {
            settings.CloseGaps = RequireInRange(argument, value, 0, PictureWidth + PictureHeight);
        } else if (argument == "--preset") {
            // taken before the other options
        } else if (argument == "--add") {
            request.AddTo = std::filesystem::path(value);
        } else if (argument == "--source-out") {
            request.SourceOut = std::filesystem::path(value);
        } else {
            throw UsageError("unknown option " + Quoted(argument));
        }
    }

    // Adding to a game leaves OutDir and Number at their defaults; AddPairToGame reads neither and
    // takes its picture count from the game folder.
    if (request.AddTo) {
        if (positional.size() != 1 || request.SourceOut) {
            throw UsageError("--add takes PICTURE alone, no OUTDIR, NUMBER or --source-out");
        }
        request.Picture = std::filesystem::path(positional[0]);
        return request;
    }
    if (positional.size() != 3) {
        throw UsageError("PICTURE, OUTDIR and NUMBER are needed, " + std::to_string(positional.size()) +
                         " given");
    }
    request.Picture = std::filesystem::path(positional[0]);
    request.OutDir = std::filesystem::path(positional[1]);
    request.Number = RequireInt32("NUMBER", positional[2]);
    if (request.Number < 0) {
        throw UsageError("NUMBER: " + Quoted(positional[2]) + " is below 0");
    }
    return request;
}

} // namespace edgewise
