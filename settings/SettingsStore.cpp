#include "SettingsStore.h"

#include "IniText.h"
#include "IntegerText.h"
#include "SettingsTable.h"
#include "StoreFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace edgewise {

namespace {

const QString MainSectionName = QString::fromLatin1(MainSection.data(), MainSection.size());
const QString VersionName = QStringLiteral("Version");

// "a13" means the agreement has not been accepted yet; "1.0" that the first run is done.
const QString FirstRunMarker = QStringLiteral("a13");
const QString FirstRunDoneMarker = QStringLiteral("1.0");
const QString YesText = QStringLiteral("Yes");
const QString NoText = QStringLiteral("No");

QString Text(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString YesNo(bool value) {
    return value ? YesText : NoText;
}

std::string BrokenFormatText(const QString& storeName) {
    return QStringLiteral("The settings file '%1' is not in a valid format").arg(storeName).toStdString();
}
std::string CannotReadText(const QString& storeName) {
    return QStringLiteral("Cannot read the settings from '%1'").arg(storeName).toStdString();
}
std::string CannotWriteText(const QString& storeName) {
    return QStringLiteral("Cannot write the settings to '%1'").arg(storeName).toStdString();
}

std::string NotRegularText(const QString& storeName) {
    return QStringLiteral("The settings file '%1' is not a plain file (it is a link, a pipe or a device) and "
                          "is left alone")
        .arg(storeName)
        .toStdString();
}
std::string TooLargeText(const QString& storeName) {
    return QStringLiteral("The settings file '%1' is larger than %2 MB and is left alone")
        .arg(storeName)
        .arg(MaxStoreFileBytes / (1024 * 1024))
        .toStdString();
}

// Why a store cannot be read; its values may still be asked for when that is safe.
struct Unreadable {
    std::string Message;
    bool RefusesWrites = false;  // the same message refuses every write (the file is there but kept)
    bool ValuesSafeToAsk = true; // asking for values decodes nothing that could be crafted
};

const QString Organization = QStringLiteral("Quorvel");
const QString Application = QStringLiteral("Edgewise");

std::unique_ptr<QSettings> OpenPlatformStore() {
    auto settings =
        std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, Organization, Application);
    // Only this program's own per-user store counts: a value found in an organisation-wide or
    // system-wide file is not one the user stored.
    settings->setFallbacksEnabled(false);
    return settings;
}

// A key the platform can be asked for by its name: not empty, no leading, trailing or doubled "/".
bool IsNamable(const QString& key) {
    return !key.isEmpty() && key == key.split(u'/', Qt::SkipEmptyParts).join(u'/');
}

// The per-user store. Opened at the start of every operation and released at its end, so nothing
// is held or cached between operations.
class Store {
public:
    // The file is looked at, and its bytes checked, before the platform is asked for a single value:
    // the platform opens the file as soon as the store is made (and would wait forever on a pipe),
    // parses a file only once per process and decodes every value of a section as soon as one is
    // asked for. Only a store whose file is absent or a plain file of a sane size is made at all.
    Store() {
        const QString fileName = PerUserStoreFileName(Organization, Application);
        if (fileName.isEmpty()) {
            open(); // the registry: no file to look at
            storeName_ = QDir::toNativeSeparators(settings_->fileName());
            problem_ = platformProblem(IniTextFindings{});
            return;
        }
        storeName_ = QDir::toNativeSeparators(fileName);
        const StoreFile file = ReadStoreFile(fileName);
        readOnly_ = file.ReadOnly;
        switch (file.Found) {
        case StoreFile::Kind::NotRegular:
            problem_ = Unreadable{NotRegularText(storeName_), true, false};
            return;
        case StoreFile::Kind::TooLarge:
            problem_ = Unreadable{TooLargeText(storeName_), true, false};
            return;
        case StoreFile::Kind::Unreadable:
            open();
            problem_ = Unreadable{CannotReadText(storeName_)};
            return;
        case StoreFile::Kind::Read:
            before_ = file.Bytes;
            break;
        case StoreFile::Kind::Absent:
            break;
        }
        const IniTextFindings findings = before_ ? CheckIniText(*before_) : IniTextFindings{};
        if (findings.BinaryValue) {
            problem_ = Unreadable{BrokenFormatText(storeName_), true, false};
            return;
        }
        open();
        problem_ = platformProblem(findings);
    }

    // Why the store cannot be read, if it cannot.
    const std::optional<Unreadable>& unreadable() const { return problem_; }

    // The stored value, or nothing when it is absent.
    QVariant read(const QString& section, const QString& name) const {
        return settings_ ? settings_->value(section + '/' + name) : QVariant();
    }

