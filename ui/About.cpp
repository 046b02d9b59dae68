#include "About.h"

#include "DialogLayouts.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace edgewise {

TAboutForm::TAboutForm(Interaction& interaction, QWidget* parent)
    : FixedDialog(parent), interaction_(interaction) {
    setWindowTitle(QStringLiteral("Quorvel Edgewise"));
    groupBox1_ = new QGroupBox(this);
    groupBox1_->setObjectName(QStringLiteral("GroupBox1"));
    rxLabel1_ = new QLabel(QStringLiteral("Making outline images for Dabbly! paint game"), groupBox1_);
    rxLabel1_->setObjectName(QStringLiteral("RxLabel1"));
    rxLabel1_->setFont(BoldDialogFont());
    rxLabel1_->setAlignment(Qt::AlignCenter);
    button1_ = new QPushButton(QStringLiteral("Ok"), this);
    button1_->setObjectName(QStringLiteral("Button1"));
    connect(button1_, &QPushButton::clicked, this, &TAboutForm::Button1Click);
    RemoveDefaultButtons();
    FormCreate();
}

void TAboutForm::FormCreate() {
    // A fixed height of one line of its font; the label does not size itself to its text.
    const int labelHeight = QFontMetrics(rxLabel1_->font()).height();
    const AboutLayout layout = LayOutAboutForm(PlaceCentred({560, 240}), labelHeight);
    button1_->setGeometry(layout.button1);
    groupBox1_->setGeometry(layout.groupBox1);
    rxLabel1_->setGeometry(layout.rxLabel1);
    interaction_.setBusyCursor(false);
}

void TAboutForm::Button1Click() {
    Leave(QDialog::Accepted);
}

} // namespace edgewise
