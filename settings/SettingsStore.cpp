#include "SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace edgewise {

namespace {

const QString MainSection = QStringLiteral("Main");
const QString FilterSection = QStringLiteral("Filter");

const QString VersionName = QStringLiteral("Version");
const QString LoadingName = QStringLiteral("Loading");
const QString MakeSmoothingName = QStringLiteral("MakeSmoothing");
const QString ConvertingName = QStringLiteral("Converting");
const QString ScaleName = QStringLiteral("Scale");
const QString OffsetName = QStringLiteral("Offset");

// "a13" means the agreement has not been accepted yet; "1.0" that the first run is done.
const QString FirstRunMarker = QStringLiteral("a13");
const QString FirstRunDoneMarker = QStringLiteral("1.0");
const QString YesText = QStringLiteral("Yes");
const QString NoText = QStringLiteral("No");

// The digit x followed by the digit y: "12" is column 1, row 2.
QString FilterValueName(int x, int y) {
    return QString::number(x) + QString::number(y);
}

QString StoreName(const QSettings& store) {
    return QDir::toNativeSeparators(store.fileName());
}

std::string BrokenFormatText(const QSettings& store) {
    return QStringLiteral("The settings file '%1' is not in a valid format")
        .arg(StoreName(store))
        .toStdString();
}

std::string CannotReadText(const QSettings& store) {
    if (store.status() == QSettings::FormatError) {
        return BrokenFormatText(store);
    }
    return QStringLiteral("Cannot read the settings from '%1'").arg(StoreName(store)).toStdString();
}

std::string CannotWriteText(const QSettings& store) {
    return QStringLiteral("Cannot write the settings to '%1'").arg(StoreName(store)).toStdString();
}

// True unless fileName is a settings file that the platform cannot parse. A store that is not a file
// (the registry) has no format to break.
bool IsWellFormedFile(const QString& fileName) {
    QFile file(fileName);
    if (!QFileInfo(fileName).isFile()) {
        return true;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    QTemporaryDir scratch;
    const QString copyName = scratch.filePath(QStringLiteral("check.conf"));
    QFile copy(copyName);
    if (!scratch.isValid() || !copy.open(QIODevice::WriteOnly) || copy.write(file.readAll()) < 0) {
        return false;
    }
    copy.close();
    const QSettings check(copyName, QSettings::IniFormat);
    check.allKeys();
    return check.status() == QSettings::NoError;
}

// The per-user store. Opened at the start of every operation and released at its end, so nothing
// is held or cached between operations.
class Store {
public:
    Store() : settings_(QSettings::NativeFormat, QSettings::UserScope, "Quorvel", "Edgewise") {}

    // The platform reports a file in a broken format only once every key has been asked for, and
    // only the first time the process parses that file: later stores share the parsed content. So the
    // file's current bytes are also parsed afresh under a name of their own.
    bool readable() const {
        settings_.allKeys();
        return settings_.status() == QSettings::NoError && IsWellFormedFile(settings_.fileName());
    }
    std::string unreadableText() const {
        return settings_.status() == QSettings::NoError ? BrokenFormatText(settings_)
                                                        : CannotReadText(settings_);
    }
    const QSettings& settings() const { return settings_; }

    void writeString(const QString& section, const QString& name, const QString& text) {
        const QString key = section + '/' + name;
        originals_.emplace_back(key, settings_.value(key));
        settings_.setValue(key, text);
    }
    void writeInteger(const QString& section, const QString& name, std::int32_t value) {
        writeString(section, name, QString::number(value));
    }

    // The stored value, or nothing when it is absent.
    QVariant read(const QString& section, const QString& name) const {
        return settings_.value(section + '/' + name);
    }

    // Nothing is written over a store that cannot be read: the platform would rewrite it from the
    // part it could parse and lose the rest, and a marker missing from that part would make the next
    // start a first run that overwrites what was just confirmed.
    void requireWellFormed() const {
        if (!IsWellFormedFile(settings_.fileName())) {
            throw std::runtime_error(BrokenFormatText(settings_));
        }
    }

    // Writes everything set so far to the backing store; the failure, if it cannot be written.
    std::optional<std::string> trySync() {
        settings_.sync();
        if (settings_.status() != QSettings::NoError) {
            restoreOriginals();
            return CannotWriteText(settings_);
        }
        return std::nullopt;
    }

    // Writes everything set so far to the backing store; throws when it cannot be written.
    void release() {
        if (std::optional<std::string> failure = trySync()) {
            throw std::runtime_error(*failure);
        }
    }

private:
    // The platform keeps unwritten changes in memory for later readers in this process; put back what
    // the store held, so that nobody reads values that were never stored.
    void restoreOriginals() {
        for (auto it = originals_.rbegin(); it != originals_.rend(); ++it) {
            if (it->second.isValid()) {
                settings_.setValue(it->first, it->second);
            } else {
                settings_.remove(it->first);
            }
        }
    }

    QSettings settings_;
    std::vector<std::pair<QString, QVariant>> originals_;
};

// Plain decimal text of a 32-bit signed integer: an optional "+" or "-", then digits, nothing else.
// Spaces are refused, since the program never writes them; leading zeros are harmless and accepted.
std::optional<std::int32_t> TextToInteger(const QString& text) {
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size()) {
        return std::nullopt;
    }
    // The magnitude is bounded by 2^31 at every step, so it never leaves 64 bits.
    constexpr std::int64_t Limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + (c - u'0');
        if (magnitude > Limit) {
            return std::nullopt;
        }
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

// Reads values one by one; a value that cannot be read or converted takes its fallback, and the
// first such failure is kept for the caller to show.
class ValueReader {
public:
    explicit ValueReader(const Store& store) : store_(store) {}

    // The stored text, absentText when the value is absent, nothing when it is not a text.
    std::optional<QString> readString(const QString& section, const QString& name,
                                      const QString& absentText) {
        const QVariant value = store_.read(section, name);
        if (!value.isValid()) {
            return absentText;
        }
        if (value.typeId() != QMetaType::QString) {
            noteError(QStringLiteral("Invalid data type for '%1'").arg(name).toStdString());
            return std::nullopt;
        }
        return value.toString();
    }

    bool readYesNo(const QString& section, const QString& name, const QString& absentText, bool fallback) {
        const std::optional<QString> text = readString(section, name, absentText);
        return text ? *text == YesText : fallback;
    }

    std::int32_t readInteger(const QString& section, const QString& name, std::int32_t fallback) {
        const std::optional<QString> text = readString(section, name, QString::number(fallback));
        if (!text) {
            return fallback;
        }
        const std::optional<std::int32_t> value = TextToInteger(*text);
        if (!value) {
            noteError(QStringLiteral("'%1' is not a valid integer value").arg(*text).toStdString());
            return fallback;
        }
        return *value;
    }

    void noteError(std::string message) {
        if (!firstError_) {
            firstError_ = std::move(message);
        }
    }
    const std::optional<std::string>& firstError() const { return firstError_; }

private:
    const Store& store_;
    std::optional<std::string> firstError_;
};

// A marker that cannot be read counts as a first run, so that the built-in values replace it.
bool IsFirstRun(const Store& store) {
    const QVariant marker = store.read(MainSection, VersionName);
    if (!marker.isValid() || marker.typeId() != QMetaType::QString) {
        return true;
    }
    return marker.toString() == FirstRunMarker;
}

void WriteFilter(Store& store, const OutlineSettings& settings) {
    for (int x = 1; x <= OutlineSettings::FilterSize; ++x) {
        for (int y = 1; y <= OutlineSettings::FilterSize; ++y) {
            store.writeInteger(FilterSection, FilterValueName(x, y), settings.filter(x, y));
        }
    }
}

void WriteFirstRunValues(Store& store, const OutlineSettings& defaultSettings) {
    store.writeString(MainSection, VersionName, FirstRunDoneMarker);
    store.writeInteger(MainSection, LoadingName, defaultSettings.Loading);
    store.writeString(MainSection, MakeSmoothingName, NoText);
    store.writeInteger(MainSection, ConvertingName, defaultSettings.Converting);
    WriteFilter(store, defaultSettings);
    store.writeInteger(FilterSection, ScaleName, defaultSettings.Scale);
    store.writeInteger(FilterSection, OffsetName, defaultSettings.Offset);
}

OutlineSettings ReadValues(ValueReader& reader, const OutlineSettings& defaultSettings) {
    OutlineSettings settings;
    // An absent MakeSmoothing means on, unlike the built-in value.
    settings.MakeSmoothing =
        reader.readYesNo(MainSection, MakeSmoothingName, YesText, defaultSettings.MakeSmoothing);
    settings.Loading = reader.readInteger(MainSection, LoadingName, defaultSettings.Loading);
    settings.Converting = reader.readInteger(MainSection, ConvertingName, defaultSettings.Converting);
    for (int x = 1; x <= OutlineSettings::FilterSize; ++x) {
        for (int y = 1; y <= OutlineSettings::FilterSize; ++y) {
            settings.filter(x, y) =
                reader.readInteger(FilterSection, FilterValueName(x, y), defaultSettings.filter(x, y));
        }
    }
    settings.Scale = reader.readInteger(FilterSection, ScaleName, defaultSettings.Scale);
    settings.Offset = reader.readInteger(FilterSection, OffsetName, defaultSettings.Offset);
    return settings;
}

} // namespace

LoadSettingsResult LoadSettings(const OutlineSettings& defaultSettings, OutlineSettings& outlineSettings) {
    LoadSettingsResult result;
    Store store;
    ValueReader reader(store);
    const bool readable = store.readable();
    result.FirstRun = IsFirstRun(store);
    if (!readable) {
        // Nothing is written to a store that could not be read: writing the first-run values into a
        // file in a broken format would replace whatever the user still had in it.
        reader.noteError(store.unreadableText());
        outlineSettings = defaultSettings;
        result.Error = reader.firstError();
        return result;
    }
    if (result.FirstRun) {
        WriteFirstRunValues(store, defaultSettings);
    }
    // Read before the release, so that a first run that cannot be stored still runs on the built-in values.
    outlineSettings = ReadValues(reader, defaultSettings);
    if (result.FirstRun) {
        if (std::optional<std::string> failure = store.trySync()) {
            reader.noteError(std::move(*failure));
        }
    }
    result.Error = reader.firstError();
    return result;
}

void SaveSettings(const OutlineSettings& outlineSettings) {
    Store store;
    store.requireWellFormed();
    store.writeString(MainSection, MakeSmoothingName, outlineSettings.MakeSmoothing ? YesText : NoText);
    WriteFilter(store, outlineSettings);
    store.writeInteger(FilterSection, ScaleName, outlineSettings.Scale);
    store.writeInteger(FilterSection, OffsetName, outlineSettings.Offset);
    store.writeInteger(MainSection, ConvertingName, outlineSettings.Converting);
    store.writeInteger(MainSection, LoadingName, outlineSettings.Loading);
    store.release();
}

void ResetAgreement() {
    Store store;
    store.requireWellFormed();
    store.writeString(MainSection, VersionName, FirstRunMarker);
    store.release();
}

} // namespace edgewise
