#pragma once

#include "TextDialog.h"

namespace edgewise {

// The first-run agreement: "I Agree" sets agreed. Not ready (and not shown) when agree.txt cannot be read.
class TAgreeForm : public TextDialog {
    Q_OBJECT
public:
    TAgreeForm(bool& agreed, const QString& programDir, Interaction& interaction, QWidget* parent = nullptr);

protected:
    void Button1Click() override; // "I Agree"
    void Button2Click() override; // "Cancel"
    void CancelClick() override { Button2Click(); }

private:
    bool& agreed_;
};

} // namespace edgewise
