#pragma once

#include <QWidget>
#include <functional>

class QListView;
class QPushButton;

namespace edgewise {

// The buttons under the Pictures window's list that change the set: Remove, Replace... and Move to...,
// for the pair picked in the list (its row is its number). They are enabled only while exactly one pair
// is selected and it may be changed; what they do is the main window's.
class SetEditBar : public QWidget {
    Q_OBJECT
public:
    SetEditBar(QListView& list, std::function<bool(int number)> isProtected, QWidget* parent = nullptr);

    // The number of the one pair selected, or -1 when none, several or one of the game's own are.
    int pickedNumber() const;
    QPushButton& removeButton() const { return *remove_; }
    QPushButton& replaceButton() const { return *replace_; }
    QPushButton& moveButton() const { return *move_; }

    // Follows the list's pairs after they were shown again.
    void follow();

signals:
    void removeRequested(int number);
    void replaceRequested(int number);
    void moveRequested(int number);

private:
    void updateButtons();

    QListView& list_;
    std::function<bool(int)> isProtected_;
    QPushButton* remove_ = nullptr;
    QPushButton* replace_ = nullptr;
    QPushButton* move_ = nullptr;
};

} // namespace edgewise
