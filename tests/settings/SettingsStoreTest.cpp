#include "settings/SettingsStore.h"

#include "Unprivileged.h"
#include "settings/OutlineModes.h"
#include "settings/OutlineSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace edgewise;
using edgewise::tests::GiveToUnprivileged;
using edgewise::tests::RunUnprivileged;

namespace {

// The tests pass this both as the fallback for LoadSettings and as the expected result, so they
// follow a change of the built-in values. Only the checks that spell out stored text, such as
// "100" for the centre weight, have to be edited by hand.
OutlineSettings Defaults() {
    OutlineSettings defaults;
    InitDefaultSettings(defaults);
    return defaults;
}

// The same store the program opens, for putting fixtures in and looking at what was written.
std::unique_ptr<QSettings> OpenStore() {
    // The organisation and application names here decide the path QSettings opens, so they must
    // agree with storeFile(); init compares the two.
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, "Quorvel", "Edgewise");
}

// The QSettings object lives only for this statement, and its destructor writes the change to the
// file. The code under test therefore finds the value on disk, not in an object still open here.
void Put(const QString& key, const QVariant& value) {
    OpenStore()->setValue(key, value);
}
// An absent key gives an invalid QVariant, which differs from a stored empty text, so comparing
// with a text also proves that the key is there.
QVariant Stored(const QString& key) {
    return OpenStore()->value(key);
}

// Values the user might have chosen, every one different from the built-in value.
OutlineSettings CustomSettings() {
    OutlineSettings custom = Defaults();
    custom.MakeSmoothing = true;
    custom.Loading = 1;
    custom.Converting = 3;
    custom.filter(3, 3) = -20;
    custom.filter(1, 2) = 7;
    custom.Scale = 2;
    custom.Offset = 12;
    custom.MinPatch = 30;
    custom.LineWidth = 2;
    custom.SealCorners = true;
    custom.Outline = 1;
    custom.CloseGaps = 25;
    custom.Detail = 3;
    return custom;
}

void PutCustomSettings() {
    Put("Main/Version", "1.0");
    Put("Main/MakeSmoothing", "Yes");
    Put("Main/Loading", "1");
    Put("Main/Converting", "3");
    Put("Filter/33", "-20");
    Put("Filter/12", "7");
    Put("Filter/Scale", "2");
    Put("Filter/Offset", "12");
    Put("Main/MinPatch", "30");
    Put("Main/LineWidth", "2");
    Put("Main/SealCorners", "Yes");
    Put("Main/Outline", "1");
    Put("Main/CloseGaps", "25");
    Put("Main/Detail", "3");
}

// A settings file written byte for byte, as another program or an editor would leave it.
void WriteStoreFile(const QString& path, const QByteArray& contents) {
    // In a new temporary location the settings folder does not exist yet, and opening a file for
    // writing does not create it. A failed check in this helper marks the test as failed but
    // returns only from the helper.
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), contents.size());
}

// A file that cannot be opened gives the same empty result as an empty one. The callers compare
// with contents that are not empty, so a vanished file still fails the test.
QByteArray ReadStoreFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns an empty text when nothing was thrown, so comparing with a message proves both that the
// operation threw and what it said. Exceptions not derived from std::runtime_error pass through to
// the caller.
QString WhatWasThrown(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const std::runtime_error& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

// The file as written, section by section, so that other tools reading it see the expected text.
QMap<QString, QMap<QString, QString>> ReadIniText(const QString& path) {
    // Read without QSettings, so values keep any quotes and escapes just as they stand in the
    // file. A file that cannot be opened gives an empty map.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    QMap<QString, QMap<QString, QString>> sections;
    QString section;
    for (const QString& rawLine : QString::fromUtf8(file.readAll()).split('\n')) {
        const QString line = rawLine.trimmed();
        if (line.startsWith('[') && line.endsWith(']')) {
            // Drops the two brackets: "[Main]" has 6 characters, and the 4 from position 1 are
            // "Main".
            section = line.mid(1, line.size() - 2);
        } else if (const qsizetype equals = line.indexOf('='); equals > 0) {
            // Splits at the first equals sign, so "33=-20" becomes "33" and "-20", and a value may
            // itself contain the sign. Lines without a name before it are skipped. A section
            // enters the map with its first key, so an empty one is not counted.
            sections[section][line.left(equals)] = line.mid(equals + 1);
        }
    }
    return sections;
}

OutlineSettings RandomSettings(QRandomGenerator& random) {
    const auto number = [&random] {
        // Mostly ordinary values, now and then the ends of the range.
        switch (random.bounded(8)) {
        case 0:
            return std::numeric_limits<std::int32_t>::min();
        case 1:
            return std::numeric_limits<std::int32_t>::max();
        default:
            return static_cast<std::int32_t>(random.generate());
        }
    };
    OutlineSettings settings;
    settings.MakeSmoothing = random.bounded(2) == 1;
    settings.Loading = number();
    settings.Converting = number();
    for (std::int32_t& weight : settings.Filter) {
        weight = number();
    }
    settings.Scale = number();
    settings.Offset = number();
    settings.MinPatch = static_cast<std::int32_t>(random.bounded(std::numeric_limits<std::int32_t>::max()));
    settings.LineWidth = 1 + random.bounded(3);
    settings.SealCorners = random.bounded(2) == 1;
    settings.Outline = random.bounded(2);
    settings.CloseGaps = static_cast<std::int32_t>(random.bounded(std::numeric_limits<std::int32_t>::max()));
    settings.Detail = 1 + random.bounded(3);
    return settings;
}

} // namespace

