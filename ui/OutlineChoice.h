#pragma once

#include "settings/OutlineSettings.h"

#include <QWidget>

class QComboBox;

namespace edgewise {

// The choice of outline for the options dialog: the filter pipeline or clean lines, and for clean
// lines how long a gap it bridges. Tells which of the dialog's other controls apply.
class OutlineChoice : public QWidget {
    Q_OBJECT
public:
    explicit OutlineChoice(QWidget* parent = nullptr);

    void SettingsToControls(const OutlineSettings& settings);
    // Sets Outline and CloseGaps only.
    void ControlsToSettings(OutlineSettings& settings) const;
    bool cleanLines() const;

signals:
    void edited();

private:
    QComboBox* outline_ = nullptr;
    QComboBox* closeGaps_ = nullptr;
};

} // namespace edgewise
