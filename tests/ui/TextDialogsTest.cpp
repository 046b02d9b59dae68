/*
 * Opens the agreement, help and about dialogs, with text files in a temporary program folder, and
 * checks their text, layout, keys and messages. The agreement and help read their file while being
 * created, so a test writes the file first. Some tests create a form directly and press its
 * buttons; others go through OpenModalDialog, where the recording interaction replaces the modal
 * run and keeps the errors, cursor changes and class names of dialogs shown. Folder and
 * interaction are new for each test, so no file or record carries over. The last test checks the
 * line splitting by itself.
 */
#include "TestInteraction.h"
#include "ui/About.h"
#include "ui/Agree.h"
#include "ui/DialogLayouts.h"
#include "ui/DialogOpening.h"
#include "ui/Help.h"
#include "ui/TextFile.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace edgewise;

class TextDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void agreementShowsTheWholeFile_data();
    void agreementShowsTheWholeFile();
    void agreementCancelLeavesAgreedFalse();
    void agreementWithoutItsFileIsNotShown();
    void agreementForm();

    void helpReadsTheTopicsFile_data();
    void helpReadsTheTopicsFile();
    void helpShowsEveryLineInOrder();
    void helpWithoutItsFileIsNotShown_data();
    void helpWithoutItsFileIsNotShown();
    void helpForm();
    void helpIsResizableAndScrolls_data();
    void helpIsResizableAndScrolls();
    void aboutOpensAboveHelp();

    void aboutForm();
    void aboutShowsTheBuildsVersion();
    void aboutGivesTheLicenceAndTheProject();
    void keysAndCloseButtonActAsTheButtons_data();
    void keysAndCloseButtonActAsTheButtons();
    void unreadableTextSaysWhichFile();

    void textLines_data();
    void textLines();

private:
    void writeFile(const QString& name, const QByteArray& bytes);
    // The agreement and help forms share this object name for their text, so one lookup serves
    // both. The result is null in a form without it.
    QPlainTextEdit* memo(QWidget& form) const {
        return form.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    }
    // Numbers mean different buttons in each form: 1 and 2 are I Agree and Cancel in the
    // agreement, Close and About... in the help, and 1 is Ok in the about box.
    QPushButton* button(QWidget& form, int n) const {
        return form.findChild<QPushButton*>(QStringLiteral("Button%1").arg(n));
    }
    static void verifyFixedWindow(QDialog& form);

    std::unique_ptr<QTemporaryDir> programDir_;
    std::unique_ptr<TestInteraction> interaction_;
};

void TextDialogsTest::init() {
    programDir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(programDir_->isValid());
    interaction_ = std::make_unique<TestInteraction>();
}

// Writes the bytes as they are, with no line-end translation, so a test decides between LF and CR
// LF itself. The file is closed when this returns, before a dialog reads it. A failing check
// leaves this helper alone, and the calling test goes on.
void TextDialogsTest::writeFile(const QString& name, const QByteArray& bytes) {
    QFile file(programDir_->filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

void TextDialogsTest::verifyFixedWindow(QDialog& form) {
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QCOMPARE(form.minimumSize(), form.maximumSize());
}

void TextDialogsTest::agreementShowsTheWholeFile_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << QByteArray() << QString();
    // CR LF becomes a plain line break, the empty line stays, and the break at the end adds no
    // further line.
    QTest::newRow("lines") << QByteArray("Terms\r\n\r\n1. Free.\r\n2. As is.\r\n")
                           << "Terms\n\n1. Free.\n2. As is.";
    QTest::newRow("long line") << QByteArray(5000, 'x') << QString(5000, u'x');
}

void TextDialogsTest::agreementShowsTheWholeFile() {
    QFETCH(QByteArray, file);
    writeFile("agree.txt", file);
    bool agreed = true; // the dialog's creation clears it
    TAgreeForm form(agreed, programDir_->path(), *interaction_);
    QVERIFY(form.isReady());
    QVERIFY(!agreed);
    QTEST(memo(form)->toPlainText(), "shown");
    QCOMPARE(interaction_->errorMessages.size(), 0);

    button(form, 1)->click();
    QVERIFY(agreed);
    QCOMPARE(form.result(), int(QDialog::Accepted));
}

void TextDialogsTest::agreementCancelLeavesAgreedFalse() {
    writeFile("agree.txt", "Terms");
    bool agreed = false;
    TAgreeForm form(agreed, programDir_->path(), *interaction_);
    form.show();
    button(form, 2)->click();
    QVERIFY(!agreed);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Rejected));
}

