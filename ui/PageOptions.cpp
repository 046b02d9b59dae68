/*
 * Builds the column of page settings and moves values between its controls and an OutlineSettings,
 * handing the outline's own fields on to OutlineChoice. Picking a preset changes no other control
 * here: it emits presetChosen, and the receiver is to pass the values back through
 * SettingsToControls. In the other direction, edited tells that a value changed, and ShowPresetOf
 * then finds the preset item that matches the values. Both ways rest on itemSettings, which turns
 * an item's position into settings.
 */
#include "PageOptions.h"

#include "OutlineChoice.h"
#include "PagePreview.h"
#include "imaging/Presets.h"
#include "settings/SettingsTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cstddef>
#include <string_view>

namespace edgewise {

namespace {

// Taken from the settings table at compile time, so the controls offer the limits the table
// states.
constexpr ValueRange MinPatchRange = SettingNamed(MainSection, "MinPatch").Offered;
constexpr ValueRange LineWidthRange = SettingNamed(MainSection, "LineWidth").Offered;

} // namespace

PageOptions::PageOptions(const Image32* picture, const OutlineSettings& builtIn, QWidget* parent)
    : QWidget(parent), builtIn_(builtIn) {
    preset_ = new QComboBox(this);
    preset_->setObjectName(QStringLiteral("PresetChoice"));
    preset_->addItem(tr("Custom"));
    // itemSettings counts on this order: "Custom" at 0, the presets from 1, the built-in values
    // last.
    for (const PresetRow& preset : Presets()) {
        preset_->addItem(tr(preset.Label.data()));
    }
    preset_->addItem(tr("Built-in (cartoons)"));
    preview_ = new PagePreview(picture, this);
    outlineChoice_ = new OutlineChoice(this);
    minPatch_ = new QSpinBox(this);
    minPatch_->setObjectName(QStringLiteral("MinPatch"));
    minPatch_->setRange(MinPatchRange.Lowest, MinPatchRange.Highest);
    // Shown in place of number and suffix while the box is at its minimum, MinPatchRange.Lowest.
    minPatch_->setSpecialValueText(tr("off"));
    minPatch_->setSuffix(tr(" px"));
    lineWidth_ = new QComboBox(this);
    lineWidth_->setObjectName(QStringLiteral("LineWidth"));
    for (int width = LineWidthRange.Lowest; width <= LineWidthRange.Highest; ++width) {
        lineWidth_->addItem(QString::number(width));
    }
    sealCorners_ = new QCheckBox(tr("S&eal corners (no fill leaks diagonally)"), this);
    sealCorners_->setObjectName(QStringLiteral("SealCorners"));
    printLines_ = new QComboBox(this);
    printLines_->setObjectName(QStringLiteral("PrintLines"));
    printLines_->addItem(tr("Smooth lines"), PrintSmoothLines);
    printLines_->addItem(tr("Pixels as in the game"), PrintPixels);
    preset_->setToolTip(
        tr("Fills in the settings that suit a drawing or a photo, and names the one in effect; "
           "\"Custom\" once a value differs from every preset"));
    minPatch_->setToolTip(tr("Areas of fewer pixels than this are merged into their neighbours, so the page "
                             "has no specks too small to colour; off keeps every area"));
    lineWidth_->setToolTip(tr("How many pixels wide the outline's lines are drawn"));
    sealCorners_->setToolTip(
        tr("Closes lines that touch only at a corner, so that a fill cannot leak through "
           "diagonally"));

    printLines_->setToolTip(
        tr("How Print, Export PDF and Export SVG draw the lines: traced into smooth "
           "curves, or every pixel a square as in the game; the page itself stays as it is"));

    auto* choice = new QFormLayout;
    choice->addRow(tr("&Preset :"), preset_);
    auto* form = new QFormLayout;
    form->addRow(tr("Tid&y areas under :"), minPatch_);
    form->addRow(tr("Line &width :"), lineWidth_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 4, 10, 4);
    layout->addLayout(choice);
    // The preview takes the room the dialog gains.
    layout->addWidget(preview_, 1);
    layout->addWidget(outlineChoice_);
    layout->addLayout(form);
    layout->addWidget(sealCorners_);
    auto* printing = new QFormLayout;
    printing->addRow(tr("Printed lines (PDF, S&VG) :"), printLines_);
    layout->addLayout(printing);

    // activated fires only when the user picks an item, so the setCurrentIndex in ShowPresetOf
    // does not come back as a chosen preset. Picking "Custom" has no settings to give and emits
    // nothing.
    connect(preset_, &QComboBox::activated, this, [this](int index) {
        if (const std::optional<OutlineSettings> settings = itemSettings(index)) {
            emit presetChosen(*settings);
        }
    });
    // The outline choice has an edited signal of its own, which is not forwarded here. printLines_
    // is not connected either, as it leaves the page unchanged; its value is read by
    // ControlsToSettings.
    connect(minPatch_, &QSpinBox::valueChanged, this, &PageOptions::edited);
    connect(lineWidth_, &QComboBox::currentIndexChanged, this, &PageOptions::edited);
    connect(sealCorners_, &QCheckBox::toggled, this, &PageOptions::edited);
}

// Each of the connected controls that changes emits edited at once, while those set after it still
// hold their old values; a listener should wait for the whole call before relying on what it reads
// back.
void PageOptions::SettingsToControls(const OutlineSettings& settings) {
    minPatch_->setValue(std::clamp(settings.MinPatch, MinPatchRange.Lowest, MinPatchRange.Highest));
    // The item index is the width less Lowest: with a Lowest of 1, width 3 is index 2, and
    // ControlsToSettings adds the 1 again. The clamp keeps the index on an existing item.
    lineWidth_->setCurrentIndex(
        std::clamp(settings.LineWidth, LineWidthRange.Lowest, LineWidthRange.Highest) -
        LineWidthRange.Lowest);
    sealCorners_->setChecked(settings.SealCorners);
    outlineChoice_->SettingsToControls(settings);
    // findData gives -1 for a value that is not offered; max turns that into 0, "Smooth lines".
    printLines_->setCurrentIndex(std::max(0, printLines_->findData(settings.PrintLines)));
}

void PageOptions::ControlsToSettings(OutlineSettings& settings) const {
    settings.MinPatch = minPatch_->value();
    settings.LineWidth = lineWidth_->currentIndex() + LineWidthRange.Lowest;
    settings.SealCorners = sealCorners_->isChecked();
    outlineChoice_->ControlsToSettings(settings);
    settings.PrintLines = printLines_->currentData().toInt();
}

// With 3 presets, items 1 to 3 give Presets()[0] to Presets()[2] and item 4 gives builtIn_. Item
// 0, and an index of -1 or past the end, give nothing.
std::optional<OutlineSettings> PageOptions::itemSettings(int item) const {
    const int presets = static_cast<int>(Presets().size());
    if (item > CustomItem && item <= presets) {
        return Presets()[static_cast<std::size_t>(item - 1)].Settings();
    }
    if (item == presets + 1) {
        return builtIn_;
    }
    return std::nullopt;
}

void PageOptions::ShowPresetOf(const OutlineSettings& edited) {
    int shown = CustomItem;
    for (int item = CustomItem + 1; item < preset_->count(); ++item) {
        // The first match wins, so a preset equal to the built-in values is named before the
        // "Built-in" item. One differing field is enough to leave "Custom" shown.
        if (itemSettings(item) == edited) {
            shown = item;
            break;
        }
    }
    preset_->setCurrentIndex(shown);
}

QList<QWidget*> PageOptions::controlsInOrder() const {
    QList<QWidget*> controls{preset_, preview_->tintBox()};
    controls += outlineChoice_->controlsInOrder();
    controls += QList<QWidget*>{minPatch_, lineWidth_, sealCorners_, printLines_};
    return controls;
}

// A disabled control keeps its value, and ControlsToSettings still writes it, so switching modes
// back and forth loses nothing.
void PageOptions::ShowWhatApplies(const ModeControls& uses) {
    minPatch_->setEnabled(uses.TidyAreas);
    lineWidth_->setEnabled(uses.LineWidth);
    sealCorners_->setEnabled(uses.SealCorners);
}

} // namespace edgewise
