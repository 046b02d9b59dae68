#include "PageOptions.h"

#include "PagePreview.h"
#include "imaging/Presets.h"
#include "settings/SettingsTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>

namespace edgewise {

namespace {

constexpr ValueRange MinPatchRange = SettingNamed(MainSection, "MinPatch").Offered;
constexpr ValueRange LineWidthRange = SettingNamed(MainSection, "LineWidth").Offered;

} // namespace

PageOptions::PageOptions(const Image32* picture, QWidget* parent) : QWidget(parent) {
    preset_ = new QComboBox(this);
    preset_->setObjectName(QStringLiteral("PresetChoice"));
    preset_->addItem(tr("Fill in a preset..."));
    for (const PresetRow& preset : Presets()) {
        preset_->addItem(QString::fromUtf8(preset.Label.data(), static_cast<qsizetype>(preset.Label.size())));
    }
    preview_ = new PagePreview(picture, this);
    minPatch_ = new QSpinBox(this);
    minPatch_->setObjectName(QStringLiteral("MinPatch"));
    minPatch_->setRange(MinPatchRange.Lowest, MinPatchRange.Highest);
    minPatch_->setSpecialValueText(tr("off"));
    minPatch_->setSuffix(tr(" px"));
    lineWidth_ = new QComboBox(this);
    lineWidth_->setObjectName(QStringLiteral("LineWidth"));
    for (int width = LineWidthRange.Lowest; width <= LineWidthRange.Highest; ++width) {
        lineWidth_->addItem(QString::number(width));
    }
    sealCorners_ = new QCheckBox(tr("Seal corners (no fill leaks diagonally)"), this);
    sealCorners_->setObjectName(QStringLiteral("SealCorners"));
    printLines_ = new QComboBox(this);
    printLines_->setObjectName(QStringLiteral("PrintLines"));
    printLines_->addItem(tr("Smooth lines"), PrintSmoothLines);
    printLines_->addItem(tr("Pixels as in the game"), PrintPixels);
    preset_->setToolTip(
        tr("Fills in the settings that suit a drawing or a photo; change them further as you like"));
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
    choice->addRow(tr("Preset :"), preset_);
    auto* form = new QFormLayout;
    form->addRow(tr("Tidy areas under :"), minPatch_);
    form->addRow(tr("Line width :"), lineWidth_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 4, 10, 4);
    layout->addLayout(choice);
    layout->addWidget(preview_);
    layout->addLayout(form);
    layout->addWidget(sealCorners_);
    auto* printing = new QFormLayout;
    printing->addRow(tr("Printed lines :"), printLines_);
    layout->addLayout(printing);
    layout->addStretch();

    connect(preset_, &QComboBox::activated, this, [this](int index) {
        if (index <= 0) {
            return;
        }
        // Back to the prompt: what the preset filled in are ordinary values from now on.
        preset_->setCurrentIndex(0);
        emit presetChosen(Presets()[index - 1].Settings());
    });
    connect(minPatch_, &QSpinBox::valueChanged, this, &PageOptions::edited);
    connect(lineWidth_, &QComboBox::currentIndexChanged, this, &PageOptions::edited);
    connect(sealCorners_, &QCheckBox::toggled, this, &PageOptions::edited);
}

void PageOptions::SettingsToControls(const OutlineSettings& settings) {
    minPatch_->setValue(std::clamp(settings.MinPatch, MinPatchRange.Lowest, MinPatchRange.Highest));
    lineWidth_->setCurrentIndex(
        std::clamp(settings.LineWidth, LineWidthRange.Lowest, LineWidthRange.Highest) -
        LineWidthRange.Lowest);
    sealCorners_->setChecked(settings.SealCorners);
    printLines_->setCurrentIndex(std::max(0, printLines_->findData(settings.PrintLines)));
}

void PageOptions::ControlsToSettings(OutlineSettings& settings) const {
    settings.MinPatch = minPatch_->value();
    settings.LineWidth = lineWidth_->currentIndex() + LineWidthRange.Lowest;
    settings.SealCorners = sealCorners_->isChecked();
    settings.PrintLines = printLines_->currentData().toInt();
}

void PageOptions::ShowWhatApplies(const ModeControls& uses) {
    minPatch_->setEnabled(uses.TidyAreas);
    lineWidth_->setEnabled(uses.LineWidth);
    sealCorners_->setEnabled(uses.SealCorners);
}

} // namespace edgewise
