/*
 * Puts a value range into words for messages, treating the default upper bound as no limit.
 */
#include "SettingsTable.h"

namespace edgewise {

std::string RangeText(ValueRange range) {
    const std::string lowest = std::to_string(range.Lowest);
    if (range.Highest == ValueRange{}.Highest) {
        return lowest + " or more";
    }
    const std::string highest = std::to_string(range.Highest);
    // Subtracted in 64 bits, as the span can exceed 32; 0 and 1 give "0 or 1".
    return lowest + (std::int64_t{range.Highest} - range.Lowest == 1 ? " or " : " to ") + highest;
}

} // namespace edgewise
