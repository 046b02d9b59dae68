/*
 * Offers three buttons for the pair selected in a list and turns a click into a signal with that
 * pair's number; the bar changes nothing itself. Each change of the selection runs updateButtons,
 * which enables the buttons by what pickedNumber says. The list is held by reference and must
 * outlive the bar.
 */
#include "SetEditBar.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>

namespace edgewise {

SetEditBar::SetEditBar(QListView& list, std::function<bool(int number)> isProtected, QWidget* parent)
    : QWidget(parent), list_(list), isProtected_(std::move(isProtected)) {
    setObjectName(QStringLiteral("SetEditBar"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Makes one button and ties it to the signal given as a member pointer.
    const auto button = [this, layout](const QString& text, const char* name,
                                       void (SetEditBar::*requested)(int)) {
        auto* made = new QPushButton(text, this);
        made->setObjectName(QString::fromLatin1(name));
        connect(made, &QPushButton::clicked, this, [this, requested] {
            // Asked again at the click, so the signal carries the selection of that moment, and
            // nothing is sent when no pair is picked.
            if (const int number = pickedNumber(); number >= 0) {
                emit(this->*requested)(number);
            }
        });
        layout->addWidget(made);
        return made;
    };
    remove_ = button(tr("&Remove"), "RemovePair", &SetEditBar::removeRequested);
    replace_ = button(tr("Re&place..."), "ReplacePair", &SetEditBar::replaceRequested);
    move_ = button(tr("&Move to..."), "MovePair", &SetEditBar::moveRequested);
    layout->addStretch(1);
    // Last, because it updates all three buttons and they must exist by then.
    follow();
}

int SetEditBar::pickedNumber() const {
    // A change is made to one pair: with several selected, none is picked.
    const QItemSelectionModel* selection = list_.selectionModel();
    const QModelIndexList selected = selection != nullptr ? selection->selectedIndexes() : QModelIndexList();
    // The size is tested first, as front() needs an element. The row is passed on as the pair's
    // number.
    if (selected.size() != 1 || isProtected_(selected.front().row())) {
        return -1;
    }
    return selected.front().row();
}

void SetEditBar::follow() {
    // A model reset drops the selection without a signal of the selection model's own.
    if (QItemSelectionModel* selection = list_.selectionModel()) {
        // The unique connections let follow() be called any number of times without updateButtons
        // running more than once per signal; Qt supports this for member functions, not for
        // lambdas.
        connect(selection, &QItemSelectionModel::selectionChanged, this, &SetEditBar::updateButtons,
                Qt::UniqueConnection);
        connect(selection, &QItemSelectionModel::modelChanged, this, &SetEditBar::updateButtons,
                Qt::UniqueConnection);
    }
    updateButtons();
}

void SetEditBar::updateButtons() {
    const bool picked = pickedNumber() >= 0;
    remove_->setEnabled(picked);
    replace_->setEnabled(picked);
    move_->setEnabled(picked);
}

} // namespace edgewise
