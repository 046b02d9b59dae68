#pragma once

#include "settings/OutlineModes.h"
#include "settings/OutlineSettings.h"

#include <QList>
#include <QWidget>

class QComboBox;

namespace edgewise {

// The choice of outline for the options dialog, one item per outline mode, with the settings only
// some modes read: how long a gap clean lines bridge and the detail of the shapes page. Tells which of
// the dialog's other controls apply.
class OutlineChoice : public QWidget {
    Q_OBJECT
public:
    explicit OutlineChoice(QWidget* parent = nullptr);

    void SettingsToControls(const OutlineSettings& settings);
    // Sets Outline, CloseGaps and Detail only.
    void ControlsToSettings(OutlineSettings& settings) const;
    // The controls the chosen mode reads.
    const ModeControls& uses() const;
    // Its controls from top to bottom, for the keyboard order.
    QList<QWidget*> controlsInOrder() const;

signals:
    void edited();

private:
    void ShowWhatApplies();

    QComboBox* outline_ = nullptr;
    QComboBox* closeGaps_ = nullptr;
    QComboBox* detail_ = nullptr;
};

} // namespace edgewise
