/*
 * Drives the options dialog through its real widgets and checks what it shows, what it writes and
 * what leaves things untouched. A test usually prepares settings_, builds a form on it, works
 * controls looked up by object name, then compares three places: the controls, settings_ in memory
 * and the store on disk. The form fills its controls while it is being built, so settings_ has to
 * be prepared before makeForm(). One temporary folder serves each test as the place of the store
 * and of the help texts. Errors, nested dialogs and cursor changes go to a TestInteraction, which
 * records them so that no test waits for a user.
 */
#include "Captions.h"
#include "TestInteraction.h"
#include "imaging/Presets.h"
#include "imaging/QImageConversion.h"
#include "settings/OutlineModes.h"
#include "settings/OutlineSettings.h"
#include "ui/Help.h"
#include "ui/Options.h"
#include "ui/PageOptions.h"
#include "ui/PagePreview.h"
#include "ui/RadioGroup.h"
#include "ui/SpinEdit.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <limits>
#include <memory>
#include <tuple>

using namespace edgewise;
using edgewise::test::WithoutMnemonic;

// Qt Test finds the tests through the private slots: a new test has to be declared there or it
// will not run. initTestCase() runs once, while init() and cleanup() run around each test and
// around each row of a data-driven one. A slot ending in _data only supplies rows to the slot of
// the same name without that ending.
class OptionsFormTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formHasItsControlsAndLayout();
    void defaultGridIsShown();
    void gridShowsKernelAsItLiesOverThePicture();
    void typedWeightIsStoredUnderItsName();
    void radioIndexesAreClamped_data();
    void radioIndexesAreClamped();
    void textThatIsNoIntegerCountsAsZero_data();
    void textThatIsNoIntegerCountsAsZero();
    void leavingAnUnfinishedFieldShowsZero();
    void setDefaultFillsControlsWithoutStoring();
    void setDefaultThenOkStoresDefaults();
    void failedSaveKeepsDialogOpen();
    void keysAndCloseButtonActAsTheButtons_data();
    void keysAndCloseButtonActAsTheButtons();
    void everyControlSaysWhatItDoes();
    void helpOpensOptionsHelpAboveTheDialog();
    void outlineChoiceGreysWhatDoesNotApply();
    void everyOutlineModeIsAChoice_data();
    void everyOutlineModeIsAChoice();
    void pageIsShownWholeBesideTheControls_data();
    void pageIsShownWholeBesideTheControls();
    void everyControlHasALetterOfItsOwn_data();
    void everyControlHasALetterOfItsOwn();
    void tabFollowsTheEye();
    void presetChoiceNamesThePresetInEffect();

private:
    // The form works on settings_, helpTopic_ and *interaction_ of this object, so a test can read
    // the outcome from these members after a click.
    std::unique_ptr<TOptionsForm> makeForm();
    SpinEdit* spinEdit(TOptionsForm& form, int n) const;
    QPushButton* button(TOptionsForm& form, int n) const;
    RadioGroup* radioGroup(TOptionsForm& form, int n) const;
    QString stored(const QString& key) const;

    // Replaced for each test, so nothing one test stores can be seen by the next.
    std::unique_ptr<QTemporaryDir> location_;
    // Filled once in initTestCase() and then only read: it is the starting value of settings_, the
    // source for "Set Default" and the expected value in comparisons.
    OutlineSettings defaults_;
    // The settings being edited. Ok writes the controls back into this very object; Cancel must
    // leave it as it was.
    OutlineSettings settings_;
    // Written by the dialog when Help is pressed. It starts on another topic than the one
    // expected, so that the change can be seen.
    HelpTopic helpTopic_ = HelpTopic::MainHelp;
    std::unique_ptr<TestInteraction> interaction_;
};

void OptionsFormTest::initTestCase() {
    // Makes QStandardPaths answer with test locations, which keeps the run away from the user's
    // own files.
    QStandardPaths::setTestModeEnabled(true);
    InitDefaultSettings(defaults_);
}

void OptionsFormTest::init() {
    location_ = std::make_unique<QTemporaryDir>();
    QVERIFY(location_->isValid());
    // setPath() affects only QSettings objects created after it, so this has to come before the
    // form or stored() opens the store.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, location_->path());
    // Tests change settings_ freely, so each one starts again from a copy of the defaults.
    settings_ = defaults_;
    helpTopic_ = HelpTopic::MainHelp;
    interaction_ = std::make_unique<TestInteraction>();
}

void OptionsFormTest::cleanup() {
    // Destroying the QTemporaryDir deletes the folder with all that was written to it. The forms
    // are local to the tests and are gone by now. The other members need no clearing here because
    // init() sets them anew.
    location_.reset();
}

std::unique_ptr<TOptionsForm> OptionsFormTest::makeForm() {
    // The folder is passed along as well; the help test puts its text files there.
    return std::make_unique<TOptionsForm>(settings_, defaults_, helpTopic_, location_->path(), *interaction_);
}

// Fields 1 to 25 are the filter weights row by row, 26 is the scale and 27 the offset. The lookup
// goes by object name, and findChild() gives null when a name is not found, so renaming a control
// in the dialog breaks the tests here.
SpinEdit* OptionsFormTest::spinEdit(TOptionsForm& form, int n) const {
    return form.findChild<SpinEdit*>(QStringLiteral("SpinEdit%1").arg(n));
}

// 1 is Ok, 2 Cancel, 3 Set Default and 4 Help.
QPushButton* OptionsFormTest::button(TOptionsForm& form, int n) const {
    return form.findChild<QPushButton*>(QStringLiteral("Button%1").arg(n));
}

// Group 1 holds the choices for Converting and group 2 those for Loading, although group 2 comes
// first on the dialog.
RadioGroup* OptionsFormTest::radioGroup(TOptionsForm& form, int n) const {
    return form.findChild<RadioGroup*>(QStringLiteral("RadioGroup%1").arg(n));
}

// Opens the store anew under the organisation and application names the dialog has to save under.
// A key that was not written comes back as an empty string, which the cancelling tests rely on.
QString OptionsFormTest::stored(const QString& key) const {
    const QSettings store(QSettings::NativeFormat, QSettings::UserScope, "Quorvel", "Edgewise");
    return store.value(key).toString();
}

