// Makes the picture of the main window for the documentation: the real window in a staged game
// folder, after a sample picture has been loaded and processed. Not a test; run by scripts/screenshot.
//
//   edgewise_screenshot GAME_FOLDER SAMPLE_PICTURE OUTPUT_PNG [OPTIONS_PNG]
//
// In the user's language (LANGUAGE, LANG), as the program starts; OPTIONS_PNG, when given, gets the
// options dialog.

#include "FirstRunSettings.h"
#include "app/OutForm.h"
#include "settings/OutlineSettings.h"
#include "settings/UserLanguage.h"
#include "tests/ui/TestInteraction.h"
#include "ui/Options.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <cstdio>

using namespace edgewise;

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4 && arguments.size() != 5) {
        std::fprintf(stderr,
                     "usage: edgewise_screenshot GAME_FOLDER SAMPLE_PICTURE OUTPUT_PNG [OPTIONS_PNG]\n");
        return 2;
    }
    const QString gameFolder = QDir(arguments[1]).absolutePath();
    const QString sample = QDir(arguments[2]).absolutePath();
    const QString output = arguments[3];
    const QString translations = TranslationsFolder(gameFolder);
    QTranslator own;
    if (LoadUserTranslation(own, translations)) {
        QCoreApplication::installTranslator(&own);
    }
    QTranslator qt;
    if (LoadQtTranslation(qt, UserLanguage(translations))) {
        QCoreApplication::installTranslator(&qt);
    }

    // A settings store of its own, holding what the first run stores.
    QTemporaryDir settingsLocation(gameFolder + "/screenshot-settings-XXXXXX");
    if (!settingsLocation.isValid()) {
        std::fprintf(stderr, "cannot make a settings folder in %s\n", qPrintable(gameFolder));
        return 1;
    }
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsLocation.path());
    if (!edgewise::test::StoreFirstRunSettings()) {
        std::fprintf(stderr, "cannot store the first run's settings\n");
        return 1;
    }

    TestInteraction interaction;
    interaction.openFileAnswers.push_back(sample);
    TOutForm outForm(gameFolder, interaction);
    // Without a window manager a maximised window keeps its normal size: show it over the whole
    // screen, as maximised looks, status bar included.
    outForm.setWindowState(Qt::WindowNoState);
    outForm.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    outForm.show();
    if (!QTest::qWaitForWindowExposed(&outForm)) {
        std::fprintf(stderr, "the main window was not shown\n");
        return 1;
    }
    QCoreApplication::sendPostedEvents(&outForm, QEvent::MetaCall);
    if (outForm.state().Closing) {
        std::fprintf(stderr, "the program ended at start: %s\n", qPrintable(interaction.messages.join("; ")));
        return 1;
    }

    outForm.Load1Click();
    outForm.Button1Click();
    QCoreApplication::processEvents();
    if (!interaction.messages.isEmpty() || !outForm.state().ResultReady) {
        std::fprintf(stderr, "no result: %s\n", qPrintable(interaction.messages.join("; ")));
        return 1;
    }
    if (!outForm.grab().save(output, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
        return 1;
    }
    if (arguments.size() == 5) {
        OutlineSettings defaults;
        InitDefaultSettings(defaults);
        OutlineSettings settings = defaults;
        HelpTopic topic = HelpTopic::OptionsHelp;
        TOptionsForm options(settings, defaults, topic, gameFolder, interaction);
        options.show();
        if (!QTest::qWaitForWindowExposed(&options) || !options.grab().save(arguments[4], "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(arguments[4]));
            return 1;
        }
    }
    return 0;
}
