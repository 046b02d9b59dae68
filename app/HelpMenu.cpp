// The Help menu: the help text, About and About Qt.
#include "OutForm.h"
#include "ui/About.h"
#include "ui/DialogOpening.h"
#include "ui/Help.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace edgewise {

// None of these actions is kept in a member, because the help items stay available whatever the
// state of the picture or the run.
void TOutForm::CreateHelpMenu(QMenuBar& mainMenu) {
    QMenu* help1 = mainMenu.addMenu(tr("&Help"));
    help1->setObjectName(QStringLiteral("Help1"));
    QAction* help2 = help1->addAction(tr("&Help"), this, &TOutForm::Help2Click);
    help2->setObjectName(QStringLiteral("Help2"));
    help2->setShortcut(QKeySequence::HelpContents);
    help1->addSeparator()->setObjectName(QStringLiteral("N2"));
    help1->addAction(tr("&About"), this, &TOutForm::About1Click)->setObjectName(QStringLiteral("About1"));
    help1->addAction(tr("About &Qt"), this, &TOutForm::AboutQtClick)
        ->setObjectName(QStringLiteral("AboutQt1"));
}

void TOutForm::Help2Click() {
    // Set before the dialog is created, since the form receives it. The options dialog is handed
    // the same field, so an earlier topic could otherwise still be in it.
    state_.Topic = HelpTopic::MainHelp;
    OpenModalDialog<THelpForm>(interaction_, state_.Topic, state_.ProgramDir, interaction_, this);
}

void TOutForm::About1Click() {
    OpenModalDialog<TAboutForm>(interaction_, interaction_, this);
}

void TOutForm::AboutQtClick() {
    // Goes through interaction_ like the other dialogs.
    interaction_.showAboutQt(this);
}

} // namespace edgewise
