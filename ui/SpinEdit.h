#pragma once

#include <QSpinBox>
#include <optional>

namespace edgewise {

// An integer edit without bounds: any 32-bit signed value, arrow steps of 1. Its value is what its text
// says, and text that is not an integer (an empty field, a lone "-") counts as 0.
class SpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr);

    // The value of the text as it stands now, also while it is still being typed.
    int Value() const;

protected:
    // Plain decimal text, as the settings store it: no group separators, whatever the locale.
    QString textFromValue(int value) const override;
    int valueFromText(const QString& text) const override;
    // Leaving a field with unfinished text shows the 0 it counts as, rather than the previous value.
    void fixup(QString& input) const override;
};

// The text's value when it is a 32-bit signed integer.
std::optional<int> ParseInteger(const QString& text);

} // namespace edgewise