class SettingsStoreTest : public QObject {
    Q_OBJECT

private:
    // Held by pointer so that cleanup can delete the folder with all its contents and init can
    // make a new one for the next test.
    std::unique_ptr<QTemporaryDir> location_;
    QString storeFile() const { return location_->filePath("Quorvel/Edgewise.conf"); }

private slots:
    // Runs once before the first test and turns Qt's standard per-user locations into test-only
    // ones for this process.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Every test gets its own empty per-user location; the real one is never opened.
    void init() {
        location_ = std::make_unique<QTemporaryDir>();
        QVERIFY(location_->isValid());
        // setPath affects only QSettings objects created after it, so it has to come before the
        // first OpenStore of the test.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, location_->path());
        // Proves that QSettings opens the very file that the raw byte helpers read and write. If
        // this fails, Qt Test skips the test function, so nothing is written to another place.
        QCOMPARE(QDir::cleanPath(OpenStore()->fileName()), QDir::cleanPath(storeFile()));
    }
    void cleanup() {
        // A test that made the settings folder read-only may have stopped half-way.
        QFile::setPermissions(location_->filePath("Quorvel"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // Has to come after the permissions are restored, because files can be removed only from a
        // folder that is writable.
        location_.reset();
    }

    void firstRunWithoutStoreWritesBuiltInValues() {
        OutlineSettings loaded;
        const LoadSettingsResult result = LoadSettings(Defaults(), loaded);
        QVERIFY(result.FirstRun);
        QVERIFY(!result.Error);
        QCOMPARE(loaded, Defaults());

        const auto text = ReadIniText(storeFile());
        const QMap<QString, QString> expectedMain{
            {"Version", "1.0"},  {"Loading", "0"},   {"MakeSmoothing", "No"}, {"Converting", "2"},
            {"MinPatch", "0"},   {"LineWidth", "1"}, {"SealCorners", "No"},   {"Outline", "0"},
            {"CloseGaps", "15"}, {"Detail", "2"},     {"PrintLines", "0"}};
        QMap<QString, QString> expectedFilter{{"Scale", "1"}, {"Offset", "300"}};
        const QString grid[5] = {"0 0 0 0 0", "0 -5 -5 -5 0", "0 -5 100 -5 0", "0 -5 -5 -5 0", "0 0 0 0 0"};
        for (int y = 1; y <= 5; ++y) {
            const QStringList row = grid[y - 1].split(' ');
            for (int x = 1; x <= 5; ++x) {
                expectedFilter[QString::number(x) + QString::number(y)] = row[x - 1];
            }
        }
        QCOMPARE(text.value("Main"), expectedMain);
        QCOMPARE(text.value("Filter"), expectedFilter);
        QCOMPARE(text.size(), 2);
    }

    // The match with "a13" is exact: another case, a leading space or an empty marker leaves the
    // stored settings in force. An absent marker means a first run, and so do the list of "a" and
    // "13" and the bytes "a13", although neither is stored as plain text.
    void markerDecidesFirstRun_data() {
        QTest::addColumn<QVariant>("marker"); // invalid: no marker stored
        QTest::addColumn<bool>("firstRun");
        QTest::newRow("absent") << QVariant() << true;
        QTest::newRow("a13") << QVariant("a13") << true;
        QTest::newRow("capital A13") << QVariant("A13") << false;
        QTest::newRow("empty") << QVariant("") << false;
        QTest::newRow("1.0") << QVariant("1.0") << false;
        QTest::newRow("a13 with space") << QVariant(" a13") << false;
        QTest::newRow("list value") << QVariant(QStringList{"a", "13"}) << true;
        QTest::newRow("byte array") << QVariant(QByteArray("a13")) << true;
    }
    void markerDecidesFirstRun() {
        QFETCH(QVariant, marker);
        QFETCH(bool, firstRun);
        // The store is filled with custom values first, so that the two outcomes can be told
        // apart: a first run returns the defaults, any other start returns these.
        PutCustomSettings();
        if (marker.isValid()) {
            Put("Main/Version", marker);
        } else {
            // PutCustomSettings has stored "1.0", so the row without a marker has to remove it.
            OpenStore()->remove("Main/Version");
        }

        OutlineSettings loaded;
        const LoadSettingsResult result = LoadSettings(Defaults(), loaded);
        QCOMPARE(result.FirstRun, firstRun);
        QVERIFY(!result.Error);
        if (firstRun) {
            // Everything the user changed is overwritten before it is read.
            QCOMPARE(loaded, Defaults());
            QCOMPARE(Stored("Main/Version"), QVariant("1.0"));
            QCOMPARE(Stored("Filter/33"), QVariant("100"));
            QCOMPARE(Stored("Main/MakeSmoothing"), QVariant("No"));
        } else {
            QCOMPARE(loaded, CustomSettings());
            // An ordinary start leaves the marker just as it was, even when it is empty; it is not
            // brought up to "1.0".
            QCOMPARE(Stored("Main/Version"), marker);
        }
    }

    // Scale is stored as 4 against a built-in 1, which shows that the store was really read while
    // the absent values fell back.
    void absentValuesReadAsBuiltInExceptSmoothing() {
        Put("Main/Version", "1.0");
        Put("Filter/Scale", "4");
        OutlineSettings loaded;
        const LoadSettingsResult result = LoadSettings(Defaults(), loaded);
        QVERIFY(!result.FirstRun);
        QVERIFY(!result.Error);
        OutlineSettings expected = Defaults();
        // Smoothing is the exception: an absent value reads as on, although a first run writes
        // "No".
        expected.MakeSmoothing = true;
        expected.Scale = 4;
        QCOMPARE(loaded, expected);
        // Reading writes nothing.
        QVERIFY(!OpenStore()->contains("Main/MakeSmoothing"));
    }

    // A stored empty text counts as off, unlike an absent value, which reads as on.
    void smoothingOnlyForExactYes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("smoothing");
        QTest::newRow("Yes") << "Yes" << true;
        QTest::newRow("yes") << "yes" << false;
        QTest::newRow("YES") << "YES" << false;
        QTest::newRow("No") << "No" << false;
        QTest::newRow("empty") << "" << false;
    }
    void smoothingOnlyForExactYes() {
        QFETCH(QString, text);
        QFETCH(bool, smoothing);
        Put("Main/Version", "1.0");
        Put("Main/MakeSmoothing", text);
        OutlineSettings loaded;
        QVERIFY(!LoadSettings(Defaults(), loaded).Error);
        QCOMPARE(loaded.MakeSmoothing, smoothing);
    }

    void storedNumbersLandInTheirFields() {
        Put("Main/Version", "1.0");
        Put("Filter/33", "-20");
        Put("Filter/12", "7");
        Put("Filter/21", "007");
        Put("Filter/54", "+5");
        Put("Main/Loading", "2");
        Put("Main/Converting", "2147483647");
        Put("Filter/Scale", "0");
        Put("Filter/Offset", "-2147483648");
        Put("Main/MinPatch", "2147483647");
        Put("Main/LineWidth", "3");
        Put("Main/SealCorners", "yes"); // only exactly "Yes" is on, as for MakeSmoothing
        Put("Main/Outline", "1");
        Put("Main/CloseGaps", "0");
        Put("Main/Detail", "1");
        OutlineSettings loaded;
        QVERIFY(!LoadSettings(Defaults(), loaded).Error);

        OutlineSettings expected = Defaults();
        expected.MakeSmoothing = true;
        expected.filter(3, 3) = -20;
        expected.filter(1, 2) = 7;
        expected.filter(2, 1) = 7;
        expected.filter(5, 4) = 5;
        expected.Loading = 2;
        expected.Converting = 2147483647;
        expected.Scale = 0;
        expected.Offset = -2147483648;
        expected.MinPatch = 2147483647;
        expected.LineWidth = 3;
        expected.SealCorners = false;
        expected.Outline = 1;
        expected.CloseGaps = 0;
        expected.Detail = 1;
        QCOMPARE(loaded, expected);
        // "12" is column 1, row 2: the second weight of the x-outer block, left of and above the centre.
        QCOMPARE(loaded.Filter[1], 7);
        QCOMPARE(loaded.Filter[5], 7);
    }

    void badValueTakesItsBuiltInValueAndIsReported_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("error");
        const auto notInteger = [](const QString& text) {
            return QStringLiteral("'%1' is not a valid integer value").arg(text);
        };
        QTest::newRow("empty Offset") << "Filter/Offset" << QVariant("") << notInteger("");
        QTest::newRow("letters") << "Filter/Offset" << QVariant("abc") << notInteger("abc");
        QTest::newRow("above int32") << "Filter/Scale" << QVariant("2147483648") << notInteger("2147483648");
        QTest::newRow("below int32") << "Filter/Scale" << QVariant("-2147483649")
                                     << notInteger("-2147483649");
        QTest::newRow("huge") << "Filter/Scale" << QVariant("99999999999999999999999")
                              << notInteger("99999999999999999999999");
        QTest::newRow("leading space") << "Filter/Scale" << QVariant(" 5") << notInteger(" 5");
        QTest::newRow("trailing space") << "Filter/Scale" << QVariant("5 ") << notInteger("5 ");
        QTest::newRow("hex") << "Main/Converting" << QVariant("0x10") << notInteger("0x10");
        QTest::newRow("fraction") << "Main/Converting" << QVariant("1.5") << notInteger("1.5");
        QTest::newRow("sign only") << "Filter/33" << QVariant("-") << notInteger("-");
        QTest::newRow("two signs") << "Filter/33" << QVariant("+-1") << notInteger("+-1");
        QTest::newRow("other digits") << "Filter/33" << QVariant(QString::fromUtf8("\u0663"))
                                      << notInteger(QString::fromUtf8("\u0663"));
        QTest::newRow("list") << "Filter/Offset" << QVariant(QStringList{"1", "2"})
                              << "Invalid data type for 'Offset'";
        QTest::newRow("bytes") << "Main/Loading" << QVariant(QByteArray("1"))
                               << "Invalid data type for 'Loading'";
        QTest::newRow("smoothing bytes")
            << "Main/MakeSmoothing" << QVariant(QByteArray("Yes")) << "Invalid data type for 'MakeSmoothing'";
        const auto outOfRange = [](const QString& text, const QString& name, const QString& range) {
            return QStringLiteral("'%1' is not a valid value for '%2' (%3)").arg(text, name, range);
        };
        QTest::newRow("MinPatch below 0")
            << "Main/MinPatch" << QVariant("-1") << outOfRange("-1", "MinPatch", "0 or more");
        QTest::newRow("MinPatch letters") << "Main/MinPatch" << QVariant("ten") << notInteger("ten");
        QTest::newRow("LineWidth 0") << "Main/LineWidth" << QVariant("0")
                                     << outOfRange("0", "LineWidth", "1 to 3");
        QTest::newRow("LineWidth 4") << "Main/LineWidth" << QVariant("+4")
                                     << outOfRange("4", "LineWidth", "1 to 3");
        // One past the last outline mode, whatever their number.
        const QString pastLast = QString::number(LastOutlineMode + 1);
        const QString modes = QStringLiteral("0 to %1").arg(LastOutlineMode);
        QTest::newRow("Outline past the last mode")
            << "Main/Outline" << QVariant(pastLast) << outOfRange(pastLast, "Outline", modes);
        QTest::newRow("Outline -1") << "Main/Outline" << QVariant("-1") << outOfRange("-1", "Outline", modes);
        QTest::newRow("CloseGaps below 0")
            << "Main/CloseGaps" << QVariant("-15") << outOfRange("-15", "CloseGaps", "0 or more");
        QTest::newRow("CloseGaps above int32")
            << "Main/CloseGaps" << QVariant("2147483648") << notInteger("2147483648");
        QTest::newRow("Detail 0") << "Main/Detail" << QVariant("0") << outOfRange("0", "Detail", "1 to 3");
        QTest::newRow("Detail 4") << "Main/Detail" << QVariant("4") << outOfRange("4", "Detail", "1 to 3");
        QTest::newRow("Detail letters") << "Main/Detail" << QVariant("many") << notInteger("many");
        QTest::newRow("SealCorners bytes")
            << "Main/SealCorners" << QVariant(QByteArray("Yes")) << "Invalid data type for 'SealCorners'";
    }
    void badValueTakesItsBuiltInValueAndIsReported() {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QString, error);
        PutCustomSettings();
        Put(key, value);

