#pragma once

#include "FixedDialog.h"
#include "Interaction.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace edgewise {

// The about dialog: the product's name, a one-line description, the version, the licence and where
// the project is found.
class TAboutForm : public FixedDialog {
    Q_OBJECT
public:
    explicit TAboutForm(Interaction& interaction, QWidget* parent = nullptr);
    bool isReady() const { return true; }

private slots:
    void Button1Click(); // "Ok"

protected:
    void CancelClick() override { Button1Click(); }

private:
    void FormCreate();

    Interaction& interaction_;
    QGroupBox* groupBox1_ = nullptr;
    QLabel* rxLabel1_ = nullptr;
    QLabel* versionLabel_ = nullptr;
    QLabel* licenceLabel_ = nullptr;
    QLabel* projectLabel_ = nullptr;
    QPushButton* button1_ = nullptr;
};

} // namespace edgewise