void TextDialogsTest::agreementWithoutItsFileIsNotShown() {
    // Starts true to show that the flag is cleared even when the dialog is not shown.
    bool agreed = true;
    // The first argument runs the dialog; the others go to the form's constructor. Without the
    // file the form is created, reports the error and is not run.
    OpenModalDialog<TAgreeForm>(*interaction_, agreed, programDir_->path(), *interaction_);
    QVERIFY(interaction_->shownDialogs.isEmpty());
    QVERIFY(!agreed);
    QCOMPARE(interaction_->errorMessages, QStringList{"Error open AGREE.TXT"});
    // The busy cursor is set once and taken back once, also on failure.
    QCOMPARE(interaction_->cursorChanges, (std::vector<bool>{true, false}));
}

void TextDialogsTest::agreementForm() {
    writeFile("agree.txt", "Terms");
    bool agreed = false;
    TAgreeForm form(agreed, programDir_->path(), *interaction_);
    QCOMPARE(form.windowTitle(), QStringLiteral("Welcome !"));
    QCOMPARE(button(form, 1)->text(), QStringLiteral("I Agree"));
    QCOMPARE(button(form, 2)->text(), QStringLiteral("Cancel"));
    QCOMPARE(button(form, 1)->size(), QSize(100, 30));
    QVERIFY(memo(form)->isReadOnly());
    QCOMPARE(memo(form)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo(form)->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QVERIFY(memo(form)->font().bold());
    QCOMPARE(memo(form)->font().pixelSize(), 13);
    // Cancel is centred, I Agree to its left.
    QCOMPARE(button(form, 2)->x(), (form.width() - 100) / 2);
    // A button is 100 wide and the gap is 10: in a form 400 wide, Cancel would stand at 150 and I
    // Agree at 40.
    QCOMPARE(button(form, 1)->x(), button(form, 2)->x() - 110);
    QCOMPARE(memo(form)->geometry(), QRect(0, 0, form.width(), button(form, 1)->y() - 10));
    QCOMPARE(interaction_->cursorChanges.back(), false);
    verifyFixedWindow(form);
    QVERIFY(!agreed);
}

void TextDialogsTest::helpReadsTheTopicsFile_data() {
    QTest::addColumn<HelpTopic>("topic");
    QTest::addColumn<QString>("shown");
    QTest::newRow("main help") << HelpTopic::MainHelp << "main";
    QTest::newRow("options help") << HelpTopic::OptionsHelp << "options";
}

void TextDialogsTest::helpReadsTheTopicsFile() {
    QFETCH(HelpTopic, topic);
    // Both files exist with different texts, so opening the wrong one would show.
    writeFile("mainhelp.txt", "main\n");
    writeFile("opthelp.txt", "options\n");
    QString shown;
    interaction_->onExecDialog = [&](QDialog& dialog) {
        // The test reaches the dialog through this callback, so the text is copied out while the
        // dialog is still running.
        shown = memo(dialog)->toPlainText();
        return int(QDialog::Accepted);
    };
    OpenModalDialog<THelpForm>(*interaction_, topic, programDir_->path(), *interaction_);
    QTEST(shown, "shown");
    QCOMPARE(interaction_->cursorChanges, (std::vector<bool>{true, false}));
}

void TextDialogsTest::helpShowsEveryLineInOrder() {
    QByteArray file;
    QStringList lines;
    for (int i = 1; i <= 200; ++i) {
        lines << QStringLiteral("Line %1 of the help text").arg(i);
        file += lines.back().toUtf8() + "\n";
    }
    writeFile("mainhelp.txt", file);
    THelpForm form(HelpTopic::MainHelp, programDir_->path(), *interaction_);
    QVERIFY(form.isReady());
    QCOMPARE(memo(form)->blockCount(), 200);
    QCOMPARE(memo(form)->toPlainText().split(u'\n'), lines);
    // The scroll range depends on the laid-out text, hence show() before the check.
    form.show();
    QVERIFY(memo(form)->verticalScrollBar()->maximum() > 0);
}

void TextDialogsTest::helpWithoutItsFileIsNotShown_data() {
    QTest::addColumn<bool>("asFolder");
    QTest::newRow("missing") << false;
    QTest::newRow("a folder of that name") << true;
}

void TextDialogsTest::helpWithoutItsFileIsNotShown() {
    QFETCH(bool, asFolder);
    // The other topic's file is there, so falling back on it would show up as an opened dialog.
    writeFile("mainhelp.txt", "main");
    if (asFolder) {
        // A folder exists under the right name but cannot be opened as a file, so a test for
        // existence would not be enough.
        QVERIFY(QDir(programDir_->path()).mkdir("opthelp.txt"));
    }
    OpenModalDialog<THelpForm>(*interaction_, HelpTopic::OptionsHelp, programDir_->path(), *interaction_);
    QVERIFY(interaction_->shownDialogs.isEmpty());
    QCOMPARE(interaction_->errorMessages, QStringList{"Error open help file"});
    QCOMPARE(interaction_->cursorChanges.back(), false);
}

void TextDialogsTest::helpForm() {
    writeFile("mainhelp.txt", "main");
    THelpForm form(HelpTopic::MainHelp, programDir_->path(), *interaction_);
    QCOMPARE(form.windowTitle(), QStringLiteral(" Quorvel Edgewise Help"));
    QCOMPARE(button(form, 1)->text(), QStringLiteral("Close"));
    QCOMPARE(button(form, 2)->text(), QStringLiteral("About..."));
    QCOMPARE(button(form, 2)->size(), QSize(122, 32));
    QVERIFY(memo(form)->isReadOnly());
    QCOMPARE(memo(form)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(form.font().bold());
    // The buttons leave 20 on each side of the middle: at a width of 600, About... runs from 158
    // to 280 and Close starts at 320.
    QCOMPARE(button(form, 2)->x(), form.width() / 2 - 142);
    QCOMPARE(button(form, 1)->x(), form.width() / 2 + 20);
    QCOMPARE(memo(form)->geometry(), QRect(3, 0, form.width() - 6, button(form, 1)->y() - 10));
    button(form, 1)->click();
    QVERIFY(!form.isVisible());
}

// The help opens with room for its paragraphs and can be made larger, or as small as 480 x 320; the
// text and buttons follow, and a text longer than the window scrolls.
void TextDialogsTest::helpIsResizableAndScrolls_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("larger") << QSize(900, 700);
    QTest::newRow("smallest") << QSize(480, 320);
    QTest::newRow("below the smallest") << QSize(300, 200);
}

void TextDialogsTest::helpIsResizableAndScrolls() {
    QFETCH(QSize, size);
    QByteArray file;
    // Eighty paragraphs take more height than the 700 of the tallest size tested, so there is
    // something to scroll at each size.
    for (int i = 1; i <= 80; ++i) {
        file += "A paragraph of the help, long enough to wrap at the window's width when it is small.\n";
    }
    writeFile("mainhelp.txt", file);
    THelpForm form(HelpTopic::MainHelp, programDir_->path(), *interaction_);
    QVERIFY(form.width() > 480 && form.height() > 320);
    QCOMPARE(form.minimumSize(), QSize(480, 320));
    QVERIFY(form.maximumSize().width() > 2000);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.resize(size);
    QCoreApplication::processEvents();
    // expandedTo() takes the larger of each dimension, so asking for 300 x 200 gives 480 x 320
    // while 900 x 700 stays.
    QCOMPARE(form.size(), size.expandedTo({480, 320}));
    // The expected places come from the layout function for the size actually reached, so this
    // checks that the widgets follow the window, not particular numbers.
    const HelpLayout layout = LayOutHelpForm(form.size());
    QCOMPARE(memo(form)->geometry(), layout.memo1);
    QCOMPARE(button(form, 1)->geometry(), layout.button1);
    QCOMPARE(button(form, 2)->geometry(), layout.button2);
    QScrollBar* bar = memo(form)->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
    QCOMPARE(bar->value(), bar->maximum());
}

void TextDialogsTest::aboutOpensAboveHelp() {
    writeFile("mainhelp.txt", "main");
    THelpForm help(HelpTopic::MainHelp, programDir_->path(), *interaction_);
    help.show();
    QWidget* aboutParent = nullptr;
    QString description;
    // Runs in place of the about box's modal loop, while its parent and labels can still be read.
    interaction_->onExecDialog = [&](QDialog& dialog) {
        aboutParent = dialog.parentWidget();
        if (auto* label = dialog.findChild<QLabel*>(QStringLiteral("RxLabel1"))) {
            description = label->text();
        }
        return int(QDialog::Accepted);
    };
    // Anything recorded while the help form was created is dropped, so that the list compared
    // below holds the cursor changes of the about box.
    interaction_->cursorChanges.clear();
    button(help, 2)->click();
    QCOMPARE(interaction_->shownDialogs, QStringList{"edgewise::TAboutForm"});
    QCOMPARE(aboutParent, &help);
    QCOMPARE(description, QStringLiteral("Making outline images for Dabbly! paint game"));
    QCOMPARE(interaction_->cursorChanges, (std::vector<bool>{true, false}));
    // Back in the help dialog, which stays open.
    QVERIFY(help.isVisible());
    // 0 is both the result of a dialog not yet finished and Rejected, so the visibility checked
    // above matters as well.
    QCOMPARE(help.result(), 0);
}

void TextDialogsTest::aboutForm() {
    TAboutForm form(*interaction_);
    QCOMPARE(form.windowTitle(), QStringLiteral("Quorvel Edgewise"));
    auto* groupBox = form.findChild<QGroupBox*>(QStringLiteral("GroupBox1"));
    auto* label = form.findChild<QLabel*>(QStringLiteral("RxLabel1"));
    QVERIFY(groupBox && label);
    QVERIFY(groupBox->title().isEmpty());
    QCOMPARE(label->parentWidget(), groupBox);
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    QVERIFY(label->font().bold());
    QCOMPARE(label->geometry().left(), 5);
    // With the left edge at 5 this leaves a margin of 5 on the right too.
    QCOMPARE(label->width(), groupBox->width() - 10);
    QCOMPARE(button(form, 1)->text(), QStringLiteral("Ok"));
    QCOMPARE(button(form, 1)->size(), QSize(75, 25));
    QCOMPARE(button(form, 1)->x(), (form.width() - 75) / 2);
    QCOMPARE(groupBox->geometry(), QRect(0, 0, form.width(), button(form, 1)->y() - 10));
    QCOMPARE(interaction_->cursorChanges.back(), false);
    verifyFixedWindow(form);
    button(form, 1)->click();
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Accepted));
}

