#include "About.h"

#include "DialogLayouts.h"
#include "ui/Version.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace edgewise {

TAboutForm::TAboutForm(Interaction& interaction, QWidget* parent)
    : FixedDialog(parent), interaction_(interaction) {
    setWindowTitle(tr("Quorvel Edgewise"));
    groupBox1_ = new QGroupBox(this);
    groupBox1_->setObjectName(QStringLiteral("GroupBox1"));
    rxLabel1_ = new QLabel(tr("Making outline images for Dabbly! paint game"), groupBox1_);
    rxLabel1_->setObjectName(QStringLiteral("RxLabel1"));
    rxLabel1_->setFont(BoldDialogFont());
    rxLabel1_->setAlignment(Qt::AlignCenter);
    versionLabel_ = new QLabel(tr("Version %1").arg(QString::fromLatin1(ProgramVersion)), groupBox1_);
    versionLabel_->setObjectName(QStringLiteral("VersionLabel"));
    versionLabel_->setAlignment(Qt::AlignCenter);
    licenceLabel_ = new QLabel(tr("Free software under the MIT licence"), groupBox1_);
    licenceLabel_->setObjectName(QStringLiteral("LicenceLabel"));
    licenceLabel_->setAlignment(Qt::AlignCenter);
    // The project has no address of its own to give: its folder and README are where it lives.
    projectLabel_ =
        new QLabel(tr("Sources and documentation: the Edgewise project's folder, README.md"), groupBox1_);
    projectLabel_->setObjectName(QStringLiteral("ProjectLabel"));
    projectLabel_->setAlignment(Qt::AlignCenter);
    button1_ = new QPushButton(tr("Ok"), this);
    button1_->setObjectName(QStringLiteral("Button1"));
    connect(button1_, &QPushButton::clicked, this, &TAboutForm::Button1Click);
    button1_->setDefault(true);
    FormCreate();
}

void TAboutForm::FormCreate() {
    // A fixed height of one line of its font; the label does not size itself to its text.
    const int labelHeight = QFontMetrics(rxLabel1_->font()).height();
    const AboutLayout layout = LayOutAboutForm(PlaceCentred({560, 240}), labelHeight);
    button1_->setGeometry(layout.button1);
    groupBox1_->setGeometry(layout.groupBox1);
    rxLabel1_->setGeometry(layout.rxLabel1);
    // The lines under the description one gap apart, in the room the layout leaves under it.
    const int step = layout.rxLabel1.height() + layout.rxLabel1.top() / 3;
    versionLabel_->setGeometry(layout.rxLabel1.translated(0, step));
    licenceLabel_->setGeometry(layout.rxLabel1.translated(0, 2 * step));
    projectLabel_->setGeometry(layout.rxLabel1.translated(0, 3 * step));
    interaction_.setBusyCursor(false);
}

void TAboutForm::Button1Click() {
    done(QDialog::Accepted);
}

} // namespace edgewise
