#include "app/OutForm.h"
#include "ui/QtInteraction.h"
#include "ui/Version.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationVersion(QString::fromLatin1(edgewise::ProgramVersion));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.quorvel.Edgewise"));
    edgewise::QtInteraction interaction;
    edgewise::TOutForm outForm(QCoreApplication::applicationDirPath(), interaction);
    outForm.show();
    const int loopStatus = QApplication::exec();
    return outForm.exitStatus() != 0 ? outForm.exitStatus() : loopStatus;
}
