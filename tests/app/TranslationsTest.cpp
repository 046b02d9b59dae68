// The program's windows in German, French and Spanish: every visible text translated (apart from
// names that stay as they are), none wider than its widget, the accelerator letters unique within
// each dialog and menu; the help and agreement texts and the libraries' messages in the language of
// the windows; and the tools' usage in the user's language.

#include "AppFixture.h"
#include "FirstRunSettings.h"
#include "app/OutForm.h"
#include "game/SetChanges.h"
#include "gif/RxGIF.h"
#include "settings/OutlineSettings.h"
#include "settings/UserLanguage.h"
#include "tests/ui/TestInteraction.h"
#include "ui/About.h"
#include "ui/Agree.h"
#include "ui/BatchQueue.h"
#include "ui/ErrorGuard.h"
#include "ui/Help.h"
#include "ui/MessageTexts.h"
#include "ui/Options.h"
#include "ui/PicturesWindow.h"
#include "ui/TextFile.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>

using namespace edgewise;

namespace {

// The folder comes in as a compile-time definition, so the test reads the translations from there
// wherever it is started. DialogText also takes this folder's parent as the program's folder.
const QString Translations = QStringLiteral(EDGEWISE_TRANSLATIONS_DIR);

// One text a window shows, and where: "Button1 text", "Preset0 item 2".
struct ShownText {
    // Only for the failure messages; the comparison between the languages looks at text alone, so
    // the same words in two places count as one.
    QString where;
    QString text;
};

// Removes each & that is not followed by another, so "&Save" becomes "Save". In "A && B" the first
// & stays and the second goes, which leaves "A & B", the way Qt paints it.
QString WithoutAccelerator(QString text) {
    return text.replace(QRegularExpression(QStringLiteral("&(?!&)")), QString());
}

// Texts that are the same in every language: names, numbers, file names and patterns, and the few
// words each language shares with English; file paths.
bool StaysAsItIs(const QString& text, const QString& language) {
    // The pattern is anchored at both ends: digits and signs, at most one of the listed names,
    // then digits and signs again. "640 x 480" and "Ctrl+S" match, while a sentence that merely
    // mentions Edgewise does not and still has to be translated.
    static const QRegularExpression names(QStringLiteral(
        R"(^[\s\d.,:%x×·()+=-]*((Quorvel )?Edgewise|Dabbly!|GIF|PDF|SVG|JPEG|Qt|Ctrl\+.|px|[\w.-]+\.(bmp|gif|png|txt|html))?[\s\d.,:%x×·()+=-]*$)"));
    // Words are listed per language, so an English word is excused only where that language really
    // uses it. "Options" passes in French, but the same word left in a German window is reported.
    // A language without an entry gets an empty list.
    static const QHash<QString, QStringList> shared{
        {QStringLiteral("de"), {QStringLiteral("Version 1.0")}},
        {QStringLiteral("fr"),
         {QStringLiteral("Version 1.0"), QStringLiteral("Options"), QStringLiteral("Page"),
          QStringLiteral("Photo"), QStringLiteral("Image")}},
        {QStringLiteral("es"), {QStringLiteral("Error")}},
    };
    // The marks and outer spaces go first, so the lists above hold plain words: "&Options" is
    // looked up as "Options".
    const QString plain = WithoutAccelerator(text).trimmed();
    return names.match(plain).hasMatch() || shared.value(language).contains(plain) || plain.startsWith(u'/');
}

// Goes down through the submenus, adding each parent item's text to where, so a failure names the
// path to the item. A hidden item is skipped together with any submenu under it. A submenu's text
// comes in twice, as the item that opens it and as its own title.
void AddMenuTexts(const QString& where, const QMenu& menu, QList<ShownText>& texts) {
    texts.append({where + QStringLiteral(" title"), menu.title()});
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator() || !action->isVisible()) {
            continue;
        }
        texts.append({where + QStringLiteral(" item"), action->text()});
        if (action->menu() != nullptr) {
            AddMenuTexts(where + u'/' + action->text(), *action->menu(), texts);
        }
    }
}