void OptionsFormTest::formHasItsControlsAndLayout() {
    const auto form = makeForm();
    QCOMPARE(form->windowTitle(), QStringLiteral("Quorvel Edgewise Options"));
    const Qt::WindowFlags flags = form->windowFlags();
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    // It opens at its smallest and may be made larger.
    QCOMPARE(form->minimumSize(), form->size());
    QVERIFY(form->maximumSize().width() > form->width() && form->maximumSize().height() > form->height());
    QVERIFY(form->font().bold());
    QCOMPARE(form->font().pixelSize(), 13);

    form->show(); // lays out the radio items
    RadioGroup* loading = radioGroup(*form, 2);
    RadioGroup* converting = radioGroup(*form, 1);
    QVERIFY(loading && converting);
    QCOMPARE(loading->title(), QStringLiteral(" Loading Image "));
    QCOMPARE(WithoutMnemonic(loading->Item(0)->text()), QStringLiteral("Cut necessary size"));
    QCOMPARE(WithoutMnemonic(loading->Item(1)->text()), QStringLiteral("Stretch to necessary size"));
    QCOMPARE(WithoutMnemonic(loading->Item(2)->text()), QStringLiteral("Fit to necessary size"));
    QCOMPARE(WithoutMnemonic(loading->Item(3)->text()), QStringLiteral("Fill necessary size"));
    for (int i = 0; i < loading->ItemCount(); ++i) { // every caption whole inside the group
        // The size hint is the room the caption needs in the current font, so a narrower item
        // would cut its text. The next check catches an item that is wide enough but sticks out of
        // the group.
        QVERIFY(loading->Item(i)->width() >= loading->Item(i)->sizeHint().width());
        QVERIFY(loading->contentsRect().contains(loading->Item(i)->geometry()));
    }
    QCOMPARE(converting->title(), QStringLiteral(" Converting to low-colored palette "));
    QCOMPARE(converting->ItemCount(), 3);
    QCOMPARE(WithoutMnemonic(converting->Item(2)->text()), QStringLiteral("Light"));
    // Two columns of two items, and three columns side by side.
    QVERIFY(loading->Item(1)->geometry().top() > loading->Item(0)->geometry().top());
    // Items fill a column downwards before the next one starts: 0 and 1 stand in the first column,
    // so item 2 is level with item 0 again, but to the right of it.
    QCOMPARE(loading->Item(2)->geometry().top(), loading->Item(0)->geometry().top());
    QVERIFY(loading->Item(2)->geometry().left() > loading->Item(0)->geometry().right());
    QCOMPARE(converting->Item(2)->geometry().top(), converting->Item(0)->geometry().top());
    QVERIFY(converting->Item(2)->geometry().left() > converting->Item(1)->geometry().left());

    auto* groupBox = form->findChild<QGroupBox*>(QStringLiteral("GroupBox1"));
    QVERIFY(groupBox);
    QCOMPARE(WithoutMnemonic(groupBox->title()), QStringLiteral(" Filter parameters "));
    auto* label1 = form->findChild<QLabel*>(QStringLiteral("Label1"));
    auto* label2 = form->findChild<QLabel*>(QStringLiteral("Label2"));
    QVERIFY(label1 && label2);
    QCOMPARE(WithoutMnemonic(label1->text()), QStringLiteral("Scale :"));
    QCOMPARE(WithoutMnemonic(label2->text()), QStringLiteral("Offset :"));
    auto* checkBox = form->findChild<QCheckBox*>(QStringLiteral("CheckBox1"));
    QVERIFY(checkBox);
    QCOMPARE(WithoutMnemonic(checkBox->text()),
             QStringLiteral("Make smoothing (recommended to photos only)"));
    // Wide and high enough for its caption in the dialog's font, and never narrower than designed.
    QVERIFY2(checkBox->width() >= checkBox->sizeHint().width(),
             qPrintable(QString::number(checkBox->width())));
    QVERIFY(checkBox->height() >= checkBox->sizeHint().height());
    QVERIFY(checkBox->width() >= 369);

    const QStringList captions{"Ok", "Cancel", "Set Default", "Help"};
    for (int n = 1; n <= 4; ++n) {
        QVERIFY(button(*form, n));
        QCOMPARE(WithoutMnemonic(button(*form, n)->text()), captions[n - 1]);
        // A dialog has one default button at most, so the three others are checked not to be it as
        // well.
        QCOMPARE(button(*form, n)->isDefault(), n == 1); // Enter is "Ok"
    }
    QCOMPARE(button(*form, 4)->shortcut(), QKeySequence(QKeySequence::HelpContents));

    // Every control whole inside its parent (the options column, or the filter group for the
    // weights and their labels), and none over another.
    QWidgetList columnControls{loading, converting, groupBox, checkBox};
    QWidgetList groupControls{label1, label2};
    for (int n = 1; n <= 4; ++n) {
        columnControls << button(*form, n);
    }
    for (int n = 1; n <= TOptionsForm::SpinEditCount; ++n) {
        SpinEdit* edit = spinEdit(*form, n);
        QVERIFY2(edit, qPrintable(QString::number(n)));
        // The fields span the full range of int, so a stored number is shown as it is and not cut
        // down to a narrower range.
        QCOMPARE(edit->minimum(), std::numeric_limits<int>::min());
        QCOMPARE(edit->maximum(), std::numeric_limits<int>::max());
        groupControls << edit;
    }
    // The left column: what lies left of the page column, however wide the dialog is.
    const QRect column(0, 0, form->findChild<PageOptions*>()->x(), form->height());
    // Checks parent, containment and overlap for one list of controls. Geometry is relative to the
    // parent, so rectangles can be compared only among controls with the same parent, which is why
    // the parent is checked first and why there are two lists. Each pair is compared once: the 8
    // controls of the column make 8 * 7 / 2 = 28 pairs.
    const auto standApart = [](const QWidgetList& controls, QWidget* parent, const QRect& area) {
        for (qsizetype i = 0; i < controls.size(); ++i) {
            QCOMPARE(controls[i]->parentWidget(), parent);
            QVERIFY2(area.contains(controls[i]->geometry()), qPrintable(controls[i]->objectName()));
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                         qPrintable(controls[i]->objectName() + " over " + controls[j]->objectName()));
            }
        }
    };
    standApart(columnControls, form.get(), column);
    // A failing check inside the lambda returns from the lambda only, so the test has to stop
    // itself here.
    if (QTest::currentTestFailed()) {
        return;
    }
    standApart(groupControls, groupBox, groupBox->rect());
    if (QTest::currentTestFailed()) {
        return;
    }

    QCOMPARE(form->focusWidget(), loading->Item(0));
    // By now the form must have reported at least one cursor change, and the last one must have
    // been false, the same value that ends the help call in helpOpensOptionsHelpAboveTheDialog().
    QCOMPARE(interaction_->cursorChanges.back(), false);
}

