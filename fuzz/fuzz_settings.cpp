// Reading the settings from an arbitrary settings file. Every field ends with a usable value: the
// stored number when its text is a plain 32-bit decimal in the field's range, otherwise the built-in
// value, with the failure reported; a first run gives the built-in values. A file in a broken format,
// or holding a binary value, is reported and left as it was. Whatever keys a readable file holds
// besides the known ones, what was read can be stored and read back unchanged.
#include "FuzzInput.h"
#include "TemporaryFolder.h"
#include "settings/IniText.h"
#include "settings/OutlineModes.h"
#include "settings/OutlineSettings.h"
#include "settings/SettingsStore.h"
#include "settings/StoreFile.h"

#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QVariant>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>

using namespace edgewise;
using edgewise::fuzz::Require;

namespace {

// A plain decimal: an optional sign, then at least one digit, nothing else.
std::optional<std::int32_t> PlainDecimal(const QString& text) {
    std::string ascii = text.toStdString();
    if (static_cast<qsizetype>(ascii.size()) != text.size()) {
        return std::nullopt; // not plain ASCII
    }
    std::size_t start = 0;
    if (!ascii.empty() && (ascii[0] == '+' || ascii[0] == '-')) {
        start = 1;
    }
    if (start == ascii.size()) {
        return std::nullopt;
    }
    for (std::size_t i = start; i < ascii.size(); ++i) {
        if (ascii[i] < '0' || ascii[i] > '9') {
            return std::nullopt;
        }
    }
    // Leading zeros are harmless; strip them so that the width of the text does not matter.
    std::size_t digits = start;
    while (digits + 1 < ascii.size() && ascii[digits] == '0') {
        ++digits;
    }
    if (ascii.size() - digits > 11) {
        return std::nullopt;
    }
    std::int64_t magnitude = 0;
    std::from_chars(ascii.data() + digits, ascii.data() + ascii.size(), magnitude);
    const std::int64_t value = ascii[0] == '-' ? -magnitude : magnitude;
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

// What reading the file must give, worked out from the stored values alone.
struct Expected {
    OutlineSettings settings;
    bool firstRun = false;
    bool valueRefused = false;
};

class ExpectedReader {
public:
    ExpectedReader(const QSettings& store, const OutlineSettings& defaults) : store_(store) {
        const QVariant marker = store.value("Main/Version");
        expected_.firstRun = !marker.isValid() || marker.typeId() != QMetaType::QString ||
                             marker.toString() == QStringLiteral("a13");
        if (expected_.firstRun) {
            expected_.settings = defaults; // every value is rewritten with the built-in one
            return;
        }
        OutlineSettings& s = expected_.settings;
        s.MakeSmoothing = yesNo("Main/MakeSmoothing", true, defaults.MakeSmoothing);
        s.Loading = number("Main/Loading", defaults.Loading);
        s.Converting = number("Main/Converting", defaults.Converting);
        for (int x = 1; x <= OutlineSettings::FilterSize; ++x) {
            for (int y = 1; y <= OutlineSettings::FilterSize; ++y) {
                s.filter(x, y) = number(QStringLiteral("Filter/%1%2").arg(x).arg(y), defaults.filter(x, y));
            }
        }
        s.Scale = number("Filter/Scale", defaults.Scale);
        s.Offset = number("Filter/Offset", defaults.Offset);
        constexpr std::int32_t Largest = std::numeric_limits<std::int32_t>::max();
        s.MinPatch = number("Main/MinPatch", defaults.MinPatch, 0, Largest);
        s.LineWidth = number("Main/LineWidth", defaults.LineWidth, 1, 3);
        s.SealCorners = yesNo("Main/SealCorners", defaults.SealCorners, defaults.SealCorners);
        s.Outline = number("Main/Outline", defaults.Outline, 0, LastOutlineMode);
        s.CloseGaps = number("Main/CloseGaps", defaults.CloseGaps, 0, Largest);
        s.Detail = number("Main/Detail", defaults.Detail, 1, 3);
        s.PrintLines = number("Main/PrintLines", defaults.PrintLines, 0, 1);
    }

    const Expected& expected() const { return expected_; }

private:
    bool yesNo(const QString& key, bool absent, bool fallback) {
        const QVariant value = store_.value(key);
        if (!value.isValid()) {
            return absent;
        }
        if (value.typeId() != QMetaType::QString) {
            expected_.valueRefused = true;
            return fallback;
        }
        return value.toString() == QStringLiteral("Yes");
    }

    std::int32_t number(const QString& key, std::int32_t fallback,
                        std::int32_t minimum = std::numeric_limits<std::int32_t>::min(),
                        std::int32_t maximum = std::numeric_limits<std::int32_t>::max()) {
        const QVariant value = store_.value(key);
        if (!value.isValid()) {
            return fallback;
        }
        const std::optional<std::int32_t> parsed =
            value.typeId() == QMetaType::QString ? PlainDecimal(value.toString()) : std::nullopt;
        if (!parsed || *parsed < minimum || *parsed > maximum) {
            expected_.valueRefused = true;
            return fallback;
        }
        return *parsed;
    }

    const QSettings& store_;
    Expected expected_;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QStandardPaths::setTestModeEnabled(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A new folder for every input: the platform caches settings files by name and time stamp.
    static int run = 0;
    const std::filesystem::path folder = fuzz::TemporaryFolder() / std::to_string(++run);
    std::filesystem::create_directories(folder / "Quorvel");
    const std::filesystem::path file = folder / "Quorvel" / "Edgewise.conf";
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(folder.string()));

    OutlineSettings defaults;
    InitDefaultSettings(defaults);
    Expected expected;
    bool readable = false;
    const IniTextFindings findings =
        CheckIniText(QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (findings.BinaryValue || size > static_cast<std::size_t>(MaxStoreFileBytes)) {
        // Never handed to the platform's reader, which would decode it or take seconds: not read, a
        // first run.
        expected.settings = defaults;
        expected.firstRun = true;
    } else {
        // A copy under another name: the platform shares what it parsed between readers of one file.
        const std::filesystem::path copy = folder / "expected.conf";
        std::filesystem::copy_file(file, copy);
        const QSettings stored(QString::fromStdString(copy.string()), QSettings::IniFormat);
        stored.allKeys();
        // The platform's reader also calls the format broken for a byte order mark alone before the
        // first section, which the store reads past.
        const bool platformReadable = stored.status() == QSettings::NoError;
        Require(platformReadable ? !findings.BrokenLine : findings.BrokenLine || findings.ByteOrderMark,
                "the text check and the platform disagree on the format");
        // Zero bytes are damage, whatever the platform's reader makes of them.
        readable = !findings.BrokenLine && !findings.ZeroByte;
        expected = ExpectedReader(stored, defaults).expected();
        if (!readable) {
            expected.settings = defaults; // a broken store runs on the built-in values
        }
    }

    OutlineSettings settings; // zero, as at start-up
    const LoadSettingsResult result = LoadSettings(defaults, settings);
    Require(result.FirstRun == expected.firstRun, "first run decided differently");
    Require(settings == expected.settings, "a field does not hold its stored or built-in value");
    if (!readable || (!expected.firstRun && expected.valueRefused)) {
        Require(result.Error.has_value() && !result.Error->empty(), "a refused value was not reported");
    } else {
        Require(!result.Error.has_value(), "an error was reported for a readable store");
    }

    if (!readable) {
        std::ifstream in(file, std::ios::binary);
        const std::string after{std::istreambuf_iterator<char>(in), {}};
        Require(after == std::string(reinterpret_cast<const char*>(data), size),
                "a store that could not be read was written over");
    }

    if (!result.Error) {
        SaveSettings(settings);
        OutlineSettings again;
        const LoadSettingsResult second = LoadSettings(defaults, again);
        Require(!second.FirstRun && !second.Error, "stored settings did not read back cleanly");
        Require(again == settings, "stored settings read back differently");
    }

    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
