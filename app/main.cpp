#include "app/OutForm.h"
#include "app/ProgramLook.h"
#include "imaging/WorkingMemory.h"
#include "ui/QtInteraction.h"
#include "ui/Version.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[]) {
    edgewise::KeepWorkingMemory();
    QApplication application(argc, argv);
    edgewise::ApplyProgramLook();
    QApplication::setApplicationVersion(QString::fromLatin1(edgewise::ProgramVersion));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.quorvel.Edgewise"));
    // Translations, when there are any for the user's language: the program's own beside it, and
    // Qt's for its standard dialogs.
    QTranslator own;
    if (own.load(QLocale(), QStringLiteral("edgewise"), QStringLiteral("_"),
                 QCoreApplication::applicationDirPath() + QStringLiteral("/translations"))) {
        QCoreApplication::installTranslator(&own);
    }
    QTranslator qt;
    if (qt.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qt);
    }
    edgewise::QtInteraction interaction;
    edgewise::TOutForm outForm(QCoreApplication::applicationDirPath(), interaction);
    outForm.show();
    const int loopStatus = QApplication::exec();
    return outForm.exitStatus() != 0 ? outForm.exitStatus() : loopStatus;
}