void OptionsFormTest::defaultGridIsShown() {
    const auto form = makeForm();
    for (int n = 1; n <= 25; ++n) {
        // Turns the field number into column and row, both from 1. Field 13 gives 12 % 5 + 1 = 3
        // and 12 / 5 + 1 = 3, the centre; field 7 gives column 2 and row 2, an inner cell, where
        // -5 is expected.
        const int x = (n - 1) % 5 + 1;
        const int y = (n - 1) / 5 + 1;
        const bool border = x == 1 || x == 5 || y == 1 || y == 5;
        const int expected = n == 13 ? 100 : border ? 0 : -5;
        QCOMPARE(spinEdit(*form, n)->Value(), expected);
    }
    QCOMPARE(spinEdit(*form, 26)->Value(), 1);
    QCOMPARE(spinEdit(*form, 27)->Value(), 300);
    QVERIFY(!form->findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->isChecked());
    QCOMPARE(radioGroup(*form, 1)->ItemIndex(), 0);
    QCOMPARE(radioGroup(*form, 2)->ItemIndex(), 0);
}

void OptionsFormTest::gridShowsKernelAsItLiesOverThePicture() {
    // Every weight distinct, so a swapped row or column shows.
    for (int x = 1; x <= 5; ++x) {
        for (int y = 1; y <= 5; ++y) {
            // The value spells its own place: column 2, row 1 holds 21 and column 1, row 2 holds
            // 12. The same two digits make up the key in the store, which the loop at the end of
            // the test uses.
            settings_.filter(x, y) = 10 * x + y;
        }
    }
    settings_.Scale = -3;
    // The lowest int is the hardest offset to show and read back, since its positive counterpart
    // does not fit into an int.
    settings_.Offset = std::numeric_limits<int>::min();
    settings_.MakeSmoothing = true;
    settings_.Converting = 4;
    settings_.Loading = 1;
    // Kept as the expected result, because settings_ itself is wiped further down.
    const OutlineSettings shown = settings_;
    const auto form = makeForm();
    QCOMPARE(spinEdit(*form, 2)->Value(), 21); // column 2, top row
    QCOMPARE(spinEdit(*form, 6)->Value(), 12); // column 1, second row
    QCOMPARE(spinEdit(*form, 25)->Value(), 55);
    QCOMPARE(spinEdit(*form, 27)->text(), QStringLiteral("-2147483648"));
    // Converting 4 is the third item: the index is the stored value less 2.
    QCOMPARE(radioGroup(*form, 1)->ItemIndex(), 2);
    QCOMPARE(radioGroup(*form, 2)->ItemIndex(), 1);

    // Wiped after the form has been filled, so the values found after Ok can only have come from
    // the controls.
    settings_ = OutlineSettings{};
    button(*form, 1)->click();
    QCOMPARE(settings_.Filter, shown.Filter);
    QCOMPARE(settings_.Scale, shown.Scale);
    QCOMPARE(settings_.Offset, shown.Offset);
    QCOMPARE(settings_.MakeSmoothing, shown.MakeSmoothing);
    QCOMPARE(settings_.Converting, shown.Converting);
    QCOMPARE(settings_.Loading, shown.Loading);
    QCOMPARE(form->result(), int(QDialog::Accepted));
    for (int x = 1; x <= 5; ++x) {
        for (int y = 1; y <= 5; ++y) {
            QCOMPARE(stored(QStringLiteral("Filter/%1%2").arg(x).arg(y)), QString::number(10 * x + y));
        }
    }
    QCOMPARE(stored("Filter/Offset"), QStringLiteral("-2147483648"));
    // The check mark is stored as a word and not as a number or a boolean.
    QCOMPARE(stored("Main/MakeSmoothing"), QStringLiteral("Yes"));
}

void OptionsFormTest::typedWeightIsStoredUnderItsName() {
    const auto form = makeForm();
    SpinEdit* edit = spinEdit(*form, 2);
    // With the old text selected, the typed digit replaces it; otherwise it would be added to the
    // 0 already there.
    edit->selectAll();
    QTest::keyClicks(edit, "7");
    button(*form, 1)->click();
    QCOMPARE(settings_.filter(2, 1), 7);
    // The key names the column first and the row second. Field 2 is column 2 of the top row, so it
    // goes to 21, and 12 must keep its default of 0.
    QCOMPARE(stored("Filter/21"), QStringLiteral("7"));
    QCOMPARE(stored("Filter/12"), QStringLiteral("0"));
    QCOMPARE(form->result(), int(QDialog::Accepted));
}

