/*
 * Fills a settings record from the table's built-in values.
 */
#include "OutlineSettings.h"

#include "SettingsTable.h"

namespace edgewise {

void InitDefaultSettings(OutlineSettings& defaultSettings) {
    // A field without a row keeps its value.
    for (const SettingRow& row : SettingsTable) {
        SetValue(row, defaultSettings, row.BuiltIn);
    }
}

} // namespace edgewise
