#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace edgewise {

// A captioned group of radio buttons, at most one of them selected, arranged in columns that are
// filled top to bottom. Item index -1 means that no item is selected.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent = nullptr);

    int ItemIndex() const;
    // An index below -1 is taken as -1, one beyond the last item as the last item.
    void SetItemIndex(int index);
    int ItemCount() const;
    QRadioButton* Item(int index) const;
    // Gives the keyboard focus to the selected item, or to the first when none is selected.
    void FocusItem();

private:
    QButtonGroup* buttons_;
};

} // namespace edgewise