    // Nothing is written over a store that cannot be read: the platform would rewrite it from the
    // part it could parse and lose the rest, and a marker missing from that part would make the next
    // start a first run that overwrites what was just confirmed.
    void beginWriting() {
        if (std::optional<std::string> refusal = writeRefusal()) {
            throw std::runtime_error(*refusal);
        }
        dropUnnamableKeys();
    }

    // Why nothing may be written, or nothing. A store that cannot even be read cannot be written
    // either; one that is there but kept says why. A file marked read-only is not replaced, also
    // when the program runs as root (who may write it).
    std::optional<std::string> writeRefusal() const {
        if (problem_) {
            return problem_->RefusesWrites ? problem_->Message : CannotWriteText(storeName_);
        }
        if (readOnly_) {
            return CannotWriteText(storeName_);
        }
        return std::nullopt;
    }

    void writeString(const QString& section, const QString& name, const QString& text) {
        writeValue(section, name, text);
    }
    void writeValue(const QString& section, const QString& name, const QVariant& value) {
        const QString key = section + '/' + name;
        originals_.emplace_back(key, settings_->value(key));
        settings_->setValue(key, value);
    }
    void writeValues(const std::vector<StoredValue>& values) {
        for (const StoredValue& value : values) {
            writeString(value.Section, value.Name, value.Text);
        }
    }

    // Writes everything set so far to the backing store; the failure, if it cannot be written. After
    // a failure the store holds what it held before.
    std::optional<std::string> trySync() {
        settings_->sync();
        if (settings_->status() != QSettings::NoError) {
            restoreOriginals();
            return CannotWriteText(storeName_);
        }
        if (!writtenFileReadable()) {
            putBackFile();
            return CannotWriteText(storeName_);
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
    void open() { settings_ = OpenPlatformStore(); }

    // What the platform's reader makes of the file whose bytes gave findings.
    std::optional<Unreadable> platformProblem(const IniTextFindings& findings) {
        // Every section is parsed before any value is asked for: which of two sections of one name a
        // value comes from must not depend on which value was asked for first.
        settings_->allKeys();
        if (!findings.readable()) {
            return Unreadable{BrokenFormatText(storeName_), true};
        }
        QSettings::Status status = settings_->status();
        if (status == QSettings::FormatError && findings.ByteOrderMark) {
            // The platform's reader stumbled over the mark alone, and keeps saying so for as long as
            // this store lives, which would hide a failed write. A second store of the same file
            // shares what the first has parsed (it is made while the first still holds it) and
            // starts without the complaint.
            std::unique_ptr<QSettings> fresh = OpenPlatformStore();
            fresh->allKeys();
            settings_ = std::move(fresh);
            status = settings_->status();
        }
        switch (status) {
        case QSettings::NoError:
            return std::nullopt;
        case QSettings::FormatError:
            return Unreadable{BrokenFormatText(storeName_), true};
        default:
            return Unreadable{CannotReadText(storeName_)};
        }
    }

    // A key whose name has an empty part (from a line such as "2/=1", read as "2/") cannot be asked
    // for by its name, and the platform writes some of them back in a form it cannot read again
    // ("2\=1"). When the store holds one, it is rewritten from the keys it can name.
    void dropUnnamableKeys() {
        const QStringList keys = settings_->allKeys();
        if (std::all_of(keys.begin(), keys.end(), IsNamable)) {
            return;
        }
        std::vector<std::pair<QString, QVariant>> kept;
        for (const QString& key : keys) {
            if (IsNamable(key)) {
                kept.emplace_back(key, settings_->value(key));
            }
        }
        settings_->clear();
        for (const auto& [key, value] : kept) {
            settings_->setValue(key, value);
        }
    }

    bool writtenFileReadable() const {
        const StoreFile written = ReadStoreFile(settings_->fileName());
        return written.Found != StoreFile::Kind::Read || CheckIniText(written.Bytes).readable();
    }

    // A written file that could not be read back is replaced by what it held before.
    void putBackFile() const {
        const QString fileName = settings_->fileName();
        if (!before_) {
            QFile::remove(fileName);
            return;
        }
        QSaveFile file(fileName);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(*before_);
            file.commit();
        }
    }

    // The platform keeps unwritten changes in memory for later readers in this process; put back what
    // the store held, so that nobody reads values that were never stored.
    void restoreOriginals() {
        for (auto it = originals_.rbegin(); it != originals_.rend(); ++it) {
            if (it->second.isValid()) {
                settings_->setValue(it->first, it->second);
            } else {
                settings_->remove(it->first);
            }
        }
    }

    std::unique_ptr<QSettings> settings_; // none when the file is not to be opened at all
    QString storeName_;
    std::optional<QByteArray> before_; // the file's bytes when the store was opened
    std::optional<Unreadable> problem_;
    bool readOnly_ = false; // a plain file without any write permission bit
    std::vector<std::pair<QString, QVariant>> originals_;
};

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
        const std::optional<std::int32_t> value = ParseInteger(text->toStdString());
        if (!value) {
            noteError(QStringLiteral("'%1' is not a valid integer value").arg(*text).toStdString());
            return fallback;
        }
        return *value;
    }

