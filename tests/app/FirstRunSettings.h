#pragma once

#include "settings/OutlineSettings.h"
#include "settings/SettingsStore.h"

namespace edgewise::test {

// Stores, in the empty settings store the caller has pointed QSettings at, exactly what a first start
// stores: every value at its built-in value (smoothing off among them) and the first run done, so
// that no agreement is asked and the pictures show what a newcomer gets.
inline bool StoreFirstRunSettings() {
    OutlineSettings defaults;
    InitDefaultSettings(defaults);
    OutlineSettings settings;
    const LoadSettingsResult result = LoadSettings(defaults, settings);
    return result.FirstRun && !result.Error;
}

} // namespace edgewise::test