// Every text the window and its visible widgets show: titles, labels, buttons, group titles, combo
// items, table headers, tooltips, the names screen readers say and menus.
QList<ShownText> VisibleTexts(const QWidget& window) {
    QList<ShownText> texts{{QStringLiteral("window title"), window.windowTitle()}};
    // findChildren gives only the descendants, so the window itself is put in first; otherwise its
    // own tooltip and accessible texts would be missed.
    QList<const QWidget*> widgets{&window};
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        // isVisibleTo asks whether the child would be seen with the window shown, so widgets
        // hidden on purpose are left out without depending on what the desktop has mapped so far.
        if (child->isVisibleTo(&window)) {
            widgets << child;
        }
    }
    for (const QWidget* widget : widgets) {
        const QString where = widget->objectName().isEmpty()
                                  ? QString::fromLatin1(widget->metaObject()->className())
                                  : widget->objectName();
        texts.append({where + QStringLiteral(" tooltip"), widget->toolTip()});
        texts.append({where + QStringLiteral(" accessible name"), widget->accessibleName()});
        texts.append({where + QStringLiteral(" accessible description"), widget->accessibleDescription()});
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            texts.append({where, label->text()});
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            texts.append({where, button->text()});
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            texts.append({where, group->title()});
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            // The whole list is read, not just the chosen entry, because an untranslated item
            // would otherwise stay unseen until somebody opens the box.
            for (int item = 0; item < combo->count(); ++item) {
                texts.append({where + QStringLiteral(" item %1").arg(item), combo->itemText(item)});
            }
        } else if (const auto* table = qobject_cast<const QTableWidget*>(widget)) {
            for (int column = 0; column < table->columnCount(); ++column) {
                // A column without a header item gives null here; Qt then shows the column's
                // number, which needs no translation.
                if (const QTableWidgetItem* header = table->horizontalHeaderItem(column)) {
                    texts.append({where + QStringLiteral(" column %1").arg(column), header->text()});
                }
            }
        } else if (const auto* menuBar = qobject_cast<const QMenuBar*>(widget)) {
            for (const QAction* action : menuBar->actions()) {
                // A menu is entered under its object name, which does not change with the
                // language, so a failure can be found in the code. A plain entry on the bar has
                // its own text taken instead.
                if (action->menu() != nullptr) {
                    AddMenuTexts(action->menu()->objectName(), *action->menu(), texts);
                } else if (action->isVisible()) {
                    texts.append({where + QStringLiteral(" item"), action->text()});
                }
            }
        }
    }
    // Widgets without a tooltip or an accessible name have added empty strings by now. Dropping
    // them here leaves the callers with texts a user can really meet.
    texts.removeIf([](const ShownText& shown) { return shown.text.trimmed().isEmpty(); });
    return texts;
}

// The labels, buttons and group titles whose text does not fit in them.
QStringList Overflowing(const QWidget& window) {
    // Measures each widget at the size it has now, so the window must be shown and laid out before
    // this is called. An empty list means that everything fits.
    QStringList faults;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window)) {
            continue;
        }
        const QString name =
            widget->objectName() + u' ' + QString::fromLatin1(widget->metaObject()->className());
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            // A label showing a picture is not measured as text. The cache key of a null pixmap is
            // 0, so any other value means that a picture is set.
            if (label->text().isEmpty() || label->pixmap().cacheKey() != 0) {
                continue;
            }
            // A wrapping label can always break its lines, so its height decides: one 120 wide and
            // 32 high fails if its text needs 48 at that width. A label on one line is judged by
            // its width.
            const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                                : label->sizeHint().width() <= label->width();
            if (!fits) {
                faults << name + QStringLiteral(": \"%1\" needs %2, has %3 x %4")
                                     .arg(label->text())
                                     .arg(label->wordWrap() ? label->heightForWidth(label->width())
                                                            : label->sizeHint().width())
                                     .arg(label->width())
                                     .arg(label->height());
            }
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            // A push button's hint has the style's least width, which a short text need not fill.
            const int needed =
                qobject_cast<const QPushButton*>(button) != nullptr
                    ? button->fontMetrics().horizontalAdvance(WithoutAccelerator(button->text())) +
                          button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
                    : button->sizeHint().width();
            // A button without text, such as one with only an icon, has no words to cut off and is
            // passed over whatever its hint says.
            if (!button->text().isEmpty() && needed > button->width()) {
                faults << name + QStringLiteral(": \"%1\" needs %2, has %3")
                                     .arg(button->text())
                                     .arg(needed)
                                     .arg(button->width());
            }
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            // The & of an accelerator takes no room on the screen, so it is removed before
            // measuring; counting it would report titles that do fit.
            const int needed = group->fontMetrics().horizontalAdvance(WithoutAccelerator(group->title()));
            if (needed > group->contentsRect().width()) {
                faults << name + QStringLiteral(": \"%1\" needs %2, has %3")
                                     .arg(group->title())
                                     .arg(needed)
                                     .arg(group->contentsRect().width());
            }
        }
    }
    return faults;
}

