#pragma once

#include "settings/OutlineModes.h"
#include "settings/OutlineSettings.h"

#include <QList>
#include <QWidget>
#include <optional>

class QCheckBox;
class QComboBox;
class QSpinBox;

namespace edgewise {

class Image32;
class OutlineChoice;
class PagePreview;

// The options dialog's page column: a preset choice, the live preview, the outline choice under it,
// and the settings of the passes that make a page easier to colour (tidy areas, line width, corner
// seal).
class PageOptions : public QWidget {
    Q_OBJECT
public:
    // The narrowest the column is; it grows with the dialog.
    static constexpr int Width = 375;
    // The preset choice's first item, shown while the values match no preset.
    static constexpr int CustomItem = 0;

    // builtIn is what the "Built-in" item fills in (the values "Set Default" shows).
    PageOptions(const Image32* picture, const OutlineSettings& builtIn, QWidget* parent = nullptr);

    void SettingsToControls(const OutlineSettings& settings);
    // Sets only the fields this column edits, and those of the outline choice.
    void ControlsToSettings(OutlineSettings& settings) const;
    PagePreview* preview() const { return preview_; }
    OutlineChoice* outlineChoice() const { return outlineChoice_; }
    // Greys out the page passes the chosen outline mode does not read.
    void ShowWhatApplies(const ModeControls& uses);
    // The preset choice names the preset whose every value these are, or says "Custom".
    void ShowPresetOf(const OutlineSettings& edited);
    // The column's controls from top to bottom, for the keyboard order.
    QList<QWidget*> controlsInOrder() const;

signals:
    // A preset was picked: every control is to show these values.
    void presetChosen(const OutlineSettings& settings);
    void edited();

private:
    // The settings of the preset choice's item; none for "Custom".
    std::optional<OutlineSettings> itemSettings(int item) const;

    OutlineSettings builtIn_;
    QComboBox* preset_ = nullptr;
    PagePreview* preview_ = nullptr;
    OutlineChoice* outlineChoice_ = nullptr;
    QSpinBox* minPatch_ = nullptr;
    QComboBox* lineWidth_ = nullptr;
    QCheckBox* sealCorners_ = nullptr;
    QComboBox* printLines_ = nullptr; // how Print and the exports draw the lines; not the page's
};

} // namespace edgewise