void TextDialogsTest::aboutShowsTheBuildsVersion() {
    TAboutForm form(*interaction_);
    auto* version = form.findChild<QLabel*>(QStringLiteral("VersionLabel"));
    QVERIFY(version);
    // The macro must be a string literal, because it is joined with the text before it at compile
    // time.
    QCOMPARE(version->text(), QStringLiteral("Version " EDGEWISE_EXPECTED_VERSION));
    // Below the description, inside the group box.
    auto* label = form.findChild<QLabel*>(QStringLiteral("RxLabel1"));
    QVERIFY(version->geometry().top() > label->geometry().bottom());
    QVERIFY(version->parentWidget()->rect().contains(version->geometry()));
}

// Under the version, the licence and where the project is found, each whole and one under the other.
void TextDialogsTest::aboutGivesTheLicenceAndTheProject() {
    TAboutForm form(*interaction_);
    QStringList lines;
    QWidget* above = nullptr;
    // The order counts: each label is compared with the one before it, and the checks after the
    // loop take the licence as entry 2 and the project as entry 3.
    for (const char* name : {"RxLabel1", "VersionLabel", "LicenceLabel", "ProjectLabel"}) {
        auto* line = form.findChild<QLabel*>(QString::fromLatin1(name));
        QVERIFY2(line, name);
        lines << line->text();
        QVERIFY(line->parentWidget()->rect().contains(line->geometry()));
        // A label narrower than its text would be cut off.
        QVERIFY2(line->width() >= line->fontMetrics().horizontalAdvance(line->text()), name);
        if (above) {
            QVERIFY(line->geometry().top() > above->geometry().bottom());
        }
        above = line;
    }
    QCOMPARE(lines[2], QStringLiteral("Free software under the MIT licence"));
    QVERIFY2(lines[3].contains("README"), qPrintable(lines[3]));
    QVERIFY2(!lines[3].contains("http"), qPrintable(lines[3]));
}