void OptionsFormTest::radioIndexesAreClamped_data() {
    QTest::addColumn<int>("converting");
    QTest::addColumn<int>("loading");
    QTest::addColumn<int>("convertingIndex");
    QTest::addColumn<int>("loadingIndex");
    QTest::addColumn<int>("storedConverting");
    QTest::addColumn<int>("storedLoading");
    // An index below -1 selects nothing, one beyond the last item the last item.
    QTest::newRow("in range") << 3 << 1 << 1 << 1 << 3 << 1;
    // Converting has its first item at 2, so 1 becomes index -1, nothing selected, and Ok turns -1
    // back into 1. Loading is the index itself, and -1 goes through unchanged.
    QTest::newRow("Converting 1, Loading -1") << 1 << -1 << -1 << -1 << 1 << -1;
    // 5 would be index 3, but the last item is 2, so the third item is shown and Ok stores 2 + 2 =
    // 4.
    QTest::newRow("Converting 5, Loading 2") << 5 << 2 << 2 << 2 << 4 << 2;
    QTest::newRow("Loading 3") << 3 << 3 << 1 << 3 << 3 << 3;
    // Loading does not stop at its last item: 3 is still "Fill", while anything larger tried here
    // falls back to item 1, "Stretch".
    QTest::newRow("Loading 4 stretches") << 3 << 4 << 1 << 1 << 3 << 1;
    // Subtracting 2 from the lowest int would overflow, so this row holds the dialog to a clamp
    // that still gives -1 there.
    QTest::newRow("far below") << std::numeric_limits<int>::min() << -7 << -1 << -1 << 1 << -1;
    QTest::newRow("far above") << std::numeric_limits<int>::max() << std::numeric_limits<int>::max() << 2 << 1
                               << 4 << 1;
}

void OptionsFormTest::radioIndexesAreClamped() {
    QFETCH(int, converting);
    QFETCH(int, loading);
    settings_.Converting = converting;
    settings_.Loading = loading;
    const auto form = makeForm();
    QTEST(radioGroup(*form, 1)->ItemIndex(), "convertingIndex");
    QTEST(radioGroup(*form, 2)->ItemIndex(), "loadingIndex");
    button(*form, 1)->click();
    QTEST(settings_.Converting, "storedConverting");
    QTEST(settings_.Loading, "storedLoading");
    // Memory and store must agree after Ok, also where the value was changed by clamping.
    QCOMPARE(stored("Main/Converting").toInt(), settings_.Converting);
    QCOMPARE(stored("Main/Loading").toInt(), settings_.Loading);
}

void OptionsFormTest::textThatIsNoIntegerCountsAsZero_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    // No keys are typed for this row, so the field stays as the Delete key left it.
    QTest::newRow("cleared") << QString() << 0;
    QTest::newRow("lone minus") << "-" << 0;
    QTest::newRow("lone plus") << "+" << 0;
    // This one is a proper integer at the very edge of the range and must not be taken for
    // unreadable text. It also needs the field to accept a lone minus on the way.
    QTest::newRow("lowest int") << "-2147483648" << std::numeric_limits<int>::min();
}

void OptionsFormTest::textThatIsNoIntegerCountsAsZero() {
    QFETCH(QString, text);
    QFETCH(int, value);
    const auto form = makeForm();
    SpinEdit* scale = spinEdit(*form, 26);
    scale->selectAll();
    QTest::keyClick(scale, Qt::Key_Delete);
    QTest::keyClicks(scale, text);
    // Shows that the field let the unfinished text stand, so the zero checked below comes from
    // reading the text and not from keys that were refused.
    QCOMPARE(scale->text(), text);
    // click() does not move the focus, so the field has not been left when Ok reads it. Leaving a
    // field is tested separately in leavingAnUnfinishedFieldShowsZero().
    button(*form, 1)->click();
    QCOMPARE(settings_.Scale, value);
    QCOMPARE(stored("Filter/Scale"), QString::number(value));
}

void OptionsFormTest::leavingAnUnfinishedFieldShowsZero() {
    const auto form = makeForm();
    SpinEdit* offset = spinEdit(*form, 27);
    offset->selectAll();
    QTest::keyClicks(offset, "-");
    // The form is not shown here, so the focus cannot really move; the event is handed to the
    // field directly. sendEvent() delivers it at once and does not take ownership, so it may live
    // on the stack.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(offset, &focusOut);
    QCOMPARE(offset->text(), QStringLiteral("0"));
    QCOMPARE(offset->Value(), 0);
}

void OptionsFormTest::setDefaultFillsControlsWithoutStoring() {
    settings_.filter(3, 3) = -20;
    settings_.Scale = 9;
    settings_.MakeSmoothing = true;
    settings_.Converting = 4;
    settings_.Loading = 1;
    // Every setting changed above differs from its default, so a value that "Set Default" wrote
    // straight into settings_ would show in the comparison with this copy.
    const OutlineSettings before = settings_;
    const auto form = makeForm();
    button(*form, 3)->click();
    QCOMPARE(spinEdit(*form, 13)->Value(), 100);
    QCOMPARE(spinEdit(*form, 26)->Value(), 1);
    QVERIFY(!form->findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->isChecked());
    QCOMPARE(radioGroup(*form, 1)->ItemIndex(), 0);
    QCOMPARE(radioGroup(*form, 2)->ItemIndex(), 0);
    QCOMPARE(form->result(), 0); // still open

    button(*form, 2)->click();
    QCOMPARE(form->result(), int(QDialog::Rejected));
    QCOMPARE(settings_, before);
    const QSettings store(QSettings::NativeFormat, QSettings::UserScope, "Quorvel", "Edgewise");
    // Neither filling in the defaults nor cancelling may write to the store, and the folder was
    // new, so not a single key may exist.
    QVERIFY(store.allKeys().isEmpty());
}

void OptionsFormTest::setDefaultThenOkStoresDefaults() {
    settings_.filter(1, 1) = 42;
    settings_.Offset = 7;
    const auto form = makeForm();
    button(*form, 3)->click();
    button(*form, 1)->click();
    // Ok takes over what "Set Default" put into the controls: the 42 and the 7 set above must be
    // gone from memory and from the store.
    QCOMPARE(settings_, defaults_);
    QCOMPARE(stored("Filter/11"), QStringLiteral("0"));
    QCOMPARE(stored("Filter/Offset"), QStringLiteral("300"));
}

