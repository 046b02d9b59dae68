/*
 * Makes a spin box take its value from its text through ParseInteger, so that reading, conversion
 * and fixup agree on what counts as an integer.
 */
#include "SpinEdit.h"

#include <limits>

namespace edgewise {

SpinEdit::SpinEdit(QWidget* parent) : QSpinBox(parent) {
    setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    setSingleStep(1);
}

int SpinEdit::Value() const {
    return ParseInteger(cleanText()).value_or(0);
}

QString SpinEdit::textFromValue(int value) const {
    return QString::number(value);
}

int SpinEdit::valueFromText(const QString& text) const {
    return ParseInteger(text).value_or(0);
}

void SpinEdit::fixup(QString& input) const {
    if (!ParseInteger(input)) {
        input = QStringLiteral("0");
    }
}

std::optional<int> ParseInteger(const QString& text) {
    bool ok = false;
    // toInt() also fails on overflow: "2147483648" gives no value, while " 12 " gives 12.
    const int value = text.trimmed().toInt(&ok);
    if (!ok) {
        return std::nullopt;
    }
    return value;
}

} // namespace edgewise
