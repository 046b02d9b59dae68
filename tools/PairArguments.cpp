/*
 * Turns the command line of edgewise-pair into a PairRequest and builds the matching usage text,
 * both driven by the rows of SettingsTable. ParsePairArguments hands its own options as callbacks
 * to ParseSettingsArguments, which fills the settings and collects the positional arguments; the
 * operands are then checked for the form chosen by --book, --add or neither. A preset is looked up
 * before the other options are applied, so that they change it wherever it stands. Bad input ends
 * in a UsageError whose text names the option or operand at fault.
 */
#include "PairArguments.h"

#include "imaging/Presets.h"
#include "settings/IntegerText.h"
#include "settings/SettingsTable.h"
#include "tools/ToolTexts.h"

#include <algorithm>
#include <array>
#include <system_error>
#include <utility>
#include <vector>

namespace edgewise {

namespace {

// A usage text in the user's language.
std::string Text(const char* text) {
    // This context must equal the one in the QT_TRANSLATE_NOOP marks below, because Qt finds a
    // translation by context and source text together.
    return ToolTexts::translate("edgewise::PairUsage", text);
}

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// "a nor b" for two names, "a, b or c" for more; "neither " or "not " goes before it.
std::string Alternatives(const std::vector<std::string_view>& names) {
    // Two names give "neither yes nor no"; three give "not a, b or c", with the comma used while
    // another name still follows.
    std::string text = names.size() == 2 ? "neither " : "not ";
    for (std::size_t at = 0; at < names.size(); ++at) {
        if (at > 0) {
            text += at + 1 < names.size() ? ", " : names.size() == 2 ? " nor " : " or ";
        }
        text += names[at];
    }
    return text;
}

// The separator goes in only once text holds something, so none leads or trails: "a" and "b" with
// "|" give "a|b".
std::string Joined(const std::vector<std::string_view>& names, std::string_view separator) {
    std::string text;
    for (const std::string_view name : names) {
        text += (text.empty() ? "" : std::string(separator)) + std::string(name);
    }
    return text;
}

// The names of a row's offered values, for a row whose values have names.
std::vector<std::string_view> ValueNames(const SettingRow& row) {
    // The loop counts up through Highest itself, so a row with named values needs a range that
    // ends below the largest 32-bit integer; otherwise the increment would overflow.
    std::vector<std::string_view> names;
    for (std::int32_t value = row.Offered.Lowest; value <= row.Offered.Highest; ++value) {
        names.push_back(row.ValueName(value));
    }
    return names;
}

std::vector<std::string_view> PresetNames() {
    std::vector<std::string_view> names;
    for (const PresetRow& preset : Presets()) {
        names.push_back(preset.Name);
    }
    return names;
}

// The base of the numeric checks: what is the option or operand name that opens the message, and
// text is quoted as the user typed it.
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

// Both ends of the range are allowed. Text that is no number fails in RequireInt32 first, so the
// range message appears only for real numbers.
std::int32_t RequireInRange(std::string_view what, std::string_view text, ValueRange range) {
    const std::int32_t value = RequireInt32(what, text);
    if (!range.contains(value)) {
        throw UsageError(std::string(what) + ": " + Quoted(text) + " is not from " +
                         std::to_string(range.Lowest) + " to " + std::to_string(range.Highest));
    }
    return value;
}

// Tries each offered value until its name equals the text exactly, so upper and lower case matter.
// The error lists the names that would have been accepted.
std::int32_t RequireNamedValue(const SettingRow& row, std::string_view text) {
    for (std::int32_t value = row.Offered.Lowest; value <= row.Offered.Highest; ++value) {
        if (row.ValueName(value) == text) {
            return value;
        }
    }
    throw UsageError(std::string(row.Option) + ": " + Quoted(text) + " is " + Alternatives(ValueNames(row)));
}

// The preset named on the command line, wherever it stands, so that other options override it.
std::optional<Preset> RequestedPreset(std::span<const std::string_view> arguments) {
    std::optional<Preset> preset;
    // Stops one short of the end because a preset needs a following name; a trailing "--preset" is
    // left for ParseSettingsArguments to report as lacking its value.
    for (std::size_t at = 0; at + 1 < arguments.size(); ++at) {
        if (arguments[at] == "--") {
            break;
        }
        if (arguments[at] == "--preset") {
            // The scan goes on after a match, so of several presets the last one wins, and an
            // unknown name throws at once, even if a later one is valid.
            preset = PresetNamed(arguments[at + 1]);
            if (!preset) {
                throw UsageError("--preset: " + Quoted(arguments[at + 1]) + " is " +
                                 Alternatives(PresetNames()));
            }
        }
    }
    return preset;
}

// 25 weights separated by commas, in the stored order: Filter[1][1], Filter[1][2], ... Filter[5][5].
void ParseFilter(std::string_view what, std::string_view text, OutlineSettings& settings) {
    // Weights are gathered aside and copied only once their count is right, so a bad list leaves
    // the settings' filter as it was.
    std::vector<std::int32_t> weights;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        const std::string_view item =
            text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
        // The item is converted before the test for the last comma, so the text after it counts
        // too: "1,2,3" gives three weights, and a trailing comma adds one more, empty item.
        weights.push_back(RequireInt32(what, item));
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    if (weights.size() != settings.Filter.size()) {
        throw UsageError(std::string(what) + ": " + std::to_string(weights.size()) + " weights given, " +
                         std::to_string(settings.Filter.size()) + " needed");
    }
    std::copy(weights.begin(), weights.end(), settings.Filter.begin());
}

// Sets the row's setting from the option's value, as the row's kind of value is written.
void ApplyOption(const SettingRow& row, std::string_view value, OutlineSettings& settings) {
    // The order of the tests matters: the filter takes a list, and flags and named values have
    // their own words, so these are settled before the value is read as a number. A row whose
    // range is whole() needs no check beyond fitting in 32 bits.
    if (std::holds_alternative<FilterWeight>(row.Field)) {
        ParseFilter(row.Option, value, settings);
    } else if (IsFlag(row)) {
        SetValue(row, settings, RequireYesNo(row.Option, value) ? 1 : 0);
    } else if (row.ValueName) {
        SetValue(row, settings, RequireNamedValue(row, value));
    } else if (row.Offered.whole()) {
        SetValue(row, settings, RequireInt32(row.Option, value));
    } else {
        SetValue(row, settings, RequireInRange(row.Option, value, row.Offered));
    }
}

// Rows may have an empty Option, but the caller passes only text starting with "--", so these
// don't match. The pointer refers into SettingsTable itself; null means that no row has this
// option.
const SettingRow* RowOfOption(std::string_view option) {
    const auto row = std::find_if(SettingsTable.begin(), SettingsTable.end(),
                                  [&](const SettingRow& candidate) { return candidate.Option == option; });
    return row == SettingsTable.end() ? nullptr : &*row;
}

// How the usage shows an option's value: its names, yes|no, a short range in full, or N.
std::string ValueShape(const SettingRow& row) {
    if (std::holds_alternative<FilterWeight>(row.Field)) {
        return "W,W,...";
    }
    if (IsFlag(row)) {
        return "yes|no";
    }
    if (row.ValueName) {
        return Joined(ValueNames(row), "|");
    }
    constexpr std::int64_t ListedValues = 4;
    // Widened to 64 bits because Highest minus Lowest can overflow 32 bits. The difference is one
    // less than the count, so 1 to 4 gives 3 and is listed as "1|2|3|4", while 0 to 4 gives 4 and
    // is shown as "N".
    if (std::int64_t{row.Offered.Highest} - row.Offered.Lowest < ListedValues) {
        std::vector<std::string> numbers;
        for (std::int32_t value = row.Offered.Lowest; value <= row.Offered.Highest; ++value) {
            numbers.push_back(std::to_string(value));
        }
        // The views point into numbers, which must stay alive until Joined has built its own
        // string.
        return Joined(std::vector<std::string_view>(numbers.begin(), numbers.end()), "|");
    }
    return "N";
}

std::string OptionLine(std::string_view option, std::string_view help) {
    constexpr std::size_t HelpColumn = 26;
    std::string line = "  " + std::string(option);
    // At least two spaces must separate option and help. "  --pdf FILE.pdf" is 16 long and gets 10
    // spaces to reach column 26; a line longer than 24 puts its help on the next line, indented to
    // the same column.
    line += line.size() + 2 <= HelpColumn ? std::string(HelpColumn - line.size(), ' ')
                                          : "\n" + std::string(HelpColumn, ' ');
    return line + std::string(help) + "\n";
}

// GAME_FOLDER [NUMBER]... of --book, which makes no pair and so takes none of the pair's files.
void ParseBookOperands(const std::vector<std::string_view>& positional, PairRequest& request) {
    if (request.AddTo || request.Pdf || request.Svg || request.SourceOut) {
        throw UsageError("--book takes no --add, --pdf, --svg or --source-out");
    }
    if (positional.empty()) {
        throw UsageError("--book needs GAME_FOLDER");
    }
    // The first operand is the folder and the rest are pair numbers, kept in the order given,
    // repeats included. With no numbers BookNumbers stays empty, which the usage describes as all
    // pairs.
    request.BookGame = std::filesystem::path(positional.front());
    for (std::size_t at = 1; at < positional.size(); ++at) {
        const std::int32_t number = RequireInt32("NUMBER", positional[at]);
        if (number < 0) {
            throw UsageError("NUMBER: " + Quoted(positional[at]) + " is below 0");
        }
        request.BookNumbers.push_back(number);
    }
}

} // namespace

std::string SettingsOptionsUsage() {
    std::string usage;
    for (const SettingRow& row : SettingsTable) {
        // Rows without an option of their own can't be set from the command line, so the usage
        // leaves them out.
        if (row.Option.empty()) {
            continue;
        }
        // The weights' one option names them all.
        const std::string key =
            std::holds_alternative<FilterWeight>(row.Field) ? "11...55" : std::string(row.Key);
        // Help is passed on as a bare pointer without its length, so its text has to be
        // null-terminated.
        usage += OptionLine(std::string(row.Option) + " " + ValueShape(row),
                            std::string(row.Section) + "/" + key + ": " + Text(row.Help.data()));
    }
    usage += OptionLine(
        "--preset " + Joined(PresetNames(), "|"),
        Text(QT_TRANSLATE_NOOP("edgewise::PairUsage",
                               "fills every setting first, wherever it stands; the other options then change "
                               "one each")));
    return usage;
}

// Settings build up in layers: defaults, then the preset, then each option from left to right, so
// a repeated option keeps its last value. Positional holds views of the caller's arguments, whose
// text must outlive the result.
SettingsArguments ParseSettingsArguments(std::span<const std::string_view> arguments, const OwnOptions& own) {
    SettingsArguments parsed;
    InitDefaultSettings(parsed.Settings);
    if (const std::optional<Preset> preset = RequestedPreset(arguments)) {
        parsed.Settings = PresetSettings(*preset);
    }
    bool optionsEnded = false;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string_view argument = arguments[at];
        // Only a double dash marks an option, so "-5" counts as positional and reaches the operand
        // checks. After a lone "--" everything is positional, even names that start with dashes.
        if (optionsEnded || !argument.starts_with("--")) {
            parsed.Positional.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // Flags are asked first because they take no value. A true answer ends parsing there and
        // then, with whatever has been read so far; later arguments aren't looked at in this loop.
        // Either callback may be empty, hence the test before the call.
        if (own.flag && own.flag(argument)) {
            return parsed;
        }
        // This comes before the option is looked up, so an unknown option at the very end is
        // reported as needing a value.
        if (at + 1 >= arguments.size()) {
            throw UsageError(std::string(argument) + " needs a value");
        }
        // Steps past the value so that the loop doesn't see it again; it is taken as it stands,
        // even when it starts with "--".
        const std::string_view value = arguments[++at];
        if (const SettingRow* row = RowOfOption(argument)) {
            // The table is searched before the caller's own options, so a row's option would hide
            // one of the same name in own.value.
            ApplyOption(*row, value, parsed.Settings);
        } else if (argument != "--preset" && // --preset is taken before the other options
                   !(own.value && own.value(argument, value))) {
            throw UsageError("unknown option " + Quoted(argument));
        }
    }
    return parsed;
}

std::string PairUsage() {
    std::string usage = Text(QT_TRANSLATE_NOOP(
        "edgewise::PairUsage",
        "usage: edgewise-pair [OPTION VALUE]... PICTURE OUTDIR NUMBER\n"
        "       edgewise-pair [OPTION VALUE]... --add GAME_FOLDER PICTURE...\n"
        "                     adds the pairs to the game in the order given, each as \"Add to "
        "Dabbly!\" does,\n"
        "                     with consecutive numbers, and prints each number; the pages are made "
        "on all cores\n"
        "       edgewise-pair [OPTION VALUE]... --book FILE.pdf GAME_FOLDER [NUMBER]...\n"
        "                     writes the book of the game's pairs as \"Export Book PDF...\" does: "
        "the pairs\n"
        "                     numbered, in that order, or all of them; the pages are traced on all "
        "cores\n"
        "PICTURE: .bmp, .png, .jpg, .gif, .webp, .tif or any other format Qt's image readers "
        "know.\n"
        "Each option sets the stored setting it names, for this run:\n"));
    usage += SettingsOptionsUsage();
    usage += OptionLine(
        "--source-out FILE.bmp",
        Text(QT_TRANSLATE_NOOP("edgewise::PairUsage", "also writes the loaded picture, as a 24-bit bitmap")));
    usage += OptionLine(
        "--pdf FILE.pdf",
        Text(QT_TRANSLATE_NOOP("edgewise::PairUsage",
                               "also writes the outline's page as \"Export PDF...\" does, before the pair")));
    usage += OptionLine(
        "--svg FILE.svg",
        Text(QT_TRANSLATE_NOOP("edgewise::PairUsage",
                               "also writes the outline as \"Export SVG...\" does, before the pair")));
    usage += OptionLine("--book FILE.pdf",
                        Text(QT_TRANSLATE_NOOP("edgewise::PairUsage",
                                               "writes the book of GAME_FOLDER's pairs instead of making a "
                                               "pair; --print-lines chooses its lines")));
    return usage;
}

// Both callbacks write into request by reference while ParseSettingsArguments runs, so request
// must exist before them and its fields can be read only after that call.
PairRequest ParsePairArguments(std::span<const std::string_view> arguments) {
    PairRequest request;
    const OwnOptions pairOptions{
        [&](std::string_view option) { return request.HelpOnly = option == "--help"; },
        [&](std::string_view option, std::string_view value) {
            // Pairs each option with the field it fills, so a new path option needs one more row
            // and a larger array size. A field left empty means that the option wasn't given; a
            // repeated option overwrites the earlier path.
            const std::array<std::pair<std::string_view, std::optional<std::filesystem::path>*>, 5> paths{{
                {"--add", &request.AddTo},
                {"--source-out", &request.SourceOut},
                {"--pdf", &request.Pdf},
                {"--svg", &request.Svg},
                {"--book", &request.Book},
            }};
            for (const auto& [name, path] : paths) {
                if (option == name) {
                    *path = std::filesystem::path(value);
                    return true;
                }
            }
            return false;
        }};
    SettingsArguments parsed = ParseSettingsArguments(arguments, pairOptions);
    request.Settings = parsed.Settings;
    // Help returns before the operands are checked, so "--help" alone isn't rejected for lacking
    // PICTURE, OUTDIR and NUMBER.
    if (request.HelpOnly) {
        return request;
    }
    const std::vector<std::string_view>& positional = parsed.Positional;

    // Tested before --add, so that giving both ends in the message from ParseBookOperands instead
    // of being read as an --add request.
    if (request.Book) {
        ParseBookOperands(positional, request);
        return request;
    }
    if (request.AddTo) {
        // A folder among them is the OUTDIR of the other form, never a picture.
        const bool folderGiven = std::any_of(positional.begin(), positional.end(), [](std::string_view name) {
            // The overload with an error code doesn't throw for a path that can't be examined;
            // such a name simply counts as no folder and stays in the list as a picture.
            std::error_code ignored;
            return std::filesystem::is_directory(std::filesystem::path(name), ignored);
        });
        // The empty case must be refused here, because front() below needs at least one picture.
        if (positional.empty() || folderGiven || request.SourceOut) {
            throw UsageError("--add takes pictures alone, no OUTDIR, NUMBER or --source-out");
        }
        if (positional.size() > 1 && request.Pdf) {
            throw UsageError("--pdf takes one picture");
        }
        request.Pictures.assign(positional.begin(), positional.end());
        // Picture is set to the first of Pictures as well, so it is filled in this form as in the
        // one with three operands.
        request.Picture = request.Pictures.front();
        return request;
    }
    // Without --book or --add exactly three operands are accepted, and their position alone
    // decides which is which.
    if (positional.size() != 3) {
        throw UsageError("PICTURE, OUTDIR and NUMBER are needed, " + std::to_string(positional.size()) +
                         " given");
    }
    request.Picture = std::filesystem::path(positional[0]);
    request.OutDir = std::filesystem::path(positional[1]);
    request.Number = RequireInt32("NUMBER", positional[2]);
    // Zero is a valid number; only negative ones are refused, as with the numbers of --book.
    if (request.Number < 0) {
        throw UsageError("NUMBER: " + Quoted(positional[2]) + " is below 0");
    }
    return request;
}

} // namespace edgewise
