/*
 * Shows one of the program's two help texts in a dialog with a close and an about button.
 * Construction does all the work: the controls are created and connected, then laid out, and last
 * the text file is read into the memo. How that read went is kept in ready_, which an opener can
 * ask for through isReady().
 */
#include "Help.h"

#include "About.h"
#include "DialogLayouts.h"
#include "DialogOpening.h"
#include "Memo.h"
#include "MessageDetails.h"
#include "TextFile.h"

#include <QPushButton>

namespace edgewise {

QString HelpFileName(HelpTopic topic) {
    return topic == HelpTopic::OptionsHelp ? QStringLiteral("opthelp.txt") : QStringLiteral("mainhelp.txt");
}

THelpForm::THelpForm(HelpTopic topic, const QString& programDir, Interaction& interaction, QWidget* parent)
    : FixedDialog(parent), topic_(topic), programDir_(programDir), interaction_(interaction) {
    setWindowTitle(tr(" Quorvel Edgewise Help"));
    setFont(BoldDialogFont());
    memo1_ = new Memo(this);
    memo1_->setObjectName(QStringLiteral("Memo1"));
    button1_ = new QPushButton(tr("Close"), this);
    button1_->setObjectName(QStringLiteral("Button1"));
    button2_ = new QPushButton(tr("About..."), this);
    button2_->setObjectName(QStringLiteral("Button2"));
    connect(button1_, &QPushButton::clicked, this, &THelpForm::Button1Click);
    connect(button2_, &QPushButton::clicked, this, &THelpForm::Button2Click);
    button1_->setDefault(true);
    // Comes last, as it positions the three controls and may show an error box from inside the
    // constructor.
    FormCreate();
}

bool THelpForm::isReady() const {
    return ready_;
}

void THelpForm::FormCreate() {
    const HelpLayout layout = LayOutHelpForm(PlaceCentred({480, 320}));
    button1_->setGeometry(layout.button1);
    button2_->setGeometry(layout.button2);
    memo1_->setGeometry(layout.memo1);
    // The result is stored, not acted on, so the busy cursor is ended after a failed read too.
    ready_ = LoadHelpText();
    interaction_.setBusyCursor(false);
}

bool THelpForm::LoadHelpText() {
    const QString file = programDir_ + u'/' + HelpFileName(topic_);
    const std::optional<QStringList> text = ReadTextLines(file);
    // Tests for a failed read, not for an empty text: an empty list would go to the memo and count
    // as success.
    if (!text) {
        interaction_.showErrorMessage(tr("Error open help file"), MessageDetails::ForProgramText(file));
        return false;
    }
    memo1_->SetLines(*text);
    return true;
}

void THelpForm::Button1Click() {
    done(QDialog::Accepted);
}

void THelpForm::Button2Click() {
    OpenModalDialog<TAboutForm>(interaction_, interaction_, this);
}

} // namespace edgewise