// The band marking the game's own thumbnails is painted, not a widget: it must hold its words.
QStringList BandFaults() {
    const QFontMetrics metrics(QGuiApplication::font());
    const QString text = PicturesWindow::OwnBandText();
    const QRect band = PicturesWindow::OwnBandRect(metrics, text);
    // The rectangle the words need when centred in the band. It may be larger than the band in
    // either direction, and then contains() below fails.
    const QRect needed = metrics.boundingRect(band, Qt::AlignCenter, text);
    // The band must also end inside the thumbnail. QRect::right() is the last column it covers, so
    // for a thumbnail 100 wide a band ending at 99 passes and one ending at 100 fails.
    if (band.contains(needed) && band.right() < PicturesWindow::Thumbnail({}).width()) {
        return {};
    }
    return {QStringLiteral("the game's own band: \"%1\" needs %2 x %3, has %4 x %5")
                .arg(text)
                .arg(needed.width())
                .arg(needed.height())
                .arg(band.width())
                .arg(band.height())};
}

// Accelerator letters used twice among one window's visible controls, or within one menu.
QStringList RepeatedAccelerators(const QStringList& texts, const QString& where) {
    QStringList faults;
    // Keyed by the letter in lower case, because the keyboard makes no difference between them:
    // "&Save" and "&stop" clash.
    QHash<QChar, QString> owners;
    for (const QString& text : texts) {
        const QRegularExpressionMatch accelerator = QRegularExpression(QStringLiteral("&([^&])")).match(text);
        if (!accelerator.hasMatch()) {
            continue;
        }
        const QChar letter = accelerator.captured(1).at(0).toLower();
        if (owners.contains(letter)) {
            faults << QStringLiteral("%1: \"%2\" and \"%3\"").arg(where, owners[letter], text);
        }
        // The newest text takes over the letter, so a third use is reported against the second.
        // "&Save", "&Stop", "&Send" give two faults: Save with Stop, then Stop with Send.
        owners.insert(letter, text);
    }
    return faults;
}

QStringList WindowAccelerators(const QWidget& window) {
    QStringList texts;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // A menu is a window of its own even when its parent is this one, so the window() test
        // keeps the widgets inside it out. Letters in menus are compared per menu by
        // MenuAcceleratorFaults.
        if (!widget->isVisibleTo(&window) || widget->window() != &window) {
            continue;
        }
        // A label's letter moves the focus to its buddy, so without a buddy it is no accelerator
        // and cannot clash with one.
        if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->buddy()) {
            texts << label->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            texts << button->text();
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            texts << group->title();
        }
    }
    return texts;
}

// Each menu is a scope of its own, since only the open menu listens for letters. A submenu is
// checked by itself through the recursion, and may use a letter that its parent menu uses too.
QStringList MenuAcceleratorFaults(const QMenu& menu) {
    QStringList texts;
    QStringList faults;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator() && action->isVisible()) {
            texts << action->text();
        }
        if (action->menu() != nullptr) {
            faults << MenuAcceleratorFaults(*action->menu());
        }
    }
    // The submenus' faults are already in the list; this menu's own are added last, under its
    // title in the language of the moment.
    return faults << RepeatedAccelerators(texts, menu.title());
}

// The program's translation and Qt's for one language, installed while it lives, as the program
// installs them.
class InstalledTranslation {
public:
    // Both translators are installed even when loading fails, so the caller has to check
    // isLoaded() before trusting any text. The && stops at the first failure: without the
    // program's file, Qt's is not tried. Qt asks the translator installed last first, so its own
    // texts are looked up before the program's.
    explicit InstalledTranslation(const QString& language) {
        loaded_ = own_.load(Translations + QStringLiteral("/edgewise_") + language + QStringLiteral(".qm")) &&
                  LoadQtTranslation(qt_, language);
        QCoreApplication::installTranslator(&own_);
        QCoreApplication::installTranslator(&qt_);
    }
    // Takes them out in the reverse order, while both members still exist, so what follows the
    // scope is shown in the source texts again.
    ~InstalledTranslation() {
        QCoreApplication::removeTranslator(&qt_);
        QCoreApplication::removeTranslator(&own_);
    }
    // The application keeps the addresses of the two members, so a copy would not be the installed
    // one and would still remove its own translators when it ends.
    InstalledTranslation(const InstalledTranslation&) = delete;
    InstalledTranslation& operator=(const InstalledTranslation&) = delete;

    bool isLoaded() const { return loaded_; }

private:
    QTranslator own_;
    QTranslator qt_;
    bool loaded_ = false;
};

// The text a help or agreement dialog shows; empty when it could not be read.
QString DialogText(const QString& dialog, Interaction& interaction) {
    // The program's folder, with the texts beside it and their translations in translations/.
    const QString programDir = QFileInfo(Translations).path();
    // Held by the common base, so that the memo is read in one way below whichever of the two
    // dialogs was made.
    std::unique_ptr<TextDialog> shown;
    if (dialog == QStringLiteral("agree.txt")) {
        // The dialog lives on after this block, up to the return. Being static, the flag outlives
        // it; a plain local would already be gone when the memo is read.
        static bool agreed = false;
        shown = std::make_unique<TAgreeForm>(agreed, programDir, interaction);
    } else {
        // Any name other than the options help's file ends up as the main help, so a new text in
        // the test's rows needs a branch here, or it would silently be compared with the wrong
        // dialog.
        shown = std::make_unique<THelpForm>(
            dialog == HelpFileName(HelpTopic::OptionsHelp) ? HelpTopic::OptionsHelp : HelpTopic::MainHelp,
            programDir, interaction);
    }
    const auto* memo = shown->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    // The text is copied out before the dialog goes. A missing memo gives the empty string too, so
    // a renamed Memo1 fails the test instead of crashing it.
    return shown->isReady() && memo != nullptr ? memo->toPlainText() : QString();
}

} // namespace

