/*
 * Sets up the shared text dialog for help: the topic picks the text file, LocalisedTextPath()
 * turns its name into a path, and HelpFormLayout() supplies the positions.
 */
#include "Help.h"

#include "About.h"
#include "DialogLayouts.h"
#include "DialogOpening.h"
#include "settings/UserLanguage.h"

namespace edgewise {

namespace {

// Adapts the help layout to the type TextDialog takes; the order is text, first button, second
// button.
TextDialogLayout HelpFormLayout(QSize client) {
    const HelpLayout layout = LayOutHelpForm(client);
    return {layout.memo1, layout.button1, layout.button2};
}

} // namespace

QString HelpFileName(HelpTopic topic) {
    return topic == HelpTopic::OptionsHelp ? QStringLiteral("opthelp.txt") : QStringLiteral("mainhelp.txt");
}

THelpForm::THelpForm(HelpTopic topic, const QString& programDir, Interaction& interaction, QWidget* parent)
    // Room for the help's paragraphs at first; the user may make it larger, or as small as it was
    // designed.
    : TextDialog({tr(" Quorvel Edgewise Help"),
                  {680, 540},
                  tr("Close"),
                  tr("About..."),
                  LocalisedTextPath(programDir, HelpFileName(topic)),
                  tr("Error open help file"),
                  HelpFormLayout,
                  {480, 320},
                  tr("Help text")},
                 interaction, parent) {}

void THelpForm::Button1Click() {
    // Escape and the close button arrive here too, through CancelClick(), so closing always gives
    // Accepted.
    done(QDialog::Accepted);
}

void THelpForm::Button2Click() {
    // The first interaction() runs the opening; the second and this go to the About dialog's
    // constructor.
    OpenModalDialog<TAboutForm>(interaction(), interaction(), this);
}

} // namespace edgewise