void TextDialogsTest::keysAndCloseButtonActAsTheButtons_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("agreed");
    // Two ways for three dialogs give six rows, and the three Enter rows make nine. The expected
    // flag is true just where Enter confirms the agreement; the other dialogs are not given it.
    for (const char* how : {"Escape", "close button"}) {
        QTest::addRow("agreement, %s declines", how) << "agree" << how << false;
        QTest::addRow("help, %s closes", how) << "help" << how << false;
        QTest::addRow("about, %s closes", how) << "about" << how << false;
    }
    QTest::newRow("agreement, Enter agrees") << "agree"
                                             << "Enter" << true;
    QTest::newRow("help, Enter closes") << "help"
                                        << "Enter" << false;
    QTest::newRow("about, Enter closes") << "about"
                                         << "Enter" << false;
}

void TextDialogsTest::keysAndCloseButtonActAsTheButtons() {
    QFETCH(QString, dialog);
    QFETCH(QString, how);
    QFETCH(bool, agreed);
    writeFile("agree.txt", "Terms");
    writeFile("mainhelp.txt", "main");
    // Declared before form, so that the flag outlives the dialog that writes to it.
    bool agreedFlag = false;
    std::unique_ptr<QDialog> form;
    if (dialog == "agree") {
        form = std::make_unique<TAgreeForm>(agreedFlag, programDir_->path(), *interaction_);
    } else if (dialog == "help") {
        form = std::make_unique<THelpForm>(HelpTopic::MainHelp, programDir_->path(), *interaction_);
    } else {
        form = std::make_unique<TAboutForm>(*interaction_);
    }
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    if (how == "Escape") {
        QTest::keyClick(form.get(), Qt::Key_Escape);
    } else if (how == "Enter") {
        // The key goes to the dialog itself, which passes Enter on to its default button.
        QTest::keyClick(form.get(), Qt::Key_Return);
    } else {
        QVERIFY(form->close());
    }
    QVERIFY(!form->isVisible());
    QCOMPARE(agreedFlag, agreed);
    if (dialog == "agree") {
        QCOMPARE(form->result(), int(agreed ? QDialog::Accepted : QDialog::Rejected));
    }
    QVERIFY(interaction_->messages.isEmpty());
}

