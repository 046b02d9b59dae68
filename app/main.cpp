#include "app/OutForm.h"
#include "ui/QtInteraction.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    edgewise::QtInteraction interaction;
    edgewise::TOutForm outForm(QCoreApplication::applicationDirPath(), interaction);
    outForm.show();
    return QApplication::exec();
}
