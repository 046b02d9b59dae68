#pragma once

#include "HelpTopic.h"
#include "Interaction.h"
#include "settings/OutlineSettings.h"

#include <QDialog>

namespace edgewise {

// The options dialog: edits OutlineSettings; "Ok" stores them with SaveSettings.
class TOptionsForm : public QDialog {
    Q_OBJECT
public:
    TOptionsForm(OutlineSettings& outlineSettings, const OutlineSettings& defaultSettings, HelpTopic& helpTopic,
                 const QString& programDir, Interaction& interaction, QWidget* parent = nullptr);
    bool isReady() const { return true; }
};

} // namespace edgewise
