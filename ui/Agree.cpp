/*
 * Fills the shared text dialog with the agreement's title, text file and layout, and reports the
 * answer through the caller's bool. That bool is held by reference, so it must outlive the dialog.
 */
#include "Agree.h"

#include "DialogLayouts.h"
#include "settings/UserLanguage.h"

namespace edgewise {

namespace {

TextDialogLayout AgreeFormLayout(QSize client) {
    const AgreeLayout layout = LayOutAgreeForm(client);
    return {layout.memo1, layout.button1, layout.button2};
}

} // namespace

TAgreeForm::TAgreeForm(bool& agreed, const QString& programDir, Interaction& interaction, QWidget* parent)
    : TextDialog({tr("Welcome !"),
                  {600, 460},
                  tr("I Agree"),
                  tr("Cancel"),
                  LocalisedTextPath(programDir, QStringLiteral("agree.txt")),
                  tr("Error open AGREE.TXT"),
                  AgreeFormLayout,
                  {},
                  tr("Agreement")},
                 interaction, parent),
      agreed_(agreed) {
    // Cleared before any click, so that only Button1Click can leave it true.
    agreed_ = false;
}

void TAgreeForm::Button1Click() {
    agreed_ = true;
    done(QDialog::Accepted);
}

void TAgreeForm::Button2Click() {
    done(QDialog::Rejected);
}

} // namespace edgewise