// Translators belong to the whole application, not to one window, so each test that installs one
// has to take it out again, or the next test would not start from the source texts. Windows pick
// up the language while they are built, which is why the tests make them anew after installing one
// instead of switching those already open.
class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowsAreTranslated_data();
    void windowsAreTranslated();
    void englishWindowsSayNoPluralInBrackets();
    void englishCountsRead_data();
    void englishCountsRead();
    void toolsSpeakTheUsersLanguage_data();
    void toolsSpeakTheUsersLanguage();
    void languageFollowsTheUsersOrder_data();
    void languageFollowsTheUsersOrder();
    void textsFollowTheWindowsLanguage_data();
    void textsFollowTheWindowsLanguage();
    void messagesAreTranslated_data();
    void messagesAreTranslated();
    void guardShowsTheMessageTranslated();

private:
    // Each window the user meets, made anew and shown, handed to check.
    void withEveryWindow(const std::function<void(const QString& name, QWidget& window)>& check);

    // Declared in the order they are made. Destruction runs backwards through the members, so even
    // without cleanup() the settings location would go last.
    std::unique_ptr<test::SettingsLocation> settings_;
    std::unique_ptr<test::GameFolder> game_;
    std::unique_ptr<TestInteraction> interaction_;
};

// The settings come first, so that windows made later find the test's own store, already filled
// for the first run. A failing QVERIFY leaves at once, and the pointers not yet filled stay null.
void TranslationsTest::init() {
    settings_ = std::make_unique<test::SettingsLocation>();
    QVERIFY(settings_->isValid());
    QVERIFY(test::StoreFirstRunSettings());
    game_ = std::make_unique<test::GameFolder>();
    QVERIFY(game_->isValid());
    interaction_ = std::make_unique<TestInteraction>();
}

// Resetting a null pointer does nothing, so this also holds after an init() that stopped halfway.
void TranslationsTest::cleanup() {
    interaction_.reset();
    game_.reset();
    settings_.reset();
}

// Each window has a block of its own and is destroyed before the next is made, so check must not
// keep the reference. To cover a new window, add a block here: the translation test and the plural
// test both get it at once.
void TranslationsTest::withEveryWindow(const std::function<void(const QString&, QWidget&)>& check) {
    {
        TOutForm form(game_->path(), *interaction_);
        // How much room the texts have depends on the window's size, so the main window gets a
        // fixed one and the overflow check does not hinge on a remembered or default size.
        form.resize(1024, 768);
        form.show();
        // Delivers the calls queued for the form while it was being shown. No event loop runs
        // here, so without this line check would look at a window whose start-up is still pending.
        QCoreApplication::sendPostedEvents(&form, QEvent::MetaCall);
        check(QStringLiteral("main window"), form);
    }
    OutlineSettings defaults;
    InitDefaultSettings(defaults);
    // The dialog gets a copy to work on, while defaults stays as it was filled and serves the
    // batch queue further down.
    OutlineSettings settings = defaults;
    HelpTopic topic = HelpTopic::MainHelp;
    {
        TOptionsForm options(settings, defaults, topic, game_->path(), *interaction_);
        options.show();
        check(QStringLiteral("options dialog"), options);
    }
    {
        THelpForm help(HelpTopic::MainHelp, game_->path(), *interaction_);
        help.show();
        check(QStringLiteral("help"), help);
    }
    {
        TAboutForm about(*interaction_);
        about.show();
        check(QStringLiteral("about"), about);
    }
    {
        bool agreed = false;
        TAgreeForm agree(agreed, game_->path(), *interaction_);
        agree.show();
        check(QStringLiteral("agreement"), agree);
    }
    {
        PicturesWindow pictures;
        const QString outline = game_->path(QStringLiteral("images/l_img000.gif"));
        const QString small = game_->path(QStringLiteral("images/s_img000.gif"));
        // Two entries that differ in number and flag, so both kinds of thumbnail are made; one
        // pair of image files is enough for both.
        pictures.setPairs({{0, outline, small, true}, {1, outline, small, false}});
        pictures.show();
        check(QStringLiteral("Pictures window"), pictures);
    }
    {
        // The queue gets a real picture file, so that it has a row, and with it the row's controls
        // and texts, to check. The function for adding returns an empty string and is just a
        // filler: nothing here presses Add all.
        const QString picture = game_->writePicture(QStringLiteral("queued.bmp"), QSize(40, 30), Qt::blue);
        BatchQueue queue({picture}, defaults, *interaction_,
                         [](const std::vector<QueuedPicture>&, const AddAllProgress&) { return QString(); });
        queue.show();
        check(QStringLiteral("batch queue"), queue);
    }
}

