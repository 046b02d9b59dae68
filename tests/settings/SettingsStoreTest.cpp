#include "settings/SettingsStore.h"

#include "Unprivileged.h"
#include "settings/OutlineSettings.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <limits>
#include <memory>
#include <stdexcept>

using namespace edgewise;
using edgewise::tests::GiveToUnprivileged;
using edgewise::tests::RunUnprivileged;

namespace {

OutlineSettings Defaults() {
    OutlineSettings defaults;
    InitDefaultSettings(defaults);
    return defaults;
}

// The same store the program opens, for putting fixtures in and looking at what was written.
std::unique_ptr<QSettings> OpenStore() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, "Quorvel", "Edgewise");
}

void Put(const QString& key, const QVariant& value) {
    OpenStore()->setValue(key, value);
}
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
}

// The file as written, section by section, so that other tools reading it see the expected text.
QMap<QString, QMap<QString, QString>> ReadIniText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    QMap<QString, QMap<QString, QString>> sections;
    QString section;
    for (const QString& rawLine : QString::fromUtf8(file.readAll()).split('\n')) {
        const QString line = rawLine.trimmed();
        if (line.startsWith('[') && line.endsWith(']')) {
            section = line.mid(1, line.size() - 2);
        } else if (const qsizetype equals = line.indexOf('='); equals > 0) {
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
    return settings;
}

} // namespace

class SettingsStoreTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> location_;
    QString storeFile() const { return location_->filePath("Quorvel/Edgewise.conf"); }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Every test gets its own empty per-user location; the real one is never opened.
    void init() {
        location_ = std::make_unique<QTemporaryDir>();
        QVERIFY(location_->isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, location_->path());
        QCOMPARE(QDir::cleanPath(OpenStore()->fileName()), QDir::cleanPath(storeFile()));
    }
    void cleanup() {
        // A test that made the settings folder read-only may have stopped half-way.
        QFile::setPermissions(location_->filePath("Quorvel"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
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
            {"Version", "1.0"}, {"Loading", "0"}, {"MakeSmoothing", "No"}, {"Converting", "2"}};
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
        PutCustomSettings();
        if (marker.isValid()) {
            Put("Main/Version", marker);
        } else {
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
            QCOMPARE(Stored("Main/Version"), marker);
        }
    }

    void absentValuesReadAsBuiltInExceptSmoothing() {
        Put("Main/Version", "1.0");
        Put("Filter/Scale", "4");
        OutlineSettings loaded;
        const LoadSettingsResult result = LoadSettings(Defaults(), loaded);
        QVERIFY(!result.FirstRun);
        QVERIFY(!result.Error);
        OutlineSettings expected = Defaults();
        expected.MakeSmoothing = true;
        expected.Scale = 4;
        QCOMPARE(loaded, expected);
        // Reading writes nothing.
        QVERIFY(!OpenStore()->contains("Main/MakeSmoothing"));
    }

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
        expected.MakeSmoothing = !badSmoothing;
        QCOMPARE(loaded, expected);
    }

    void randomSettingsRoundTrip() {
        OutlineSettings loaded;
        QVERIFY(LoadSettings(Defaults(), loaded).FirstRun);
        QRandomGenerator random(20240611);
        for (int round = 0; round < 50; ++round) {
            const OutlineSettings saved = RandomSettings(random);
            SaveSettings(saved);
            const LoadSettingsResult result = LoadSettings(Defaults(), loaded);
            QVERIFY(!result.FirstRun);
            QVERIFY(!result.Error);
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
        QCOMPARE(loaded, Defaults());

        // Confirming the options during a first run keeps "1.0".
        SaveSettings(CustomSettings());
        QCOMPARE(Stored("Main/Version"), QVariant("1.0"));
        QVERIFY(!LoadSettings(Defaults(), loaded).FirstRun);
        QCOMPARE(loaded, CustomSettings());
    }

    void resetAgreementMakesNextStartAFirstRun() {
        OutlineSettings loaded;
        QVERIFY(LoadSettings(Defaults(), loaded).FirstRun);
        SaveSettings(CustomSettings());
        ResetAgreement();
        QCOMPARE(Stored("Main/Version"), QVariant("a13"));
        QVERIFY(LoadSettings(Defaults(), loaded).FirstRun);
        QCOMPARE(loaded, Defaults());
        QCOMPARE(Stored("Filter/33"), QVariant("100"));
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
            QVERIFY2(QString::fromStdString(error.what()).contains(fileName), error.what());
        }
        try {
            ResetAgreement();
            QFAIL("ResetAgreement did not report the failed write");
        } catch (const std::runtime_error& error) {
            QVERIFY2(QString::fromStdString(error.what()).contains(fileName), error.what());
        }

        OutlineSettings loaded;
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
        QVERIFY(QFile::setPermissions(location_->filePath("Quorvel"),
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                          QFileDevice::ExeUser));
        // As an ordinary user, so that the permission bits hold also when the tests run as root.
        GiveToUnprivileged(location_->path().toStdString());
        QCOMPARE(RunUnprivileged([&] {
                     QFile probe(storeFile());
                     QVERIFY(!probe.open(QIODevice::Append));

                     OutlineSettings loaded;
                     const LoadSettingsResult result = LoadSettings(Defaults(), loaded);
                     QVERIFY(!result.FirstRun);
                     QVERIFY(!result.Error);
                     QCOMPARE(loaded, CustomSettings());
                     QVERIFY_THROWS_EXCEPTION(std::runtime_error, SaveSettings(Defaults()));
                     QVERIFY_THROWS_EXCEPTION(std::runtime_error, ResetAgreement());
                     QCOMPARE(Stored("Main/Version"), QVariant("1.0"));
                     QCOMPARE(Stored("Filter/Scale"), QVariant("2"));
                 }),
                 0);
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
                QVERIFY2(
                    QString::fromStdString(*result.Error).contains(QDir::toNativeSeparators(storeFile())),
                    result.Error->c_str());
                QVERIFY(QFile::setPermissions(storeFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
                QVERIFY(stored.open(QIODevice::ReadOnly));
                QCOMPARE(stored.readAll(), before);
            }),
            0);
    }
};

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "SettingsStoreTest.moc"
