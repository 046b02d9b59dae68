#pragma once

#include <QPlainTextEdit>

namespace edgewise {

// A read-only text with a vertical scroll bar; long lines wrap at the memo's width.
class Memo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit Memo(QWidget* parent = nullptr);

    void SetLines(const QStringList& lines);
};

} // namespace edgewise
