/*
 * Shows the agreement text and reports the answer through a bool that the caller owns. The
 * constructor builds the widgets and FormCreate lays them out, loads the text and decides whether
 * the dialog is ready. OpenModalDialog shows it only when isReady() holds, so a failed read leaves
 * the answer at false.
 */
#include "Agree.h"

#include "DialogLayouts.h"
#include "Memo.h"
#include "MessageDetails.h"
#include "TextFile.h"

#include <QPushButton>

namespace edgewise {

// Keeps a reference to the caller's flag, which must therefore outlive the dialog.
TAgreeForm::TAgreeForm(bool& agreed, const QString& programDir, Interaction& interaction, QWidget* parent)
    : FixedDialog(parent), agreed_(agreed), programDir_(programDir), interaction_(interaction) {
    setWindowTitle(tr("Welcome !"));
    setFont(BoldDialogFont());
    memo1_ = new Memo(this);
    memo1_->setObjectName(QStringLiteral("Memo1"));
    button1_ = new QPushButton(tr("I Agree"), this);
    button1_->setObjectName(QStringLiteral("Button1"));
    button2_ = new QPushButton(tr("Cancel"), this);
    button2_->setObjectName(QStringLiteral("Button2"));
    connect(button1_, &QPushButton::clicked, this, &TAgreeForm::Button1Click);
    connect(button2_, &QPushButton::clicked, this, &TAgreeForm::Button2Click);
    button1_->setDefault(true);
    FormCreate();
}

bool TAgreeForm::isReady() const {
    return ready_;
}

void TAgreeForm::FormCreate() {
    // Cleared before anything can fail, so only a click on the agreeing button can make it true;
    // cancelling needs no write of its own.
    agreed_ = false;
    const AgreeLayout layout = LayOutAgreeForm(PlaceCentred({600, 460}));
    memo1_->setGeometry(layout.memo1);
    button1_->setGeometry(layout.button1);
    button2_->setGeometry(layout.button2);

    const QString file = programDir_ + QStringLiteral("/agree.txt");
    // No value means the read failed; an empty list of lines still counts as text and makes the
    // dialog ready.
    const std::optional<QStringList> text = ReadTextLines(file);
    if (text) {
        memo1_->SetLines(*text);
        ready_ = true;
    } else {
        interaction_.showErrorMessage(tr("Error open AGREE.TXT"), MessageDetails::ForProgramText(file));
    }
    interaction_.setBusyCursor(false);
}

void TAgreeForm::Button1Click() {
    agreed_ = true;
    done(QDialog::Accepted);
}

void TAgreeForm::Button2Click() {
    done(QDialog::Rejected);
}

} // namespace edgewise