void TranslationsTest::windowsAreTranslated_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << QStringLiteral("de");
    QTest::newRow("French") << QStringLiteral("fr");
    QTest::newRow("Spanish") << QStringLiteral("es");
}

// Works without knowing a single translation. First all texts are gathered with no translator
// installed, which gives the English ones; then the windows are made again under the translation,
// and a text that is still in the English set counts as untranslated unless StaysAsItIs excuses
// it. The set spans all windows, so an English text is caught even if it turns up in a different
// window the second time.
void TranslationsTest::windowsAreTranslated() {
    QFETCH(QString, language);
    QSet<QString> english;
    withEveryWindow([&](const QString&, QWidget& window) {
        for (const ShownText& shown : VisibleTexts(window)) {
            english.insert(shown.text);
        }
    });

    QTranslator translator;
    QVERIFY2(translator.load(Translations + QStringLiteral("/edgewise_") + language + QStringLiteral(".qm")),
             qPrintable(Translations));
    QCoreApplication::installTranslator(&translator);
    // Qt's own, for its standard buttons, as the program loads it.
    QTranslator qt;
    QVERIFY(LoadQtTranslation(qt, language));
    QCoreApplication::installTranslator(&qt);
    // Problems are collected over all windows and judged at the end, so one run lists them all
    // instead of stopping at the first.
    QStringList untranslated;
    QStringList faults;
    withEveryWindow([&](const QString& name, QWidget& window) {
        for (const ShownText& shown : VisibleTexts(window)) {
            if (english.contains(shown.text) && !StaysAsItIs(shown.text, language)) {
                untranslated << QStringLiteral("%1, %2: \"%3\"").arg(name, shown.where, shown.text);
            }
        }
        for (const QString& overflow : Overflowing(window)) {
            faults << name + QStringLiteral(", ") + overflow;
        }
        faults << RepeatedAccelerators(WindowAccelerators(window), name);
        if (const auto* menuBar = window.findChild<QMenuBar*>()) {
            QStringList titles;
            // The titles on the bar share one scope, apart from the items inside the menus. Two
            // menus may both have an item on S, but two titles may not.
            for (const QAction* action : menuBar->actions()) {
                titles << action->text();
                if (action->menu() != nullptr) {
                    faults << MenuAcceleratorFaults(*action->menu());
                }
            }
            faults << RepeatedAccelerators(titles, QStringLiteral("menu bar"));
        }
    });
    // Has to come before the translators are removed, because the band's words are asked for in
    // the language installed now.
    faults << BandFaults();
    QCoreApplication::removeTranslator(&qt);
    QCoreApplication::removeTranslator(&translator);
    QVERIFY2(untranslated.isEmpty(),
             qPrintable(QStringLiteral("untranslated:\n") + untranslated.join(u'\n')));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// The source texts carry forms such as "%n picture(s)", and the English translation supplies the
// proper singular and plural. A "(s)" still on the screen therefore means that an entry is missing
// from edgewise_en or was not found.
void TranslationsTest::englishWindowsSayNoPluralInBrackets() {
    // English as the program loads it for an English user.
    QTranslator english;
    QVERIFY(english.load(Translations + QStringLiteral("/edgewise_en.qm")));
    QCoreApplication::installTranslator(&english);
    QStringList faults;
    withEveryWindow([&](const QString& name, QWidget& window) {
        for (const ShownText& shown : VisibleTexts(window)) {
            if (shown.text.contains(QStringLiteral("(s)"))) {
                faults << QStringLiteral("%1, %2: \"%3\"").arg(name, shown.where, shown.text);
            }
        }
    });
    faults << BandFaults();
    QCoreApplication::removeTranslator(&english);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TranslationsTest::englishCountsRead_data() {
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("shown");
    // The source text holds %n itself, so it is passed as an argument of the row's name and not as
    // its format. The count in the name keeps the rows for 1 and for several apart.
    const auto add = [](const char* context, const char* source, int count, const char* shown) {
        QTest::addRow("%s, %d", source, count) << QString::fromLatin1(context) << QString::fromLatin1(source)
                                               << count << QString::fromLatin1(shown);
    };
    add("edgewise::PicturesWindow", "%n picture(s) in the game", 1, "1 picture in the game");
    add("edgewise::PicturesWindow", "%n picture(s) in the game", 9, "9 pictures in the game");
    add("edgewise::PicturesWindow", ", %n of them its own (marked)", 3, ", 3 of them its own (marked)");
    // Only %n is filled in by the lookup. The %1 has to survive in the result, since the window
    // puts the file's name there afterwards.
    add("edgewise::TOutForm", "Saved the book of %n picture(s) as %1", 1,
        "Saved the book of 1 picture as %1");
    add("edgewise::TOutForm", "Saved the book of %n picture(s) as %1", 6,
        "Saved the book of 6 pictures as %1");
    // With one page both the verb and the pronoun change, from "have" and "them" to "has" and
    // "it", so the translation has to cover the whole sentence and not just a noun.
    add("edgewise::BatchQueue", "%n of the pages have little to colour. Add them anyway?", 1,
        "1 of the pages has little to colour. Add it anyway?");
    add("edgewise::TOutForm", "Printed %n picture(s) %1", 1, "Printed 1 picture %1");
    add("edgewise::TOutForm", "Printed %n picture(s) %1", 12, "Printed 12 pictures %1");
    add("edgewise::BatchQueue",
        "%n picture(s): each page as it will be added. Choose a preset or a way of loading for a picture, or "
        "leave it out.",
        1,
        "1 picture: its page as it will be added. Choose a preset or a way of loading for it, or leave it "
        "out.");
    add("edgewise::BatchQueue",
        "%n picture(s): each page as it will be added. Choose a preset or a way of loading for a picture, or "
        "leave it out.",
        6,
        "6 pictures: each page as it will be added. Choose a preset or a way of loading for a picture, or "
        "leave "
        "it out.");
}

void TranslationsTest::englishCountsRead() {
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(int, count);
    QFETCH(QString, shown);
    QTranslator english;
    QVERIFY(english.load(Translations + QStringLiteral("/edgewise_en.qm")));
    QCoreApplication::installTranslator(&english);
    // The lookup needs the context and the source text exactly as the window's code has them. If
    // either differs, Qt returns the source with just the number filled in, such as "1 picture(s)
    // in the game", and the comparison fails. So when a text in a window is reworded, its row here
    // has to change too.
    const QString translated =
        QCoreApplication::translate(qPrintable(context), qPrintable(source), nullptr, count);
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(translated, shown);
}

void TranslationsTest::toolsSpeakTheUsersLanguage_data() {
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("expected");
    QTest::newRow("edgewise-pair, LANG German")
        << QStringLiteral(EDGEWISE_PAIR_PATH) << QStringLiteral("de_DE.UTF-8")
        << QStringLiteral("Aufruf: edgewise-pair [OPTION WERT]");
    QTest::newRow("edgewise-pair, option help")
        << QStringLiteral(EDGEWISE_PAIR_PATH) << QStringLiteral("de_DE.UTF-8")
        << QStringLiteral("Main/Loading: 0 zuschneiden");
    // The expected text runs over the line break into "Lit", which shows that the description
    // below the usage line is French as well.
    QTest::newRow("edgewise-settings, French")
        << QStringLiteral(EDGEWISE_SETTINGS_PATH) << QStringLiteral("fr_FR.UTF-8")
        << QStringLiteral("usage : edgewise-settings [--save]\nLit");
    QTest::newRow("edgewise-set, German")
        << QStringLiteral(EDGEWISE_SET_PATH) << QStringLiteral("de_DE.UTF-8")
        << QStringLiteral("Aufruf: edgewise-set SPIELORDNER list");
    QTest::newRow("edgewise-set, its options in German")
        << QStringLiteral(EDGEWISE_SET_PATH) << QStringLiteral("de_DE.UTF-8")
        << QStringLiteral("Main/Loading: 0 zuschneiden");
    QTest::newRow("edgewise-pair, the book in French")
        << QStringLiteral(EDGEWISE_PAIR_PATH) << QStringLiteral("fr_FR.UTF-8")
        << QStringLiteral("--book FICHIER.pdf DOSSIER_DU_JEU [NUMÉRO]...");
    QTest::newRow("edgewise-play, Spanish")
        << QStringLiteral(EDGEWISE_PLAY_PATH) << QStringLiteral("es_ES.UTF-8")
        << QStringLiteral("uso: edgewise-play CARPETA_DEL_JUEGO");
    QTest::newRow("edgewise-pair, English") << QStringLiteral(EDGEWISE_PAIR_PATH) << QStringLiteral("C.UTF-8")
                                            << QStringLiteral("usage: edgewise-pair [OPTION VALUE]");
    // There is no Dutch translation, so the tool has to fall back to English rather than print
    // nothing or fail.
    QTest::newRow("a language without a translation")
        << QStringLiteral(EDGEWISE_PLAY_PATH) << QStringLiteral("nl_NL.UTF-8")
        << QStringLiteral("usage: edgewise-play GAME_FOLDER");
}

void TranslationsTest::toolsSpeakTheUsersLanguage() {
    QFETCH(QString, tool);
    QFETCH(QString, lang);
    QFETCH(QString, expected);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These three variables rank above LANG. Left in place, the language of whoever runs the tests
    // would decide and the rows would give different results from one machine to the next.
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.remove(QStringLiteral("LC_ALL"));
    environment.remove(QStringLiteral("LC_MESSAGES"));
    environment.insert(QStringLiteral("LANG"), lang);
    process.setProcessEnvironment(environment);
    process.start(tool, {QStringLiteral("--help")});
    // False also when the tool could not be started or did not end within the default wait, so a
    // wrong path fails here and not as a missing text below.
    QVERIFY(process.waitForFinished());
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    // Each row names just a characteristic piece, so the rest of the usage may change freely. On
    // failure the whole output is printed.
    QVERIFY2(output.contains(expected), qPrintable(output));
}

void TranslationsTest::languageFollowsTheUsersOrder_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("German of Germany") << QStringList{"de-DE"} << QStringLiteral("de");
    QTest::newRow("Spanish of Mexico") << QStringList{"es-MX", "es"} << QStringLiteral("es");
    // A language without a translation is passed over and the search goes on to the next one the
    // user listed.
    QTest::newRow("Dutch, then French") << QStringList{"nl-NL", "fr"} << QStringLiteral("fr");
    // The user's order wins over what is available: German has a translation, but English stands
    // before it, so German must not be chosen.
    QTest::newRow("English before German") << QStringList{"en-GB", "de"} << QString();
    QTest::newRow("the C locale") << QStringList{"C"} << QString();
    QTest::newRow("none") << QStringList{} << QString();
}

void TranslationsTest::languageFollowsTheUsersOrder() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    QCOMPARE(ChosenLanguage(uiLanguages, Translations), chosen);
}

