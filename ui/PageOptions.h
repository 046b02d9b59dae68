#pragma once

#include "settings/OutlineModes.h"
#include "settings/OutlineSettings.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QSpinBox;

namespace edgewise {

class Image32;
class PagePreview;

// The options dialog's page column: a preset choice, the live preview, and the settings of the
// passes that make a page easier to colour (tidy areas, line width, corner seal).
class PageOptions : public QWidget {
    Q_OBJECT
public:
    static constexpr int Width = 375;

    explicit PageOptions(const Image32* picture, QWidget* parent = nullptr);

    void SettingsToControls(const OutlineSettings& settings);
    // Sets only the fields this column edits.
    void ControlsToSettings(OutlineSettings& settings) const;
    PagePreview* preview() const { return preview_; }
    // Greys out the page passes the chosen outline mode does not read.
    void ShowWhatApplies(const ModeControls& uses);

signals:
    // A preset was picked: every control is to show these values.
    void presetChosen(const OutlineSettings& settings);
    void edited();

private:
    QComboBox* preset_ = nullptr;
    PagePreview* preview_ = nullptr;
    QSpinBox* minPatch_ = nullptr;
    QComboBox* lineWidth_ = nullptr;
    QCheckBox* sealCorners_ = nullptr;
    QComboBox* printLines_ = nullptr; // how Print and the exports draw the lines; not the page's
};

} // namespace edgewise