void OptionsFormTest::failedSaveKeepsDialogOpen() {
    // A file where the store's folder should be: the store cannot be written.
    QFile blocker(location_->filePath(QStringLiteral("Quorvel")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    const auto form = makeForm();
    // isVisible() is true only for a form that was shown. The visibility is needed below, because
    // the result of an open dialog is 0 and QDialog::Rejected is 0 too.
    form->show();
    SpinEdit* centre = spinEdit(*form, 13);
    centre->selectAll();
    QTest::keyClicks(centre, "55");
    button(*form, 1)->click();

    // The error must reach the interaction object exactly once, and as a message the user can
    // read.
    QCOMPARE(interaction_->exceptions.size(), 1);
    QVERIFY2(interaction_->exceptions.front().startsWith("Cannot write the settings"),
             qPrintable(interaction_->exceptions.front()));
    QVERIFY(form->isVisible());
    QCOMPARE(form->result(), 0);
    // Ok fills settings_ first and writes the store after that, and a failed write does not undo
    // the first step.
    QCOMPARE(settings_.filter(3, 3), 55); // memory already holds the new values

    // Once the store can be written again, Ok succeeds.
    QVERIFY(QFile::remove(blocker.fileName()));
    button(*form, 1)->click();
    QVERIFY(!form->isVisible());
    QCOMPARE(form->result(), int(QDialog::Accepted));
    QCOMPARE(stored("Filter/33"), QStringLiteral("55"));
}

void OptionsFormTest::keysAndCloseButtonActAsTheButtons_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("storedCentre");
    QTest::newRow("Escape cancels") << "Escape" << int(QDialog::Rejected) << QString();
    QTest::newRow("close button cancels") << "close button" << int(QDialog::Rejected) << QString();
    QTest::newRow("Enter in a field is Ok") << "Enter" << int(QDialog::Accepted) << QStringLiteral("8");
}

void OptionsFormTest::keysAndCloseButtonActAsTheButtons() {
    QFETCH(QString, how);
    QFETCH(int, result);
    QFETCH(QString, storedCentre);
    const auto form = makeForm();
    form->show();
    // Focus and key presses are dependable only once the window system has put the window up.
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    SpinEdit* centre = spinEdit(*form, 13);
    centre->setFocus();
    centre->selectAll();
    QTest::keyClicks(centre, "8");
    if (how == "Escape") {
        QTest::keyClick(centre, Qt::Key_Escape);
    } else if (how == "Enter") {
        // The field does not use up Return, so it goes on to the dialog, which presses its default
        // button, Ok.
        QTest::keyClick(centre, Qt::Key_Return);
    } else {
        // close() returns false if the dialog refuses to close. This branch also takes any other
        // word in the "how" column, so a new way needs its own branch.
        QVERIFY(form->close());
    }
    QVERIFY(!form->isVisible());
    QCOMPARE(form->result(), result);
    // 100 is the default weight of the centre, so the typed 8 must be lost unless the dialog was
    // accepted.
    QCOMPARE(settings_.filter(3, 3), result == QDialog::Accepted ? 8 : 100);
    QCOMPARE(stored("Filter/33"), storedCentre);
    QCOMPARE(interaction_->exceptions.size(), 0);
}

void OptionsFormTest::everyControlSaysWhatItDoes() {
    const auto form = makeForm();
    // Names are collected and not checked one by one, so a failure lists all controls without a
    // tip at once.
    QStringList silent;
    for (QWidget* control : form->findChildren<QWidget*>()) {
        // Covers push buttons, check boxes, radio items, number fields and combo boxes. Labels and
        // group boxes are passed over.
        const bool input = qobject_cast<QAbstractButton*>(control) ||
                           qobject_cast<QAbstractSpinBox*>(control) || qobject_cast<QComboBox*>(control);
        // A radio item shows its group's tip.
        const bool inGroup = qobject_cast<RadioGroup*>(control->parentWidget()) != nullptr;
        if (input && control->toolTip().isEmpty() &&
            !(inGroup && !control->parentWidget()->toolTip().isEmpty())) {
            silent << control->objectName() + " " + control->property("text").toString();
        }
    }
    QVERIFY2(silent.isEmpty(), qPrintable(silent.join(", ")));
    QVERIFY(spinEdit(*form, 26)->toolTip().contains("must not be 0"));
}

void OptionsFormTest::helpOpensOptionsHelpAboveTheDialog() {
    // Both texts exist and differ, so opening the wrong topic shows up as the wrong text. Each
    // file is closed at the end of its round by the QFile destructor, before the form can read it.
    for (const auto& [name, text] :
         {std::pair{"opthelp.txt", "options help"}, std::pair{"mainhelp.txt", "main help"}}) {
        QFile file(location_->filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    const auto form = makeForm();
    form->show();
    SpinEdit* centre = spinEdit(*form, 13);
    centre->selectAll();
    QTest::keyClicks(centre, "8");

    QString shownText;
    QWidget* shownParent = nullptr;
    // Building the form has already reported cursor changes; only those made by the Help click are
    // to be compared.
    interaction_->cursorChanges.clear();
    // Called in place of running the dialog, so the click returns without a user. The text is
    // copied out here because the help form need not outlive the call.
    interaction_->onExecDialog = [&](QDialog& dialog) {
        auto* help = qobject_cast<THelpForm*>(&dialog);
        if (help) {
            shownParent = help->parentWidget();
            shownText = help->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
        }
        return int(QDialog::Accepted);
    };
    button(*form, 4)->click();

    QCOMPARE(interaction_->shownDialogs, QStringList{"edgewise::THelpForm"});
    // The cursor is switched on once and off once, in this order, around opening the help.
    QCOMPARE(interaction_->cursorChanges, (std::vector<bool>{true, false}));
    QCOMPARE(helpTopic_, HelpTopic::OptionsHelp);
    QCOMPARE(shownText, QStringLiteral("options help"));
    QCOMPARE(shownParent, form.get());
    // The options dialog stays open with its edits.
    QVERIFY(form->isVisible());
    QCOMPARE(centre->Value(), 8);
    // Opening the help does not store the edit: the 8 is in the field, while settings_ keeps the
    // default 100.
    QCOMPARE(settings_.filter(3, 3), 100);
}

// Clean lines take no levels, filter, smoothing, tidy-areas value or seal choice: those are greyed
// out, keep their values, and come back with the filter pipeline. A stored gap length that is not
// offered is shown and kept.
void OptionsFormTest::outlineChoiceGreysWhatDoesNotApply() {
    // 7 is a length the list does not offer, and it must survive a visit to the dialog.
    settings_.CloseGaps = 7;
    const auto form = makeForm();
    auto* outline = form->findChild<QComboBox*>(QStringLiteral("Outline"));
    auto* closeGaps = form->findChild<QComboBox*>(QStringLiteral("CloseGaps"));
    QVERIFY(outline && closeGaps);
    const QList<QWidget*> filterOnly{radioGroup(*form, 1),
                                     form->findChild<QGroupBox*>(QStringLiteral("GroupBox1")),
                                     form->findChild<QCheckBox*>(QStringLiteral("CheckBox1")),
                                     form->findChild<QWidget*>(QStringLiteral("MinPatch")),
                                     form->findChild<QWidget*>(QStringLiteral("SealCorners"))};
    for (QWidget* control : filterOnly) {
        QVERIFY(control && control->isEnabled());
    }
    QVERIFY(!closeGaps->isEnabled());
    QCOMPARE(closeGaps->currentText(), QStringLiteral("7 px"));

    // Index 1 is the clean lines mode and index 0 the filter pipeline. Changing the index by code
    // is enough to switch the controls on and off.
    outline->setCurrentIndex(1);
    for (QWidget* control : filterOnly) {
        QVERIFY(!control->isEnabled());
    }
    QVERIFY(closeGaps->isEnabled());
    QCOMPARE(form->findChild<QWidget*>(QStringLiteral("LineWidth"))->isEnabled(), true);
    button(*form, 1)->click();
    QCOMPARE(settings_.Outline, 1);
    QCOMPARE(settings_.CloseGaps, 7);
    QCOMPARE(settings_.Converting, defaults_.Converting);
    QCOMPARE(stored("Main/Outline"), QStringLiteral("1"));

    // A second form starts from what the first one stored in settings_, so it opens in mode 1 with
    // the gap list enabled.
    const auto again = makeForm();
    auto* gaps = again->findChild<QComboBox*>(QStringLiteral("CloseGaps"));
    // The length is looked up by the item's data and not by its text. It is set before going back
    // to mode 0, so the check below shows that a greyed-out list is still read by Ok.
    gaps->setCurrentIndex(gaps->findData(25));
    again->findChild<QComboBox*>(QStringLiteral("Outline"))->setCurrentIndex(0);
    QVERIFY(radioGroup(*again, 1)->isEnabled());
    button(*again, 1)->click();
    QCOMPARE(settings_.Outline, 0);
    QCOMPARE(settings_.CloseGaps, 25);
}

// The choice lists the modes of the mode table in its order; each enables the controls its row says
// it reads, and Ok stores its place as Main/Outline, with the detail chosen beside it.
void OptionsFormTest::everyOutlineModeIsAChoice_data() {
    QTest::addColumn<int>("mode");
    for (int mode = 0; mode <= LastOutlineMode; ++mode) {
        // The format %s reads up to a terminating zero, so each ToolName has to be backed by
        // zero-terminated text.
        QTest::addRow("%s", OutlineModes[mode].ToolName.data()) << mode;
    }
}

void OptionsFormTest::everyOutlineModeIsAChoice() {
    QFETCH(int, mode);
    const OutlineMode& row = OutlineModes[mode];
    const auto form = makeForm();
    auto* outline = form->findChild<QComboBox*>(QStringLiteral("Outline"));
    auto* detail = form->findChild<QComboBox*>(QStringLiteral("Detail"));
    QVERIFY(outline && detail);
    QCOMPARE(outline->count(), static_cast<int>(OutlineModes.size()));
    // The label is passed with its length, so it is compared in full without relying on a
    // terminating zero.
    QCOMPARE(outline->itemText(mode), QString::fromUtf8(row.Label.data(), row.Label.size()));
    QCOMPARE(detail->currentText(), QStringLiteral("Medium"));

    outline->setCurrentIndex(mode);
    // Pairs a control's object name with the flag that should enable it. A new flag in the mode
    // table is tested only once it has a pair here.
    const QList<std::pair<QString, bool>> controls{
        {"Detail", row.Uses.Detail},           {"CloseGaps", row.Uses.CloseGaps},
        {"LineWidth", row.Uses.LineWidth},     {"MinPatch", row.Uses.TidyAreas},
        {"SealCorners", row.Uses.SealCorners}, {"CheckBox1", row.Uses.Smoothing},
        {"RadioGroup1", row.Uses.Levels},      {"GroupBox1", row.Uses.Kernel}};
    for (const auto& [name, enabled] : controls) {
        QWidget* control = form->findChild<QWidget*>(name);
        QVERIFY2(control && control->isEnabled() == enabled, qPrintable(name));
    }
    // "Many" must be stored as 3, and in modes that grey the choice out too, since the test does
    // not look at the flag here.
    detail->setCurrentIndex(detail->findText(QStringLiteral("Many")));
    button(*form, 1)->click();
    QCOMPARE(settings_.Outline, mode);
    QCOMPARE(settings_.Detail, 3);
    QCOMPARE(stored("Main/Outline"), QString::number(mode));
    QCOMPARE(stored("Main/Detail"), QStringLiteral("3"));
}

// The dialog opens at its smallest and grows: whatever its size, the preview shows the whole page at
// 1:1 or a larger whole zoom, and nothing of the page column lies over anything else or outside.
void OptionsFormTest::pageIsShownWholeBesideTheControls_data() {
    QTest::addColumn<QSize>("grow");
    QTest::addColumn<int>("zoom");
    QTest::newRow("as it opens") << QSize(0, 0) << 1;
    // The zoom has to fit in both directions: 600 more pixels of width do not help while the
    // height still has room for the page only once.
    QTest::newRow("wider only") << QSize(600, 0) << 1;
    QTest::newRow("room for twice the page") << QSize(400, 300) << 2;
}

void OptionsFormTest::pageIsShownWholeBesideTheControls() {
    QFETCH(QSize, grow);
    QFETCH(int, zoom);
    const auto form = makeForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->resize(form->size() + grow);
    // Lets the pending resize and layout events run, so the sizes read below are the final ones.
    QCoreApplication::processEvents();

    auto* column = form->findChild<PageOptions*>();
    auto* view = form->findChild<QWidget*>(QStringLiteral("PreviewPage"));
    QVERIFY(column && view);
    const auto* preview = column->preview();
    QVERIFY(preview->page());
    const QRect shown(view->mapTo(form.get(), QPoint(0, 0)), view->size());
    // Turns what the widget paints into an image that can be compared pixel by pixel with the
    // page.
    const QImage grabbed = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage page = ToQImage(*preview->page());
    const QSize zoomed = page.size() * zoom;
    // The page is expected in the middle of the view. For example, a view 300 wide with a page 120
    // wide at zoom 2 leaves 300 - 240 = 60, so the page starts at 30. A negative corner would mean
    // the page is cut off.
    const QPoint corner((view->width() - zoomed.width()) / 2, (view->height() - zoomed.height()) / 2);
    QVERIFY(corner.x() >= 0 && corner.y() >= 0);
    // The fast transformation only repeats pixels: at zoom 2 each one becomes a block of 2 by 2.
    // Smooth scaling would blend neighbours, and an exact comparison would fail.
    QCOMPARE(grabbed.copy(QRect(corner, zoomed)),
             page.scaled(zoomed, Qt::IgnoreAspectRatio, Qt::FastTransformation));

    // The left column keeps its designed layout for the dialog's height.
    QCOMPARE(column->geometry(), QRect(form->width() - column->width(), 0, column->width(), form->height()));
    OptionsLayoutInput input;
    // Repeats the layout calculation with the space left of the page column and the actual sizes
    // of labels and check box. The Help button, at index 3 counted from 0, must stand where this
    // puts it.
    input.client = {column->x(), form->height()};
    input.label1 = form->findChild<QLabel*>(QStringLiteral("Label1"))->size();
    input.label2 = form->findChild<QLabel*>(QStringLiteral("Label2"))->size();
    input.checkBox = form->findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->size();
    QCOMPARE(button(*form, 4)->geometry(), LayOutOptionsForm(input).buttons[3]);

    QList<QWidget*> parts{view, form->findChild<QWidget*>(QStringLiteral("PreviewCounts"))};
    parts += column->controlsInOrder();
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // The parts may sit at different depths inside the column, so their corners are converted
        // to form coordinates before they are compared.
        const QRect a(parts[i]->mapTo(form.get(), QPoint(0, 0)), parts[i]->size());
        QVERIFY2(form->rect().contains(a), qPrintable(parts[i]->objectName()));
        QVERIFY2(a.width() >= parts[i]->minimumSizeHint().width() &&
                     a.height() >= parts[i]->minimumSizeHint().height(),
                 qPrintable(parts[i]->objectName()));
        for (qsizetype j = i + 1; j < parts.size(); ++j) {
            const QRect b(parts[j]->mapTo(form.get(), QPoint(0, 0)), parts[j]->size());
            QVERIFY2(!a.intersects(b),
                     qPrintable(parts[i]->objectName() + " over " + parts[j]->objectName()));
        }
    }
    // parts[1] is the line of counts, which must begin below the preview.
    QVERIFY(shown.bottom() < parts[1]->mapTo(form.get(), QPoint(0, 0)).y());
}

// Alt with the letter underlined goes to that control (or, for a button, shows its letter); no letter
// is used twice. Ok and Cancel are Enter and Escape.
void OptionsFormTest::everyControlHasALetterOfItsOwn_data() {
    QTest::addColumn<char>("letter");
    QTest::addColumn<QString>("control");
    const QList<std::pair<char, const char*>> letters{
        {'c', "RadioGroup2/0"}, {'s', "RadioGroup2/1"}, {'f', "RadioGroup2/2"}, {'z', "RadioGroup2/3"},
        {'n', "RadioGroup1/0"}, {'m', "RadioGroup1/1"}, {'i', "RadioGroup1/2"}, {'r', "SpinEdit1"},
        {'l', "SpinEdit26"},    {'o', "SpinEdit27"},    {'k', "CheckBox1"},     {'p', "PresetChoice"},
        {'t', "PreviewTint"},   {'u', "Outline"},       {'g', "CloseGaps"},     {'a', "Detail"},
        {'y', "MinPatch"},      {'w', "LineWidth"},     {'e', "SealCorners"},   {'v', "PrintLines"}};
    for (const auto& [letter, control] : letters) {
        QTest::addRow("Alt+%c", letter) << letter << QString::fromLatin1(control);
    }
}

void OptionsFormTest::everyControlHasALetterOfItsOwn() {
    QFETCH(char, letter);
    QFETCH(QString, control);
    const auto form = makeForm();
    QWidget* expected = nullptr;
    if (control.startsWith("RadioGroup")) {
        // "RadioGroup" is 10 characters long, so in "RadioGroup2/1" position 10 holds the group
        // number 2 and the text from position 12 on is the item number 1.
        expected = radioGroup(*form, control.mid(10, 1).toInt())->Item(control.mid(12).toInt());
    } else {
        expected = form->findChild<QWidget*>(control);
    }
    QVERIFY(expected);
    // An outline mode that reads the control, which is greyed out otherwise.
    auto* outline = form->findChild<QComboBox*>(QStringLiteral("Outline"));
    // Tries the modes from 0 upwards and stops at the first that enables the control. If it is
    // enabled already, the mode is left alone.
    for (int mode = 0; !expected->isEnabled() && mode <= LastOutlineMode; ++mode) {
        outline->setCurrentIndex(mode);
    }
    form->show();
    // Shortcuts work in the active window only, so being visible is not enough here.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // Where the letter goes, the focus is elsewhere first.
    button(*form, 4)->setFocus();
    QTest::keyClick(form.get(), letter, Qt::AltModifier);
    QWidget* focused = QApplication::focusWidget();
    // The focus may land on a widget inside the expected control, such as the line edit of a
    // number field. The loop climbs from parent to parent until it meets the expected control or a
    // direct child of the form; in the second case the comparison below fails.
    while (focused && focused != expected && focused->parentWidget() != form.get()) {
        focused = focused->parentWidget() == expected ? expected : focused->parentWidget();
    }
    QCOMPARE(focused, expected);
    // The letter must not have pressed a button that closes the dialog.
    QVERIFY(form->isVisible());

    // Each letter once over the whole dialog, the buttons' included.
    QStringList captions;
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        // Group boxes keep their caption in "title", the others in "text". A widget without that
        // property yields an empty string and drops out below.
        const QString text = widget->property(qobject_cast<QGroupBox*>(widget) ? "title" : "text").toString();
        if (text.contains(u'&')) {
            captions << text;
        }
    }
    const QString marked = QStringLiteral("&") + QLatin1Char(letter);
    qsizetype uses = 0;
    for (const QString& caption : captions) {
        // The case is ignored because Alt with a letter works the same for both, so "&S" and "&s"
        // would clash.
        uses += caption.contains(marked, Qt::CaseInsensitive) ? 1 : 0;
    }
    QCOMPARE(uses, 1);
    // The text changes when the mnemonic is taken out, which proves that Set Default and Help have
    // one.
    QVERIFY(WithoutMnemonic(button(*form, 3)->text()) != button(*form, 3)->text());
    QVERIFY(WithoutMnemonic(button(*form, 4)->text()) != button(*form, 4)->text());
}

// Tab goes down the left column (a radio group's items together, the weights row by row, then the
// buttons left to right) and then down the page column.
void OptionsFormTest::tabFollowsTheEye() {
    const auto form = makeForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    auto* column = form->findChild<PageOptions*>();
    // A control, or the radio group its item belongs to, as one place on the dialog.
    const auto place = [&](QWidget* widget) -> QWidget* {
        for (QWidget* at = widget; at && at != form.get(); at = at->parentWidget()) {
            if (qobject_cast<RadioGroup*>(at)) {
                return at;
            }
        }
        return widget;
    };
    // Sort key for the reading order: the left column comes before the page column because false
    // is less than true, then the upper before the lower, then the left before the right.
    const auto eyeOrder = [&](QWidget* widget) {
        const QPoint at = widget->mapTo(form.get(), QPoint(0, 0));
        const bool inPage = column->isAncestorOf(widget);
        return std::tuple{inPage, at.y(), at.x()};
    };
    QWidget* first = radioGroup(*form, 2)->Item(0);
    QList<QWidget*> places;
    QWidget* widget = first;
    // The focus chain is a ring, so the walk ends when it is back at its first widget. Line edits
    // are left out because those inside number fields belong to a place already counted. Being
    // enabled is not asked for, so greyed-out controls count too.
    do {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(form.get()) &&
            !qobject_cast<QLineEdit*>(widget)) {
            // Neighbouring items of one radio group give the same place, so the four Loading items
            // count once. If another control came between them, the group would be listed twice
            // and the count below would be wrong.
            if (places.isEmpty() || places.back() != place(widget)) {
                places << place(widget);
            }
        }
        widget = widget->nextInFocusChain();
    } while (widget != first);
    QStringList names;
    for (QWidget* at : places) {
        names << at->objectName();
    }
    // Two radio groups, 27 number fields, one check box, four buttons and nine controls in the
    // page column make 43. A new control that Tab reaches has to be added here.
    QCOMPARE(places.size(), 2 + 27 + 1 + 4 + 9);
    for (qsizetype i = 1; i < places.size(); ++i) {
        QVERIFY2(eyeOrder(places[i - 1]) < eyeOrder(places[i]), qPrintable(names.join(' ')));
    }
}