void TranslationsTest::textsFollowTheWindowsLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    for (const char* language : {"de", "fr", "es"}) {
        // Three languages by three texts make nine rows. The help names come from HelpFileName,
        // which DialogText compares against as well, so a renamed file needs no change here.
        for (const QString& text : {HelpFileName(HelpTopic::MainHelp), HelpFileName(HelpTopic::OptionsHelp),
                                    QStringLiteral("agree.txt")}) {
            QTest::addRow("%s, %s", language, qPrintable(text)) << QString::fromLatin1(language) << text;
        }
    }
}

void TranslationsTest::textsFollowTheWindowsLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, text);
    // Read before any translator is installed, which makes it the English text. A later reading
    // would compare the translation with itself.
    const QString english = DialogText(text, *interaction_);
    QVERIFY(!english.isEmpty());
    QString translated;
    {
        const InstalledTranslation installed(language);
        QVERIFY(installed.isLoaded());
        translated = DialogText(text, *interaction_);
    }
    const QFileInfo name(text);
    // The expected text is read straight from its file, whose name carries the language before the
    // suffix: agree.txt in German is agree_de.txt. This proves that the dialog took that very
    // file, and not merely some text that is not English.
    const std::optional<QStringList> expected =
        ReadTextLines(Translations + u'/' + name.completeBaseName() + u'_' + language + u'.' + name.suffix());
    QVERIFY(expected.has_value());
    QCOMPARE(translated, expected->join(u'\n'));
    // No paragraph left in English; short lines may be names or headings.
    for (const QString& line : english.split(u'\n')) {
        // From 40 characters on, a line is taken for a sentence and must not turn up anywhere in
        // the translation. A shorter one is let through even if it is equal in both.
        QVERIFY2(line.size() < 40 || !translated.contains(line), qPrintable(line));
    }
    QVERIFY(interaction_->messages.isEmpty());
}