void TextDialogsTest::unreadableTextSaysWhichFile() {
    bool agreed = false;
    OpenModalDialog<TAgreeForm>(*interaction_, agreed, programDir_->path(), *interaction_);
    QCOMPARE(interaction_->errorMessages, QStringList{"Error open AGREE.TXT"});
    // details and messages grow together, so the first entry belongs to the error just compared.
    const QString details = interaction_->details.front();
    // The message gives the path with the platform's own separators, so the expected path is
    // converted the same way.
    QVERIFY2(details.contains(QDir::toNativeSeparators(programDir_->filePath("agree.txt"))),
             qPrintable(details));
    QVERIFY2(details.contains("The system says: No such file or directory."), qPrintable(details));
    QVERIFY2(details.contains("beside the program again"), qPrintable(details));
}

void TextDialogsTest::textLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("no final break") << "a\nb" << QStringList{"a", "b"};
    QTest::newRow("final break adds no line") << "a\nb\n" << QStringList{"a", "b"};
    QTest::newRow("CR LF") << "a\r\nb\r\n" << QStringList{"a", "b"};
    QTest::newRow("lone CR") << "a\rb" << QStringList{"a", "b"};
    // Each break ends one line: the four breaks here end an empty line, another, a, and an empty
    // one, and nothing follows the last.
    QTest::newRow("empty lines kept") << "\n\na\n\n" << QStringList{"", "", "a", ""};
    // CR followed by LF counts as one break. In the other order LF ends a, CR ends an empty line,
    // and b is left.
    QTest::newRow("LF CR is two breaks") << "a\n\rb" << QStringList{"a", "", "b"};
}

void TextDialogsTest::textLines() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(SplitTextLines(text), lines);
}

QTEST_MAIN(TextDialogsTest)
#include "TextDialogsTest.moc"
