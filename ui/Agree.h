#pragma once

#include "Interaction.h"

#include <QDialog>

namespace edgewise {

// The first-run agreement: "I Agree" sets agreed. Not ready (and not shown) when agree.txt cannot be read.
class TAgreeForm : public QDialog {
    Q_OBJECT
public:
    TAgreeForm(bool& agreed, const QString& programDir, Interaction& interaction, QWidget* parent = nullptr);
    bool isReady() const;
};

} // namespace edgewise