void TranslationsTest::messagesAreTranslated_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a file that cannot be written")
        << QStringLiteral("de") << QStringLiteral("Cannot create file /game/images/l_img004.gif")
        << QStringLiteral("Die Datei /game/images/l_img004.gif kann nicht angelegt werden");
    QTest::newRow("a reason after the picture")
        << QStringLiteral("de")
        << QStringLiteral("Cannot read the picture /p/cat.jpg: the file ends before the picture does")
        << QStringLiteral("Das Bild /p/cat.jpg kann nicht gelesen werden: die Datei endet vor dem Bild");
    // The sentence around the reason is translated although the reason is not known, so the user
    // still reads the main point in Spanish.
    QTest::newRow("a reason of Qt's reader stays")
        << QStringLiteral("es") << QStringLiteral("Cannot read the picture cat.png: Unsupported image format")
        << QStringLiteral("No se puede leer la imagen cat.png: Unsupported image format");
    QTest::newRow("three numbers in a reason")
        << QStringLiteral("fr")
        << QString::fromUtf8(
               "Cannot read the picture big.bmp: the picture is too large (40000 × 30000 pixels; "
               "at most 268435456 pixels are read)")
        << QString::fromUtf8("Impossible de lire l’image big.bmp : l’image est trop grande (40000 × 30000 "
                             "pixels ; 268435456 pixels au plus sont lus)");
    QTest::newRow("parts in another order")
        << QStringLiteral("es") << QStringLiteral("'7' is not a valid value for 'Loading' (0..3)")
        << QString::fromUtf8("«7» no es un valor válido para «Loading» (0..3)");
    QTest::newRow("a carriage return")
        << QStringLiteral("fr") << QString::fromUtf8(MissingGameFilesMessage)
        << QString::fromUtf8(
               "Impossible de trouver tous les fichiers de Dabbly!.\rQuorvel Edgewise va s’arrêter");
    QTest::newRow("a picture of several")
        << QStringLiteral("fr") << QStringLiteral("cat.bmp: Stream read error")
        << QStringLiteral("cat.bmp : Erreur de lecture");
    // When the part after the file's name is unknown, the whole text stays as it was, colon
    // included. The row before this one shows the French spacing, "cat.bmp :", which is used once
    // the message is known.
    QTest::newRow("a picture of several, with an unknown message")
        << QStringLiteral("fr") << QStringLiteral("cat.png: Unsupported image format")
        << QStringLiteral("cat.png: Unsupported image format");
    QTest::newRow("the change undone")
        << QStringLiteral("de") << QStringLiteral("Undid moving picture 7 to 4")
        << QStringLiteral("Rückgängig gemacht: Verschieben von Bild 7 nach 4");
    // The file's name holds %2 and %1 itself and must come through unchanged. It would be damaged
    // if a part already filled in were searched for placeholders again.
    QTest::newRow("a part that looks like a placeholder")
        << QStringLiteral("de") << QStringLiteral("Cannot open file /tmp/100%2 %1.bmp")
        << QStringLiteral("Die Datei /tmp/100%2 %1.bmp kann nicht geöffnet werden");
    QTest::newRow("the colour reduction's own words")
        << QStringLiteral("es") << QString::fromUtf8(GifNoDataMessage)
        << QStringLiteral("No hay datos que escribir en formato GIF");
    // A message has to match from beginning to end. With further words behind it, it is left alone
    // rather than translated in part.
    QTest::newRow("more than a message")
        << QStringLiteral("de") << QStringLiteral("Division by zero in column 3")
        << QStringLiteral("Division by zero in column 3");
    QTest::newRow("unknown") << QStringLiteral("es") << QStringLiteral("std::bad_alloc")
                             << QStringLiteral("std::bad_alloc");
}

