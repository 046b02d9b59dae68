// The program's start-up, for timing as a whole process: the same window, interaction and order as
// the program, in the game folder given (default: the staged game beside the benchmarks), ending
// from a zero-delay timer once the window has been shown. Not the program: the program itself has
// no such exit.
//
//   edgewise_startup_probe [GAME_FOLDER]            one start-up, exit code 0 when the window came up
//   edgewise_startup_probe --prepare [GAME_FOLDER]  read the settings once so that later starts
//                                                   are not first runs (no agreement to answer)
#include "app/OutForm.h"
#include "settings/OutlineSettings.h"
#include "settings/SettingsStore.h"
#include "ui/QtInteraction.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool prepare = arguments.removeAll(QStringLiteral("--prepare")) > 0;
    const QString gameFolder =
        arguments.isEmpty()
            ? QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../game")).absolutePath()
            : QDir(arguments.front()).absolutePath();
    if (prepare) {
        edgewise::OutlineSettings defaults;
        edgewise::InitDefaultSettings(defaults);
        edgewise::OutlineSettings settings;
        edgewise::LoadSettings(defaults, settings);
        return 0;
    }

    edgewise::QtInteraction interaction;
    edgewise::TOutForm outForm(gameFolder, interaction);
    outForm.show();
    // Runs once the show, and with it the game-folder check, has been handled.
    QTimer::singleShot(0, &outForm, [&outForm] {
        const bool up = outForm.isVisible() && !outForm.state().Closing;
        QCoreApplication::exit(up ? 0 : 1);
    });
    // Never hang a timing loop on a window that waits for a person.
    QTimer::singleShot(10000, [] {
        std::fputs("start-up did not finish\n", stderr);
        QCoreApplication::exit(2);
    });
    return QApplication::exec();
}
