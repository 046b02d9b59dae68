/*
 * Lets the user pick the outline method and, for clean lines, the longest gap to bridge. The gap
 * box is enabled while clean lines are chosen, and a change to either box is announced by
 * edited(). The gap lengths travel as item data, so the translated captions are never parsed.
 */
#include "OutlineChoice.h"

#include <QComboBox>
#include <QFormLayout>
#include <array>

namespace edgewise {

namespace {

// The bridge lengths offered; a stored value of another length is shown as one more item.
constexpr std::array<int, 3> OfferedGaps{0, 15, 25};

QString GapText(int pixels) {
    return pixels == 0 ? OutlineChoice::tr("off") : OutlineChoice::tr("%1 px").arg(pixels);
}

} // namespace

OutlineChoice::OutlineChoice(QWidget* parent) : QWidget(parent) {
    outline_ = new QComboBox(this);
    outline_->setObjectName(QStringLiteral("Outline"));
    // cleanLines() relies on this order: index 1 is clean lines.
    outline_->addItems({tr("Filter pipeline"), tr("Clean lines")});
    closeGaps_ = new QComboBox(this);
    closeGaps_->setObjectName(QStringLiteral("CloseGaps"));
    outline_->setToolTip(
        tr("Filter pipeline: lines where the posterised colours meet. Clean lines: lines along "
           "the picture's shapes, for photos, with every area big enough to colour"));
    closeGaps_->setToolTip(
        tr("Clean lines: the longest gap, in pixels, that a line end is bridged across to the "
           "next line ahead of it"));

    auto* form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(tr("Outline :"), outline_);
    form->addRow(tr("Close gaps up to :"), closeGaps_);

    connect(outline_, &QComboBox::currentIndexChanged, this, [this] {
        closeGaps_->setEnabled(cleanLines());
        emit edited();
    });
    connect(closeGaps_, &QComboBox::currentIndexChanged, this, &OutlineChoice::edited);
}

void OutlineChoice::SettingsToControls(const OutlineSettings& settings) {
    // Rebuilt on each call, so that an extra length added for earlier settings does not stay in
    // the list.
    closeGaps_->clear();
    for (const int pixels : OfferedGaps) {
        closeGaps_->addItem(GapText(pixels), pixels);
    }
    // A stored 40 is not among 0, 15 and 25, so "40 px" becomes a fourth item and
    // ControlsToSettings can return it unchanged.
    if (closeGaps_->findData(settings.CloseGaps) < 0) {
        closeGaps_->addItem(GapText(settings.CloseGaps), settings.CloseGaps);
    }
    closeGaps_->setCurrentIndex(closeGaps_->findData(settings.CloseGaps));
    outline_->setCurrentIndex(settings.Outline == OutlineCleanLines ? 1 : 0);
    // Repeated here because setCurrentIndex sends no signal when the index stays the same.
    closeGaps_->setEnabled(cleanLines());
}

void OutlineChoice::ControlsToSettings(OutlineSettings& settings) const {
    settings.Outline = cleanLines() ? 1 : 0;
    settings.CloseGaps = closeGaps_->currentData().toInt();
}

bool OutlineChoice::cleanLines() const {
    return outline_->currentIndex() == 1;
}

} // namespace edgewise