    // An integer that must lie in [minimum, maximum]; the range is named in the message.
    std::int32_t readInteger(const QString& section, const QString& name, std::int32_t fallback,
                             std::int32_t minimum, std::int32_t maximum, const QString& range) {
        const std::int32_t value = readInteger(section, name, fallback);
        if (value < minimum || value > maximum) {
            noteError(QStringLiteral("'%1' is not a valid value for '%2' (%3)")
                          .arg(value)
                          .arg(name, range)
                          .toStdString());
            return fallback;
        }
        return value;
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
    const QVariant marker = store.read(MainSectionName, VersionName);
    if (!marker.isValid() || marker.typeId() != QMetaType::QString) {
        return true;
    }
    return marker.toString() == FirstRunMarker;
}

// Every row in its reading order; a value that cannot be read leaves the default's value in its field.
OutlineSettings ReadValues(ValueReader& reader, const OutlineSettings& defaultSettings) {
    OutlineSettings settings;
    for (const std::size_t index : ReadingOrder) {
        const SettingRow& row = SettingsTable[index];
        const QString section = Text(row.Section);
        const QString name = Text(row.Key);
        const std::int32_t fallback = ValueOf(row, defaultSettings);
        std::int32_t value = 0;
        if (IsFlag(row)) {
            const QString absentText = row.AbsentReadsYes ? YesText : YesNo(fallback != 0);
            value = reader.readYesNo(section, name, absentText, fallback != 0) ? 1 : 0;
        } else if (row.Stored.whole()) {
            value = reader.readInteger(section, name, fallback);
        } else {
            value = reader.readInteger(section, name, fallback, row.Stored.Lowest, row.Stored.Highest,
                                       QString::fromStdString(RangeText(row.Stored)));
        }
        SetValue(row, settings, value);
    }
    return settings;
}

} // namespace

std::vector<StoredValue> StoredValues(const OutlineSettings& settings) {
    std::vector<StoredValue> values;
    values.reserve(SettingsTable.size());
    for (const SettingRow& row : SettingsTable) {
        const std::int32_t value = ValueOf(row, settings);
        values.push_back(
            {Text(row.Section), Text(row.Key), IsFlag(row) ? YesNo(value != 0) : QString::number(value)});
    }
    return values;
}

LoadSettingsResult LoadSettings(const OutlineSettings& defaultSettings, OutlineSettings& outlineSettings) {
    LoadSettingsResult result;
    Store store;
    ValueReader reader(store);
    if (const std::optional<Unreadable> problem = store.unreadable()) {
        // Nothing is written to a store that could not be read: writing the first-run values into a
        // file in a broken format would replace whatever the user still had in it.
        result.FirstRun = !problem->ValuesSafeToAsk || IsFirstRun(store);
        outlineSettings = defaultSettings;
        result.Error = problem->Message;
        return result;
    }
    result.FirstRun = IsFirstRun(store);
    if (result.FirstRun) {
        // A first run that may not write (a file marked read-only) runs on the built-in values.
        if (std::optional<std::string> refusal = store.writeRefusal()) {
            outlineSettings = defaultSettings;
            result.Error = std::move(refusal);
            return result;
        }
        store.beginWriting();
        store.writeString(MainSectionName, VersionName, FirstRunDoneMarker);
        store.writeValues(StoredValues(defaultSettings));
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
    store.beginWriting();
    store.writeValues(StoredValues(outlineSettings));
    store.release();
}

QVariantMap ReadGroup(const QString& group, const QStringList& names) {
    const Store store;
    QVariantMap values;
    if (store.unreadable()) {
        return values;
    }
    for (const QString& name : names) {
        if (const QVariant value = store.read(group, name); value.isValid()) {
            values.insert(name, value);
        }
    }
    return values;
}

std::optional<std::string> TryWriteGroup(const QString& group, const QVariantMap& values) {
    Store store;
    if (std::optional<std::string> refusal = store.writeRefusal()) {
        return refusal;
    }
    store.beginWriting();
    for (auto it = values.begin(); it != values.end(); ++it) {
        store.writeValue(group, it.key(), it.value());
    }
    return store.trySync();
}

void ResetAgreement() {
    Store store;
    store.beginWriting();
    store.writeString(MainSectionName, VersionName, FirstRunMarker);
    store.release();
}

} // namespace edgewise
