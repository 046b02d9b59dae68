// The two readings of stored text: whole numbers (shared by the store and the tools) and the check
// of a settings file's text, which must agree with the platform's own reader.
#include "settings/IniText.h"
#include "settings/IntegerText.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <string>

using namespace edgewise;

// Qt Test keeps column values by their meta type, so this type must be declared before addColumn
// and QFETCH can carry it.
Q_DECLARE_METATYPE(std::optional<std::int32_t>)

class TestSettingsText : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this with parseInteger by the _data suffix and runs that test once per row.
    void parseInteger_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<std::optional<std::int32_t>>("value");
        // A typed empty value: the type streamed into a row must match its column, which a bare
        // std::nullopt would not.
        const std::optional<std::int32_t> none;
        QTest::newRow("plain") << QByteArray("300") << std::optional<std::int32_t>(300);
        QTest::newRow("negative") << QByteArray("-5") << std::optional<std::int32_t>(-5);
        QTest::newRow("plus sign") << QByteArray("+5") << std::optional<std::int32_t>(5);
        QTest::newRow("leading zeros") << QByteArray("-007") << std::optional<std::int32_t>(-7);
        QTest::newRow("zero with sign") << QByteArray("-0") << std::optional<std::int32_t>(0);
        QTest::newRow("largest") << QByteArray("2147483647") << std::optional<std::int32_t>(2147483647);
        // Taken from numeric_limits because 2147483648 does not fit an int, so writing the number
        // out would negate a wider type.
        QTest::newRow("smallest") << QByteArray("-2147483648")
                                  << std::optional<std::int32_t>(std::numeric_limits<std::int32_t>::min());
        // More digits than the largest value has, yet it must parse: the value decides, not the
        // length.
        QTest::newRow("long zeros") << QByteArray("0000000000000000000042")
                                    << std::optional<std::int32_t>(42);
        // This row and the next lie just outside the range on either side; they must give no value
        // rather than wrap round or clamp.
        QTest::newRow("one above") << QByteArray("2147483648") << none;
        QTest::newRow("one below") << QByteArray("-2147483649") << none;
        // Too large for 64 bits as well, so reading into a wider integer and checking the range
        // afterwards would not be enough.
        QTest::newRow("far above") << QByteArray("99999999999999999999999") << none;
        QTest::newRow("empty") << QByteArray("") << none;
        QTest::newRow("sign only") << QByteArray("+") << none;
        QTest::newRow("two signs") << QByteArray("+-1") << none;
        QTest::newRow("leading space") << QByteArray(" 5") << none;
        QTest::newRow("trailing space") << QByteArray("5 ") << none;
        QTest::newRow("hex") << QByteArray("0x10") << none;
        QTest::newRow("fraction") << QByteArray("1.5") << none;
        QTest::newRow("other digits") << QByteArray("\xd9\xa3") << none;
        // The literal is split because \0 followed by 2 would be read as one octal escape. The
        // length 3 is given because QByteArray would otherwise stop at the zero byte.
        QTest::newRow("zero byte") << QByteArray("1\0"
                                                 "2",
                                                 3)
                                   << none;
    }
    void parseInteger() {
        QFETCH(QByteArray, text);
        QFETCH(std::optional<std::int32_t>, value);
        // The view takes its length from the array, so the zero byte reaches the parser. From the
        // pointer alone, "1\02" would look like a valid 1.
        QCOMPARE(ParseInteger(std::string_view(text.constData(), static_cast<std::size_t>(text.size()))),
                 value);
    }

    // Each text is also read by the platform from a file: where the check finds no binary value, its
    // verdict on the format is the platform's.
    void checkIniText_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("brokenLine");
        QTest::addColumn<bool>("binaryValue");
        QTest::newRow("plain") << QByteArray("[Main]\nVersion=1.0\n[Filter]\n33=100\n") << false << false;
        QTest::newRow("comments and blank lines")
            << QByteArray("; note\n\n[Main]\r\n;x\nA=1\n") << false << false;
        QTest::newRow("line without =") << QByteArray("[Main]\nVersion\n") << true << false;
        QTest::newRow("section without ]") << QByteArray("[Main\nA=1\n") << true << false;
        // The file holds 2\=1: the backslash takes the = with it, which leaves the line without a
        // separator. In the next row the first backslash escapes the second, so the = stays free.
        QTest::newRow("= escaped") << QByteArray("[Filter]\n2\\=1\n") << true << false;
        QTest::newRow("two backslashes, = free") << QByteArray("[Filter]\nx\\\\=1\n") << false << false;
        QTest::newRow("= in quotes only") << QByteArray("[Main]\n\"a=b\"\n") << true << false;
        // The break belongs to the quoted value, so y" is not judged as a line of its own lacking
        // an =.
        QTest::newRow("line break in quotes") << QByteArray("[Main]\nA=\"x\ny\"\n") << false << false;
        QTest::newRow("; ends a line") << QByteArray("[Main]\nA=1;B\n") << false << false;
        // Split so that the A is not swallowed as another hex digit of \xbf.
        QTest::newRow("byte order mark before a name") << QByteArray("\xef\xbb\xbf"
                                                                     "A=1\n[Main]\nB=2\n")
                                                       << false << false;
        QTest::newRow("byte order mark before a section") << QByteArray("\xef\xbb\xbf"
                                                                        "[Main]\nA=1\n")
                                                          << true << false;
        QTest::newRow("variant") << QByteArray("[S]\nX=@Variant(\\0\\0\\0\\v2\\0\\0\\0\\0)\n") << false
                                 << true;
        QTest::newRow("date time in a list") << QByteArray("[S]\nX=a, @DateTime(xyz)\n") << false << true;
        // \x40 is @ and octal \141 is a, so the value reads @Variant(1) once unescaped. The
        // unquoted blanks after it do not hide the closing bracket, whereas the quoted blank three
        // rows below does.
        QTest::newRow("variant spelt with escapes")
            << QByteArray("[S]\nX=\\x40Vari\\141nt(1)  \n") << false << true;
        QTest::newRow("variant without )") << QByteArray("[S]\nX=@Variant(1\n") << false << false;
        QTest::newRow("escaped @") << QByteArray("[S]\nX=@@Variant(1)\n") << false << false;
        QTest::newRow("quoted space after )") << QByteArray("[S]\nX=\"@Variant(1) \"\n") << false << false;
        QTest::newRow("byte array") << QByteArray("[S]\nX=@ByteArray(abc)\n") << false << false;
        // Both findings are expected together: a broken first line must not end the search for
        // binary values.
        QTest::newRow("broken and binary") << QByteArray("[S\nX=@Variant()\n") << true << true;
    }
    void checkIniText() {
        QFETCH(QByteArray, text);
        QFETCH(bool, brokenLine);
        QFETCH(bool, binaryValue);
        const IniTextFindings findings = CheckIniText(text);
        QCOMPARE(findings.BrokenLine, brokenLine);
        QCOMPARE(findings.BinaryValue, binaryValue);
        QCOMPARE(findings.readable(), !brokenLine && !binaryValue);
        if (binaryValue) {
            return;
        }
        // A fresh folder for each row, so no row can read a file left by another.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile file(folder.filePath("check.conf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        // Closing flushes the text to disk before QSettings opens the file by its name.
        file.close();
        const QSettings platform(file.fileName(), QSettings::IniFormat);
        // QSettings parses sections lazily, so listing the keys makes it read them; without this
        // call, status() could miss a line that has no =.
        platform.allKeys();
        QCOMPARE(platform.status() == QSettings::FormatError, brokenLine);
    }
};

// Creates a QCoreApplication without the GUI, so no display is needed.
QTEST_GUILESS_MAIN(TestSettingsText)
#include "tst_settingstext.moc"
