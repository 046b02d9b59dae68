// The settings tool, run as a process on a per-user store of its own: it reads, reports and saves as
// the program does.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Runs the settings tool as a separate process and checks its exit code, its two output streams
// and the store file it leaves behind. Each test gets a fresh temporary home from init, may seed
// the store through writeStore, then starts the tool through run. Runs within one test share that
// home, so a later run reads what an earlier one stored. The expected exit codes are 0 for
// success, 1 for a bad value or failed save, and 2 for an unknown argument.
class TestEdgewiseSettings : public QObject {
    Q_OBJECT

private:
    struct Run {
        int exitCode = -1;
        QString out;
        QString err;
    };

    std::unique_ptr<QTemporaryDir> home_;
    QString storeFile() const { return home_->filePath("config/Quorvel/Edgewise.conf"); }

    Run run(const QStringList& arguments) const {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Both variables point into the temporary home, so the user's own settings are neither
        // read nor changed. The config folder must match the one in storeFile, or the tests would
        // look at a different file from the tool.
        environment.insert("HOME", home_->path());
        environment.insert("XDG_CONFIG_HOME", home_->filePath("config"));
        process.setProcessEnvironment(environment);
        process.start(EDGEWISE_SETTINGS_PATH, arguments);
        process.waitForFinished(60000);
        // A crashed tool yields -1, which no test expects, so a crash cannot pass as an ordinary
        // failure code.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    void writeStore(const QByteArray& contents) const {
        QVERIFY(QDir().mkpath(QFileInfo(storeFile()).path()));
        // The file closes when this local goes out of scope, so the contents are flushed before
        // the caller starts the tool.
        QFile file(storeFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    // Every line the tool prints for the built-in values, in its order.
    static QString BuiltInLines() {
        QString lines =
            "Main/Loading=0\nMain/MakeSmoothing=No\nMain/Converting=2\nMain/MinPatch=0\n"
            "Main/LineWidth=1\nMain/SealCorners=No\nMain/Outline=0\nMain/CloseGaps=15\nMain/Detail=2\n"
            "Main/PrintLines=0\n";
        const char* const grid[5] = {"0 0 0 0 0", "0 -5 -5 -5 0", "0 -5 100 -5 0", "0 -5 -5 -5 0",
                                     "0 0 0 0 0"};
        for (int x = 1; x <= 5; ++x) {
            for (int y = 1; y <= 5; ++y) {
                // The key is the column digit followed by the row digit: x=3, y=3 takes the third
                // number of the third string and gives Filter/33=100.
                lines += QStringLiteral("Filter/%1%2=%3\n")
                             .arg(x)
                             .arg(y)
                             .arg(QString(grid[y - 1]).split(' ')[x - 1]);
            }
        }
        return lines + "Filter/Scale=1\nFilter/Offset=300\n";
    }

private slots:
    void init() {
        home_ = std::make_unique<QTemporaryDir>();
        QVERIFY(home_->isValid());
    }

    void firstRunPrintsAndStoresBuiltInValues() {
        const Run first = run({});
        QCOMPARE(first.exitCode, 0);
        QCOMPARE(first.err, QString());
        QCOMPARE(first.out, BuiltInLines());
        QVERIFY(QFile::exists(storeFile()));
        // The first run started without a store; this one reads the file that run created and must
        // print the same lines.
        const Run second = run({});
        QCOMPARE(second.exitCode, 0);
        QCOMPARE(second.out, BuiltInLines());
    }

    void badValueIsReportedAndTakesItsBuiltInValue() {
        writeStore("[Main]\nVersion=1.0\nMakeSmoothing=No\nLineWidth=3\n[Filter]\n33=8\nScale=abc\n");
        const Run result = run({});
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.err, QStringLiteral("'abc' is not a valid integer value\n"));
        // The leading newline ties the match to a whole line. These checks show that one bad value
        // leaves its valid neighbours in force.
        QVERIFY(result.out.contains("\nMain/LineWidth=3\n"));
        QVERIFY(result.out.contains("\nFilter/33=8\n"));
        QVERIFY(result.out.contains("\nFilter/Scale=1\n"));
    }

    void saveStoresWhatWasRead() {
        writeStore("[Main]\nVersion=1.0\nMakeSmoothing=Yes\nLoading=3\n[Filter]\n2/=1\n33=8\n");
        const Run saved = run({"--save"});
        QCOMPARE(saved.exitCode, 0);
        QCOMPARE(saved.err, QString());
        QFile file(storeFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // MinPatch was not in the seeded store, so finding it proves that the save wrote the file.
        QVERIFY(text.contains("MinPatch=0\n"));
        // QSettings writes a slash within a key as a backslash, so the stray key 2/ would appear
        // in this form had it been kept.
        QVERIFY(!text.contains("2\\=1"));
        const Run again = run({});
        QCOMPARE(again.exitCode, 0);
        QCOMPARE(again.out, saved.out);
        QVERIFY(again.out.contains("Main/Loading=3\n"));
    }

    void failedSaveIsReported() {
        QVERIFY(QDir().mkpath(storeFile())); // a folder where the file should be, a block even for root
        const Run result = run({"--save"});
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.err.endsWith(QStringLiteral("Cannot write the settings to '%1'\n")
                                         .arg(QDir::toNativeSeparators(storeFile()))),
                 qPrintable(result.err));
    }

    void arguments() {
        const Run help = run({"--help"});
        QCOMPARE(help.exitCode, 0);
        QVERIFY(help.out.startsWith("usage: edgewise-settings [--save]\n"));
        const Run unknown = run({"--store"});
        QCOMPARE(unknown.exitCode, 2);
        QVERIFY(unknown.err.startsWith("edgewise-settings: unknown argument '--store'\n"));
        // Neither call may create the store, unlike a plain first run.
        QVERIFY(!QFile::exists(storeFile()));
    }
};

QTEST_GUILESS_MAIN(TestEdgewiseSettings)
#include "tst_edgewisesettings.moc"