        OutlineSettings loaded;
        const LoadSettingsResult result = LoadSettings(Defaults(), loaded);
        QVERIFY(!result.FirstRun);
        QVERIFY(result.Error);
        QCOMPARE(QString::fromStdString(*result.Error), error);

        // Only the bad field falls back; the others, before and after it, are read as stored.
        OutlineSettings expected = CustomSettings();
        const OutlineSettings defaults = Defaults();
        if (key == "Filter/Offset") {
            expected.Offset = defaults.Offset;
        } else if (key == "Filter/Scale") {
            expected.Scale = defaults.Scale;
        } else if (key == "Main/Converting") {
            expected.Converting = defaults.Converting;
        } else if (key == "Filter/33") {
            expected.filter(3, 3) = defaults.filter(3, 3);
        } else if (key == "Main/Loading") {
            expected.Loading = defaults.Loading;
        } else if (key == "Main/MakeSmoothing") {
            expected.MakeSmoothing = defaults.MakeSmoothing;
        } else if (key == "Main/MinPatch") {
            expected.MinPatch = defaults.MinPatch;
        } else if (key == "Main/LineWidth") {
            expected.LineWidth = defaults.LineWidth;
        } else if (key == "Main/Outline") {
            expected.Outline = defaults.Outline;
        } else if (key == "Main/CloseGaps") {
            expected.CloseGaps = defaults.CloseGaps;
        } else if (key == "Main/SealCorners") {
            expected.SealCorners = defaults.SealCorners;
        } else if (key == "Main/Detail") {
            expected.Detail = defaults.Detail;
        }
        QCOMPARE(loaded, expected);
        QVERIFY(loaded.Scale != 0);
    }

    // Values are read MakeSmoothing, Loading, Converting, "11" ... "55", Scale, Offset.
    void firstBadValueInReadingOrderIsReported_data() {
        QTest::addColumn<bool>("badSmoothing");
        QTest::addColumn<QString>("error");
        QTest::newRow("MakeSmoothing first") << true << "Invalid data type for 'MakeSmoothing'";
        QTest::newRow("Loading before Filter and Offset") << false << "'y' is not a valid integer value";
    }
    // The bad values are stored in a different order from the one they are read in, which shows
    // that the reading order decides. Only one message is kept, though several values are bad.
    void firstBadValueInReadingOrderIsReported() {
        QFETCH(bool, badSmoothing);
        QFETCH(QString, error);
        Put("Main/Version", "1.0");
        if (badSmoothing) {
            Put("Main/MakeSmoothing", QStringList{"Yes", "No"});
        }
        Put("Filter/Offset", "x");
        Put("Filter/11", "z");
        Put("Main/Loading", "y");
        OutlineSettings loaded;
        const LoadSettingsResult result = LoadSettings(Defaults(), loaded);
        QVERIFY(result.Error);
        QCOMPARE(QString::fromStdString(*result.Error), error);
        OutlineSettings expected = Defaults();
        // In the row with the bad list, smoothing falls back to its built-in value, off. In the
        // other row the key is absent, which reads as on.
        expected.MakeSmoothing = !badSmoothing;
        QCOMPARE(loaded, expected);
    }

    void randomSettingsRoundTrip() {
        OutlineSettings loaded;
        // This first load stores the marker "1.0". SaveSettings does not write one, so without
        // this step the load in round one would be a first run and would overwrite the saved
        // values.
        QVERIFY(LoadSettings(Defaults(), loaded).FirstRun);
        // The seed is fixed, so a round that fails will fail again in the same way.
        QRandomGenerator random(20240611);
        for (int round = 0; round < 50; ++round) {
            const OutlineSettings saved = RandomSettings(random);
            SaveSettings(saved);
            const LoadSettingsResult result = LoadSettings(Defaults(), loaded);
            QVERIFY(!result.FirstRun);
            QVERIFY(!result.Error);
            // The same object is loaded into on every round, so a field the load left alone would
            // still hold the value of an earlier round.
            QCOMPARE(loaded, saved);
        }
        // Written as plain decimal text, no sign for positive numbers.
        SaveSettings(CustomSettings());
        const auto text = ReadIniText(storeFile());
        QCOMPARE(text["Filter"]["33"], "-20");
        QCOMPARE(text["Filter"]["Scale"], "2");
        QCOMPARE(text["Main"]["MakeSmoothing"], "Yes");
        QCOMPARE(text["Main"]["Version"], "1.0");
    }

    void saveLeavesMarkerAlone() {
        // Saved before any first run: the marker stays absent, so the next start is still a first run.
        SaveSettings(CustomSettings());
        QVERIFY(!OpenStore()->contains("Main/Version"));
        OutlineSettings loaded;
        QVERIFY(LoadSettings(Defaults(), loaded).FirstRun);
        // The custom values saved just before are lost here: a first run puts the built-in ones in
        // their place.
        QCOMPARE(loaded, Defaults());

        // Confirming the options during a first run keeps "1.0".
        SaveSettings(CustomSettings());
        QCOMPARE(Stored("Main/Version"), QVariant("1.0"));
        QVERIFY(!LoadSettings(Defaults(), loaded).FirstRun);
        QCOMPARE(loaded, CustomSettings());
    }

    // The reset stores "a13" as the marker, and the next load then replaces the saved custom
    // settings.
    void resetAgreementMakesNextStartAFirstRun() {
        OutlineSettings loaded;
        QVERIFY(LoadSettings(Defaults(), loaded).FirstRun);
        SaveSettings(CustomSettings());
        ResetAgreement();
        QCOMPARE(Stored("Main/Version"), QVariant("a13"));
        QVERIFY(LoadSettings(Defaults(), loaded).FirstRun);
        QCOMPARE(loaded, Defaults());
        // The saved weight was -20, so this shows that the store itself was overwritten and not
        // only the returned settings.
        QCOMPARE(Stored("Filter/33"), QVariant("100"));
    }

    // Keys the program does not know, whose names the store cannot ask for, neither hide the known
    // values nor keep them from being saved; what is saved reads back cleanly.
    void unnamableKeysNeverBlockKnownValues_data() {
        // Given as raw file text because QSettings tidies up the slashes of a key passed to it, so
        // Put could not create such names.
        QTest::addColumn<QByteArray>("lines");
        QTest::newRow("name ending in /") << QByteArray("[Filter]\n2/=1\n");
        QTest::newRow("known name ending in /") << QByteArray("[Filter]\n33/=1\n");
        QTest::newRow("name ending in ///") << QByteArray("[Filter]\nx///=6\n");
        QTest::newRow("name of slashes only") << QByteArray("[Main]\n//=3\n");
        QTest::newRow("empty name") << QByteArray("[Filter]\n=3\n");
        QTest::newRow("backslash in a name") << QByteArray("[Filter]\na\\b=1\n");
        QTest::newRow("slash in a section") << QByteArray("[Main\\x]\n=1\n[Filter\\]\n/=2\n");
    }
    void unnamableKeysNeverBlockKnownValues() {
        QFETCH(QByteArray, lines);
        // Loading 1 and Scale 4 differ from the built-in 0 and 1, so finding them proves that they
        // were read in spite of the odd lines that follow.
        WriteStoreFile(storeFile(), "[Main]\nVersion=1.0\nLoading=1\n[Filter]\nScale=4\n" + lines);
        OutlineSettings loaded;
        const LoadSettingsResult result = LoadSettings(Defaults(), loaded);
        QVERIFY(!result.FirstRun);
        QVERIFY2(!result.Error, result.Error.value_or("").c_str());
        QCOMPARE(loaded.Scale, 4);
        QCOMPARE(loaded.Loading, 1);

        // Saving has to succeed with the odd keys still in the file, and the second load shows
        // that the rewritten file is accepted again.
        SaveSettings(CustomSettings());
        const LoadSettingsResult again = LoadSettings(Defaults(), loaded);
        QVERIFY(!again.FirstRun);
        QVERIFY2(!again.Error, again.Error.value_or("").c_str());
        QCOMPARE(loaded, CustomSettings());
        ResetAgreement();
        QCOMPARE(Stored("Main/Version"), QVariant("a13"));
    }

    // A group of the program's own beside the settings (the window's session) is written with the same
    // care: unnamable keys never make the store unreadable, the settings read back untouched, and
    // nothing is read from or written over a store that cannot be read.
    void groupValuesKeepTheStoreReadable() {
        WriteStoreFile(storeFile(), "[Main]\nVersion=1.0\nLoading=1\n[Filter]\nScale=4\n2/=1\n");
        // The values contain characters that have a meaning in the file format: an equals sign,
        // slashes and control bytes in the geometry, and a comma, which separates list entries, in
        // a file name.
        const QVariantMap session{{"Geometry", QByteArray("\x01\x02=/\\")},
                                  {"Recent", QStringList{"a.bmp", "b,c.png"}}};
        // The result counts as false when the write succeeded and as true when it was refused, as
        // in the last checks of this test.
        QVERIFY(!TryWriteGroup("Session", session));
        // "Missing" was never stored and is left out of the returned map, not added with an
        // invalid value.
        QCOMPARE(ReadGroup("Session", {"Geometry", "Recent", "Missing"}), session);
        OutlineSettings loaded;
        const LoadSettingsResult result = LoadSettings(Defaults(), loaded);
        QVERIFY2(!result.Error, result.Error.value_or("").c_str());
        QCOMPARE(loaded.Scale, 4);
        QCOMPARE(loaded.Loading, 1);

        // QSettings uses the @Variant form for values serialised as binary data. One such value
        // makes the whole store count as unreadable.
        const QByteArray broken = "[Main]\nVersion=1.0\n[Session]\nX=@Variant(\\0\\0\\0\\v2\\0\\0\\0\\0)\n";
        WriteStoreFile(storeFile(), broken);
        QVERIFY(ReadGroup("Session", {"X"}).isEmpty());
        QVERIFY(TryWriteGroup("Session", session));
        QCOMPARE(ReadStoreFile(storeFile()), broken);
    }

    // A value the platform would decode as binary data is never decoded: the file is reported, left
    // as it was, and runs on the built-in values; with its marker unread, the start is a first run.
    void binaryValueIsNotRead() {
        // The binary value sits in a section that has nothing to do with the settings, yet the
        // whole file is refused.
        const QByteArray contents = "[Main]\nVersion=1.0\n[Other]\nX=@Variant(\\0\\0\\0\\v2\\0\\0\\0\\0)\n";
        WriteStoreFile(storeFile(), contents);
        const QString broken = QStringLiteral("The settings file '%1' is not in a valid format")
                                   .arg(QDir::toNativeSeparators(storeFile()));
        OutlineSettings loaded;
        const LoadSettingsResult result = LoadSettings(Defaults(), loaded);
        QVERIFY(result.FirstRun);
        QCOMPARE(QString::fromStdString(result.Error.value_or("")), broken);
        QCOMPARE(loaded, Defaults());
        // LoadSettings reports the problem in its result, while SaveSettings and ResetAgreement
        // throw; the message is the same for all three.
        QCOMPARE(WhatWasThrown([] { SaveSettings(CustomSettings()); }), broken);
        QCOMPARE(WhatWasThrown([] { ResetAgreement(); }), broken);
        QCOMPARE(ReadStoreFile(storeFile()), contents);
    }

    // The check of a store never needs a temporary folder: a good store stays good without one.
    void goodStoreWithoutTemporaryFolder() {
        PutCustomSettings();
        // A plain file is used as the temporary folder, so creating anything inside it fails
        // whoever runs the test. The test's own folder was made earlier, in init, and is not
        // affected.
        QFile plain(location_->filePath("not-a-folder"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const QByteArray tmpdir = qgetenv("TMPDIR");
        qputenv("TMPDIR", plain.fileName().toLocal8Bit());
        // Runs on every way out, also when a check fails and returns early. Otherwise init could
        // not create the folder for the tests that follow.
        const auto restore = qScopeGuard([&] { qputenv("TMPDIR", tmpdir); });
        // Confirms that the set-up works, since the rest would prove nothing if temporary folders
        // could still be made.
        QVERIFY(!QTemporaryDir().isValid());

        OutlineSettings loaded;
        const LoadSettingsResult result = LoadSettings(Defaults(), loaded);
        QVERIFY2(!result.Error, result.Error.value_or("").c_str());
        QCOMPARE(loaded, CustomSettings());
        SaveSettings(Defaults());
        QVERIFY(!LoadSettings(Defaults(), loaded).Error);
        QCOMPARE(loaded, Defaults());
    }

    // A plain file where the settings folder should be: nothing can be created there, even as root.
    void storeThatCannotBeCreated() {
        QFile blocker(location_->filePath("Quorvel"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString fileName = QDir::toNativeSeparators(storeFile());

        try {
            SaveSettings(CustomSettings());
            QFAIL("SaveSettings did not report the failed write");
        } catch (const std::runtime_error& error) {
            // The message has to contain the full path in the platform's own notation, so that the
            // user can find the place that blocks the write.
            QVERIFY2(QString::fromStdString(error.what()).contains(fileName), error.what());
        }
        try {
            ResetAgreement();
            QFAIL("ResetAgreement did not report the failed write");
        } catch (const std::runtime_error& error) {
            QVERIFY2(QString::fromStdString(error.what()).contains(fileName), error.what());
        }

        OutlineSettings loaded;
        // The built-in values cannot be stored this time, but they are still returned, and the
        // failed write is reported in the result instead of being thrown.
        const LoadSettingsResult result = LoadSettings(Defaults(), loaded);
        QVERIFY(result.FirstRun);
        QCOMPARE(loaded, Defaults());
        QVERIFY(result.Error);
        QVERIFY2(QString::fromStdString(*result.Error).contains(fileName), result.Error->c_str());
        // Nothing that failed to be stored is seen by a later reader in this process.
        QVERIFY(OpenStore()->allKeys().isEmpty());
    }

    void readOnlyStore() {
        PutCustomSettings();
        QVERIFY(QFile::setPermissions(storeFile(), QFileDevice::ReadOwner | QFileDevice::ReadUser));
        // The folder loses its write permission too, because a read-only file can still be
        // replaced by a new one in a writable folder.
        QVERIFY(QFile::setPermissions(location_->filePath("Quorvel"),
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                          QFileDevice::ExeUser));
        // As an ordinary user, so that the permission bits hold also when the tests run as root.
        GiveToUnprivileged(location_->path().toStdString());
        // A check that fails inside the body leaves only the lambda, so the outcome has to be
        // judged by the returned 0.
        QCOMPARE(RunUnprivileged([&] {
                     QFile probe(storeFile());
                     // Proves that the permissions really hold for this user; otherwise the
                     // refused writes below would show nothing.
                     QVERIFY(!probe.open(QIODevice::Append));

                     OutlineSettings loaded;
                     const LoadSettingsResult result = LoadSettings(Defaults(), loaded);
                     // The marker is already "1.0", so loading has nothing to write, and a store
                     // that can only be read is no error.
                     QVERIFY(!result.FirstRun);
                     QVERIFY(!result.Error);
                     QCOMPARE(loaded, CustomSettings());
                     QVERIFY_THROWS_EXCEPTION(std::runtime_error, SaveSettings(Defaults()));
                     QVERIFY_THROWS_EXCEPTION(std::runtime_error, ResetAgreement());
                     // The marker is not "a13" and Scale is not the built-in "1", so neither of
                     // the refused writes left a trace.
                     QCOMPARE(Stored("Main/Version"), QVariant("1.0"));
                     QCOMPARE(Stored("Filter/Scale"), QVariant("2"));
                 }),
                 0);
    }

    // Whatever lies at the store's name that is not a plain file is never opened nor replaced: a
    // device behind a link (which root would have replaced with a file), a pipe (whose opening waited
    // forever), a link to a plain file. (A folder can be neither read nor replaced.) Start-up runs on the
    // built-in values and says so, and every write is refused with the same words.
    void notAPlainFileIsLeftAlone_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to a device") << "device";
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("link to a plain file") << "link";
    }
    void notAPlainFileIsLeftAlone() {
        QFETCH(QString, kind);
        QVERIFY(QDir().mkpath(location_->filePath("Quorvel")));
        const QByteArray store = QFile::encodeName(storeFile());
        const QByteArray device = QFile::encodeName(location_->filePath("null-device"));
        const QByteArray plain = QFile::encodeName(location_->filePath("elsewhere.conf"));
        if (kind == "device") {
            // A device of its own (the same as /dev/null), so that a failure replaces nothing outside
            // the test; one that is not root links to the system's, which it may not replace anyway.
            const QByteArray target = tests::RunningAsRoot() ? device : QByteArray("/dev/null");
            if (tests::RunningAsRoot()) {
                QCOMPARE(::mknod(device.constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
            }
            QCOMPARE(::symlink(target.constData(), store.constData()), 0);
        } else if (kind == "pipe") {
            QCOMPARE(::mkfifo(store.constData(), 0600), 0);
        } else {
            WriteStoreFile(QFile::decodeName(plain), "[Main]\nVersion=1.0\n");
            QCOMPARE(::symlink(plain.constData(), store.constData()), 0);
        }
        struct stat before {};
        QCOMPARE(::lstat(store.constData(), &before), 0);
        const QString leftAlone =
            QStringLiteral(
                "The settings file '%1' is not a plain file (it is a link, a pipe or a device) and "
                "is left alone")
                .arg(QDir::toNativeSeparators(storeFile()));

        OutlineSettings loaded;
        const LoadSettingsResult result = LoadSettings(Defaults(), loaded);
        QCOMPARE(QString::fromStdString(result.Error.value_or("")), leftAlone);
        QVERIFY(result.FirstRun);
        QCOMPARE(loaded, Defaults());
        QCOMPARE(WhatWasThrown([] { SaveSettings(CustomSettings()); }), leftAlone);
        QCOMPARE(WhatWasThrown([] { ResetAgreement(); }), leftAlone);
        QCOMPARE(QString::fromStdString(TryWriteGroup("Session", {{"Recent", "a.bmp"}}).value_or("")),
                 leftAlone);
        QVERIFY(ReadGroup("Session", {"Recent"}).isEmpty());

        struct stat after {};
        QCOMPARE(::lstat(store.constData(), &after), 0);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);
        if (kind == "device" && tests::RunningAsRoot()) {
            QCOMPARE(::lstat(device.constData(), &after), 0);
            QVERIFY(S_ISCHR(after.st_mode));
        }
        if (kind == "link") {
            QCOMPARE(ReadStoreFile(QFile::decodeName(plain)), QByteArray("[Main]\nVersion=1.0\n"));
        }
    }

    // A store larger than any this program writes is not read (it took seconds and a gigabyte) and
    // not written over; one of exactly the largest size is read.
    void oversizedStoreIsLeftAlone_data() {
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<bool>("read");
        QTest::newRow("1 MB") << qsizetype(1024 * 1024) << true;
        QTest::newRow("1 MB and a byte") << qsizetype(1024 * 1024 + 1) << false;
        QTest::newRow("200 MB") << qsizetype(200) * 1024 * 1024 << false;
    }
    void oversizedStoreIsLeftAlone() {
        QFETCH(qsizetype, size);
        QFETCH(bool, read);
        // The settings, then a comment that fills the file to its size.
        QByteArray contents = "[Main]\nVersion=1.0\n[Filter]\nScale=4\n;";
        const qsizetype settingsSize = contents.size();
        contents.resize(size - 1, 'x');
        contents += '\n';
        QCOMPARE(contents.size(), size);
        if (size > 2 * 1024 * 1024) {
            // Written sparse beyond the settings: the size is what counts.
            WriteStoreFile(storeFile(), contents.left(settingsSize));
            QVERIFY(QFile::resize(storeFile(), size));
        } else {
            WriteStoreFile(storeFile(), contents);
        }
        const QByteArray before = size > 2 * 1024 * 1024 ? QByteArray() : ReadStoreFile(storeFile());

        OutlineSettings loaded;
        const LoadSettingsResult result = LoadSettings(Defaults(), loaded);
        if (read) {
            QVERIFY2(!result.Error, result.Error.value_or("").c_str());
            QCOMPARE(loaded.Scale, 4);
            return;
        }
        const QString tooLarge =
            QStringLiteral("The settings file '%1' is larger than 1 MB and is left alone")
                .arg(QDir::toNativeSeparators(storeFile()));
        QCOMPARE(QString::fromStdString(result.Error.value_or("")), tooLarge);
        QCOMPARE(loaded, Defaults());
        QCOMPARE(WhatWasThrown([] { SaveSettings(CustomSettings()); }), tooLarge);
        QCOMPARE(WhatWasThrown([] { ResetAgreement(); }), tooLarge);
        QCOMPARE(QFileInfo(storeFile()).size(), size);
        if (!before.isEmpty()) {
            QCOMPARE(ReadStoreFile(storeFile()), before);
        }
    }

    // A UTF-8 byte order mark, as some editors write it, is read past; the next write leaves it out.
    // A write that fails on such a store is still reported.
    void byteOrderMarkIsRead() {
        const QByteArray contents = "\xef\xbb\xbf[Filter]\nScale=4\n[Main]\nLoading=1\nVersion=1.0\n";
        WriteStoreFile(storeFile(), contents);
        OutlineSettings loaded;
        const LoadSettingsResult result = LoadSettings(Defaults(), loaded);
        QVERIFY2(!result.Error, result.Error.value_or("").c_str());
        QVERIFY(!result.FirstRun);
        QCOMPARE(loaded.Scale, 4);
        QCOMPARE(loaded.Loading, 1);

        QVERIFY(QFile::setPermissions(location_->filePath("Quorvel"),
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        GiveToUnprivileged(location_->path().toStdString());
        QCOMPARE(RunUnprivileged([&] {
                     QCOMPARE(WhatWasThrown([] { SaveSettings(CustomSettings()); }),
                              QStringLiteral("Cannot write the settings to '%1'")
                                  .arg(QDir::toNativeSeparators(storeFile())));
                     QCOMPARE(ReadStoreFile(storeFile()), contents);
                 }),
                 0);
        QVERIFY(QFile::setPermissions(location_->filePath("Quorvel"), QFileDevice::ReadOwner |
                                                                          QFileDevice::WriteOwner |
                                                                          QFileDevice::ExeOwner));

        SaveSettings(CustomSettings());
        QVERIFY(!ReadStoreFile(storeFile()).startsWith("\xef\xbb\xbf"));
        const LoadSettingsResult again = LoadSettings(Defaults(), loaded);
        QVERIFY2(!again.Error, again.Error.value_or("").c_str());
        QCOMPARE(loaded, CustomSettings());
    }

    // A store marked read-only (no write permission bit) is read but never replaced, also by root, who
    // may write it: saving, declining the agreement and a first run's values are refused, and the file
    // keeps its bytes and its mode. Runs as whoever runs the tests (root in CI).
    void storeMarkedReadOnlyIsNeverReplaced() {
        PutCustomSettings();
        Put("Main/Version", "a13"); // the next start is a first run, which writes the built-in values
        const QByteArray before = ReadStoreFile(storeFile());
        QVERIFY(QFile::setPermissions(storeFile(), QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                       QFileDevice::ReadOther));
        const QString cannotWrite =
            QStringLiteral("Cannot write the settings to '%1'").arg(QDir::toNativeSeparators(storeFile()));

        OutlineSettings loaded;
        const LoadSettingsResult result = LoadSettings(Defaults(), loaded);
        QVERIFY(result.FirstRun);
        QCOMPARE(QString::fromStdString(result.Error.value_or("")), cannotWrite);
        QCOMPARE(loaded, Defaults());
        QCOMPARE(WhatWasThrown([] { SaveSettings(Defaults()); }), cannotWrite);
        QCOMPARE(WhatWasThrown([] { ResetAgreement(); }), cannotWrite);
        QCOMPARE(QString::fromStdString(TryWriteGroup("Session", {{"Recent", "a.bmp"}}).value_or("")),
                 cannotWrite);
        QCOMPARE(ReadStoreFile(storeFile()), before);
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(storeFile()).constData(), &status), 0);
        QCOMPARE(status.st_mode & 07777, 0444u);
    }

    // A store that cannot be read runs on the built-in values, says why, and is not overwritten.
    void unreadableStore() {
        // Written directly, so that no earlier reading of it in this process can stand in for it.
        const QByteArray before = "[Main]\nVersion=1.0\n[Filter]\nScale=5\n";
        QVERIFY(QDir().mkpath(location_->filePath("Quorvel")));
        QFile stored(storeFile());
        QVERIFY(stored.open(QIODevice::WriteOnly));
        stored.write(before);
        stored.close();
        // No permissions at all, not even for the owner.
        QVERIFY(QFile::setPermissions(storeFile(), QFileDevice::Permissions()));
        // As an ordinary user, so that the permission bits hold also when the tests run as root.
        GiveToUnprivileged(location_->path().toStdString());
        QCOMPARE(
            RunUnprivileged([&] {
                QVERIFY(!stored.open(QIODevice::ReadOnly));

                OutlineSettings loaded;
                const LoadSettingsResult result = LoadSettings(Defaults(), loaded);
                QCOMPARE(loaded, Defaults());
                QVERIFY(result.Error);
                // A file that cannot be opened gets its own message, different from the one for a
                // file in a bad format.
                QCOMPARE(QString::fromStdString(*result.Error),
                         QStringLiteral("Cannot read the settings from '%1'")
                             .arg(QDir::toNativeSeparators(storeFile())));
                // Saving is refused as a write that cannot be made, not as a file in a broken format.
                const QString cannotWrite = QStringLiteral("Cannot write the settings to '%1'")
                                                .arg(QDir::toNativeSeparators(storeFile()));
                QCOMPARE(WhatWasThrown([] { SaveSettings(Defaults()); }), cannotWrite);
                QCOMPARE(WhatWasThrown([] { ResetAgreement(); }), cannotWrite);
                // The contents can be compared only once the file is readable again. This runs as
                // the unprivileged user, who must own the file to change its permissions.
                QVERIFY(QFile::setPermissions(storeFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
                QVERIFY(stored.open(QIODevice::ReadOnly));
                QCOMPARE(stored.readAll(), before);
            }),
            0);
    }
};

// Provides a QCoreApplication without a graphical interface, so the tests also run where there is
// no display.
QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "SettingsStoreTest.moc"
