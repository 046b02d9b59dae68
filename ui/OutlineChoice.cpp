/*
 * Keeps three combo boxes in step with the Outline, CloseGaps and Detail of an OutlineSettings.
 * The constructor fills the mode and detail lists, but the gap list is filled by
 * SettingsToControls; until that call ControlsToSettings reads the gap as 0. The mode's item index
 * is itself the stored value, while gaps and details carry theirs as item data. The chosen mode's
 * Uses decides whether the other two boxes are enabled.
 */
#include "OutlineChoice.h"

#include "settings/SettingsTable.h"

#include <QComboBox>
#include <QFormLayout>
#include <QStringList>
#include <algorithm>
#include <array>
#include <string_view>

namespace edgewise {

namespace {

// The bridge lengths offered; a stored value of another length is shown as one more item.
constexpr std::array<int, 3> OfferedGaps{0, 15, 25};

constexpr ValueRange DetailRange = SettingNamed(MainSection, "Detail").Offered;

QString GapText(int pixels) {
    return pixels == 0 ? OutlineChoice::tr("off") : OutlineChoice::tr("%1 px").arg(pixels);
}

// A mode's label or help in the user's language; the table's texts are null-terminated literals.
QString Text(std::string_view text) {
    return OutlineChoice::tr(text.data());
}

// "Filter pipeline: lines where .... Clean lines: lines along ...".
QString ModesToolTip() {
    QStringList modes;
    for (const OutlineMode& mode : OutlineModes) {
        modes << Text(mode.Label) + QStringLiteral(": ") + Text(mode.Help);
    }
    return modes.join(QStringLiteral(". "));
}

} // namespace

OutlineChoice::OutlineChoice(QWidget* parent) : QWidget(parent) {
    outline_ = new QComboBox(this);
    outline_->setObjectName(QStringLiteral("Outline"));
    for (const OutlineMode& mode : OutlineModes) {
        outline_->addItem(Text(mode.Label));
    }
    closeGaps_ = new QComboBox(this);
    closeGaps_->setObjectName(QStringLiteral("CloseGaps"));
    detail_ = new QComboBox(this);
    detail_->setObjectName(QStringLiteral("Detail"));
    const QStringList details{tr("Few big areas"), tr("Medium"), tr("Many")};
    // The three labels pair with consecutive values from Lowest up; a range of another size stops
    // the build here instead of leaving a value without its label.
    static_assert(DetailRange.Highest - DetailRange.Lowest + 1 == 3, "one item per detail");
    for (int at = 0; at < details.size(); ++at) {
        detail_->addItem(details[at], DetailRange.Lowest + at);
    }
    outline_->setToolTip(ModesToolTip());
    closeGaps_->setToolTip(
        tr("Clean lines: the longest gap, in pixels, that a line end is bridged across to the "
           "next line ahead of it"));
    detail_->setToolTip(tr("Shapes: how many areas the page is cut into, few big ones or many small ones"));

    auto* form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(tr("O&utline :"), outline_);
    form->addRow(tr("Close &gaps up to :"), closeGaps_);
    form->addRow(tr("Det&ail :"), detail_);

    // Connected after the lists are filled, so construction emits no edited. ShowWhatApplies runs
    // first, so that listeners to edited already find the new enabled states.
    connect(outline_, &QComboBox::currentIndexChanged, this, [this] {
        ShowWhatApplies();
        emit edited();
    });
    connect(closeGaps_, &QComboBox::currentIndexChanged, this, &OutlineChoice::edited);
    connect(detail_, &QComboBox::currentIndexChanged, this, &OutlineChoice::edited);
}

void OutlineChoice::SettingsToControls(const OutlineSettings& settings) {
    closeGaps_->clear();
    for (const int pixels : OfferedGaps) {
        closeGaps_->addItem(GapText(pixels), pixels);
    }
    // A stored 40 is not found among 0, 15 and 25, so it becomes a fourth item, "40 px", and
    // survives the trip back. The clear above drops such an item left by an earlier call.
    if (closeGaps_->findData(settings.CloseGaps) < 0) {
        closeGaps_->addItem(GapText(settings.CloseGaps), settings.CloseGaps);
    }
    closeGaps_->setCurrentIndex(closeGaps_->findData(settings.CloseGaps));
    // With a Lowest of 1, a Detail of 3 would select index 2, and a Detail of 9 would be clamped
    // to the same item.
    detail_->setCurrentIndex(std::clamp(settings.Detail, DetailRange.Lowest, DetailRange.Highest) -
                             DetailRange.Lowest);
    // A value that names no mode makes the filter pipeline's page, so it shows as that.
    outline_->setCurrentIndex(PageMode(settings.Outline));
    // Setting an index that is already current emits no signal, so the enabled states are brought
    // up to date here in either case.
    ShowWhatApplies();
}

void OutlineChoice::ControlsToSettings(OutlineSettings& settings) const {
    settings.Outline = outline_->currentIndex();
    settings.CloseGaps = closeGaps_->currentData().toInt();
    settings.Detail = detail_->currentData().toInt();
}

const ModeControls& OutlineChoice::uses() const {
    return OutlineModes[PageMode(outline_->currentIndex())].Uses;
}

QList<QWidget*> OutlineChoice::controlsInOrder() const {
    return {outline_, closeGaps_, detail_};
}

void OutlineChoice::ShowWhatApplies() {
    closeGaps_->setEnabled(uses().CloseGaps);
    detail_->setEnabled(uses().Detail);
}

} // namespace edgewise
