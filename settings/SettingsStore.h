#pragma once

#include "OutlineSettings.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>
#include <string>
#include <vector>

namespace edgewise {

// What reading the stored settings at start-up found.
struct LoadSettingsResult {
    bool FirstRun = false;
    // The first value that could not be read or converted, as the platform words it
    // (e.g. "'abc' is not a valid integer value"); that field took its built-in value.
    std::optional<std::string> Error;
};

// One value as the store holds it: section, name and text.
struct StoredValue {
    QString Section;
    QString Name;
    QString Text;
};

// The per-user store: organisation "Quorvel", application "Edgewise", groups Main and Filter,
// every value a string. Each operation opens the store at its start and releases it at its end.
//
// What is stored, the values each may take and the order they are read in is the settings table
// (SettingsTable.h). Main/Loading is kept as stored: 0 = cut, 1 = stretch, 2 = fit, 3 = fill, and any
// other number places the picture as stretch does, as every stored value other than 0 always has. A
// value with a range that does not fit it is reported and its field takes the built-in value; a flag
// is "Yes" or anything else for No. An absent value reads as the built-in value, except
// MakeSmoothing, which then reads as on.

// Every field as the store writes it, in the table's order: Main (Loading, MakeSmoothing, Converting,
// MinPatch, LineWidth, SealCorners, Outline, CloseGaps, Detail), then Filter ("11" ... "55", Scale,
// Offset).
std::vector<StoredValue> StoredValues(const OutlineSettings& settings);

// Sets FirstRun, writes the built-in values when the first-run marker says so, then reads every
// value into outlineSettings. Never throws: every field is left with a usable value.
LoadSettingsResult LoadSettings(const OutlineSettings& defaultSettings, OutlineSettings& outlineSettings);

// Writes every field (not the marker). Throws std::runtime_error with the store's reason; the store
// is then left as it was.
void SaveSettings(const OutlineSettings& outlineSettings);

// Values of a group of their own in the same store (the main window's session), kept with the same
// care as the settings: nothing is read from or written over a store whose text cannot be read, keys
// that cannot be named are dropped before a write, and a written file that would not read back is
// put back as it was. ReadGroup gives the names that are stored; TryWriteGroup gives the failure's
// message, if any, instead of throwing, since such values are a convenience.
QVariantMap ReadGroup(const QString& group, const QStringList& names);
std::optional<std::string> TryWriteGroup(const QString& group, const QVariantMap& values);

// Sets the first-run marker back, so that the next start is again a first run. Throws like SaveSettings.
void ResetAgreement();

} // namespace edgewise
