#pragma once

#include "OutlineModes.h"
#include "OutlineSettings.h"

#include <QtGlobal>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <variant>

// Every stored setting, one row each, in the order the store writes them: its section and key, its
// field of the record, its built-in value, the values it may take, edgewise-pair's option and the
// option's help. The store, edgewise-pair's arguments and usage, and the options dialog's ranges
// all read this table; a new setting is a field of the record and a row here.
namespace edgewise {

using NumberField = std::int32_t OutlineSettings::*;
using FlagField = bool OutlineSettings::*; // stored "Yes" or anything else for No; 1 and 0 here
struct FilterWeight {
    int Index; // OutlineSettings::Filter[Index]
};
using SettingField = std::variant<NumberField, FlagField, FilterWeight>;

struct ValueRange {
    std::int32_t Lowest = std::numeric_limits<std::int32_t>::min();
    std::int32_t Highest = std::numeric_limits<std::int32_t>::max();

    constexpr bool contains(std::int32_t value) const { return value >= Lowest && value <= Highest; }
    constexpr bool whole() const { return *this == ValueRange{}; }
    friend constexpr bool operator==(const ValueRange&, const ValueRange&) = default;
};

// Which of several values that cannot be read is reported depends on the order they are read in:
// MakeSmoothing first, then the rest of the first record's values, then the later passes' values,
// each group in the table's order.
enum class ReadingPhase { First, Record, Later };

struct SettingRow {
    std::string_view Section;
    std::string_view Key;
    SettingField Field;
    std::int32_t BuiltIn = 0;
    // What the store accepts; a stored value outside it is reported and reads as the built-in value.
    ValueRange Stored{};
    // What edgewise-pair's option and the options dialog offer; never wider than Stored.
    ValueRange Offered{};
    // The option's names of the values, instead of their numbers; null for numbers.
    std::string_view (*ValueName)(std::int32_t value) = nullptr;
    std::string_view Option{}; // edgewise-pair's option; empty for none of its own
    std::string_view Help{};   // the option's line in edgewise-pair's usage
    ReadingPhase Phase = ReadingPhase::Later;
    bool AbsentReadsYes = false; // a flag that is not stored at all reads as on
};

inline constexpr std::string_view MainSection = "Main";
inline constexpr std::string_view FilterSection = "Filter";
inline constexpr int FilterWeights = OutlineSettings::FilterSize * OutlineSettings::FilterSize;

namespace detail {

// "11" ... "55": the digit of the column followed by the digit of the row.
inline constexpr auto FilterKeys = [] {
    std::array<std::array<char, 2>, FilterWeights> keys{};
    for (int x = 1; x <= OutlineSettings::FilterSize; ++x) {
        for (int y = 1; y <= OutlineSettings::FilterSize; ++y) {
            keys[OutlineSettings::filterIndex(x, y)] = {static_cast<char>('0' + x),
                                                        static_cast<char>('0' + y)};
        }
    }
    return keys;
}();

// The built-in kernel: 0 on the outer ring, -5 on the inner ring, 100 at the centre.
constexpr std::int32_t BuiltInWeight(int x, int y) {
    const int last = OutlineSettings::FilterSize;
    if (x == 3 && y == 3) {
        return 100;
    }
    return x == 1 || x == last || y == 1 || y == last ? 0 : -5;
}

constexpr std::string_view OutlineModeName(std::int32_t mode) {
    return OutlineModes[mode].ToolName;
}

constexpr std::string_view PrintLinesName(std::int32_t printLines) {
    return printLines == PrintPixels ? "pixels" : "smooth";
}

inline constexpr std::array MainRows{
    SettingRow{.Section = MainSection,
               .Key = "Loading",
               .Field = &OutlineSettings::Loading,
               .BuiltIn = 0,
               .Option = "--loading",
               .Help = QT_TRANSLATE_NOOP("edgewise::PairUsage", "0 cut (built in), 1 stretch, 2 fit, 3 fill"),
               .Phase = ReadingPhase::Record},
    SettingRow{.Section = MainSection,
               .Key = "MakeSmoothing",
               .Field = &OutlineSettings::MakeSmoothing,
               .BuiltIn = 0,
               .Option = "--smoothing",
               .Help = QT_TRANSLATE_NOOP("edgewise::PairUsage",
                                         "smooth the picture 3 x 3 before the levels and the filter"),
               .Phase = ReadingPhase::First,
               .AbsentReadsYes = true},
    SettingRow{.Section = MainSection,
               .Key = "Converting",
               .Field = &OutlineSettings::Converting,
               .BuiltIn = 2,
               .Option = "--converting",
               .Help = QT_TRANSLATE_NOOP("edgewise::PairUsage",
                                         "colour levels per channel (Strong 2, Middle 3, Light 4)"),
               .Phase = ReadingPhase::Record},
    SettingRow{.Section = MainSection,
               .Key = "MinPatch",
               .Field = &OutlineSettings::MinPatch,
               .BuiltIn = 0,
               .Stored = {0},
               .Offered = {0, LargestMinPatch},
               .Option = "--min-patch",
               .Help =
                   QT_TRANSLATE_NOOP("edgewise::PairUsage",
                                     "patches of one level under N pixels merge away (tidy areas); 0 off")},
    SettingRow{.Section = MainSection,
               .Key = "LineWidth",
               .Field = &OutlineSettings::LineWidth,
               .BuiltIn = 1,
               .Stored = {1, 3},
               .Offered = {1, 3},
               .Option = "--line-width",
               .Help = QT_TRANSLATE_NOOP("edgewise::PairUsage", "pixels of black across each line")},
    SettingRow{.Section = MainSection,
               .Key = "SealCorners",
               .Field = &OutlineSettings::SealCorners,
               .BuiltIn = 0,
               .Option = "--seal-corners",
               .Help =
                   QT_TRANSLATE_NOOP("edgewise::PairUsage",
                                     "close lines that touch only at a corner, so no fill leaks diagonally")},
    SettingRow{.Section = MainSection,
               .Key = "Outline",
               .Field = &OutlineSettings::Outline,
               .BuiltIn = 0,
               .Stored = {0, LastOutlineMode},
               .Offered = {0, LastOutlineMode},
               .ValueName = OutlineModeName,
               .Option = "--outline",
               .Help = QT_TRANSLATE_NOOP("edgewise::PairUsage",
                                         "how the lines are drawn (the options dialog's Outline)")},
    SettingRow{.Section = MainSection,
               .Key = "CloseGaps",
               .Field = &OutlineSettings::CloseGaps,
               .BuiltIn = 15,
               .Stored = {0},
               .Offered = {0, PictureWidth + PictureHeight},
               .Option = "--close-gaps",
               .Help = QT_TRANSLATE_NOOP("edgewise::PairUsage",
                                         "the longest gap clean lines bridge, in pixels; 0 off")},
    SettingRow{.Section = MainSection,
               .Key = "Detail",
               .Field = &OutlineSettings::Detail,
               .BuiltIn = 2,
               .Stored = {1, 3},
               .Offered = {1, 3},
               .Option = "--detail",
               .Help = QT_TRANSLATE_NOOP("edgewise::PairUsage",
                                         "detail of the shapes page: 1 few big areas, 2 medium, 3 many")},
    SettingRow{.Section = MainSection,
               .Key = "PrintLines",
               .Field = &OutlineSettings::PrintLines,
               .BuiltIn = PrintSmoothLines,
               .Stored = {PrintSmoothLines, PrintPixels},
               .Offered = {PrintSmoothLines, PrintPixels},
               .ValueName = PrintLinesName,
               .Option = "--print-lines",
               .Help = QT_TRANSLATE_NOOP(
                   "edgewise::PairUsage",
                   "lines of --pdf, --svg and --book: traced smooth (built in) or pixels as in the game")},
};

inline constexpr std::array ScaleAndOffsetRows{
    SettingRow{.Section = FilterSection,
               .Key = "Scale",
               .Field = &OutlineSettings::Scale,
               .BuiltIn = 1,
               .Option = "--scale",
               .Help = QT_TRANSLATE_NOOP("edgewise::PairUsage", "the weighted sum is divided by N; not 0"),
               .Phase = ReadingPhase::Record},
    SettingRow{.Section = FilterSection,
               .Key = "Offset",
               .Field = &OutlineSettings::Offset,
               .BuiltIn = 300,
               .Option = "--offset",
               .Help = QT_TRANSLATE_NOOP("edgewise::PairUsage",
                                         "added after the division: larger values give fewer black pixels"),
               .Phase = ReadingPhase::Record},
};

// The weights in the stored order, x outer. They share one option, on the first weight's row, which
// takes all of them.
constexpr SettingRow WeightRow(int index) {
    const int x = index / OutlineSettings::FilterSize + 1;
    const int y = index % OutlineSettings::FilterSize + 1;
    SettingRow row{.Section = FilterSection,
                   .Key = std::string_view(FilterKeys[index].data(), 2),
                   .Field = FilterWeight{index},
                   .BuiltIn = BuiltInWeight(x, y),
                   .Phase = ReadingPhase::Record};
    if (index == 0) {
        row.Option = "--filter";
        row.Help = QT_TRANSLATE_NOOP("edgewise::PairUsage",
                                     "all 25 weights, separated by commas: 11,12,...,15,21,...,55");
    }
    return row;
}

constexpr auto MakeSettingsTable() {
    std::array<SettingRow, MainRows.size() + FilterWeights + ScaleAndOffsetRows.size()> rows{};
    std::size_t at = 0;
    for (const SettingRow& row : MainRows) {
        rows[at++] = row;
    }
    for (int index = 0; index < FilterWeights; ++index) {
        rows[at++] = WeightRow(index);
    }
    for (const SettingRow& row : ScaleAndOffsetRows) {
        rows[at++] = row;
    }
    return rows;
}

} // namespace detail

inline constexpr auto SettingsTable = detail::MakeSettingsTable();

// The row of a key, for the places that show one setting (the dialog's ranges); a key that is not
// in the table does not compile.
consteval const SettingRow& SettingNamed(std::string_view section, std::string_view key) {
    for (const SettingRow& row : SettingsTable) {
        if (row.Section == section && row.Key == key) {
            return row;
        }
    }
    throw "no such setting";
}

// The table's rows in the order the store reads them, as indices into SettingsTable.
inline constexpr auto ReadingOrder = [] {
    std::array<std::size_t, SettingsTable.size()> order{};
    std::size_t at = 0;
    for (const ReadingPhase phase : {ReadingPhase::First, ReadingPhase::Record, ReadingPhase::Later}) {
        for (std::size_t row = 0; row < SettingsTable.size(); ++row) {
            if (SettingsTable[row].Phase == phase) {
                order[at++] = row;
            }
        }
    }
    return order;
}();

constexpr bool IsFlag(const SettingRow& row) {
    return std::holds_alternative<FlagField>(row.Field);
}

// The field's value; a flag is 1 for on and 0 for off.
constexpr std::int32_t ValueOf(const SettingRow& row, const OutlineSettings& settings) {
    if (const auto* number = std::get_if<NumberField>(&row.Field)) {
        return settings.**number;
    }
    if (const auto* flag = std::get_if<FlagField>(&row.Field)) {
        return settings.**flag ? 1 : 0;
    }
    return settings.Filter[std::get<FilterWeight>(row.Field).Index];
}

constexpr void SetValue(const SettingRow& row, OutlineSettings& settings, std::int32_t value) {
    if (const auto* number = std::get_if<NumberField>(&row.Field)) {
        settings.** number = value;
    } else if (const auto* flag = std::get_if<FlagField>(&row.Field)) {
        settings.** flag = value != 0;
    } else {
        settings.Filter[std::get<FilterWeight>(row.Field).Index] = value;
    }
}

// How messages name a range: "0 or more", "0 or 1", "1 to 3".
std::string RangeText(ValueRange range);

} // namespace edgewise
