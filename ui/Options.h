#pragma once

#include "DialogLayouts.h"
#include "FixedDialog.h"
#include "HelpTopic.h"
#include "Interaction.h"
#include "PagePreview.h"
#include "settings/OutlineSettings.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace edgewise {

class Image32;
class OutlineChoice;
class PageOptions;
class RadioGroup;
class SpinEdit;

// The options dialog: edits OutlineSettings; "Ok" stores them with SaveSettings. The designed controls
// keep their width on the left; the page column beside them takes whatever room the user gives the
// dialog, down to the size it opens at.
class TOptionsForm : public FixedDialog {
    Q_OBJECT
public:
    TOptionsForm(OutlineSettings& outlineSettings, const OutlineSettings& defaultSettings,
                 HelpTopic& helpTopic, const QString& programDir, Interaction& interaction,
                 QWidget* parent = nullptr, const Image32* previewPicture = nullptr,
                 PictureForLoading previewPictureFor = {});
    bool isReady() const { return true; }

    // SpinEdit n (1..27) shows Filter[x][y] for n = 5 (y - 1) + x, then Scale (26) and Offset (27).
    static constexpr int SpinEditCount = OptionsLayout::SpinEditCount;

private slots:
    void Button1Click(); // "Ok"
    void Button2Click(); // "Cancel"
    void Button3Click(); // "Set Default"
    void Button4Click(); // "Help"

protected:
    void CancelClick() override { Button2Click(); }
    void resizeEvent(QResizeEvent* event) override;

private:
    // Greys out the controls that the chosen outline does not use.
    void ShowWhatApplies();
    void CreateControls();
    void SetToolTips();
    void FormCreate();
    // Puts the left column's controls where the designed layout says for this height, and the page
    // column in the rest.
    void LayOutControls(QSize client);
    // Left column top to bottom, then the page column top to bottom.
    void SetTabOrder();
    void SettingsToControls(const OutlineSettings& settings);
    void ControlsToSettings(OutlineSettings& settings) const;
    // The settings as the controls show them now, over the ones the dialog opened with.
    OutlineSettings EditedSettings() const;
    SpinEdit* spinEdit(int n) const { return spinEdits_[n - 1]; }
    // The preview follows every control: each change asks for a redraw with the values as edited.
    void ConnectPreview();
    void SchedulePreview();

    OutlineSettings& outlineSettings_;
    const OutlineSettings& defaultSettings_;
    HelpTopic& helpTopic_;
    const QString programDir_;
    Interaction& interaction_;

    RadioGroup* radioGroup2_ = nullptr;
    RadioGroup* radioGroup1_ = nullptr;
    QGroupBox* groupBox1_ = nullptr;
    std::array<SpinEdit*, SpinEditCount> spinEdits_{};
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QCheckBox* checkBox1_ = nullptr;
    std::array<QPushButton*, 4> buttons_{};
    PageOptions* pageOptions_ = nullptr;     // preset, preview and the page passes, right of the rest
    OutlineChoice* outlineChoice_ = nullptr; // in the page column, under the preview
    int leftWidth_ = 0;                      // the designed controls' client width
};

} // namespace edgewise
