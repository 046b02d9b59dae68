// A settings file in a broken format: the program says so, runs on the built-in values and leaves
// the file exactly as it was, on a first run as well as after one.
#include "settings/OutlineSettings.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace edgewise;

namespace {

// The bytes of a literal, embedded zero bytes included.
template <std::size_t N> QByteArray Bytes(const char (&text)[N]) {
    return QByteArray(text, N - 1);
}

} // namespace

class TestSettingsFaults : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        location_ = std::make_unique<QTemporaryDir>();
        QVERIFY(location_->isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, location_->path());
    }

    void brokenFileIsReportedAndKept_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("firstRun");
        QTest::newRow("nothing readable: a first run") << Bytes("\x0e") << true;
        QTest::newRow("good lines, then a broken one")
            << Bytes("[Main]\nVersion=1.0\n[Filter]\nScale=5\n\0x\n") << false;
        QTest::newRow("first-run marker, then a broken line")
            << Bytes("[Main]\nVersion=a13\nLoading=1\n\0\n") << true;
        // Zero bytes, as a crash or a full disk leaves a file: where the platform's reader takes them as
        // characters, the file would otherwise read as another one.
        const QByteArray good = "[Filter]\nOffset=300\nScale=2\n\n[Main]\nLoading=1\nVersion=1.0\n";
        const qsizetype half = good.size() / 2;
        QTest::newRow("second half zero bytes")
            << (good.left(half) + QByteArray(good.size() - half, '\0')) << true;
        // Cut in the middle of "Scale=2": the platform's reader takes "<zero bytes>=2" as a value.
        QTest::newRow("first lines zero bytes") << (QByteArray(25, '\0') + good.mid(25)) << false;
        QTest::newRow("zero bytes for line ends") << QByteArray(good).replace('\n', '\0') << true;
    }
    void brokenFileIsReportedAndKept() {
        QFETCH(QByteArray, contents);
        QFETCH(bool, firstRun);
        // Each row has a file of its own: the platform keeps what it parsed of a file by its name.
        const QString file = location_->filePath("Quorvel/Edgewise.conf");
        QVERIFY(QDir().mkpath(location_->filePath("Quorvel")));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(contents);
        out.close();

        OutlineSettings defaults;
        InitDefaultSettings(defaults);
        OutlineSettings loaded; // zero, as at start-up
        const LoadSettingsResult result = LoadSettings(defaults, loaded);

        QVERIFY(result.Error);
        QCOMPARE(QString::fromStdString(*result.Error),
                 QStringLiteral("The settings file '%1' is not in a valid format")
                     .arg(QDir::toNativeSeparators(file)));
        QCOMPARE(result.FirstRun, firstRun);
        QCOMPARE(loaded, defaults);
        // Confirming options or declining the agreement afterwards says so too, and writes nothing.
        const QString expected = QString::fromStdString(*result.Error);
        const auto refused = [&](const auto& write) {
            try {
                write();
            } catch (const std::runtime_error& error) {
                return QString::fromUtf8(error.what()) == expected;
            }
            return false;
        };
        QVERIFY(refused([&] { SaveSettings(defaults); }));
        QVERIFY(refused([] { ResetAgreement(); }));

        QFile in(file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QCOMPARE(in.readAll(), contents);
    }

private:
    std::unique_ptr<QTemporaryDir> location_;
};

QTEST_GUILESS_MAIN(TestSettingsFaults)
#include "tst_settingsfaults.moc"
