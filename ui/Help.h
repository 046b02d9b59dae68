#pragma once

#include "HelpTopic.h"
#include "Interaction.h"

#include <QDialog>

namespace edgewise {

// The help dialog on the main help or the options help. Not ready (and not shown) when its text
// file cannot be read.
class THelpForm : public QDialog {
    Q_OBJECT
public:
    THelpForm(HelpTopic topic, const QString& programDir, Interaction& interaction, QWidget* parent = nullptr);
    bool isReady() const;
};

} // namespace edgewise
