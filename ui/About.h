#pragma once

#include "Interaction.h"

#include <QDialog>

namespace edgewise {

// The about dialog: the product's name and a one-line description.
class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(Interaction& interaction, QWidget* parent = nullptr);
    bool isReady() const { return true; }
};

} // namespace edgewise
