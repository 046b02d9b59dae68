/*
 * Lays out radio buttons in a grid and reads and sets the selection by index. Each button's id in
 * the QButtonGroup is its position in items, so the group serves as the only list of the buttons.
 */
#include "RadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>
#include <algorithm>

namespace edgewise {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 2, 8, 2);
    const int count = static_cast<int>(items.size());
    // Rounds up: 5 items in 2 columns give 3 per column, so items 0 to 2 fill the first column and
    // 3 and 4 the second. The outer max keeps the divisor below from being 0 when there are no
    // items.
    const int perColumn = std::max(1, (count + columns - 1) / std::max(1, columns));
    for (int i = 0; i < count; ++i) {
        auto* button = new QRadioButton(items[i], this);
        buttons_->addButton(button, i);
        grid->addWidget(button, i % perColumn, i / perColumn);
    }
}

int RadioGroup::ItemIndex() const {
    return buttons_->checkedId();
}

void RadioGroup::SetItemIndex(int index) {
    // With no items the upper bound is -1 as well, so any index clears the selection.
    const int clamped = std::clamp(index, -1, ItemCount() - 1);
    if (clamped < 0) {
        // An exclusive group refuses to uncheck its last checked button.
        buttons_->setExclusive(false);
        for (QAbstractButton* button : buttons_->buttons()) {
            button->setChecked(false);
        }
        buttons_->setExclusive(true);
        return;
    }
    Item(clamped)->setChecked(true);
}

int RadioGroup::ItemCount() const {
    return static_cast<int>(buttons_->buttons().size());
}

QRadioButton* RadioGroup::Item(int index) const {
    return qobject_cast<QRadioButton*>(buttons_->button(index));
}

void RadioGroup::FocusItem() {
    if (QAbstractButton* checked = buttons_->checkedButton()) {
        checked->setFocus();
    } else if (ItemCount() > 0) {
        Item(0)->setFocus();
    }
}

} // namespace edgewise