void TranslationsTest::messagesAreTranslated() {
    QFETCH(QString, language);
    QFETCH(QString, message);
    QFETCH(QString, shown);
    // Checked before the translator goes in: without one, a message must come back unchanged, even
    // after being taken apart and put together again.
    QCOMPARE(TranslatedMessage(message), message);
    const InstalledTranslation installed(language);
    QVERIFY(installed.isLoaded());
    QCOMPARE(TranslatedMessage(message), shown);
}

void TranslationsTest::guardShowsTheMessageTranslated() {
    const std::filesystem::path game(game_->path().toStdU16String());
    // The exception keeps the system's English text; the box shows it in the user's language.
    QString thrown;
    // If nothing is thrown, thrown stays empty and the comparison below fails, so a pair that
    // could be removed after all does not pass unnoticed.
    try {
        RemovePicturePair(game, 1);
    } catch (const std::runtime_error& error) {
        thrown = QString::fromUtf8(error.what());
    }
    QCOMPARE(thrown, QStringLiteral("Picture 1 came with the game; it is never removed, moved or replaced"));
    const InstalledTranslation installed(QStringLiteral("de"));
    QVERIFY(installed.isLoaded());
    // The refused call above changed nothing in the folder, so the same call is refused again,
    // this time inside the guard. RunGuarded catches the exception, hands its text to the
    // interaction and returns false.
    QVERIFY(!RunGuarded(*interaction_, [&] { RemovePicturePair(game, 1); }));
    // Exactly one entry is expected: the first exception was caught by the test itself and never
    // reached the interaction.
    QCOMPARE(interaction_->exceptions,
             QStringList{QStringLiteral(
                 "Bild 1 gehört zum Spiel; es wird nie herausgenommen, verschoben oder ersetzt")});
}

// The tests make real widgets and measure fonts, so they need the full QApplication that this
// macro sets up; the variant without a GUI would not do.
QTEST_MAIN(TranslationsTest)
#include "TranslationsTest.moc"
