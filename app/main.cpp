#include "app/OutForm.h"
#include "app/ProgramLook.h"
#include "imaging/WorkingMemory.h"
#include "settings/UserLanguage.h"
#include "ui/QtInteraction.h"
#include "ui/Version.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char* argv[]) {
    edgewise::KeepWorkingMemory();
    QApplication application(argc, argv);
    edgewise::ApplyProgramLook();
    QApplication::setApplicationVersion(QString::fromLatin1(edgewise::ProgramVersion));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.quorvel.Edgewise"));
    // The program's own translation for the user's language (LANGUAGE, then LANG), beside it, and
    // Qt's for its standard dialogs and buttons in the same language.
    const QString translations = edgewise::TranslationsFolder(QCoreApplication::applicationDirPath());
    QTranslator own;
    if (edgewise::LoadUserTranslation(own, translations)) {
        QCoreApplication::installTranslator(&own);
    }
    QTranslator qt;
    if (edgewise::LoadQtTranslation(qt, edgewise::UserLanguage(translations))) {
        QCoreApplication::installTranslator(&qt);
    }
    edgewise::QtInteraction interaction;
    edgewise::TOutForm outForm(QCoreApplication::applicationDirPath(), interaction);
    outForm.show();
    const int loopStatus = QApplication::exec();
    return outForm.exitStatus() != 0 ? outForm.exitStatus() : loopStatus;
}
