#pragma once

#include "OutlineSettings.h"

#include <optional>
#include <string>

namespace edgewise {

// What reading the stored settings at start-up found.
struct LoadSettingsResult {
    bool FirstRun = false;
    // The first value that could not be read or converted, as the platform words it
    // (e.g. "'abc' is not a valid integer value"); that field took its built-in value.
    std::optional<std::string> Error;
};

// The per-user store: organisation "Quorvel", application "Edgewise", groups Main and Filter,
// every value a string. Each operation opens the store at its start and releases it at its end.

// Sets FirstRun, writes the built-in values when the first-run marker says so, then reads every
// value into outlineSettings. Never throws: every field is left with a usable value.
LoadSettingsResult LoadSettings(const OutlineSettings& defaultSettings, OutlineSettings& outlineSettings);

// Writes every field (not the marker). Throws std::runtime_error with the store's reason.
void SaveSettings(const OutlineSettings& outlineSettings);

// Sets the first-run marker back, so that the next start is again a first run. Throws like SaveSettings.
void ResetAgreement();

} // namespace edgewise