// The choice names the preset whose every value the controls show, "Built-in (cartoons)" for the
// built-in values, and "Custom" as soon as one value differs from all of them.
void OptionsFormTest::presetChoiceNamesThePresetInEffect() {
    const auto form = makeForm();
    auto* presets = form->findChild<QComboBox*>(QStringLiteral("PresetChoice"));
    QCOMPARE(presets->currentText(), QStringLiteral("Built-in (cartoons)"));

    presets->setCurrentIndex(2);
    // Changing the index by code does not emit activated(), which Qt keeps for a choice made by
    // the user, so the test emits it itself.
    emit presets->activated(2);
    QCOMPARE(presets->currentText(), QStringLiteral("Photo"));
    SpinEdit* offset = spinEdit(*form, 27);
    offset->setValue(offset->Value() + 1);
    QCOMPARE(presets->currentText(), QStringLiteral("Custom"));
    // Going back by one restores the name, so the choice has to follow from the values shown and
    // not from a note that something was edited.
    offset->setValue(offset->Value() - 1);
    QCOMPARE(presets->currentText(), QStringLiteral("Photo"));
    // A control of the page column counts as well as one of the left.
    form->findChild<QComboBox*>(QStringLiteral("Detail"))->setCurrentIndex(0);
    QCOMPARE(presets->currentText(), QStringLiteral("Custom"));
    // Only the signal is sent, without changing the index first. The dialog must fill in the
    // values and set the shown name by itself.
    emit presets->activated(presets->findText(QStringLiteral("Built-in (cartoons)")));
    QCOMPARE(spinEdit(*form, 27)->Value(), 300);
    QCOMPARE(presets->currentText(), QStringLiteral("Built-in (cartoons)"));
    // Choosing "Custom" changes nothing.
    emit presets->activated(PageOptions::CustomItem);
    QCOMPARE(presets->currentText(), QStringLiteral("Built-in (cartoons)"));
    button(*form, 1)->click();
    QCOMPARE(settings_, defaults_);

    // Opened on stored values, it names what they are.
    settings_ = PresetSettings(Preset::CleanPhoto);
    // The temporary form lives until the comparison's full expression ends, long enough for its
    // text to be read.
    QCOMPARE(makeForm()->findChild<QComboBox*>(QStringLiteral("PresetChoice"))->currentText(),
             QStringLiteral("Clean photo"));
    // One step on a single page column value is enough for the stored values to count as no
    // preset.
    settings_.MinPatch += 1;
    QCOMPARE(makeForm()->findChild<QComboBox*>(QStringLiteral("PresetChoice"))->currentText(),
             QStringLiteral("Custom"));
}

// Supplies main() with a QApplication, which widgets need. Because the class with Q_OBJECT is
// defined in a source file, its generated code has to be included after the class.
QTEST_MAIN(OptionsFormTest)
#include "OptionsFormTest.moc"
