#pragma once

#include "FixedDialog.h"
#include "Interaction.h"

class QPushButton;

namespace edgewise {

class Memo;

// The first-run agreement: "I Agree" sets agreed. Not ready (and not shown) when agree.txt cannot be read.
class TAgreeForm : public FixedDialog {
    Q_OBJECT
public:
    TAgreeForm(bool& agreed, const QString& programDir, Interaction& interaction, QWidget* parent = nullptr);
    bool isReady() const;

private slots:
    void Button1Click(); // "I Agree"
    void Button2Click(); // "Cancel"

protected:
    void CancelClick() override { Button2Click(); }

private:
    void FormCreate();

    bool& agreed_;
    const QString programDir_;
    Interaction& interaction_;
    bool ready_ = false;

    Memo* memo1_ = nullptr;
    QPushButton* button1_ = nullptr;
    QPushButton* button2_ = nullptr;
};

} // namespace edgewise
